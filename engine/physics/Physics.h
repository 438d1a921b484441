#pragma once

#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine
{

class Collider;
class RigidBody;
class SceneObject;

/// Whether a cast or an overlap test meets trigger colliders.
enum class QueryTriggers : std::uint8_t
{
    Default, ///< As `Physics::QueriesHitTriggers` says.
    Ignore,
    Collide,
};

/// Where a ray or a swept sphere met a collider.
struct RaycastHit
{
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 1, 0}; ///< Of the surface that was met, of unit length.
    float distance = 0;      ///< Metres along the cast.
    Ref<Collider> collider;
    Ref<RigidBody> rigidBody; ///< The collider's body; none when it is static.

    /// The body's object, or the collider's when it has no body. None once destroyed.
    SceneObject* Object() const;
};

/// The physics world of the run: casts and overlap tests, gravity, and which layers collide. Casts see every
/// transform as it stands, moved since the last step or not.
///
/// A cast for the first hit ignores the colliders that it starts inside. A cast for every hit reports them too, at
/// distance 0, at the cast's origin and with the normal against the cast's direction. Hits come nearest first.
class Physics
{
public:
    static constexpr LayerMask AllLayers = LayerMask::Everything();

    static Vector3 Gravity(); ///< Metres per second squared; (0, -9.81, 0) at first.
    static void SetGravity(const Vector3& gravity);

    /// Whether casts meet triggers when they do not say; true at first.
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    /// The collision matrix: colliders on two ignored layers pass through each other and tell nothing.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // Casts. `direction` need not be of unit length; a zero direction meets nothing.
    static std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                             float maxDistance = Infinity, LayerMask mask = AllLayers,
                                             QueryTriggers triggers = QueryTriggers::Default);
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = Infinity, LayerMask mask = AllLayers,
                                              QueryTriggers triggers = QueryTriggers::Default);
    static std::optional<RaycastHit> SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                                float maxDistance = Infinity, LayerMask mask = AllLayers,
                                                QueryTriggers triggers = QueryTriggers::Default);
    static std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                                 float maxDistance = Infinity, LayerMask mask = AllLayers,
                                                 QueryTriggers triggers = QueryTriggers::Default);

    // Overlaps: the colliders that touch the shape, in the order they were enabled. The pointers hold until
    // the end of the frame.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, LayerMask mask = AllLayers,
                                                QueryTriggers triggers = QueryTriggers::Default);
    static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                             const Quaternion& orientation = QuaternionIdentity,
                                             LayerMask mask = AllLayers,
                                             QueryTriggers triggers = QueryTriggers::Default);
};

} // namespace Engine
