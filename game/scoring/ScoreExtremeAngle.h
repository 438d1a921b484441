#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/scoring/Tricks.h"

#include <memory>

class BikeController;
class ScoreKeeper;

/// Scores a deep lean: one trick each time the lean goes beyond `extremeAngle` and comes back.
class ScoreExtremeAngle : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("bikeController", &ScoreExtremeAngle::bikeController);
        fields("extremeAngle", &ScoreExtremeAngle::extremeAngle);
        fields("extremeAngleScore", &ScoreExtremeAngle::extremeAngleScore);
    }

    Engine::Ref<BikeController> bikeController;
    float extremeAngle = 40; ///< Degrees of lean.
    float extremeAngleScore = 30;
    std::shared_ptr<TrickExtremeAngle> trickExtremeAngle;
    Engine::Ref<ScoreKeeper> scoreKeeper;
    bool scored = false; ///< The lean is beyond the angle now.

protected:
    void OnComponentStarted() override;
    void OnFrame() override;
};
