/*
 * Keeps the navigation meshes of the running world and answers nearest-point and path queries on
 * them through Detour. Bytes enter through `Add`, which checks the header and then the tables
 * before Detour reads them, and hands out an id. A path starts from a point that `FindNearest`
 * produced, and stays on that point's mesh, since polygon references mean something only to the
 * mesh they came from.
 */
#include "engine/navigation/NavigationWorld.h"

#include "engine/core/PerRun.h"
#include "engine/navigation/NavMesh.h"

#include <DetourAlloc.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine
{

namespace
{
// `Floats` passes the address of `x` as an array of three, which needs the components packed
// without gaps.
static_assert(sizeof(Vector3) == 3 * sizeof(float), "Detour reads vectors as three floats");
static_assert(sizeof(dtPolyRef) <= sizeof(std::uint64_t));

/// Nodes that a path search may open: enough for the longest path on an open street.
constexpr int SearchNodes = 4096;

/// Counts beyond this are damage, not a street: they would overflow the sizes worked out from them.
constexpr int MaximumCount = 1 << 24;

struct WorldState
{
    // Held by pointer so that a mesh keeps its address as the list grows; `NavigationPoint::mesh`
    // points at one.
    std::vector<std::unique_ptr<NavigationMesh>> meshes;
    // Only counts up, so the id of a removed mesh does not come to name a later one.
    int lastId = 0;
};

PerRun<WorldState> sWorld;

const float* Floats(const Vector3& v)
{
    return &v.x;
}

Vector3 ToVector(const float* v)
{
    return {v[0], v[1], v[2]};
}

/// The sizes of the parts of a mesh's data, in the order Detour lays them out.
std::size_t Aligned(std::size_t size)
{
    // Rounds up to a multiple of four: 5 gives 8, and 8 stays 8.
    return (size + 3) & ~std::size_t{3};
}

std::size_t ExpectedSize(const dtMeshHeader& header)
{
    const auto count = [](int value) { return static_cast<std::size_t>(value); };
    return Aligned(sizeof(dtMeshHeader)) + Aligned(sizeof(float) * 3 * count(header.vertCount)) +
           Aligned(sizeof(dtPoly) * count(header.polyCount)) + Aligned(sizeof(dtLink) * count(header.maxLinkCount)) +
           Aligned(sizeof(dtPolyDetail) * count(header.detailMeshCount)) +
           Aligned(sizeof(float) * 3 * count(header.detailVertCount)) + Aligned(4 * count(header.detailTriCount)) +
           Aligned(sizeof(dtBVNode) * count(header.bvNodeCount)) +
           Aligned(sizeof(dtOffMeshConnection) * count(header.offMeshConCount));
}

// The order matters: the counts are checked before `ExpectedSize` uses them, as a negative one
// would wrap to a huge size. The returned texts continue a sentence about the data, so they begin
// with a verb.
std::string CheckHeader(const dtMeshHeader& header, std::size_t size)
{
    if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION)
        return "is not navigation mesh data of this version";
    for (const int count : {header.polyCount, header.vertCount, header.maxLinkCount, header.detailMeshCount,
                            header.detailVertCount, header.detailTriCount, header.bvNodeCount})
    {
        if (count < 0 || count > MaximumCount)
            return "has a count out of range";
    }
    // One detail mesh per polygon lets `CheckTables` use the same index for both tables.
    if (header.offMeshConCount != 0 || header.detailMeshCount != header.polyCount)
        return "does not have the layout that bakes write";
    if (ExpectedSize(header) != size)
        return fmt::format("holds {} bytes where its header asks for {}", size, ExpectedSize(header));
    return {};
}

/// Every index that Detour follows without checking must stay inside its table.
std::string CheckTables(const std::uint8_t* data, const dtMeshHeader& header)
{
    const auto count = [](int value) { return static_cast<std::size_t>(value); };
    const std::uint8_t* at =
        data + Aligned(sizeof(dtMeshHeader)) + Aligned(sizeof(float) * 3 * count(header.vertCount));
    const auto* polygons = reinterpret_cast<const dtPoly*>(at);
    // The links are stepped over unchecked because Detour fills them in itself when the tile is
    // added.
    at += Aligned(sizeof(dtPoly) * count(header.polyCount)) + Aligned(sizeof(dtLink) * count(header.maxLinkCount));
    const auto* details = reinterpret_cast<const dtPolyDetail*>(at);
    at += Aligned(sizeof(dtPolyDetail) * count(header.detailMeshCount)) +
          Aligned(sizeof(float) * 3 * count(header.detailVertCount));
    const std::uint8_t* triangles = at;
    at += Aligned(4 * count(header.detailTriCount));
    const auto* nodes = reinterpret_cast<const dtBVNode*>(at);

    for (int i = 0; i < header.polyCount; ++i)
    {
        const dtPoly& polygon = polygons[i];
        if (polygon.vertCount < 3 || polygon.vertCount > DT_VERTS_PER_POLYGON ||
            polygon.getType() != DT_POLYTYPE_GROUND)
            return "has a malformed polygon";
        for (int j = 0; j < polygon.vertCount; ++j)
        {
            // Neighbours are numbered from 1, with 0 for an edge that has none, so with 10
            // polygons 10 is valid and 11 is not. Corners are numbered from 0, hence the different
            // comparison. `DT_EXT_LINK` marks an edge towards another tile, which holds no polygon
            // number.
            const int neighbour = polygon.neis[j];
            if (polygon.verts[j] >= header.vertCount ||
                (neighbour != 0 && !(neighbour & DT_EXT_LINK) && neighbour > header.polyCount))
                return "has a polygon that names a corner or neighbour it does not have";
        }
        const dtPolyDetail& detail = details[i];
        if (std::size_t{detail.vertBase} + detail.vertCount > count(header.detailVertCount) ||
            std::size_t{detail.triBase} + detail.triCount > count(header.detailTriCount))
            return "has a detail mesh outside its tables";
        for (std::size_t t = detail.triBase; t < std::size_t{detail.triBase} + detail.triCount; ++t)
        {
            for (std::size_t k = 0; k < 3; ++k)
            {
                // A detail triangle takes four bytes: three corners and a byte of edge flags.
                // Corner numbers run through the polygon's own corners first and then its detail
                // vertices, so 4 corners and 2 detail vertices allow 0 to 5.
                if (triangles[t * 4 + k] >= polygon.vertCount + detail.vertCount)
                    return "has a detail triangle that names a corner it does not have";
            }
        }
    }
    for (int i = 0; i < header.bvNodeCount; ++i)
    {
        // A leaf holds its polygon's number; an inner node holds, negated, how many nodes to skip
        // when a search misses its box.
        if (nodes[i].i >= header.polyCount || nodes[i].i < -header.bvNodeCount)
            return "has a bounding volume tree that leads outside it";
    }
    return {};
}

std::optional<NavigationPoint> Nearer(std::optional<NavigationPoint> a, std::optional<NavigationPoint> b)
{
    if (!a)
        return b;
    if (!b)
        return a;
    // On a tie `a` wins, so of two equally near meshes the one added first is kept.
    return b->distance < a->distance ? b : a;
}
} // namespace

