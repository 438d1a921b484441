#pragma once

#include "engine/core/Maths.h"

#include <vector>

namespace Engine
{

/// Geometry that navigation-mesh surfaces bake: a component (a collider, a mesh renderer, a box) that hands
/// over its triangles. A surface takes those of the sources on the layers it collects.
class NavigationSource
{
public:
    virtual ~NavigationSource() = default;

    /// Appends triangles in world space: three indices into `vertices` each, wound either way. Indices count
    /// from the start of `vertices`, so a source adds the size it found to its own.
    virtual void CollectTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const = 0;
};

/// Appends a solid box, its `center` and `size` in the local space of `toWorld`, as twelve triangles: for the
/// sources that are boxes.
void AppendBoxTriangles(const Matrix4& toWorld, Vector3 center, Vector3 size, std::vector<Vector3>& vertices,
                        std::vector<int>& indices);

} // namespace Engine
