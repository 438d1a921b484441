#pragma once

#include "engine/core/Maths.h"
#include "engine/core/Ref.h"

namespace Engine
{
class SceneObject;
}

class InverseKinematics;

/// A small rider on a small bicycle, facing +z, for the posing tests: a rig in a T-pose whose arms reach for
/// the handlebar's grips and whose legs reach for the pedals of a crank that turns about the bicycle's x axis.
struct RiderRig
{
    static constexpr float crankArm = 0.17f; ///< Metres from the crank's axle to a pedal.

    /// Builds it at the top of the active scene.
    static RiderRig Make();

    Engine::Ref<Engine::SceneObject> bike;      ///< The root: moving it moves rider and bicycle.
    Engine::Ref<Engine::SceneObject> frame;     ///< The bicycle frame.
    Engine::Ref<Engine::SceneObject> handleBar; ///< Turns about its up axis; holds the grips.
    Engine::Ref<Engine::SceneObject> handleBarDefault;
    Engine::Ref<Engine::SceneObject> rightGrip;
    Engine::Ref<Engine::SceneObject> leftGrip;
    Engine::Ref<Engine::SceneObject> crank; ///< Its forward axis is the bicycle's x axis.
    Engine::Ref<Engine::SceneObject> rightPedal;
    Engine::Ref<Engine::SceneObject> leftPedal;

    Engine::Ref<Engine::SceneObject> hips;
    Engine::Ref<Engine::SceneObject> chest;
    Engine::Ref<Engine::SceneObject> rightHand;
    Engine::Ref<Engine::SceneObject> leftHand;
    Engine::Ref<Engine::SceneObject> rightFoot;
    Engine::Ref<Engine::SceneObject> leftFoot;

    Engine::Ref<InverseKinematics> rightArm;
    Engine::Ref<InverseKinematics> leftArm;
    Engine::Ref<InverseKinematics> rightLeg;
    Engine::Ref<InverseKinematics> leftLeg;
};
