/*
 * Works out a note's level or a glide's pitch at one moment from the settings alone, so times may
 * be asked for in any order.
 */
#include "content/sound/Envelope.h"

#include "engine/core/Maths.h"

#include <algorithm>
#include <cmath>

namespace Content
{

float Envelope::At(float seconds, float held) const
{
    const float rise = std::max(attack, ShortestEdge);
    const float fall = std::max(release, ShortestEdge);
    auto beforeRelease = [&](float t)
    {
        if (t < rise)
            return t / rise;
        // The decay eases into the sustain, as a struck string settles.
        const float settled = decay > 0 ? Engine::Clamp01((t - rise) / decay) : 1;
        return sustain + (1 - sustain) * (1 - settled) * (1 - settled);
    };
    if (seconds < 0)
        return 0;
    if (seconds < held)
        return beforeRelease(seconds);
    const float gone = Engine::Clamp01((seconds - held) / fall);
    // The fade starts from the level reached at `held`, so a note let go during its attack falls
    // from there without a jump.
    return beforeRelease(std::max(held, 0.0f)) * (1 - gone) * (1 - gone);
}

float Envelope::Length(float held) const
{
    return std::max(held, 0.0f) + std::max(release, ShortestEdge);
}

float PitchSweep::At(float time) const
{
    // The sweep multiplies by a ratio, which needs both ends above zero. From 160 to 48 Hz,
    // halfway is about 88 Hz, not 104.
    if (from <= 0 || to <= 0)
        return to;
    const float t = seconds > 0 ? Engine::Clamp01(time / seconds) : 1;
    return from * std::pow(to / from, t);
}

} // namespace Content
