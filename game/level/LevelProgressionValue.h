#pragma once

#include "engine/scene/Component.h"

/// The points that a won level is worth: its length times a scaler, fixed when the level is set up.
class LevelProgressionValue : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("progressionValueScaler", &LevelProgressionValue::progressionValueScaler);
    }

    float progressionValueScaler = 0.1f; ///< Points per metre of the level's length.

    int ProgressionValue() const { return progressionValue; }
    void SetProgressionValue(int value) { progressionValue = value; }

    /// The value of a level from z `start` to z `end`, rounded to the nearest point (a half to the even one).
    void Initialize(float start, float end);

private:
    int progressionValue = 0;
};
