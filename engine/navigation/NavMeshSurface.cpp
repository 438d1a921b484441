/*
 * Gathers triangles from the scene's navigation sources, bakes them into mesh data that the
 * component keeps, and registers that data with the navigation world during play. `enabledInPlay`
 * tells whether the mesh belongs in the world and `meshId` whether it is there. A new bake has to
 * take the old mesh out first, because adding does nothing while an id is held.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/core/Console.h"
#include "engine/navigation/NavMeshBake.h"
#include "engine/navigation/NavigationSource.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

namespace Engine
{

namespace
{
constexpr int LayerCount = 32;

bool InMask(int layerMask, int layer)
{
    // The range is tested before the shift, since shifting by a negative count or by 32 is
    // undefined. A mask of 5 accepts layers 0 and 2.
    return layer >= 0 && layer < LayerCount && ((static_cast<unsigned>(layerMask) >> layer) & 1u) != 0;
}
} // namespace

void NavMeshSurface::BuildNavMesh()
{
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    CollectGeometry(vertices, indices);

    // From here on an early return leaves the surface with no data and no mesh in the world,
    // rather than with a mesh that no longer matches the ground.
    RemoveFromWorld();
    navMeshData = {};
    if (indices.empty())
    {
        Console::Warning(
            fmt::format("The navigation mesh of {} is empty: no ground was found on its layers", Owner().Name()), this);
        return;
    }

    // Filled by position, so the order must follow the fields of `NavMeshBakeSettings`; all are
    // floats, and a swapped pair would still compile.
    const NavMeshBakeSettings settings{agentRadius, agentHeight, agentClimb, agentSlope, cellSize, cellHeight};
    NavMeshBakeResult baked = BakeNavMesh(settings, vertices, indices);
    if (!baked.error.empty())
    {
        Console::Error(fmt::format("The navigation mesh of {} cannot be baked: {}", Owner().Name(), baked.error), this);
        return;
    }
    if (baked.bytes.empty())
    {
        Console::Warning(fmt::format("The navigation mesh of {} is empty: none of its {} triangles gives ground that "
                                     "its agents can walk on",
                                     Owner().Name(), indices.size() / 3),
                         this);
        return;
    }
    navMeshData.bytes = std::move(baked.bytes);
    // Outside play the data is only stored; `OnEnabled` adds it later.
    if (enabledInPlay)
        AddToWorld();
}

void NavMeshSurface::RemoveData()
{
    RemoveFromWorld();
    navMeshData = {};
}

void NavMeshSurface::OnEnabled()
{
    enabledInPlay = true;
    AddToWorld();
}

void NavMeshSurface::OnDisabled()
{
    enabledInPlay = false;
    RemoveFromWorld();
}

void NavMeshSurface::OnComponentDestroyed()
{
    enabledInPlay = false;
    RemoveFromWorld();
}

void NavMeshSurface::CollectGeometry(std::vector<Vector3>& vertices, std::vector<int>& indices) const
{
    std::vector<NavigationSource*> sources;
    const Scene* scene = Owner().OwningScene();
    if (collectObjects == CollectObjects::All && scene)
    {
        for (const SceneObject* root : scene->Roots())
        {
            for (NavigationSource* source : root->GetComponentsInChildren<NavigationSource>())
                sources.push_back(source);
        }
    }
    else
    {
        // Also reached for `CollectObjects::All` when the owner is in no scene.
        sources = Owner().GetComponentsInChildren<NavigationSource>();
    }

    for (const NavigationSource* source : sources)
    {
        // `NavigationSource` does not derive from `Component`, so the cast crosses to the other
        // base of the object. A source that is not a component is skipped, having no layer or
        // enabled state to test.
        const auto* component = dynamic_cast<const Component*>(source);
        if (component && component->Enabled() && InMask(layerMask, component->Owner().Layer()))
            source->CollectTriangles(vertices, indices);
    }
}

void NavMeshSurface::AddToWorld()
{
    if (meshId != 0 || navMeshData.Empty())
        return;
    std::string error;
    meshId = NavigationWorld::Add(navMeshData.bytes, cellHeight, error);
    if (meshId == 0)
    {
        Console::Error(
            fmt::format("The navigation mesh of {} cannot be used: its data {}. Bake it again", Owner().Name(), error),
            this);
    }
}

void NavMeshSurface::RemoveFromWorld()
{
    // Harmless when nothing was added: ids start at 1, so 0 matches no mesh.
    NavigationWorld::Remove(meshId);
    meshId = 0;
}

} // namespace Engine
