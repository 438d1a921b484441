#pragma once

#include "engine/core/Maths.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Content
{

/// The area inside an outline of points in a plane: positive when it runs anticlockwise (x right, y up).
float SignedArea(std::span<const Engine::Vector2> outline);

/// Cuts an anticlockwise outline that does not cross itself into anticlockwise triangles, as indices into
/// it; concave outlines too.
std::vector<std::uint32_t> Triangulate(std::span<const Engine::Vector2> outline);

} // namespace Content
