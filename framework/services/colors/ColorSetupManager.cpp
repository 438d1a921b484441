/*
 * Keeps the registered palettes and selectors, and joins them by name each time a selector is
 * coloured. Setups have to be registered before a selector asks for its colour, since a missing
 * name is only logged and not retried. Picking and colouring are separate steps: a new pick shows
 * on objects once ApplyColors or SelectColor runs.
 */
#include "framework/services/colors/ColorSetupManager.h"

#include "framework/core/log/Log.h"
#include "framework/services/colors/ColorSelector.h"

#include <algorithm>
#include <string>

namespace Maldrek
{

namespace
{
constexpr const char* Tag = "ColorSetupManager";
} // namespace

Engine::PerRun<std::vector<ColorSetup>> ColorSetupManager::colors;
Engine::PerRun<std::vector<Engine::Ref<ColorSelector>>> ColorSetupManager::selectors;

void ColorSetupManager::AddColorSetup(const ColorSetup& colorSetup, bool triggerSelection)
{
    // Names must stay unique because lookup, update and removal go by name alone; the setup
    // registered first wins.
    if (FindColorByName(colorSetup.name))
    {
        Log::LogMsg(Log::EMsgType::eError, Tag, "Unable to add color : " + colorSetup.name + " [AlreadyExist]");
        return;
    }

    // Built from the name, palette and sharing flag, so the copy starts without a pick, whatever
    // index the given setup holds.
    colors->emplace_back(colorSetup.name, colorSetup.colors, colorSetup.sameForAllObjects);
    if (triggerSelection)
        colors->back().SelectColor();
}

void ColorSetupManager::AddColorsSetup(const std::vector<ColorSetup>& list, bool triggerSelection)
{
    for (const ColorSetup& setup : list)
        AddColorSetup(setup, triggerSelection);
}

void ColorSetupManager::RemoveColorSetup(const ColorSetup& colorSetup)
{
    const auto found = std::ranges::find(*colors, colorSetup.name, &ColorSetup::name);
    if (found != colors->end())
        colors->erase(found);
}

void ColorSetupManager::RemoveColorsSetup(const std::vector<ColorSetup>& list)
{
    for (const ColorSetup& setup : list)
        RemoveColorSetup(setup);
}

void ColorSetupManager::RegisterSelector(ColorSelector& selector, bool retrieveColor)
{
    // Added before colouring, so a selector whose setup is missing is still registered and can be
    // coloured by a later ApplyColors.
    selectors->emplace_back(selector);
    if (retrieveColor)
        SelectColor(selector);
}

void ColorSetupManager::UnregisterSelector(ColorSelector& selector)
{
    // Also sweeps out entries whose selector no longer exists.
    std::erase_if(*selectors,
                  [&selector](const Engine::Ref<ColorSelector>& entry) { return !entry || entry.Get() == &selector; });
}

void ColorSetupManager::SelectColor(ColorSelector& selector)
{
    ColorSetup* setup = FindColorByName(selector.colorName);
    if (!setup)
    {
        Log::LogMsg(Log::EMsgType::eError, Tag, "Unable to find the color \"" + selector.colorName + "\"");
        return;
    }
    selector.ApplyColor(setup->GetColor(selector.forceSelectRandomColor));
}

ColorSetup* ColorSetupManager::FindColorByName(std::string_view name)
{
    // The result points into the vector, so it must not be kept across an add or a remove, which
    // can move or erase the setups.
    const auto found = std::ranges::find(*colors, name, &ColorSetup::name);
    return found != colors->end() ? &*found : nullptr;
}

void ColorSetupManager::UpdateColor(const ColorSetup& colorSetup)
{
    // An unknown name is ignored without a log entry.
    if (ColorSetup* registered = FindColorByName(colorSetup.name))
        registered->SetColors(colorSetup.colors);
}

void ColorSetupManager::ApplyColors()
{
    // A copy, so that a selector that goes away while it is coloured leaves the walk sound.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::vector<Engine::Ref<ColorSelector>> registered = *selectors;
    // An entry of the copy can turn empty during the walk, hence the test before use.
    for (const Engine::Ref<ColorSelector>& selector : registered)
        if (selector)
            SelectColor(*selector);
}

void ColorSetupManager::TriggerColorSelection(bool resetAllComponentColors)
{
    // Every setup picks before the first selector is coloured, so no selector is given a pick from
    // the previous round.
    for (ColorSetup& setup : *colors)
        setup.SelectColor();
    if (resetAllComponentColors)
        ApplyColors();
}

} // namespace Maldrek
