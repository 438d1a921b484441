/*
 * Leaves the shadow alone until `LevelLose`, then moves it under the camera's lose target on every
 * frame.
 */
#include "game/rider/ShadowController.h"

#include "engine/scene/SceneObject.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "framework/core/scenes/SceneObjectHelper.h"
#include "game/camera/CameraFollow.h"

using Maldrek::Game::GlobalGameEvents;
namespace GameEvent = Maldrek::Game::GlobalEvent;

void ShadowController::OnComponentStarted()
{
    // The shadow follows what the gameplay camera follows after a loss: the rider's pelvis. Without a camera
    // the shadow stays where it is.
    const auto* follow = Maldrek::Helper::SceneObjectHelper::FindObjectOfType<CameraFollow>();
    // Returning here leaves `listening` false, so the destroy step does not unregister a handler
    // that was never registered.
    if (!follow)
        return;
    loseFollowTarget = follow->followLoseTarget_CharacterPelvis;
    GlobalGameEvents::RegisterEvent(GameEvent::Game::LevelLose, {this, &ShadowController::Event_LevelLose});
    listening = true;
}

void ShadowController::OnComponentDestroyed()
{
    if (listening)
        GlobalGameEvents::UnregisterEvent(GameEvent::Game::LevelLose, {this, &ShadowController::Event_LevelLose});
}

void ShadowController::Event_LevelLose()
{
    // Follows at once as well, without waiting for the next `OnFrame`.
    lost = true;
    FollowTarget();
}

void ShadowController::OnFrame()
{
    if (lost)
        FollowTarget();
}

void ShadowController::FollowTarget()
{
    if (!loseFollowTarget)
        return;
    // The shadow keeps its own height: a target at (3, 1.2, 8) and a shadow at height 0.1 give (3,
    // 0.1, 8).
    const Engine::Vector3 target = loseFollowTarget->Position();
    Owner().SetPosition({target.x, Owner().Position().y, target.z});
}
