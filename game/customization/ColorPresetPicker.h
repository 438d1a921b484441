#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Engine
{
class Material;
class SkinnedMeshRenderer;
} // namespace Engine
class ColorPresetObject;

/// Tints a character from a colour preset: the body's material takes the bottom, top, skin and other colours, the
/// face's the skin. The materials are the renderers' first shared ones, so every renderer that uses them changes.
class ColorPresetPicker : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("currentColorPreset", &ColorPresetPicker::currentColorPreset);
        fields("availableColorPresets", &ColorPresetPicker::availableColorPresets);
        fields("bodyRenderer", &ColorPresetPicker::bodyRenderer);
        fields("faceRenderer", &ColorPresetPicker::faceRenderer);
        fields("randomOnStart", &ColorPresetPicker::randomOnStart);
        fields.Method("PickRandomColorPreset", &ColorPresetPicker::PickRandomColorPreset);
    }

    std::shared_ptr<ColorPresetObject> currentColorPreset;
    std::vector<std::shared_ptr<ColorPresetObject>> availableColorPresets;
    Engine::Ref<Engine::SkinnedMeshRenderer> bodyRenderer;
    Engine::Ref<Engine::SkinnedMeshRenderer> faceRenderer;
    bool randomOnStart = false;

    /// Applies one of the available presets, chosen at random; an empty list is reported and changes nothing.
    void PickRandomColorPreset();
    /// Makes the preset current and tints the materials with it.
    void ApplyColorPreset(const std::shared_ptr<ColorPresetObject>& preset);
    /// Takes the renderers' materials again and tints them with the current preset.
    void ApplyColorPreset();

protected:
    void OnComponentStarted() override;

private:
    void RetrieveMaterials();

    std::shared_ptr<Engine::Material> bodyMaterial;
    std::shared_ptr<Engine::Material> faceMaterial;
};
