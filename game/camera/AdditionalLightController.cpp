/*
 * Switches a light's object on when a level is won or lost and off when the intro finishes. The
 * handlers are attached from the component's start to its destruction, and without a light
 * assigned they do nothing.
 */
#include "game/camera/AdditionalLightController.h"

#include "engine/scene/SceneObject.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "game/rider/GameplayEvents.h"

using Maldrek::Game::GlobalGameEvents;
using Maldrek::Game::GlobalEvent::Game;

void AdditionalLightController::OnComponentStarted()
{
    GlobalGameEvents::RegisterEvent(Game::LevelLose, {this, &AdditionalLightController::EnableLight});
    GlobalGameEvents::RegisterEvent(Game::LevelWin, {this, &AdditionalLightController::EnableLight});
    *GameplayEvents::OnIntroFinishedEvent += {this, &AdditionalLightController::OnIntroFinished};
}

void AdditionalLightController::OnComponentDestroyed()
{
    // Each removal names the same event and method as its registration above; a handler added
    // there needs its counterpart here.
    GlobalGameEvents::UnregisterEvent(Game::LevelLose, {this, &AdditionalLightController::EnableLight});
    GlobalGameEvents::UnregisterEvent(Game::LevelWin, {this, &AdditionalLightController::EnableLight});
    *GameplayEvents::OnIntroFinishedEvent -= {this, &AdditionalLightController::OnIntroFinished};
}

void AdditionalLightController::EnableLight()
{
    if (directionalLight)
        directionalLight->SetActive(true);
}

void AdditionalLightController::DisableLight()
{
    if (directionalLight)
        directionalLight->SetActive(false);
}

// The event passes a raycast hit, which is ignored: only the moment matters.
void AdditionalLightController::OnIntroFinished(const Engine::RaycastHit&)
{
    DisableLight();
}
