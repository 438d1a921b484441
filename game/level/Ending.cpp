/*
 * Links the finish to the level and turns the rider's entry into a single win event, provided
 * Initialize has found the level and it is being played.
 */
#include "game/level/Ending.h"

#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Schedule.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "framework/core/scenes/SceneObjectHelper.h"
#include "game/level/Level.h"

using Maldrek::Game::GlobalGameEvents;

void Ending::Initialize()
{
    level = Maldrek::Helper::SceneObjectHelper::FindObjectOfType<Level>();
    if (level && endingPoint)
        level->SetEndingPoint(*endingPoint);
}

void Ending::OnTriggerEnter(Engine::Collider& other)
{
    if (other.Owner().Layer() != Engine::LayerMask::NameToLayer("Player"))
        return;
    if (endTriggered || !level || level->currentLevelState != Level::e_levelState::Playing)
        return;

    // Raised before the event goes out, so another entry during its handling sends no second win.
    endTriggered = true;
    GlobalGameEvents::DispatchEvent(Maldrek::Game::GlobalEvent::Game::LevelWin, this);
    Engine::Destroy(Owner());
}
