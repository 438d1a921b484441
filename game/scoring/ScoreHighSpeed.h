#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/scoring/Tricks.h"

#include <memory>

class BikeController;
class ScoreKeeper;

/// Scores riding fast: the continuous trick flows while the bicycle's speed is above `highSpeed`.
class ScoreHighSpeed : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("highSpeed", &ScoreHighSpeed::highSpeed);
        fields("highSpeedScore", &ScoreHighSpeed::highSpeedScore);
        fields("bikeController", &ScoreHighSpeed::bikeController);
    }

    float highSpeed = 11;      ///< Metres per second.
    float highSpeedScore = 20; ///< Points per second.
    Engine::Ref<BikeController> bikeController;
    Engine::Ref<ScoreKeeper> scoreKeeper;
    std::shared_ptr<TrickHighSpeed> trickHighSpeed;

protected:
    void OnComponentStarted() override;
    void OnFrame() override;
};