std::string CheckNavMeshData(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < sizeof(dtMeshHeader))
        return "is shorter than its header";
    dtMeshHeader header{};
    // Copied out, because the bytes may not be aligned for a header.
    std::memcpy(&header, bytes.data(), sizeof header);
    if (std::string error = CheckHeader(header, bytes.size()); !error.empty())
        return error;
    // Aligned as Detour will read it.
    std::vector<std::uint32_t> aligned(bytes.size() / sizeof(std::uint32_t));
    // `CheckHeader` has matched the size to a sum of multiples of four, so the division above
    // dropped nothing and the copy fits exactly.
    std::memcpy(aligned.data(), bytes.data(), bytes.size());
    return CheckTables(reinterpret_cast<const std::uint8_t*>(aligned.data()), header);
}

int NavigationWorld::Add(std::span<const std::uint8_t> bytes, float heightTolerance, std::string& error)
{
    error = CheckNavMeshData(bytes);
    if (!error.empty())
        return 0;

    // The mesh frees the copy that it is given.
    auto* data = static_cast<unsigned char*>(dtAlloc(bytes.size(), DT_ALLOC_PERM));
    std::memcpy(data, bytes.data(), bytes.size());
    auto entry = std::make_unique<NavigationMesh>();
    entry->mesh.reset(dtAllocNavMesh());
    entry->query.reset(dtAllocNavMeshQuery());
    // The mesh owns `data` only once this succeeds, so a failure has to free it by hand. After
    // that, dropping `entry` releases it with the mesh.
    if (dtStatusFailed(entry->mesh->init(data, static_cast<int>(bytes.size()), DT_TILE_FREE_DATA)))
    {
        dtFree(data);
        error = "could not be read";
        return 0;
    }
    if (dtStatusFailed(entry->query->init(entry->mesh.get(), SearchNodes)))
    {
        error = "could not be searched";
        return 0;
    }

    entry->id = ++sWorld->lastId;
    entry->heightTolerance = heightTolerance;
    sWorld->meshes.push_back(std::move(entry));
    // `entry` has been moved from, so the id is read from the counter.
    return sWorld->lastId;
}

