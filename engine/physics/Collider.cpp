/*
 * Connects colliders to the physics world: enabling adds one, disabling removes it, and each
 * setter that changes a value passes through `ShapeChanged` to report it. A setter given the value
 * already held returns early, so the world is not told of a change that did not happen.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/detail/World.h"
#include "engine/scene/SceneObject.h"

namespace Engine
{

void Collider::SetIsTrigger(bool trigger)
{
    if (isTrigger == trigger)
        return;
    isTrigger = trigger;
    ShapeChanged();
}

void Collider::SetCenter(const Vector3& newCenter)
{
    if (center == newCenter)
        return;
    center = newCenter;
    ShapeChanged();
}

RigidBody* Collider::AttachedRigidBody() const
{
    const Detail::BodyState* body = Detail::World::FindBody(Owner());
    return body ? body->body : nullptr;
}

void Collider::OnEnabled()
{
    Detail::World::Get().AddCollider(*this);
}

void Collider::OnDisabled()
{
    if (state)
        Detail::World::Get().RemoveCollider(*this);
}

// Without a `state` there is nothing in the world to update, so a setter called on a disabled
// collider only stores its value.
void Collider::ShapeChanged()
{
    if (state)
        Detail::World::Get().ColliderChanged(*this);
}

void BoxCollider::SetSize(const Vector3& newSize)
{
    if (size == newSize)
        return;
    size = newSize;
    ShapeChanged();
}

Bounds BoxCollider::WorldBounds() const
{
    const Vector3 half = size * 0.5f;
    // Starts from a real corner at zero size, so that no point outside the box is ever taken in. A
    // 2 by 2 by 2 box turned 45 degrees about z gets bounds of about 2.83 by 2.83 by 2.
    Bounds bounds(Owner().TransformPoint(center - half), {0, 0, 0});
    for (const float x : {-half.x, half.x})
    {
        for (const float y : {-half.y, half.y})
            for (const float z : {-half.z, half.z})
                bounds.Encapsulate(Owner().TransformPoint(center + Vector3{x, y, z}));
    }
    return bounds;
}

void SphereCollider::SetRadius(float newRadius)
{
    if (radius == newRadius)
        return;
    radius = newRadius;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float newRadius)
{
    if (radius == newRadius)
        return;
    radius = newRadius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float newHeight)
{
    if (height == newHeight)
        return;
    height = newHeight;
    ShapeChanged();
}

void CapsuleCollider::SetAxis(Direction axis)
{
    if (direction == axis)
        return;
    direction = axis;
    ShapeChanged();
}

} // namespace Engine

namespace Engine
{

void BoxCollider::CollectTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const
{
    AppendBoxTriangles(Owner().LocalToWorld(), center, size, vertices, indices);
}

} // namespace Engine
