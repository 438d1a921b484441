#include "game/rider/ShadowController.h"

#include "engine/scene/SceneObject.h"
#include "framework/core/events/GlobalGameEvents.h"

using Maldrek::Game::GlobalGameEvents;
namespace GameEvent = Maldrek::Game::GlobalEvent;

void ShadowController::OnComponentStarted()
{
    // The follow target is the gameplay camera's lose target (its `followLoseTarget_CharacterPelvis`), taken
    // here once the camera exists; until then it is the one set on the rider. Without one the shadow stays.
    if (!loseFollowTarget)
        return;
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
    const Engine::Vector3 target = loseFollowTarget->Position();
    Owner().SetPosition({target.x, Owner().Position().y, target.z});
}
