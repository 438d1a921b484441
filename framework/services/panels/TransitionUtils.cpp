/*
 * Shapes a progress value into a point between two numbers, so that a transition can speed up,
 * slow down, swing or bounce on its way. A caller picks a curve by ELerpType; the scalar Lerp
 * finds it in the function table and calls it, and the vector and colour forms go through that
 * scalar Lerp once per component. The curves keep no state, so calls may come in any order. Most
 * scale a shape by end - start and add start, so end may lie below start.
 */
#include "framework/services/panels/TransitionUtils.h"

#include <cmath>

namespace Maldrek
{

namespace
{
// The bounce: four arcs, each a parabola of this stiffness, ending at these parts of the curve.
constexpr float bounceStiffness = 7.5625f;
// The stiffness is this number squared (2.75 x 2.75 = 7.5625), which makes the first arc reach 1
// exactly at 1 / 2.75. Changing one without the other makes the curve jump where arcs meet.
constexpr float bounceSpan = 2.75f;

// The back curves overshoot by this much; the in-out curve by more, so that each half overshoots alike.
constexpr float backOvershoot = 1.70158f;
constexpr float backInOutFactor = 1.525f;

// The elastic curves: the period of the wobble and its shift, both in parts of the curve.
constexpr float elasticPeriod = 0.3f;
// A quarter of the period, so that the wave stands at -1 when t is 0. The elastic curves need that
// to join their ends and midpoint without a step, so a new period needs a new shift.
constexpr float elasticShift = 0.075f;

float Power(float base, float exponent)
{
    // The polynomial curves may pass a negative base such as value - 1, which std::pow accepts
    // because their exponents are whole. A fractional exponent would then give NaN; Spring, with
    // 2.2, clamps its progress first.
    return std::pow(base, exponent);
}

float ElasticWave(float t)
{
    return std::sin((t - elasticShift) * (2 * Engine::Pi) / elasticPeriod);
}
} // namespace

// The position in this list is the enum value, so a new or moved curve must change in both places.
// A missing entry would still compile and leave a null pointer at the end.
const std::array<TransitionUtils::LerpFunction, TransitionUtils::curveCount> TransitionUtils::functions{
    &EaseInQuad,     &EaseOutQuad,      &EaseInOutQuad,  &EaseInCubic, &EaseOutCubic,  &EaseInOutCubic,
    &EaseInQuart,    &EaseOutQuart,     &EaseInOutQuart, &EaseInQuint, &EaseOutQuint,  &EaseInOutQuint,
    &EaseInSine,     &EaseOutSine,      &EaseInOutSine,  &EaseInExpo,  &EaseOutExpo,   &EaseInOutExpo,
    &EaseInCirc,     &EaseOutCirc,      &EaseInOutCirc,  &Linear,      &Spring,        &EaseInBounce,
    &EaseOutBounce,  &EaseInOutBounce,  &EaseInBack,     &EaseOutBack, &EaseInOutBack, &EaseInElastic,
    &EaseOutElastic, &EaseInOutElastic,
};

float TransitionUtils::Lerp(float start, float end, float value, ELerpType type)
{
    // The checked access throws std::out_of_range for a number outside the enum; a negative one
    // becomes a huge index and throws too.
    return functions.at(static_cast<std::size_t>(type))(start, end, value);
}

Engine::Vector2 TransitionUtils::Lerp(Engine::Vector2 start, Engine::Vector2 end, float value, ELerpType type)
{
    return {Lerp(start.x, end.x, value, type), Lerp(start.y, end.y, value, type)};
}

Engine::Vector3 TransitionUtils::Lerp(Engine::Vector3 start, Engine::Vector3 end, float value, ELerpType type)
{
    return {Lerp(start.x, end.x, value, type), Lerp(start.y, end.y, value, type), Lerp(start.z, end.z, value, type)};
}

Engine::Color TransitionUtils::Lerp(const Engine::Color& start, const Engine::Color& end, float value, ELerpType type)
{
    // Alpha is eased like the other channels. A curve that overshoots can hand over channels
    // beyond both colours, since nothing is clamped here.
    return {Lerp(start.r, end.r, value, type), Lerp(start.g, end.g, value, type), Lerp(start.b, end.b, value, type),
            Lerp(start.a, end.a, value, type)};
}

// ---- Polynomials

float TransitionUtils::EaseInQuad(float start, float end, float value)
{
    return (end - start) * value * value + start;
}

float TransitionUtils::EaseOutQuad(float start, float end, float value)
{
    // The product runs from 0 down to -1, hence the leading minus: halfway it is 0.5 x -1.5 =
    // -0.75, so three quarters of the change is done.
    return -(end - start) * value * (value - 2) + start;
}

float TransitionUtils::EaseInOutQuad(float start, float end, float value)
{
    const float change = end - start;
    value *= 2;
    // Each half covers half the change. Progress 0.25 becomes 0.5 and gives 0.125 of the change;
    // 0.75 becomes 1.5, then 0.5 after the shift, and gives 0.875. Both formulas give one half at
    // the join.
    if (value < 1)
        return change / 2 * value * value + start;
    value -= 1;
    return -change / 2 * (value * (value - 2) - 1) + start;
}

float TransitionUtils::EaseInCubic(float start, float end, float value)
{
    return (end - start) * value * value * value + start;
}

float TransitionUtils::EaseOutCubic(float start, float end, float value)
{
    value -= 1;
    // The shifted progress runs from -1 to 0, so its cube climbs from -1 to 0 and the added 1
    // lifts it to 0..1. Halfway gives -0.125 + 1 = 0.875.
    return (end - start) * (value * value * value + 1) + start;
}

float TransitionUtils::EaseInOutCubic(float start, float end, float value)
{
    const float change = end - start;
    value *= 2;
    if (value < 1)
        return change / 2 * value * value * value + start;
    value -= 2;
    return change / 2 * (value * value * value + 2) + start;
}

float TransitionUtils::EaseInQuart(float start, float end, float value)
{
    return (end - start) * Power(value, 4) + start;
}

float TransitionUtils::EaseOutQuart(float start, float end, float value)
{
    value -= 1;
    // An even power loses the sign of the shifted progress, so the curve is turned over by the
    // minus, unlike the cubic and quintic ones. Halfway: -(0.0625 - 1) = 0.9375.
    return -(end - start) * (Power(value, 4) - 1) + start;
}

float TransitionUtils::EaseInOutQuart(float start, float end, float value)
{
    const float change = end - start;
    value *= 2;
    if (value < 1)
        return change / 2 * Power(value, 4) + start;
    value -= 2;
    return -change / 2 * (Power(value, 4) - 2) + start;
}

float TransitionUtils::EaseInQuint(float start, float end, float value)
{
    return (end - start) * Power(value, 5) + start;
}

float TransitionUtils::EaseOutQuint(float start, float end, float value)
{
    value -= 1;
    return (end - start) * (Power(value, 5) + 1) + start;
}

float TransitionUtils::EaseInOutQuint(float start, float end, float value)
{
    const float change = end - start;
    value *= 2;
    if (value < 1)
        return change / 2 * Power(value, 5) + start;
    // Shifting by 2 makes the second half run from -1 to 0. At the join the odd power is -1, and
    // (-1 + 2) / 2 gives the half already covered.
    value -= 2;
    return change / 2 * (Power(value, 5) + 2) + start;
}

// ---- Sine, exponential, circular

float TransitionUtils::EaseInSine(float start, float end, float value)
{
    const float change = end - start;
    // The cosine falls from 1 to 0 over a quarter turn, so the added change cancels it at the
    // start and stands alone at the end.
    return -change * std::cos(value * Engine::Pi / 2) + change + start;
}

float TransitionUtils::EaseOutSine(float start, float end, float value)
{
    return (end - start) * std::sin(value * Engine::Pi / 2) + start;
}

float TransitionUtils::EaseInOutSine(float start, float end, float value)
{
    return -(end - start) / 2 * (std::cos(Engine::Pi * value) - 1) + start;
}

float TransitionUtils::EaseInExpo(float start, float end, float value)
{
    return (end - start) * Power(2, 10 * (value - 1)) + start;
}

float TransitionUtils::EaseOutExpo(float start, float end, float value)
{
    // Starts exactly at start, but at value 1 it is still 1/1024 of the change short of end. A
    // caller that needs the exact end must set it itself.
    return (end - start) * (-Power(2, -10 * value) + 1) + start;
}

float TransitionUtils::EaseInOutExpo(float start, float end, float value)
{
    const float change = end - start;
    value *= 2;
    // Halving the arcs halves the gaps at the ends as well: 1/2048 of the change at value 0 and
    // again at value 1.
    if (value < 1)
        return change / 2 * Power(2, 10 * (value - 1)) + start;
    value -= 1;
    return change / 2 * (-Power(2, -10 * value) + 2) + start;
}

float TransitionUtils::EaseInCirc(float start, float end, float value)
{
    // A value beyond -1..1 makes the root negative and the result NaN, so progress must not run
    // past the end. At 0.6 the root is 0.8 and a fifth of the change is done.
    return -(end - start) * (std::sqrt(1 - value * value) - 1) + start;
}

float TransitionUtils::EaseOutCirc(float start, float end, float value)
{
    value -= 1;
    // The shift moves the range the root accepts to 0..2 in terms of the progress passed in.
    return (end - start) * std::sqrt(1 - value * value) + start;
}

float TransitionUtils::EaseInOutCirc(float start, float end, float value)
{
    const float change = end - start;
    value *= 2;
    if (value < 1)
        return -change / 2 * (std::sqrt(1 - value * value) - 1) + start;
    value -= 2;
    return change / 2 * (std::sqrt(1 - value * value) + 1) + start;
}

// ---- Line and spring

float TransitionUtils::Linear(float start, float end, float value)
{
    return Engine::Lerp(start, end, value);
}

float TransitionUtils::Spring(float start, float end, float value)
{
    // Keeps rest from going negative, where its fractional power would be NaN.
    value = Engine::Clamp01(value);
    const float rest = 1 - value;
    // A sine of rising frequency is damped by a power of rest and added to the straight line, then
    // stretched by up to 2.2. At 0.5 this already gives about 1.05; at 1 rest is 0, so exactly 1
    // remains.
    const float shaped =
        (std::sin(value * Engine::Pi * (0.2f + 2.5f * value * value * value)) * Power(rest, 2.2f) + value) *
        (1 + 1.2f * rest);
    return start + (end - start) * shaped;
}

// ---- Bounce

float TransitionUtils::EaseOutBounce(float start, float end, float value)
{
    const float change = end - start;
    if (value < 1 / bounceSpan)
        return change * (bounceStiffness * value * value) + start;
    if (value < 2 / bounceSpan)
    {
        // Centres the parabola on the middle of its arc, where it dips to 0.75. At both edges the
        // distance is 0.5 / 2.75, which adds 0.25 and brings it back to 1.
        value -= 1.5f / bounceSpan;
        return change * (bounceStiffness * value * value + 0.75f) + start;
    }
    if (value < 2.5f / bounceSpan)
    {
        value -= 2.25f / bounceSpan;
        return change * (bounceStiffness * value * value + 0.9375f) + start;
    }
    // The last arc dips to 0.984375 and ends at value 1, a distance of 0.125 / 2.75 from its
    // centre, which adds the missing 0.015625.
    value -= 2.625f / bounceSpan;
    return change * (bounceStiffness * value * value + 0.984375f) + start;
}

float TransitionUtils::EaseInBounce(float start, float end, float value)
{
    const float change = end - start;
    // The out curve run backwards and turned over. Passing 0 as its start keeps the offset out of
    // the subtraction, so start is added once.
    return change - EaseOutBounce(0, change, 1 - value) + start;
}

float TransitionUtils::EaseInOutBounce(float start, float end, float value)
{
    const float change = end - start;
    // Each half replays a whole bounce at half height. At 0.5 the second branch begins with a
    // bounce of 0 and so stands at half the change.
    if (value < 0.5f)
        return EaseInBounce(0, change, value * 2) * 0.5f + start;
    return EaseOutBounce(0, change, value * 2 - 1) * 0.5f + change * 0.5f + start;
}

// ---- Back

float TransitionUtils::EaseInBack(float start, float end, float value)
{
    // The bracket is negative until value reaches about 0.63, which pulls the curve behind start
    // first; the lowest point is about a tenth of the change, near 0.42.
    return (end - start) * value * value * ((backOvershoot + 1) * value - backOvershoot) + start;
}

float TransitionUtils::EaseOutBack(float start, float end, float value)
{
    value -= 1;
    return (end - start) * (value * value * ((backOvershoot + 1) * value + backOvershoot) + 1) + start;
}

float TransitionUtils::EaseInOutBack(float start, float end, float value)
{
    const float change = end - start;
    // Each half is scaled by one half, so the larger factor, about 2.59, is what keeps the dip
    // near a tenth of the whole change.
    const float overshoot = backOvershoot * backInOutFactor;
    value *= 2;
    if (value < 1)
        return change / 2 * (value * value * ((overshoot + 1) * value - overshoot)) + start;
    value -= 2;
    return change / 2 * (value * value * ((overshoot + 1) * value + overshoot) + 2) + start;
}

// ---- Elastic, with the change as the amplitude

float TransitionUtils::EaseInElastic(float start, float end, float value)
{
    // The damped wave has not quite died out here: without this test the result would miss start
    // by about 1/2048 of the change.
    if (value == 0)
        return start;
    if (value == 1)
        return end;
    value -= 1;
    return -((end - start) * Power(2, 10 * value) * ElasticWave(value)) + start;
}

float TransitionUtils::EaseOutElastic(float start, float end, float value)
{
    if (value == 0)
        return start;
    if (value == 1)
        return end;
    const float change = end - start;
    // The wave is -1 at value 0 and cancels the added change. At 0.15 it is 1, damped to about
    // 0.35, so the curve peaks near 1.35 of the change.
    return change * Power(2, -10 * value) * ElasticWave(value) + change + start;
}

float TransitionUtils::EaseInOutElastic(float start, float end, float value)
{
    if (value == 0)
        return start;
    if (value == 1)
        return end;
    const float change = end - start;
    // Puts the midpoint at 0, where the damping is 1 and the wave -1. Both branches then give half
    // the change, so the swing is widest around the middle.
    value = value * 2 - 1;
    if (value < 0)
        return -0.5f * (change * Power(2, 10 * value) * ElasticWave(value)) + start;
    return change * Power(2, -10 * value) * ElasticWave(value) * 0.5f + change + start;
}

} // namespace Maldrek
