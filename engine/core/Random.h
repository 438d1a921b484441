#pragma once

#include "engine/core/Color.h"
#include "engine/core/Maths.h"

#include <array>
#include <cstdint>

namespace Engine
{

/// The engine's global generator of uniform random numbers. The same seed gives the same sequence on every
/// machine and standard library. A new Application starts it from seed 1.
class Random
{
public:
    /// Where the generator stands in its sequence, to put it back after drawing from another seed.
    using State = std::array<std::uint64_t, 4>;

    static void Seed(std::uint64_t seed);
    static State GetState();
    static void SetState(const State& state);

    static int Range(int min, int maxExclusive); ///< `min` when `maxExclusive` <= `min`.
    static float Range(float min, float maxInclusive);
    static float Value();   ///< In [0, 1].
    static double Double(); ///< In [0, 1).

    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();
    static Quaternion RotationUniform();

    /// A colour with its hue (as a fraction of the wheel), saturation, value and alpha in the given ranges.
    static Color ColorHSV(float hueMin = 0, float hueMax = 1, float saturationMin = 0, float saturationMax = 1,
                          float valueMin = 0, float valueMax = 1, float alphaMin = 1, float alphaMax = 1);
};

} // namespace Engine
