#pragma once

// Private to engine/navigation: the meshes that enabled surfaces have added, and the Detour queries on them.

#include "engine/core/Maths.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine
{

class NavMeshPath;

/// The one area that bakes give their polygons, and the flag that stands for an area in a mask.
inline constexpr unsigned char WalkableArea = 0;
inline constexpr unsigned short AreaFlags(unsigned char area)
{
    return static_cast<unsigned short>(1u << area);
}

struct DetourDeleter
{
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};

/// One surface's mesh in the world. Ids are never reused within a run, so a stale id finds nothing.
struct NavigationMesh
{
    int id = 0;
    float heightTolerance = 0; ///< Metres up or down that still count as on the mesh: its cell height.
    std::unique_ptr<dtNavMesh, DetourDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, DetourDeleter> query;
};

/// The nearest point of a mesh to somewhere.
struct NavigationPoint
{
    NavigationMesh* mesh = nullptr;
    dtPolyRef polygon = 0;
    Vector3 position{0, 0, 0};
    float distance = 0; ///< Metres from where the search began.
};

/// The meshes of the run. Meshes do not join: a path runs on one surface's mesh.
class NavigationWorld
{
public:
    /// The longest path in polygons; a longer one ends short of its target, as a partial path.
    static constexpr int MaximumPathPolygons = 1024;

    /// Checks baked bytes and adds them as a mesh; 0, with `error` set, when they are damaged.
    static int Add(std::span<const std::uint8_t> bytes, float heightTolerance, std::string& error);
    static void Remove(int id);
    static NavigationMesh* Find(int id);

    static dtQueryFilter MakeFilter(int areaMask);

    /// The nearest point of any mesh within `reach` (half the size of a box around `center`) and `maxDistance`,
    /// each widened up and down by the mesh's height tolerance.
    static std::optional<NavigationPoint> FindNearest(Vector3 center, Vector3 reach, const dtQueryFilter& filter,
                                                      float maxDistance = Infinity);
    static std::optional<NavigationPoint> FindNearest(NavigationMesh& mesh, Vector3 center, Vector3 reach,
                                                      const dtQueryFilter& filter, float maxDistance = Infinity);

    /// The path from a point on a mesh to the mesh's nearest point to `target` within `reach` of it.
    static void FindPath(const NavigationPoint& start, Vector3 target, Vector3 reach, const dtQueryFilter& filter,
                         NavMeshPath& path);
};

/// What is wrong with baked bytes, or empty when Detour can read them safely.
std::string CheckNavMeshData(std::span<const std::uint8_t> bytes);

} // namespace Engine
