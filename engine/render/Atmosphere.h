#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Engine
{

/// The sky, the haze and the light that fills the shade, for the scene it is in. Without one, the drawing
/// takes these defaults: a sunny day of the game's palette. Distance fades to the haze colour between
/// `hazeStart` and `hazeEnd`, and the sky runs from the haze at the horizon to the zenith.
class Atmosphere : public Component
{
public:
    static void Describe(auto& fields)
    {
        fields("skyZenith", &Atmosphere::skyZenith);
        fields("skyHorizon", &Atmosphere::skyHorizon);
        fields("hazeColor", &Atmosphere::hazeColor);
        fields("hazeStart", &Atmosphere::hazeStart);
        fields("hazeEnd", &Atmosphere::hazeEnd);
        fields("ambientSky", &Atmosphere::ambientSky);
        fields("ambientGround", &Atmosphere::ambientGround);
    }

    /// The first that is on, or none.
    static const Atmosphere* Current();

    /// What the drawing takes without an atmosphere.
    struct Defaults
    {
        static constexpr Color skyZenith = Palette::Sky;
        static constexpr Color skyHorizon = Palette::Haze;
        static constexpr Color hazeColor = Palette::Haze;
        static constexpr float hazeStart = 40;
        static constexpr float hazeEnd = 260;
        /// The shade is lit cool from above and warm from the ground, never black.
        static constexpr Color ambientSky = Color::FromRgb24(0x6A7BAE);
        static constexpr Color ambientGround = Color::FromRgb24(0x8C7A6E);
    };

    Color skyZenith = Defaults::skyZenith;
    Color skyHorizon = Defaults::skyHorizon;
    Color hazeColor = Defaults::hazeColor;
    float hazeStart = Defaults::hazeStart; ///< Metres from the camera.
    float hazeEnd = Defaults::hazeEnd;     ///< Metres from the camera; all haze from here.
    Color ambientSky = Defaults::ambientSky;
    Color ambientGround = Defaults::ambientGround;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Engine
