/*
 * Carries the rider from the start of a level to the fall. Starting up resets the state flags,
 * sets the hand targets and turns off kinematic contacts for the posed bodies. Once the
 * `StartLevel` event arrives, each frame probes for the street until a hit raises
 * `OnIntroFinishedEvent`, and the probing then stops. The `LevelLose` event ends control: the
 * posing components go off, the bicycle's parts and the ragdoll come under physics, and an impulse
 * built from the last measured velocity throws the body.
 */
#include "game/rider/PlayerController.h"

#include "engine/core/Random.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "framework/services/ragdoll/RiggedBodyPart.h"
#include "framework/services/ragdoll/RiggedCharacter.h"
#include "game/customization/BikeParts.h"
#include "game/rider/AbdomenRotation.h"
#include "game/rider/BikeController.h"
#include "game/rider/GameplayEvents.h"
#include "game/rider/InverseKinematics.h"
#include "game/rider/ObjectVelocity.h"
#include "game/rider/PectoralController.h"
#include "game/rider/PedalCrankController.h"

using Maldrek::Game::GlobalGameEvents;
namespace GameEvent = Maldrek::Game::GlobalEvent;

namespace
{
constexpr float streetProbeLength = 5; ///< Metres below the probe's start.

// Hands a posed part over to the physics step. A missing part or one without a rigid body is
// passed over, so a bicycle lacking either can still be thrown.
void SetFree(Engine::SceneObject* part)
{
    if (!part)
        return;
    auto* body = part->GetComponent<Engine::RigidBody>();
    if (!body)
        return;
    body->SetFreezeRotation(false);
    body->SetConstraints(Engine::RigidBodyConstraints::None);
    body->SetIsKinematic(false);
}

template <typename T>
void Disable(const Engine::Ref<T>& component)
{
    if (component)
        component->SetEnabled(false);
}
} // namespace

void PlayerController::OnComponentStarted()
{
    GlobalGameEvents::RegisterEvent(GameEvent::Game::LevelLose, {this, &PlayerController::PlayerLose});
    GlobalGameEvents::RegisterEvent(GameEvent::Game::StartLevel, {this, &PlayerController::Event_StartLevel});
    playing = true;
    onTheRoad = false;
    levelStarted = false;
    ApplyHandPosition();
    // Riding, the rider's parts, the handlebar and the frame follow the animation, and nothing listens for their
    // contacts: the step need not look for them against each other and the street. Thrown, they are dynamic and
    // meet everything.
    std::vector<Engine::RigidBody*> posed;
    if (const Maldrek::RiggedCharacter* character = riggedCharacter.Get())
        posed = character->Owner().GetComponentsInChildren<Engine::RigidBody>(true);
    for (const Engine::Ref<Engine::SceneObject>& part : {bikeHandleBar, bikeFrame})
        if (Engine::RigidBody* body = part ? part->GetComponent<Engine::RigidBody>() : nullptr)
            posed.push_back(body);
    for (Engine::RigidBody* body : posed)
        body->SetKinematicContactLayers(Engine::LayerMask::Nothing());
}

// Takes back both handlers registered at the start, since they are bound to this object and must
// not outlive it. A handler added there needs its match here.
void PlayerController::OnComponentDestroyed()
{
    GlobalGameEvents::UnregisterEvent(GameEvent::Game::LevelLose, {this, &PlayerController::PlayerLose});
    GlobalGameEvents::UnregisterEvent(GameEvent::Game::StartLevel, {this, &PlayerController::Event_StartLevel});
}

void PlayerController::Event_StartLevel()
{
    levelStarted = true;
}

void PlayerController::OnFrame()
{
    if (!onTheRoad && levelStarted)
        LookForStreet();
}

void PlayerController::LookForStreet()
{
    // The offset runs along the world's forward axis, whatever way the rider is turned. With the
    // rider at z = 10 and an offset of -2, the probe starts at z = 10 - (-2) = 12.
    const Engine::Vector3 origin = Owner().Position() - Engine::Vector3Forward * raycastOffset;
    const auto hit =
        Engine::Physics::Raycast(origin, Engine::Vector3Down, streetProbeLength,
                                 Engine::LayerMask::GetMask({"Road", "Sidewalk"}), Engine::QueryTriggers::Ignore);
    if (!hit)
        return;

    // Set before the event is raised, so that listeners already see the rider on the road, and
    // `OnFrame` does not probe or raise it again.
    onTheRoad = true;
    (*GameplayEvents::OnIntroFinishedEvent)(*hit);
}

void PlayerController::ApplyHandPosition()
{
    // With an equipped handlebar whose type is not `eWithoutSuspension`, the arms reach for `rightHandTarget` and
    // `leftHandTarget`; without one, for the BMX grips.
    const auto handlebar = bikeAvatar ? bikeAvatar->GetPart<HandlebarPart>() : nullptr;
    const bool suspendedHandlebar =
        handlebar && handlebar->HandlebarType() != HandlebarPart::EHandlebarType::eWithoutSuspension;
    if (rightArm)
        rightArm->target = suspendedHandlebar ? rightHandTarget : rightHandTargetBmx;
    if (leftArm)
        leftArm->target = suspendedHandlebar ? leftHandTarget : leftHandTargetBmx;
}

void PlayerController::PlayerLose()
{
    // The velocity is read before anything is detached or switched off, so the throw carries on
    // the ride's motion. Without an `ObjectVelocity` it stays zero, and the random part alone
    // throws the rider.
    Engine::Vector3 velocity = Engine::Vector3Zero;
    if (const auto* measured = Owner().GetComponent<ObjectVelocity>())
        velocity = measured->velocity;

    playing = false;
    if (characterModel)
        characterModel->SetParent(nullptr, true);

    Disable(pectoralController);
    Disable(abdomenRotation);
    Disable(bikeController);
    for (const auto& limb : inverseKinematicsLimbs)
        Disable(limb);
    Disable(pedalCrankController);

    SetFree(bikeHandleBar.Get());
    SetFree(bikeFrame.Get());

    // The ragdoll comes before the impulse, because a kinematic body does not respond to forces.
    if (riggedCharacter)
        riggedCharacter->SetRagdoll(true);
    ApplyRandomizedLoseForce(velocity);
}

void PlayerController::ApplyRandomizedLoseForce(Engine::Vector3 bikeSpeed)
{
    // Both draws are made once and shared by the whole body, which keeps the parts flying
    // together. A speed of (0, 0, 10) with a sideways draw of -1.5 and a lift of 2 gives (-1.5, 2,
    // 10), then scaled by `loseForce`. As this is an impulse, a lighter part gains more speed from
    // it than a heavy one.
    const float sideways = Engine::Random::Range(-maxLateralForce, maxLateralForce);
    const float lift = Engine::Random::Range(0.0f, maxVerticalForce);
    const Engine::Vector3 force = bikeSpeed + Engine::Vector3Right * sideways + Engine::Vector3Up * lift;
    if (!riggedCharacter)
        return;

    for (const auto& part : riggedCharacter->BodyParts())
    {
        if (!part)
            continue;
        if (auto* body = part->Owner().GetComponent<Engine::RigidBody>())
            body->AddForce(force * loseForce, Engine::ForceMode::Impulse);
    }
}
