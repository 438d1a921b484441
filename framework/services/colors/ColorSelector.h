#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <string>
#include <vector>

namespace Maldrek
{

/// Colours a renderer's materials, or a UI graphic, from the colour setup of its name, at its start hook.
class ColorSelector : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("colorName", &ColorSelector::colorName);
        fields("forceSelectRandomColor", &ColorSelector::forceSelectRandomColor);
        fields("setupOnStart", &ColorSelector::setupOnStart);
        fields("materialParameters", &ColorSelector::materialParameters);
        fields("applyOnAllMaterials", &ColorSelector::applyOnAllMaterials);
        fields("targettedObject", &ColorSelector::targettedObject);
    }

    std::string colorName = "DefaultColor";
    bool forceSelectRandomColor = false; ///< Draws its own colour each time, whatever the setup says.
    bool setupOnStart = true;            ///< Takes its colour at its start hook.
    /// The colour properties to set; none: each material's main colour.
    std::vector<std::string> materialParameters;
    bool applyOnAllMaterials = false; ///< Every material of the renderer, not only its first.
    /// What is coloured; its own object when not set.
    Engine::Ref<Engine::SceneObject> targettedObject;

    const std::string& ColorName() const { return colorName; }
    bool ForceRandomColor() const { return forceSelectRandomColor; }

    /// Sets the colour on the target's renderer (its own copies of the materials) and on its UI graphic.
    void ApplyColor(const Engine::Color& color);

protected:
    void OnComponentCreated() override;
    void OnComponentStarted() override;
    void OnComponentDestroyed() override;
};

} // namespace Maldrek
