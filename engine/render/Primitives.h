#pragma once

#include "engine/render/Mesh.h"

#include <memory>

namespace Engine
{

/// The shapes that code builds scenes from, shared: each call gives the same mesh.
class Primitives
{
public:
    /// A cube of edge 1 about its centre, with a face of its own for each side.
    static std::shared_ptr<Mesh> Cube();
    /// A flat square of 10 x 10 metres about its centre, facing up.
    static std::shared_ptr<Mesh> Plane();
    /// A sphere of diameter 1 about its centre.
    static std::shared_ptr<Mesh> Sphere();
};

} // namespace Engine
