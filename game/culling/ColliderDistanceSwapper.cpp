/*
 * Starts with the cheap collider on and the precise one off, and takes the current level's rider
 * as target. Each frame then compares the two z positions; the first time the gap is under the
 * distance, the colliders trade places and the component switches itself off.
 */
#include "game/culling/ColliderDistanceSwapper.h"

#include "engine/scene/SceneObject.h"
#include "game/level/GameManager.h"
#include "game/level/Level.h"
#include "game/rider/PlayerController.h"

#include <cmath>

void ColliderDistanceSwapper::OnComponentStarted()
{
    if (abstractCollider)
        abstractCollider->SetEnabled(true);
    if (preciseCollider)
        preciseCollider->SetEnabled(false);

    const auto* manager =
        Maldrek::IGameManager::IsValid() ? dynamic_cast<GameManager*>(Maldrek::IGameManager::Instance()) : nullptr;
    const Level* level = manager ? manager->CurrentLevel() : nullptr;
    if (level && level->playerController)
        target = level->playerController->Owner();
}

void ColliderDistanceSwapper::OnFrame()
{
    const Engine::SceneObject* rider = target.Get();
    // With a distance of 50, a gap of exactly 50 still waits and 49.9 swaps.
    if (!rider || std::abs(Owner().Position().z - rider->Position().z) >= distance)
        return;

    if (abstractCollider)
        abstractCollider->SetEnabled(false);
    if (preciseCollider)
        preciseCollider->SetEnabled(true);
    SetEnabled(false);
}
