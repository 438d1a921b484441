#pragma once

#include "engine/core/Maths.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace Engine
{

/// Bakes the walkable ground around it into a navigation mesh while authoring, keeps the mesh in its scene,
/// and adds it to the navigation world while it is enabled at play time. The ground comes from the
/// `NavigationSource` components (colliders, meshes, boxes) of the objects it collects, on the layers of its
/// mask; the mesh is baked in world space, so it stays where it was baked.
class NavMeshSurface : public Component
{
public:
    enum class CollectObjects : std::uint8_t
    {
        All,      ///< Every active object of the surface's scene.
        Children, ///< The surface's own object and what lies under it.
    };

    static void Describe(auto& fields)
    {
        fields("collectObjects", &NavMeshSurface::collectObjects);
        fields("layerMask", &NavMeshSurface::layerMask);
        fields("agentRadius", &NavMeshSurface::agentRadius);
        fields("agentHeight", &NavMeshSurface::agentHeight);
        fields("agentClimb", &NavMeshSurface::agentClimb);
        fields("agentSlope", &NavMeshSurface::agentSlope);
        fields("cellSize", &NavMeshSurface::cellSize);
        fields("cellHeight", &NavMeshSurface::cellHeight);
        fields("navMeshData", &NavMeshSurface::navMeshData);
        fields.Method("BuildNavMesh", &NavMeshSurface::BuildNavMesh);
        fields.Method("RemoveData", &NavMeshSurface::RemoveData);
    }

    CollectObjects collectObjects = CollectObjects::Children;
    int layerMask = -1;       ///< The layers whose objects give ground, a bit each.
    float agentRadius = 0.5f; ///< Metres kept clear of walls and edges.
    float agentHeight = 2;    ///< Metres of headroom that the walkable ground needs.
    float agentClimb = 0.4f;  ///< The highest step, in metres.
    float agentSlope = 45;    ///< The steepest walkable slope, in degrees.
    float cellSize = 0.2f;    ///< Metres across a cell of the baking grid: the mesh's precision to the side.
    float cellHeight = 0.05f; ///< Metres up a cell: the mesh lies on flat ground to within half of this.
    NavMeshData navMeshData;  ///< The baked mesh; empty until `BuildNavMesh`.

    /// Collects the ground and bakes it again, replacing the baked data (and the mesh in the world, when the
    /// surface is in it). A bake that finds nothing walkable leaves no data and says so.
    void BuildNavMesh();
    /// Forgets the baked data, and takes the mesh out of the world.
    void RemoveData();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnComponentDestroyed() override;

    void CollectGeometry(std::vector<Vector3>& vertices, std::vector<int>& indices) const;
    void AddToWorld();
    void RemoveFromWorld();

    bool enabledInPlay = false; ///< Between `OnEnabled` and `OnDisabled`: its mesh belongs in the world.
    int meshId = 0;             ///< Its mesh in the world, or 0.
};

} // namespace Engine
