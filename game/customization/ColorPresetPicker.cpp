/*
 * Tints a character's body and face materials from a preset, given or picked at random. The
 * materials are cached by RetrieveMaterials, which has to run before the overload that takes a
 * preset can tint anything; the other two entry points call it themselves.
 */
#include "game/customization/ColorPresetPicker.h"

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/customization/ColorPresetObject.h"

namespace
{
std::shared_ptr<Engine::Material> FirstMaterial(const Engine::SkinnedMeshRenderer* renderer)
{
    // A missing renderer or an empty list gives null, which ApplyColorPreset skips.
    if (!renderer || renderer->sharedMaterials.empty())
        return nullptr;
    return renderer->sharedMaterials.front();
}
} // namespace

void ColorPresetPicker::OnComponentStarted()
{
    if (randomOnStart)
        PickRandomColorPreset();
}

void ColorPresetPicker::RetrieveMaterials()
{
    bodyMaterial = FirstMaterial(bodyRenderer.Get());
    faceMaterial = FirstMaterial(faceRenderer.Get());
}

void ColorPresetPicker::PickRandomColorPreset()
{
    // Checked first because an empty list has no index to pick.
    if (availableColorPresets.empty())
    {
        Engine::Console::Warning("Unable to pick a colour preset [NoPresets]", this);
        return;
    }

    RetrieveMaterials();
    const int index = Engine::Random::Range(0, static_cast<int>(availableColorPresets.size()));
    ApplyColorPreset(availableColorPresets[static_cast<std::size_t>(index)]);
}

void ColorPresetPicker::ApplyColorPreset(const std::shared_ptr<ColorPresetObject>& preset)
{
    // A null preset also becomes current, but the materials keep their colours.
    currentColorPreset = preset;
    if (!preset)
        return;

    if (bodyMaterial)
    {
        bodyMaterial->SetColor("_Color_Bottom", preset->colorBottom);
        bodyMaterial->SetColor("_Color_Top", preset->colorTop);
        bodyMaterial->SetColor("_Color_Skin", preset->colorSkin);
        bodyMaterial->SetColor("_Color_Other", preset->colorOther);
    }
    if (faceMaterial)
        faceMaterial->SetColor("_Color_Skin", preset->colorSkin);
}

void ColorPresetPicker::ApplyColorPreset()
{
    // Fetched again so that materials swapped on the renderers since the last call are the ones
    // tinted.
    RetrieveMaterials();
    ApplyColorPreset(currentColorPreset);
}
