#include "game/level/LevelProgressionValue.h"

#include <cmath>

void LevelProgressionValue::Initialize(float start, float end)
{
    // nearbyint rounds a half to the even neighbour under the default rounding mode.
    progressionValue = static_cast<int>(std::nearbyint((end - start) * progressionValueScaler));
}
