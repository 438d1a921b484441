/*
 * Swaps the rider in the scene for a new copy of the template, then points the camera, the world
 * bend and the level at it.
 */
#include "game/rider/PlayerSpawner.h"

#include "engine/render/WorldBendController.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Schedule.h"
#include "engine/scene/Template.h"
#include "framework/services/input/OneAxisAnalog.h"
#include "game/camera/CameraFollow.h"
#include "game/level/Level.h"
#include "game/rider/BikeController.h"
#include "game/rider/PlayerController.h"

void PlayerSpawner::ResetPlayer()
{
    // Checked before the old rider is destroyed: without a template or a spawn point the current
    // rider stays.
    if (!playerTemplate || !spawnPoint)
        return;
    if (playerCurrent)
        Engine::Destroy(*playerCurrent);

    Engine::SceneObject& rider = Engine::Instantiate(*playerTemplate, spawnPoint->Position(), spawnPoint->Rotation());
    playerCurrent = &rider;
    if (cameraFollow)
        cameraFollow->followTarget = rider;
    if (worldBendController)
        worldBendController->pivot = rider;

    if (auto* stick = rider.GetComponentInChildren<Maldrek::Mobile::OneAxisAnalog>(true))
        stick->SetEnabled(true);
    // The level gets the new rider's controllers before its state turns to `Playing`, replacing
    // references to the old rider.
    if (level)
    {
        level->bikeController = rider.GetComponentInChildren<BikeController>(true);
        level->playerController = rider.GetComponentInChildren<PlayerController>(true);
        level->currentLevelState = Level::e_levelState::Playing;
    }
}
