#include "engine/core/Random.h"

#include "engine/core/PerRun.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <bit>

namespace Engine
{

namespace
{
/// xoshiro256**: small, fast, and the same on every machine, with a period of 2^256 - 1.
class Xoshiro256
{
public:
    // Spreading the seed through splitmix64 gives a well-mixed state for any seed, 0 included.
    explicit Xoshiro256(std::uint64_t seed)
    {
        for (std::uint64_t& word : state)
            word = SplitMix64(seed);
    }

    explicit Xoshiro256(const Random::State& words) : state(words) {}

    const Random::State& Words() const { return state; }

    std::uint64_t Next()
    {
        const std::uint64_t result = std::rotl(state[1] * 5, 7) * 9;
        const std::uint64_t shifted = state[1] << 17;
        state[2] ^= state[0];
        state[3] ^= state[1];
        state[1] ^= state[2];
        state[0] ^= state[3];
        state[2] ^= shifted;
        state[3] = std::rotl(state[3], 45);
        return result;
    }

private:
    static std::uint64_t SplitMix64(std::uint64_t& x)
    {
        std::uint64_t z = (x += 0x9E3779B97F4A7C15);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }

    Random::State state{};
};

PerRun<Xoshiro256> sGenerator([] { return Xoshiro256(1); });

std::uint64_t NextBits()
{
    return sGenerator->Next();
}
} // namespace

// Draws inside braces happen left to right, which keeps the sequences below the same under every compiler.

void Random::Seed(std::uint64_t seed)
{
    *sGenerator = Xoshiro256(seed);
}

Random::State Random::GetState()
{
    return sGenerator->Words();
}

void Random::SetState(const State& state)
{
    // The all-zero state would give zeros for ever; no state the generator reaches is all zero.
    if (state == State{})
        *sGenerator = Xoshiro256(0);
    else
        *sGenerator = Xoshiro256(state);
}

int Random::Range(int min, int maxExclusive)
{
    if (maxExclusive <= min)
        return min;

    // Rejecting the lowest (2^64 mod span) draws leaves every remainder equally likely.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    const std::uint64_t rejected = (0 - span) % span;
    std::uint64_t draw = NextBits();
    while (draw < rejected)
        draw = NextBits();
    return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

float Random::Range(float min, float maxInclusive)
{
    const float value = min + (maxInclusive - min) * Value();
    return Clamp(value, std::min(min, maxInclusive), std::max(min, maxInclusive));
}

float Random::Value()
{
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 reaches 1 itself.
    constexpr int floatBits = 24;
    constexpr float largest = (1 << floatBits) - 1;
    return static_cast<float>(NextBits() >> (64 - floatBits)) / largest;
}

double Random::Double()
{
    constexpr int doubleBits = 53;
    constexpr double unit = 1.0 / static_cast<double>(std::uint64_t{1} << doubleBits);
    return static_cast<double>(NextBits() >> (64 - doubleBits)) * unit;
}

// Rejection from the enclosing square or cube needs no sine, whose last bit differs between libraries.
Vector2 Random::InsideUnitCircle()
{
    while (true)
    {
        const Vector2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrMagnitude(point) <= 1)
            return point;
    }
}

Vector3 Random::InsideUnitSphere()
{
    while (true)
    {
        const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrMagnitude(point) <= 1)
            return point;
    }
}

Vector3 Random::OnUnitSphere()
{
    while (true)
    {
        const Vector3 direction = Normalized(InsideUnitSphere());
        if (direction != Vector3Zero)
            return direction;
    }
}

// A point drawn evenly from the 4D ball, pushed out to its surface, is an evenly drawn rotation.
Quaternion Random::RotationUniform()
{
    while (true)
    {
        const Quaternion q{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        const float lengthSquared = glm::dot(q, q);
        if (lengthSquared <= 1 && lengthSquared > Epsilon)
            return q / std::sqrt(lengthSquared);
    }
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                       float valueMax, float alphaMin, float alphaMax)
{
    const float hue = Range(hueMin, hueMax);
    const float saturation = Range(saturationMin, saturationMax);
    const float value = Range(valueMin, valueMax);
    const float alpha = Range(alphaMin, alphaMax);

    Color color = Color::HSVToRGB(hue, saturation, value);
    color.a = alpha;
    return color;
}

} // namespace Engine
