#include "engine/render/TimeOfDay.h"

#include "engine/render/Atmosphere.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"

#include <array>

namespace Engine
{

namespace
{
/// How one time of day lights the street.
struct Lighting
{
    float sunElevation; ///< Degrees above the horizon.
    float sunHeading;   ///< Degrees about y of the way the light travels; 0 shines forward, down the street.
    Color sunColor;
    float sunIntensity;
    Color skyZenith;
    Color skyHorizon;
    Color ambientSky;
    Color ambientGround;
};

// The sun shines mostly down the street, so that the fronts throw their shadows along the sidewalks and the road
// stays in the light; it is never so bright that a pale sidewalk burns out.
constexpr std::array<Lighting, 3> Lightings{
    Lighting{30, 25, Color::FromRgb24(0xFFE0B0), 0.8f, Color::FromRgb24(0x7CC6F2), Color::FromRgb24(0xFFE8CC),
             Color::FromRgb24(0x8494C4), Color::FromRgb24(0xA08A74)},
    Lighting{55, -30, Color::FromRgb24(0xFFF1DC), 0.85f, Palette::Sky, Palette::Haze, Atmosphere::Defaults::ambientSky,
             Atmosphere::Defaults::ambientGround},
    Lighting{22, -25, Color::FromRgb24(0xFF9D6E), 0.8f, Color::FromRgb24(0x6E6CC4), Color::FromRgb24(0xFFB48C),
             Color::FromRgb24(0x7A70B4), Color::FromRgb24(0xA8767A)},
};
} // namespace

void TimeOfDay::SetTime(DayTime to)
{
    time = to;
    Apply();
}

void TimeOfDay::Next()
{
    const auto next = (static_cast<std::size_t>(time) + 1) % Lightings.size();
    SetTime(static_cast<DayTime>(next));
}

void TimeOfDay::OnEnabled()
{
    Apply();
}

void TimeOfDay::Apply()
{
    const std::size_t index = static_cast<std::size_t>(time);
    if (index >= Lightings.size())
        return;
    const Lighting& lighting = Lightings[index];

    if (Light* light = sun.Get())
    {
        light->Owner().SetEulerAngles({lighting.sunElevation, lighting.sunHeading, 0});
        light->color = lighting.sunColor;
        light->intensity = lighting.sunIntensity;
    }
    if (Atmosphere* air = atmosphere.Get())
    {
        air->skyZenith = lighting.skyZenith;
        air->skyHorizon = lighting.skyHorizon;
        air->hazeColor = lighting.skyHorizon;
        air->ambientSky = lighting.ambientSky;
        air->ambientGround = lighting.ambientGround;
    }
}

} // namespace Engine
