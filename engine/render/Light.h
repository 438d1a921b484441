#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace Engine
{

enum class LightShadows : std::uint8_t
{
    None,
    Hard,
    Soft,
};

/// A directional light, like the sun, shining along its object's forward axis. The brightest light with
/// shadows is the sun, whose shadows are drawn; the others (an extra light for the menus, say) only light.
class Light : public Component
{
public:
    static void Describe(auto& fields)
    {
        fields("color", &Light::color);
        fields("intensity", &Light::intensity);
        fields("shadows", &Light::shadows);
        fields("shadowStrength", &Light::shadowStrength);
    }

    /// Every light that is on, in the order they came on.
    static const std::vector<Light*>& EnabledLights();

    /// The warm light of a sunny day.
    Color color = Color::FromRgb24(0xFFF1DC);
    float intensity = 1;
    LightShadows shadows = LightShadows::Soft;
    float shadowStrength = 0.6f; ///< How much of the light a shadow takes away, 0 to 1.

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Engine
