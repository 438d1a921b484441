#pragma once

#include "engine/core/Maths.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine
{

/// An area mask that lets every area through. Bakes mark their polygons with area 0, "Walkable".
inline constexpr int AllAreas = -1;

/// The nearest point of the navigation mesh to where a search began.
struct NavMeshHit
{
    Vector3 position{0, 0, 0};
    float distance = 0; ///< Metres from where the search began.
};

enum class NavMeshPathStatus : std::uint8_t
{
    PathComplete, ///< It reaches the target.
    PathPartial,  ///< It ends at the reachable point nearest to the target.
    PathInvalid,  ///< There is none: an end is off the mesh.
};

/// A path over the navigation mesh: its corners from start to end, and whether it reaches its target.
class NavMeshPath
{
public:
    const std::vector<Vector3>& Corners() const { return corners; }
    NavMeshPathStatus Status() const { return status; }
    /// Makes it an empty, invalid path.
    void ClearCorners();

private:
    friend class NavigationWorld;
    friend class NavMeshAgent;

    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    int meshId = 0;                      ///< The mesh it runs on.
    std::vector<std::uint64_t> polygons; ///< Of that mesh, from start to end.
};

/// Queries on the navigation meshes that enabled surfaces have added. Each surface's mesh stands alone:
/// a path never passes from one to another.
class NavMesh
{
public:
    /// The nearest point of the mesh within `maxDistance` of `source`, or none. The mesh lies on flat ground to
    /// within its surface's cell height, and the search reaches that much further up and down, so that a point
    /// on the ground is found with no distance to search at all.
    static std::optional<NavMeshHit> SamplePosition(Vector3 source, float maxDistance, int areaMask);

    /// Finds a path between the points of the mesh nearest to `source` and `target`; each may lie up to half a
    /// metre to the side of the mesh, or two metres above or below it. True only when the path reaches the
    /// target: a partial path is still given, with its status, and leads to the reachable point nearest to it.
    static bool CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path);
};

} // namespace Engine
