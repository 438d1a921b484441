/*
 * Evaluates and edits curves made of keys held in order of time. Evaluate first brings the time
 * into the span of the keys with WrapTime, then EvaluateInside finds the segment by binary search
 * and Hermite blends its two ends. Both steps rely on the order, which the constructor sets
 * through Sort and AddKey keeps by inserting in place. Code that fills the keys in another way
 * must call Sort before evaluating.
 */
#include "engine/core/Curve.h"

#include "engine/core/Failure.h"
#include "engine/core/Maths.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{
bool EarlierThan(const Keyframe& key, float time)
{
    return key.time < time;
}

bool LaterThan(float time, const Keyframe& key)
{
    return time < key.time;
}

// Tangents are per unit of time, so they scale by the segment's length to the unit interval.
float Hermite(const Keyframe& from, const Keyframe& to, float time)
{
    const float span = to.time - from.time;
    const float startSlope = from.outTangent * span;
    const float endSlope = to.inTangent * span;
    // An infinite tangent marks a step: the value stays at the earlier key's until the next key is
    // reached. Put into the cubic below, it would give infinities or NaN.
    if (!std::isfinite(startSlope) || !std::isfinite(endSlope))
        return from.value;

    const float s = (time - from.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // For keys (0, 0) and (2, 10) with flat tangents, time 0.5 gives s = 0.25, and the weight of
    // the end value is 0.1875 - 0.03125 = 0.15625, so the result is 1.5625.
    return (2 * s3 - 3 * s2 + 1) * from.value + (s3 - 2 * s2 + s) * startSlope + (3 * s2 - 2 * s3) * to.value +
           (s3 - s2) * endSlope;
}

AnimationCurve TwoKeys(Keyframe start, Keyframe end)
{
    // With equal times the start key wins and the end value is dropped.
    if (start.time == end.time)
        return AnimationCurve({start});
    return AnimationCurve({start, end});
}
} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys(std::move(keys))
{
    Sort();
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    // With both tangents equal to the slope between the keys, the cubic reduces to a straight
    // line. From (0, 1) to (4, 9) the slope is 2.
    const float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0;
    return TwoKeys({timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    // The tangents are left at their default of 0, which is what flattens both ends.
    return TwoKeys({timeStart, valueStart}, {timeEnd, valueEnd});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value)
{
    return TwoKeys({timeStart, value}, {timeEnd, value});
}

float AnimationCurve::Evaluate(float time) const
{
    if (keys.empty())
        return 0;
    // A lone key spans no time, so there is nothing to wrap or interpolate.
    if (keys.size() == 1)
        return keys.front().value;
    return EvaluateInside(WrapTime(time));
}

int AnimationCurve::AddKey(Keyframe key)
{
    const auto place = std::lower_bound(keys.begin(), keys.end(), key.time, EarlierThan);
    // The comparison is exact: times that differ by the smallest step count as two keys.
    if (place != keys.end() && place->time == key.time)
        return -1;
    const auto index = place - keys.begin();
    keys.insert(place, key);
    return static_cast<int>(index);
}

int AnimationCurve::AddKey(float time, float value)
{
    return AddKey(Keyframe{time, value});
}

int AnimationCurve::MoveKey(int index, Keyframe key)
{
    CheckIndex(index, "MoveKey");
    const float oldTime = keys[static_cast<size_t>(index)].time;
    // The key is taken out before the new one goes in, so that its own time does not count as
    // taken. With keys at 0, 1 and 2, moving the first to 1.5 leaves 1 and 2, and it lands at
    // index 1.
    keys.erase(keys.begin() + index);

    const int moved = AddKey(key);
    if (moved >= 0)
        return moved;
    key.time = oldTime;
    return AddKey(key);
}

void AnimationCurve::RemoveKey(int index)
{
    CheckIndex(index, "RemoveKey");
    keys.erase(keys.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float weight)
{
    CheckIndex(index, "SmoothTangents");
    const auto slopeAfter = [this](size_t i)
    {
        const float span = keys[i + 1].time - keys[i].time;
        // Keys given to the constructor may share a time; such a pair counts as flat rather than
        // dividing by zero.
        return span > 0 ? (keys[i + 1].value - keys[i].value) / span : 0;
    };

    const auto i = static_cast<size_t>(index);
    const bool first = i == 0;
    const bool last = i == keys.size() - 1;
    float tangent = 0; // A lone key stays flat.
    if (!first && !last)
    {
        // With slopes 2 before and 4 after, weight 0 gives 3 and weight 0.5 gives 0.75 * 2 + 0.25
        // * 4 = 2.5.
        tangent = (1 + weight) / 2 * slopeAfter(i - 1) + (1 - weight) / 2 * slopeAfter(i);
    }
    else if (!last)
    {
        tangent = slopeAfter(i);
    }
    else if (!first)
    {
        tangent = slopeAfter(i - 1);
    }

    keys[i].inTangent = tangent;
    keys[i].outTangent = tangent;
}

void AnimationCurve::Sort()
{
    // Stable, so keys with equal times keep the order they were given in, and the later one sets
    // the value from that time on.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::WrapTime(float time) const
{
    const float start = keys.front().time;
    const float end = keys.back().time;
    // Times inside the span, both ends included, take the Clamp path and pass unchanged. A looping
    // curve asked for exactly its end time therefore gives the last key's value, not the first's.
    const WrapMode mode = time < start ? preWrapMode : (time > end ? postWrapMode : WrapMode::Clamp);

    switch (mode)
    {
    case WrapMode::Loop:
        return start + Repeat(time - start, end - start);
    case WrapMode::PingPong:
        return start + PingPong(time - start, end - start);
    case WrapMode::Clamp:
        break;
    }
    return Clamp(time, start, end);
}

float AnimationCurve::EvaluateInside(float time) const
{
    // The first key later than `time`, so the segment before it has a length that is not zero.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time, LaterThan);
    if (next == keys.begin())
        return keys.front().value;
    // No key lies after the time of the last one, so that time itself ends up here.
    if (next == keys.end())
        return keys.back().value;
    return Hermite(*(next - 1), *next, time);
}

void AnimationCurve::CheckIndex(int index, const char* operation) const
{
    // Must come before the key is touched, since neither indexing nor erase checks the range.
    if (index < 0 || index >= Length())
        Fail(fmt::format("AnimationCurve::{}: no key {} in a curve of {}", operation, index, keys.size()));
}

} // namespace Engine
