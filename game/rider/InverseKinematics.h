#pragma once

#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine
{
class SceneObject;
}

/// Bends one limb of two bones so that its end reaches a target: the upper bone aims at the target, turns
/// toward the elbow pole by the angle that the law of cosines gives, and the lower bone aims at the target from
/// there. Runs in the late step, after the animation has posed the rig. An arm is upper arm, forearm and hand; a
/// leg is thigh, shin and foot.
class InverseKinematics : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("upperArm", &InverseKinematics::upperArm);
        fields("forearm", &InverseKinematics::forearm);
        fields("hand", &InverseKinematics::hand);
        fields("elbow", &InverseKinematics::elbow);
        fields("target", &InverseKinematics::target);
        fields("uppperArm_OffsetRotation", &InverseKinematics::uppperArm_OffsetRotation);
        fields("forearm_OffsetRotation", &InverseKinematics::forearm_OffsetRotation);
        fields("hand_OffsetRotation", &InverseKinematics::hand_OffsetRotation);
        fields("handMatchesTargetRotation", &InverseKinematics::handMatchesTargetRotation);
        fields("debug", &InverseKinematics::debug);
        fields("angle", &InverseKinematics::angle);
        fields("upperArm_Length", &InverseKinematics::upperArm_Length);
        fields("forearm_Length", &InverseKinematics::forearm_Length);
        fields("arm_Length", &InverseKinematics::arm_Length);
        fields("targetDistance", &InverseKinematics::targetDistance);
        fields("adyacent", &InverseKinematics::adyacent);
    }

    /// The reach never quite straightens the limb, so that the bend keeps its side.
    static constexpr float maxExtension = 0.999f;
    /// The nearest reach, as a share of the limb's length, for limbs whose two bones are alike: nearer than that
    /// the bend has no defined side.
    static constexpr float minExtension = 0.001f;

    Engine::Ref<Engine::SceneObject> upperArm;
    Engine::Ref<Engine::SceneObject> forearm;
    Engine::Ref<Engine::SceneObject> hand;
    Engine::Ref<Engine::SceneObject> elbow; ///< The pole: the joint bends toward it.
    Engine::Ref<Engine::SceneObject> target;

    // Euler angles in degrees, applied in each bone's own space after it has been aimed: they turn a bone whose
    // length runs along another axis than forward onto the aim.
    Engine::Vector3 uppperArm_OffsetRotation{0, 0, 0};
    Engine::Vector3 forearm_OffsetRotation{0, 0, 0};
    Engine::Vector3 hand_OffsetRotation{0, 0, 0};

    bool handMatchesTargetRotation = true; ///< The hand copies the target's rotation.
    bool debug = false;                    ///< Draws development lines.

    // The last solve, in degrees and metres.
    float angle = 0;
    float upperArm_Length = 0;
    float forearm_Length = 0;
    float arm_Length = 0;
    float targetDistance = 0;
    float adyacent = 0;

    /// Poses the limb once; the late step calls it. Nothing happens unless all five bones and marks are set.
    void Solve();

private:
    void OnLateFrame() override;
};
