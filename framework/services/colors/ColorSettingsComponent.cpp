/*
 * Registers its colour setups at creation, ahead of the selectors' start hooks, and on destruction
 * removes them by name if asked to.
 */
#include "framework/services/colors/ColorSettingsComponent.h"

#include "framework/services/colors/ColorSetupManager.h"

namespace Maldrek
{

void ColorSettingsComponent::OnComponentCreated()
{
    ColorSetupManager::AddColorsSetup(colors, selectColorOnStart);
}

void ColorSettingsComponent::OnComponentDestroyed()
{
    if (removeColorsWhenComponentDestroyed)
        ColorSetupManager::RemoveColorsSetup(colors);
}

} // namespace Maldrek
