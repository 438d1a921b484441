#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Maths.h"
#include "engine/navigation/NavigationSource.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace Engine
{

class RigidBody;

namespace Detail
{
class World;
struct ColliderState;
} // namespace Detail

/// A shape in the physics world, placed by its object's transform (scale included). Under a rigid body it is part
/// of that body; otherwise it stands still wherever its transform puts it. A trigger meets other shapes without
/// pushing them, and tells of them coming and going.
class Collider : public Component
{
public:
    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool trigger);

    /// The shape's centre in the object's own space, before scaling.
    const Vector3& Center() const { return center; }
    void SetCenter(const Vector3& newCenter);

    /// The rigid body that moves this collider: the nearest at or above its object that is enabled on an active
    /// object. None for a static collider.
    RigidBody* AttachedRigidBody() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    /// The world rebuilds the shape before the next step or cast.
    void ShapeChanged();

    bool isTrigger = false;
    Vector3 center{0, 0, 0};

private:
    friend class Detail::World;

    Detail::ColliderState* state = nullptr; ///< Owned by the world while the collider is enabled.
};

/// A box, `size` metres along the object's own axes. Navigation-mesh surfaces bake it as solid ground.
class BoxCollider final : public Collider, public NavigationSource
{
public:
    static void Describe(auto& fields)
    {
        fields("isTrigger", &BoxCollider::isTrigger);
        fields("center", &BoxCollider::center);
        fields("size", &BoxCollider::size);
    }

    const Vector3& Size() const { return size; }
    void SetSize(const Vector3& newSize);

    /// The axis-aligned box round the collider as its transform places it, in world units.
    Bounds WorldBounds() const;

    void CollectTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;

private:
    Vector3 size{1, 1, 1};
};

/// A ball. Under a non-uniform scale it takes the largest axis.
class SphereCollider final : public Collider
{
public:
    static void Describe(auto& fields)
    {
        fields("isTrigger", &SphereCollider::isTrigger);
        fields("center", &SphereCollider::center);
        fields("radius", &SphereCollider::radius);
    }

    float Radius() const { return radius; }
    void SetRadius(float newRadius);

private:
    float radius = 0.5f; ///< Metres.
};

/// A cylinder with round ends along one of the object's axes: the shape of a limb.
class CapsuleCollider final : public Collider
{
public:
    enum class Direction : std::uint8_t
    {
        X,
        Y,
        Z,
    };

    static void Describe(auto& fields)
    {
        fields("isTrigger", &CapsuleCollider::isTrigger);
        fields("center", &CapsuleCollider::center);
        fields("radius", &CapsuleCollider::radius);
        fields("height", &CapsuleCollider::height);
        fields("direction", &CapsuleCollider::direction);
    }

    float Radius() const { return radius; }
    void SetRadius(float newRadius);
    /// From end to end, the round ends included; never less than the diameter.
    float Height() const { return height; }
    void SetHeight(float newHeight);
    Direction Axis() const { return direction; }
    void SetAxis(Direction axis);

private:
    float radius = 0.5f; ///< Metres.
    float height = 2;    ///< Metres.
    Direction direction = Direction::Y;
};

} // namespace Engine
