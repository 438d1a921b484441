#include "engine/navigation/NavMeshBake.h"

#include "engine/navigation/NavigationWorld.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <fmt/format.h>

#include <cmath>
#include <memory>

namespace Engine
{

namespace
{
// Shapes of the polygons, in metres; the usual values of the library, which suit streets.
constexpr float MaximumEdgeLength = 12;
constexpr float MinimumIslandArea = 2;      ///< Square metres: smaller islands are dropped.
constexpr float MergedRegionArea = 20;      ///< Square metres: smaller regions merge into their neighbours.
constexpr float SimplificationError = 1.3f; ///< Cells that an outline may stray from the grid.
constexpr float DetailSampleCells = 6;      ///< Cells between the height samples of the detail mesh.

/// The largest grid a bake accepts: a 6.5 km street at 0.2 m cells, or 13 km² of ground.
constexpr double MaximumCellsAlong = 32768;
constexpr double MaximumCells = 1 << 28;

/// Keeps an exact multiple of a cell from rounding to the next whole number of cells.
constexpr float CellRounding = 1e-4f;

struct RecastDeleter
{
    void operator()(rcHeightfield* field) const { rcFreeHeightField(field); }
    void operator()(rcCompactHeightfield* field) const { rcFreeCompactHeightfield(field); }
    void operator()(rcContourSet* contours) const { rcFreeContourSet(contours); }
    void operator()(rcPolyMesh* mesh) const { rcFreePolyMesh(mesh); }
    void operator()(rcPolyMeshDetail* mesh) const { rcFreePolyMeshDetail(mesh); }
};

template <typename T>
using RecastPointer = std::unique_ptr<T, RecastDeleter>;

std::string CheckSettings(const NavMeshBakeSettings& settings)
{
    if (!(settings.cellSize > 0) || !(settings.cellHeight > 0))
        return "the cell size and height must be above 0";
    if (!(settings.agentHeight > 0) || !(settings.agentRadius >= 0) || !(settings.agentClimb >= 0))
        return "the agent's height must be above 0, and its radius and climb at least 0";
    if (!(settings.agentSlope >= 0 && settings.agentSlope < 90))
        return "the agent's slope must be at least 0 and below 90 degrees";
    return {};
}

std::string CheckGeometry(std::span<const Vector3> vertices, std::span<const int> indices)
{
    if (indices.size() % 3 != 0)
        return "the triangle indices are not a multiple of three";
    for (const int index : indices)
    {
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size())
            return fmt::format("a triangle index ({}) is outside the {} vertices", index, vertices.size());
    }
    for (const Vector3& vertex : vertices)
    {
        if (!std::isfinite(vertex.x) || !std::isfinite(vertex.y) || !std::isfinite(vertex.z))
            return "a vertex is not a finite number";
    }
    return {};
}

rcConfig MakeConfig(const NavMeshBakeSettings& settings)
{
    const float cs = settings.cellSize;
    const float ch = settings.cellHeight;
    rcConfig config{};
    config.cs = cs;
    config.ch = ch;
    config.walkableSlopeAngle = settings.agentSlope;
    config.walkableHeight = std::max(3, static_cast<int>(std::ceil(settings.agentHeight / ch - CellRounding)));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / ch + CellRounding));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cs - CellRounding));
    config.maxEdgeLen = static_cast<int>(MaximumEdgeLength / cs);
    config.maxSimplificationError = SimplificationError;
    config.minRegionArea = static_cast<int>(MinimumIslandArea / (cs * cs));
    config.mergeRegionArea = static_cast<int>(MergedRegionArea / (cs * cs));
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.detailSampleDist = DetailSampleCells * cs;
    config.detailSampleMaxError = ch;
    return config;
}

/// Walkable by slope alone: colliders have no front face, and meshes come wound either way.
std::vector<unsigned char> MarkWalkable(float slopeDegrees, std::span<const Vector3> vertices,
                                        std::span<const int> indices)
{
    const float leastUpness = std::cos(slopeDegrees * Deg2Rad);
    std::vector<unsigned char> areas(indices.size() / 3, RC_NULL_AREA);
    for (std::size_t triangle = 0; triangle < areas.size(); ++triangle)
    {
        const Vector3& a = vertices[static_cast<std::size_t>(indices[triangle * 3])];
        const Vector3& b = vertices[static_cast<std::size_t>(indices[triangle * 3 + 1])];
        const Vector3& c = vertices[static_cast<std::size_t>(indices[triangle * 3 + 2])];
        const Vector3 normal = glm::cross(b - a, c - a);
        const float length = glm::length(normal);
        if (length > 0 && std::abs(normal.y) / length > leastUpness)
            areas[triangle] = RC_WALKABLE_AREA;
    }
    return areas;
}

/// The walkable polygons of the triangles, or none after setting `error`.
struct Polygons
{
    RecastPointer<rcPolyMesh> mesh;
    RecastPointer<rcPolyMeshDetail> detail;
};

