#pragma once

#include "engine/render/Mesh.h"

namespace Content
{

// What stands on the sidewalk. Each model stands on its origin and faces back (-z), toward a camera that
// looks forward; its bake step writes it under "models/".

/// A park bench of wooden slats on dark iron legs.
Engine::Mesh Bench();
void MakeBench();

/// A street lamp: a post on a square foot, an arm reaching out over the road (+x), and a shade with a lamp
/// under it. The lamp is a material of its own, so that it can glow.
Engine::Mesh LampPost();
void MakeLampPost();

/// A young street tree: a thin trunk and a crown of two bevelled boxes, lit on top and shaded under.
Engine::Mesh BoxTree();
void MakeBoxTree();

} // namespace Content
