#pragma once

#include "engine/core/Color.h"

#include <string>
#include <vector>

namespace Maldrek
{

/// A named palette, one colour of which is picked at random for a scene: every selector of that name takes the
/// pick, or draws its own colour when the setup is not the same for all objects. The pick can also be published
/// as the global shader colour of the setup's name.
class ColorSetup
{
public:
    static void Describe(auto& fields)
    {
        fields("name", &ColorSetup::name);
        fields("sameForAllObjects", &ColorSetup::sameForAllObjects);
        fields("applyToGlobalShaderProperty", &ColorSetup::applyToGlobalShaderProperty);
        fields("colors", &ColorSetup::colors);
        fields("selectedColor", &ColorSetup::selectedColor);
    }

    ColorSetup() = default;
    /// Publishes to the global shader colour of its name.
    ColorSetup(std::string name, const std::vector<Engine::Color>& colors, bool sameForAllObjects);

    std::string name = "ColorName"; ///< The key of the setup, and the name of its global shader colour.
    bool sameForAllObjects = true;  ///< Otherwise each request draws a colour.
    bool applyToGlobalShaderProperty = true;
    std::vector<Engine::Color> colors{Engine::Color::Green, Engine::Color::Red, Engine::Color::Blue};
    int selectedColor = -1; ///< The index of the pick; -1 before any.

    bool ColorSelected() const { return selectedColor != -1; }

    /// Replaces the palette with a copy.
    void SetColors(const std::vector<Engine::Color>& newColors);
    /// Picks a colour at random and publishes it when asked to. An empty palette is an error and picks nothing.
    void SelectColor();
    /// A random colour with `forceRandom` or when the setup is not the same for all objects, else the pick; one
    /// is picked first when there is none yet. White, after an error, from an empty palette.
    Engine::Color GetColor(bool forceRandom);

private:
    bool HasColors() const;
    bool HoldsPick() const;
};

} // namespace Maldrek
