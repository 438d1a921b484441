#pragma once

#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"
#include "framework/services/colors/ColorSetup.h"

#include <string_view>
#include <vector>

namespace Maldrek
{

class ColorSelector;

/// The run's registry of colour setups (copies, one per name) and of the selectors that take colours from them.
/// Main thread only.
class ColorSetupManager
{
public:
    static Engine::PerRun<std::vector<ColorSetup>> colors;
    static Engine::PerRun<std::vector<Engine::Ref<ColorSelector>>> selectors;

    /// Registers a copy, picking its colour with `triggerSelection`; a name already registered is an error.
    static void AddColorSetup(const ColorSetup& colorSetup, bool triggerSelection);
    static void AddColorsSetup(const std::vector<ColorSetup>& list, bool triggerSelection);
    /// Unregisters the setup of the same name, if any.
    static void RemoveColorSetup(const ColorSetup& colorSetup);
    static void RemoveColorsSetup(const std::vector<ColorSetup>& list);

    static void RegisterSelector(ColorSelector& selector, bool retrieveColor);
    static void UnregisterSelector(ColorSelector& selector);
    /// Colours the selector from the setup it names; a missing setup is an error and leaves its colours.
    static void SelectColor(ColorSelector& selector);

    /// The first registered setup of that name, or none.
    static ColorSetup* FindColorByName(std::string_view name);
    /// The registered setup of that name takes a copy of the palette; nothing is picked or applied again.
    static void UpdateColor(const ColorSetup& colorSetup);
    /// Colours every selector, in registration order.
    static void ApplyColors();
    /// Picks again in every setup, and with `resetAllComponentColors` colours every selector.
    static void TriggerColorSelection(bool resetAllComponentColors);
};

} // namespace Maldrek
