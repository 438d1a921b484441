#pragma once

#include "engine/core/Maths.h"
#include "engine/navigation/NavigationSource.h"
#include "engine/scene/Component.h"

namespace Engine
{

/// A solid box for navigation-mesh surfaces to bake, for ground that has no collider or mesh to give: a
/// sidewalk, a ramp, a wall. Its top is walkable ground and its sides are walls.
class NavigationBox : public Component, public NavigationSource
{
public:
    static void Describe(auto& fields)
    {
        fields("center", &NavigationBox::center);
        fields("size", &NavigationBox::size);
    }

    Vector3 center{0, 0, 0}; ///< In the object's local space, in metres.
    Vector3 size{1, 1, 1};   ///< In the object's local space, in metres; scaled with the object.

    void CollectTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;
};

} // namespace Engine
