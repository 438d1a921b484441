/*
 * Holds a palette and the index of its random pick, which is made on demand. SelectColor and
 * GetColor call each other: GetColor picks when the index does not fit the palette, and
 * SelectColor reads the picked colour back to publish it.
 */
#include "framework/services/colors/ColorSetup.h"

#include "engine/core/Random.h"
#include "engine/render/Shader.h"
#include "framework/core/log/Log.h"

namespace Maldrek
{

namespace
{
constexpr const char* Tag = "ColorSetup";
} // namespace

ColorSetup::ColorSetup(std::string name, const std::vector<Engine::Color>& colors, bool sameForAllObjects)
    : name(std::move(name))
    , sameForAllObjects(sameForAllObjects)
    , colors(colors)
{
}

void ColorSetup::SetColors(const std::vector<Engine::Color>& newColors)
{
    // The pick's index is kept: index 1 now means the new palette's second colour, while index 2
    // in a palette of two is picked again at the next shared request.
    colors = newColors;
}

void ColorSetup::SelectColor()
{
    if (!HasColors())
        return;

    selectedColor = Engine::Random::Range(0, static_cast<int>(colors.size()));
    // The index must be set before this call, or GetColor would find no valid pick and call
    // SelectColor again without end.
    if (applyToGlobalShaderProperty)
        Engine::Shader::SetGlobalColor(name, GetColor(false));
}

Engine::Color ColorSetup::GetColor(bool forceRandom)
{
    if (!HasColors())
        return Engine::Color::White;

    if (forceRandom || !sameForAllObjects)
        return colors[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(colors.size())))];

    // A palette changed since its pick may no longer hold it; either way the colour is picked now.
    if (!HoldsPick())
        SelectColor();
    return colors[static_cast<std::size_t>(selectedColor)];
}

bool ColorSetup::HasColors() const
{
    if (!colors.empty())
        return true;
    Log::LogMsg(Log::EMsgType::eError, Tag, "Unable to pick a color of " + name + " [EmptyPalette]");
    return false;
}

bool ColorSetup::HoldsPick() const
{
    return selectedColor >= 0 && selectedColor < static_cast<int>(colors.size());
}

} // namespace Maldrek
