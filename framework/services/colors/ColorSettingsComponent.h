#pragma once

#include "engine/scene/Component.h"
#include "framework/services/colors/ColorSetup.h"

#include <vector>

namespace Maldrek
{

/// Brings a scene's colour setups into `ColorSetupManager` when it is created, so that every selector of the
/// scene finds them at its start hook, and takes them out again when it goes.
class ColorSettingsComponent : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("colors", &ColorSettingsComponent::colors);
        fields("selectColorOnStart", &ColorSettingsComponent::selectColorOnStart);
        fields("removeColorsWhenComponentDestroyed", &ColorSettingsComponent::removeColorsWhenComponentDestroyed);
    }

    std::vector<ColorSetup> colors{
        ColorSetup("DefaultColor", {Engine::Color::Red, Engine::Color::Green, Engine::Color::Blue}, true)};
    bool selectColorOnStart = true; ///< Each setup picks its colour as it is registered.
    bool removeColorsWhenComponentDestroyed = true;

protected:
    void OnComponentCreated() override;
    void OnComponentDestroyed() override;
};

} // namespace Maldrek
