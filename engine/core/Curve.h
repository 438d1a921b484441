#pragma once

#include <cstdint>
#include <vector>

namespace Engine
{

/// One key of an `AnimationCurve`. Tangents are slopes, in value per unit of time; an infinite one holds the
/// value flat until the next key.
struct Keyframe
{
    static void Describe(auto& fields)
    {
        fields("time", &Keyframe::time);
        fields("value", &Keyframe::value);
        fields("inTangent", &Keyframe::inTangent);
        fields("outTangent", &Keyframe::outTangent);
    }

    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// What a curve gives outside the span of its keys.
enum class WrapMode : std::uint8_t
{
    Clamp,    ///< The value of the nearest end key.
    Loop,     ///< The span again, from its start.
    PingPong, ///< The span again, backwards and forwards.
};

/// A value over time, through keys joined by cubic Hermite segments: tuning tables, eases, fades.
class AnimationCurve
{
public:
    static void Describe(auto& fields)
    {
        fields("keys", &AnimationCurve::keys);
        fields("preWrapMode", &AnimationCurve::preWrapMode);
        fields("postWrapMode", &AnimationCurve::postWrapMode);
    }

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line; a single key when the times are equal.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    /// Flat at both ends, as `SmoothStep` is; a single key when the times are equal.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    /// 0 for an empty curve, the value of the key for a single one.
    float Evaluate(float time) const;

    /// Returns where the key went, or -1 (and adds nothing) if a key already has that time.
    int AddKey(Keyframe key);
    int AddKey(float time, float value);

    /// Replaces the key at `index` and returns where it went. If another key has the new time, the key keeps its
    /// old time and takes the rest. An index out of range is a checked failure, as in `RemoveKey`.
    int MoveKey(int index, Keyframe key);
    void RemoveKey(int index);

    /// Sets both tangents of a key from the slopes to its neighbours: `weight` 0 averages them, 1 takes the one
    /// from the key before, -1 the one to the key after. An end key takes the one slope it has.
    void SmoothTangents(int index, float weight);

    const std::vector<Keyframe>& Keys() const { return keys; }
    int Length() const { return static_cast<int>(keys.size()); } ///< The number of keys.

    /// Orders the keys by time again; loading calls it after filling `keys` through `Describe`.
    void Sort();

    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

private:
    float WrapTime(float time) const;
    float EvaluateInside(float time) const;
    void CheckIndex(int index, const char* operation) const;

    std::vector<Keyframe> keys; // In order of time.
};

} // namespace Engine
