#pragma once

#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine
{

class RigidBody;

namespace Detail
{
class World;
struct JointState;
} // namespace Detail

/// Holds its object's rigid body to another at a shared point, like a shoulder or a knee: the body may twist
/// about `axis` and swing about `swingAxis` and the third axis, each within its limits. The joint is set where the
/// two bodies stand when it is made. Joined bodies do not collide, unless `enableCollision`.
class CharacterJoint final : public Component
{
public:
    static void Describe(auto& fields)
    {
        fields("connectedBody", &CharacterJoint::connectedBody);
        fields("anchor", &CharacterJoint::anchor);
        fields("axis", &CharacterJoint::axis);
        fields("swingAxis", &CharacterJoint::swingAxis);
        fields("lowTwistLimit", &CharacterJoint::lowTwistLimit);
        fields("highTwistLimit", &CharacterJoint::highTwistLimit);
        fields("swing1Limit", &CharacterJoint::swing1Limit);
        fields("swing2Limit", &CharacterJoint::swing2Limit);
        fields("enableCollision", &CharacterJoint::enableCollision);
    }

    /// None holds the body to a fixed point in the world.
    Ref<RigidBody> connectedBody;
    Vector3 anchor{0, 0, 0};    ///< The shared point, in the object's own space.
    Vector3 axis{1, 0, 0};      ///< The twist axis, in the object's own space.
    Vector3 swingAxis{0, 1, 0}; ///< In the object's own space.
    float lowTwistLimit = -20;  ///< Degrees.
    float highTwistLimit = 70;  ///< Degrees.
    float swing1Limit = 40;     ///< Degrees either way about `swingAxis`, at most 90.
    float swing2Limit = 40;     ///< Degrees either way about the third axis.
    bool enableCollision = false;

    /// Rebuilds the joint from the settings and from where the bodies stand now.
    void Reset();

private:
    friend class Detail::World;

    void OnEnabled() override;
    void OnDisabled() override;

    Detail::JointState* state = nullptr; ///< Owned by the world while the joint is enabled.
};

} // namespace Engine
