#pragma once

#include "engine/core/Color.h"
#include "engine/core/Maths.h"

#include <array>
#include <cstdint>

namespace Maldrek
{

/// The easing curves of the panel transitions. Each curve maps a progress `value` (0 at the start, 1 at the
/// end) to a point between `start` and `end`; most overshoot or undershoot on the way, none clamps `value`
/// except `Linear` and `Spring`. The vector and colour forms ease each component with the same curve.
class TransitionUtils
{
public:
    enum class ELerpType : std::int32_t
    {
        eInQuad = 0,
        eOutQuad = 1,
        eInOutQuad = 2,
        eInCubic = 3,
        eOutCubic = 4,
        eInOutCubic = 5,
        eInQuart = 6,
        eOutQuart = 7,
        eInOutQuart = 8,
        eInQuint = 9,
        eOutQuint = 10,
        eInOutQuint = 11,
        eInSine = 12,
        eOutSine = 13,
        eInOutSine = 14,
        eInExpo = 15,
        eOutExpo = 16,
        eInOutExpo = 17,
        eInCirc = 18,
        eOutCirc = 19,
        eInOutCirc = 20,
        eLinear = 21,
        eSpring = 22,
        eInBounce = 23,
        eOutBounce = 24,
        eInOutBounce = 25,
        eInBack = 26,
        eOutBack = 27,
        eInOutBack = 28,
        eInElastic = 29,
        eOutElastic = 30,
        eInOutElastic = 31,
    };

    /// Which way a transition would be previewed while authoring; no operation uses it.
    enum class ETransitionPreview : std::int32_t
    {
        eOpen = 0,
        eClose = 1,
    };

    using LerpFunction = float (*)(float start, float end, float value);

    static constexpr std::size_t curveCount = 32;

    /// The curves, indexed by `ELerpType`.
    static const std::array<LerpFunction, curveCount> functions;

    static float Lerp(float start, float end, float value, ELerpType type);
    static Engine::Vector2 Lerp(Engine::Vector2 start, Engine::Vector2 end, float value, ELerpType type);
    static Engine::Vector3 Lerp(Engine::Vector3 start, Engine::Vector3 end, float value, ELerpType type);
    static Engine::Color Lerp(const Engine::Color& start, const Engine::Color& end, float value, ELerpType type);

    static float EaseInQuad(float start, float end, float value);
    static float EaseOutQuad(float start, float end, float value);
    static float EaseInOutQuad(float start, float end, float value);
    static float EaseInCubic(float start, float end, float value);
    static float EaseOutCubic(float start, float end, float value);
    static float EaseInOutCubic(float start, float end, float value);
    static float EaseInQuart(float start, float end, float value);
    static float EaseOutQuart(float start, float end, float value);
    static float EaseInOutQuart(float start, float end, float value);
    static float EaseInQuint(float start, float end, float value);
    static float EaseOutQuint(float start, float end, float value);
    static float EaseInOutQuint(float start, float end, float value);
    static float EaseInSine(float start, float end, float value);
    static float EaseOutSine(float start, float end, float value);
    static float EaseInOutSine(float start, float end, float value);
    /// The exponential curves have no special case at the ends: `EaseInExpo(0, 1, 0)` is 1/1024.
    static float EaseInExpo(float start, float end, float value);
    static float EaseOutExpo(float start, float end, float value);
    static float EaseInOutExpo(float start, float end, float value);
    static float EaseInCirc(float start, float end, float value);
    static float EaseOutCirc(float start, float end, float value);
    static float EaseInOutCirc(float start, float end, float value);
    /// The clamped straight line.
    static float Linear(float start, float end, float value);
    /// Overshoots the end and settles on it; `value` is clamped.
    static float Spring(float start, float end, float value);
    static float EaseInBounce(float start, float end, float value);
    static float EaseOutBounce(float start, float end, float value);
    static float EaseInOutBounce(float start, float end, float value);
    static float EaseInBack(float start, float end, float value);
    static float EaseOutBack(float start, float end, float value);
    static float EaseInOutBack(float start, float end, float value);
    /// The elastic curves give exactly `start` at 0 and `end` at 1.
    static float EaseInElastic(float start, float end, float value);
    static float EaseOutElastic(float start, float end, float value);
    static float EaseInOutElastic(float start, float end, float value);
};

} // namespace Maldrek