Polygons BuildPolygons(const rcConfig& config, const float* bottom, const float* top, std::span<const Vector3> vertices,
                       std::span<const int> indices, std::vector<unsigned char>& areas, std::string& error)
{
    rcContext context(false);
    int width = 0;
    int depth = 0;
    rcCalcGridSize(bottom, top, config.cs, &width, &depth);

    RecastPointer<rcHeightfield> solid(rcAllocHeightfield());
    const auto* points = &vertices.front().x;
    const int pointCount = static_cast<int>(vertices.size());
    const int triangleCount = static_cast<int>(areas.size());
    if (!solid || !rcCreateHeightfield(&context, *solid, width, depth, bottom, top, config.cs, config.ch) ||
        !rcRasterizeTriangles(&context, points, pointCount, indices.data(), areas.data(), triangleCount, *solid,
                              config.walkableClimb))
    {
        error = "could not rasterise the geometry";
        return {};
    }
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    RecastPointer<rcCompactHeightfield> field(rcAllocCompactHeightfield());
    if (!field || !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *field) ||
        !rcErodeWalkableArea(&context, config.walkableRadius, *field) || !rcBuildDistanceField(&context, *field) ||
        !rcBuildRegions(&context, *field, 0, config.minRegionArea, config.mergeRegionArea))
    {
        error = "could not divide the walkable area into regions";
        return {};
    }

    RecastPointer<rcContourSet> contours(rcAllocContourSet());
    Polygons polygons{RecastPointer<rcPolyMesh>(rcAllocPolyMesh()),
                      RecastPointer<rcPolyMeshDetail>(rcAllocPolyMeshDetail())};
    if (!contours || !polygons.mesh || !polygons.detail ||
        !rcBuildContours(&context, *field, config.maxSimplificationError, config.maxEdgeLen, *contours) ||
        !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons.mesh) ||
        !rcBuildPolyMeshDetail(&context, *polygons.mesh, *field, config.detailSampleDist, config.detailSampleMaxError,
                               *polygons.detail))
    {
        error = "could not build the polygons of the walkable area";
        return {};
    }
    return polygons;
}

/// Writes the polygons as mesh data. The grid's cells are filled up to their tops, so the polygons stand up
/// to a cell above the ground, and the detail mesh one more; both are lowered here so that the mesh lies on flat
/// ground to within half a cell (exactly, for ground a whole number of cells above the lowest point). On a slope
/// it stands higher by up to the rise across a cell.
std::vector<std::uint8_t> WriteMeshData(const NavMeshBakeSettings& settings, const rcConfig& config, Polygons& polygons,
                                        std::string& error)
{
    rcPolyMesh& mesh = *polygons.mesh;
    const rcPolyMeshDetail& detail = *polygons.detail;
    for (int polygon = 0; polygon < mesh.npolys; ++polygon)
    {
        mesh.areas[polygon] = WalkableArea;
        mesh.flags[polygon] = AreaFlags(WalkableArea);
    }

    const float polygonDrop = config.ch / 2;
    const float detailDrop = config.ch + polygonDrop;
    std::vector<float> detailVertices(detail.verts, detail.verts + static_cast<std::size_t>(detail.nverts) * 3);
    for (std::size_t i = 1; i < detailVertices.size(); i += 3)
        detailVertices[i] -= detailDrop;

    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = mesh.flags;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detailVertices.data();
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);
    params.bmin[1] -= polygonDrop;
    params.bmax[1] -= polygonDrop;
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size))
    {
        error = fmt::format("the walkable area has too many corners for one mesh ({} polygons, {} corners); split it "
                            "into several surfaces",
                            mesh.npolys, mesh.nverts);
        return {};
    }
    std::vector<std::uint8_t> bytes(data, data + size);
    dtFree(data);
    return bytes;
}
} // namespace

NavMeshBakeResult BakeNavMesh(const NavMeshBakeSettings& settings, std::span<const Vector3> vertices,
                              std::span<const int> indices)
{
    NavMeshBakeResult result;
    result.error = CheckSettings(settings);
    if (result.error.empty())
        result.error = CheckGeometry(vertices, indices);
    if (!result.error.empty() || indices.empty())
        return result;

    const rcConfig config = MakeConfig(settings);
    float bottom[3];
    float top[3];
    rcCalcBounds(&vertices.front().x, static_cast<int>(vertices.size()), bottom, top);
    // Half a cell of room below the lowest point puts ground that lies whole cells above it mid-cell, where
    // rounding cannot move it.
    bottom[1] -= config.ch / 2;

    const double cellsAcross = (top[0] - bottom[0]) / config.cs;
    const double cellsAlong = (top[2] - bottom[2]) / config.cs;
    if (cellsAcross > MaximumCellsAlong || cellsAlong > MaximumCellsAlong || cellsAcross * cellsAlong > MaximumCells)
    {
        result.error = fmt::format("the geometry spans {:.0f} by {:.0f} m, too much to bake at cells of {} m",
                                   top[0] - bottom[0], top[2] - bottom[2], config.cs);
        return result;
    }

    std::vector<unsigned char> areas = MarkWalkable(settings.agentSlope, vertices, indices);
    Polygons polygons = BuildPolygons(config, bottom, top, vertices, indices, areas, result.error);
    if (!polygons.mesh || polygons.mesh->npolys == 0)
        return result;
    result.bytes = WriteMeshData(settings, config, polygons, result.error);
    return result;
}

} // namespace Engine
