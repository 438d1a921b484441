/*
 * Connects a scene object to the colour registry: it registers at its start hook, receives its
 * colour through ApplyColor, and unregisters when destroyed. ColorSetupManager calls ApplyColor
 * again whenever colours are reapplied, so it must stay repeatable.
 */
#include "framework/services/colors/ColorSelector.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "framework/services/colors/ColorSetupManager.h"

#include <memory>

namespace Maldrek
{

void ColorSelector::OnComponentCreated()
{
    if (!targettedObject)
        targettedObject = &Owner();
}

void ColorSelector::OnComponentStarted()
{
    // Registers even when setupOnStart is false, so a later ApplyColors still reaches this
    // selector.
    ColorSetupManager::RegisterSelector(*this, setupOnStart);
}

void ColorSelector::OnComponentDestroyed()
{
    ColorSetupManager::UnregisterSelector(*this);
}

void ColorSelector::ApplyColor(const Engine::Color& color)
{
    Engine::SceneObject* target = targettedObject.Get();
    if (!target)
        return;

    if (auto* renderer = target->GetComponent<Engine::Renderer>())
    {
        std::vector<std::shared_ptr<Engine::Material>> materials;
        if (applyOnAllMaterials)
            materials = renderer->OwnMaterials();
        else if (auto own = renderer->OwnMaterial())
            materials.push_back(own);

        for (const std::shared_ptr<Engine::Material>& material : materials)
        {
            if (materialParameters.empty())
            {
                material->SetMainColor(color);
                continue;
            }
            // A property that a material lacks is skipped, so one list can serve materials with
            // different shaders.
            for (const std::string& property : materialParameters)
                if (material->HasProperty(property))
                    material->SetColor(property, color);
        }
    }

    // Not an alternative to the renderer: a target with both gets both coloured.
    if (auto* graphic = target->GetComponent<Engine::Graphic>())
        graphic->color = color;
}

} // namespace Maldrek
