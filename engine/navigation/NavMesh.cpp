/*
 * Answers point and path queries by passing them to NavigationWorld, with a filter built from the
 * caller's area mask, and resets paths for reuse.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/NavigationWorld.h"

namespace Engine
{

namespace
{
/// How far the ends of a path found without an agent may lie off the mesh: an agent's usual size.
constexpr Vector3 PathEndReach{0.5f, 2, 0.5f};
} // namespace

void NavMeshPath::ClearCorners()
{
    corners.clear();
    polygons.clear();
    status = NavMeshPathStatus::PathInvalid;
    meshId = 0;
}

std::optional<NavMeshHit> NavMesh::SamplePosition(Vector3 source, float maxDistance, int areaMask)
{
    // Written as a negation so that NaN is refused along with negative distances; 0 passes.
    if (!(maxDistance >= 0))
        return std::nullopt;
    const dtQueryFilter filter = NavigationWorld::MakeFilter(areaMask);
    const auto nearest = NavigationWorld::FindNearest(source, Vector3{maxDistance}, filter, maxDistance);
    if (!nearest)
        return std::nullopt;
    return NavMeshHit{nearest->position, nearest->distance};
}

bool NavMesh::CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path)
{
    // Cleared first, so that a search without a starting point leaves an invalid path, not the
    // result of an earlier call.
    path.ClearCorners();
    const dtQueryFilter filter = NavigationWorld::MakeFilter(areaMask);
    const auto start = NavigationWorld::FindNearest(source, PathEndReach, filter);
    if (start)
        NavigationWorld::FindPath(*start, target, PathEndReach, filter, path);
    return path.Status() == NavMeshPathStatus::PathComplete;
}

} // namespace Engine
