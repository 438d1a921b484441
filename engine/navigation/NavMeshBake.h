#pragma once

// Private to engine/navigation: turns triangles into a navigation mesh with Recast.

#include "engine/core/Maths.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine
{

/// The agent that a mesh is baked for, and the grid it is baked on.
struct NavMeshBakeSettings
{
    float agentRadius = 0.5f; ///< Metres kept clear of walls and edges.
    float agentHeight = 2;    ///< Metres of headroom.
    float agentClimb = 0.4f;  ///< The highest step, in metres.
    float agentSlope = 45;    ///< The steepest walkable slope, in degrees.
    float cellSize = 0.2f;    ///< Metres across a cell of the grid.
    float cellHeight = 0.05f; ///< Metres up a cell of the grid: the mesh lies on flat ground to half of this.
};

struct NavMeshBakeResult
{
    std::vector<std::uint8_t> bytes; ///< Empty when nothing walkable was found.
    std::string error;               ///< Set when the bake could not run.
};

/// Bakes world-space triangles (three indices each) into one mesh of walkable polygons. A triangle counts as
/// walkable by its slope whichever way it is wound.
NavMeshBakeResult BakeNavMesh(const NavMeshBakeSettings& settings, std::span<const Vector3> vertices,
                              std::span<const int> indices);

} // namespace Engine
