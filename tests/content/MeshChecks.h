#pragma once

#include "engine/render/Mesh.h"

#include <vector>

/// Measures of a built mesh that say whether it is a sound solid, in the engine's winding: each triangle
/// faces along (b - a) x (c - a).
namespace MeshChecks
{

/// The volume enclosed, positive when every face points out.
float SignedVolume(const Engine::Mesh& mesh);

/// Every edge, by position, is shared by exactly two triangles that run along it in opposite directions:
/// the surface has no hole and no face turned the wrong way.
bool IsClosedAndConsistent(const Engine::Mesh& mesh);

/// How many triangles face away from `inside` (their face against the line from it to their middle).
int FacesTowards(const Engine::Mesh& mesh, Engine::Vector3 inside);

/// Where each vertex goes with the bones at these poses (from each bone's space into the model's); the mesh's
/// bind poses are applied here, and the weights blend the results.
std::vector<Engine::Vector3> Skinned(const Engine::Mesh& mesh, const std::vector<Engine::Matrix4>& bones);

} // namespace MeshChecks
