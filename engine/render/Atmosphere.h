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

    Color skyZenith = Palette::Sky;
    Color skyHorizon = Palette::Haze;
    Color hazeColor = Palette::Haze;
    float hazeStart = 40; ///< Metres from the camera.
    float hazeEnd = 260;  ///< Metres from the camera; all haze from here.
    /// The shade is lit cool from above and warm from the ground, never black.
    Color ambientSky = Color::FromRgb24(0x7C8FC4);
    Color ambientGround = Color::FromRgb24(0xB89A86);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Engine