void NavigationWorld::Remove(int id)
{
    std::erase_if(sWorld->meshes, [id](const auto& mesh) { return mesh->id == id; });
}

NavigationMesh* NavigationWorld::Find(int id)
{
    for (const auto& mesh : sWorld->meshes)
    {
        if (mesh->id == id)
            return mesh.get();
    }
    return nullptr;
}

dtQueryFilter NavigationWorld::MakeFilter(int areaMask)
{
    dtQueryFilter filter;
    // Detour keeps 16 flag bits per polygon, so higher bits of the mask are dropped; a mask of -1
    // includes every flag.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    filter.setExcludeFlags(0);
    return filter;
}

std::optional<NavigationPoint> NavigationWorld::FindNearest(Vector3 center, Vector3 reach, const dtQueryFilter& filter,
                                                            float maxDistance)
{
    std::optional<NavigationPoint> nearest;
    for (const auto& mesh : sWorld->meshes)
        nearest = Nearer(nearest, FindNearest(*mesh, center, reach, filter, maxDistance));
    return nearest;
}

std::optional<NavigationPoint> NavigationWorld::FindNearest(NavigationMesh& mesh, Vector3 center, Vector3 reach,
                                                            const dtQueryFilter& filter, float maxDistance)
{
    // The mesh may lie above or below the real ground by its tolerance, so the search box is
    // stretched to still reach it.
    const Vector3 halfExtents = reach + Vector3{0, mesh.heightTolerance, 0};
    NavigationPoint point;
    float position[3];
    // A search that finds no polygon in the box still succeeds, with a polygon of 0.
    if (dtStatusFailed(
            mesh.query->findNearestPoly(Floats(center), Floats(halfExtents), &filter, &point.polygon, position)) ||
        point.polygon == 0)
        return std::nullopt;

    point.mesh = &mesh;
    point.position = ToVector(position);
    point.distance = Distance(center, point.position);
    const Vector3 offset = point.position - center;
    // Height within the tolerance is forgiven when testing the limit: at 0.05, a point 0.03 above
    // counts as level and one 0.25 above as 0.2. `distance` keeps the full value, so it can
    // slightly exceed `maxDistance`.
    const float rise = std::max(0.0f, std::abs(offset.y) - mesh.heightTolerance);
    if (offset.x * offset.x + offset.z * offset.z + rise * rise > maxDistance * maxDistance)
        return std::nullopt;
    return point;
}

void NavigationWorld::FindPath(const NavigationPoint& start, Vector3 target, Vector3 reach, const dtQueryFilter& filter,
                               NavMeshPath& path)
{
    // Cleared first, so that an early return does not leave the corners of an earlier path.
    path.ClearCorners();
    NavigationMesh& mesh = *start.mesh;
    const auto end = FindNearest(mesh, target, reach, filter);
    if (!end)
        return;

    std::vector<dtPolyRef> polygons(MaximumPathPolygons);
    int polygonCount = 0;
    const dtStatus found =
        mesh.query->findPath(start.polygon, end->polygon, Floats(start.position), Floats(end->position), &filter,
                             polygons.data(), &polygonCount, MaximumPathPolygons);
    if (dtStatusFailed(found) || polygonCount == 0)
        return;

    // Detour reports a path that stops short as a success, with a detail flag.
    const bool complete = polygons[static_cast<std::size_t>(polygonCount) - 1] == end->polygon &&
                          !dtStatusDetail(found, DT_PARTIAL_RESULT);
    Vector3 last = end->position;
    if (!complete)
    {
        // The target lies outside the last polygon reached, so the path ends at the point of that
        // polygon closest to it.
        float closest[3];
        mesh.query->closestPointOnPoly(polygons[static_cast<std::size_t>(polygonCount) - 1], Floats(end->position),
                                       closest, nullptr);
        last = ToVector(closest);
    }

    // A route through n polygons crosses n - 1 shared edges, with at most a corner at each, plus
    // the start and the end: n + 1 points, or 4 for 3 polygons.
    std::vector<float> corners(3 * static_cast<std::size_t>(MaximumPathPolygons + 1));
    int cornerCount = 0;
    mesh.query->findStraightPath(Floats(start.position), Floats(last), polygons.data(), polygonCount, corners.data(),
                                 nullptr, nullptr, &cornerCount, MaximumPathPolygons + 1);

    path.meshId = mesh.id;
    path.status = complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    path.polygons.assign(polygons.begin(), polygons.begin() + polygonCount);
    for (int i = 0; i < cornerCount; ++i)
        path.corners.push_back(ToVector(&corners[static_cast<std::size_t>(i) * 3]));
}

} // namespace Engine
