#pragma once

#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/customization/BikeAvatar.h"

#include <vector>

namespace Engine
{
class SceneObject;
}
namespace Maldrek
{
class RiggedCharacter;
}
class AbdomenRotation;
class BikeController;
class InverseKinematics;
class PectoralController;
class PedalCrankController;

/// The rider on the bicycle: it holds the rider's body parts, finds the bicycle's first touch of the street
/// after the intro (which starts steering, scoring and the rest of the ride), and throws the rider as a ragdoll
/// when the level is lost.
class PlayerController : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("pectoralController", &PlayerController::pectoralController);
        fields("bikeController", &PlayerController::bikeController);
        fields("pedalCrankController", &PlayerController::pedalCrankController);
        fields("abdomenRotation", &PlayerController::abdomenRotation);
        fields("riggedCharacter", &PlayerController::riggedCharacter);
        fields("leftArm", &PlayerController::leftArm);
        fields("rightArm", &PlayerController::rightArm);
        fields("inverseKinematicsLimbs", &PlayerController::inverseKinematicsLimbs);
        fields("rightHandTarget", &PlayerController::rightHandTarget);
        fields("leftHandTarget", &PlayerController::leftHandTarget);
        fields("rightHandTargetBmx", &PlayerController::rightHandTargetBmx);
        fields("leftHandTargetBmx", &PlayerController::leftHandTargetBmx);
        fields("loseForce", &PlayerController::loseForce);
        fields("maxLateralForce", &PlayerController::maxLateralForce);
        fields("maxVerticalForce", &PlayerController::maxVerticalForce);
        fields("characterModel", &PlayerController::characterModel);
        fields("bikeHandleBar", &PlayerController::bikeHandleBar);
        fields("bikeFrame", &PlayerController::bikeFrame);
        fields("raycastOffset", &PlayerController::raycastOffset);
        fields("bikeAvatar", &PlayerController::bikeAvatar);
    }

    // The rider's posing and motion components; the rider switches them off when it falls.
    Engine::Ref<PectoralController> pectoralController;
    Engine::Ref<BikeController> bikeController;
    Engine::Ref<PedalCrankController> pedalCrankController;
    Engine::Ref<AbdomenRotation> abdomenRotation;
    Engine::Ref<Maldrek::RiggedCharacter> riggedCharacter;
    Engine::Ref<InverseKinematics> leftArm;
    Engine::Ref<InverseKinematics> rightArm;
    std::vector<Engine::Ref<InverseKinematics>> inverseKinematicsLimbs; ///< Every reach limb of the rider.
    Engine::Ref<Engine::SceneObject> rightHandTarget;
    Engine::Ref<Engine::SceneObject> leftHandTarget;
    Engine::Ref<Engine::SceneObject> rightHandTargetBmx;
    Engine::Ref<Engine::SceneObject> leftHandTargetBmx;
    float loseForce = 1;        ///< Scales the throw's impulse on every body part.
    float maxLateralForce = 3;  ///< The throw's sideways part lies in [-this, this], metres per second.
    float maxVerticalForce = 3; ///< The throw's upward part lies in [0, this], metres per second.
    Engine::Ref<Engine::SceneObject> characterModel;
    Engine::Ref<Engine::SceneObject> bikeHandleBar; ///< Carries a rigid body.
    Engine::Ref<Engine::SceneObject> bikeFrame;     ///< Carries a rigid body.
    bool playing = false;                           ///< True while the rider is controllable.
    float raycastOffset = -2; ///< The street probe starts this far behind the rider, in metres (so 2 ahead).
    /// The bicycle's avatar: which handlebar is equipped.
    Engine::Ref<BikeAvatar> bikeAvatar;
    bool onTheRoad = false;    ///< The first street contact after the intro was found.
    bool levelStarted = false; ///< Set by `StartLevel`.

    /// The `LevelLose` handler: the rider lets go and is thrown.
    void PlayerLose();
    /// Puts the hands on the grips of the equipped handlebar.
    void ApplyHandPosition();
    /// Gives every body part the same impulse: the speed, a random push sideways and a random lift.
    void ApplyRandomizedLoseForce(Engine::Vector3 bikeSpeed);

protected:
    void OnComponentStarted() override;
    void OnFrame() override;
    void OnComponentDestroyed() override;

private:
    void Event_StartLevel();
    void LookForStreet();
};
