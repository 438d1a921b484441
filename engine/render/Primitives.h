#pragma once

#include "engine/render/Mesh.h"

#include <memory>
#include <string_view>

namespace Engine
{

/// The shapes that code builds scenes from, shared: each call gives the same mesh. Each has a path under
/// "primitives/" ("primitives/Cube"), so that a renderer that draws one is saved and loaded like any other.
class Primitives
{
public:
    static constexpr std::string_view Folder = "primitives/";

    /// A cube of edge 1 about its centre, with a face of its own for each side.
    static std::shared_ptr<Mesh> Cube();
    /// The cube's top and its left and right sides alone, for the middle of a row of cubes laid end to end on the
    /// ground: there the ends meet the neighbours' and the bottom lies on the ground, and only the top and the sides
    /// can show. Its box is the cube's.
    static std::shared_ptr<Mesh> RowCube();
    /// A flat square of 10 x 10 metres about its centre, facing up.
    static std::shared_ptr<Mesh> Plane();
    /// A sphere of diameter 1 about its centre.
    static std::shared_ptr<Mesh> Sphere();

    /// The primitive at a path of "primitives/", or none.
    static std::shared_ptr<Mesh> Find(std::string_view path);
};

} // namespace Engine
