/*
 * Turns shadow casting off on the mesh renderers under those direct children of the named roots
 * whose names pass a filter, then logs the number of renderers and the children's names.
 */
#include "game/culling/ShadowCasterRemover.h"

#include "engine/core/Console.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/culling/CullingCluster.h"

#include <fmt/format.h>

#include <algorithm>

void ShadowCasterRemover::RemoveShadowCasters()
{
    int count = 0;
    std::string names;
    for (const ObjectHierarchy& hierarchy : hierarchies)
    {
        const Engine::SceneObject* root = FindActiveObjectNamed(hierarchy.rootName);
        // A hierarchy without filters is passed over here, whereas ObjectCullFeeder takes such a
        // root whole.
        if (!root || !hierarchy.HaveFilter())
            continue;
        for (const Engine::SceneObject* child : root->Children())
        {
            const bool accepted = std::ranges::any_of(hierarchy.rootFilters, [child](const auto& filter)
                                                      { return filter.IsValid(child->Name()); });
            if (!accepted)
                continue;
            for (Engine::MeshRenderer* renderer : child->GetComponentsInChildren<Engine::MeshRenderer>())
            {
                renderer->shadowCastingMode = Engine::ShadowCastingMode::Off;
                // Counts each renderer visited, including one whose shadow casting was off before.
                ++count;
            }
            names += child->Name() + " ";
        }
    }
    Engine::Console::Log(fmt::format("Set {} shadow casters to Off in objects :\n{}", count, names));
}
