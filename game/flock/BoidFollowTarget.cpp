/*
 * Moves the flock's target and, on a key press, spawns boids that follow it. The frame hook stores
 * the position before the late hook moves the target, and the distance between the two gives the
 * speed for coasting. Boids enter a target's list through AddBoidFollower, and the length of that
 * list decides whether the spawner may use the target.
 */
#include "game/flock/BoidFollowTarget.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/flock/Boid.h"
#include "game/flock/BoidBehaviors.h"
#include "game/rider/PlayerController.h"

void BoidFollowTarget::OnComponentCreated()
{
    // Emptied at creation, not at start, because boids add themselves in their own start hooks,
    // which may run first.
    boidFollowers.clear();
}

void BoidFollowTarget::OnComponentStarted()
{
    lastPosition = Owner().Position();
}

void BoidFollowTarget::OnFrame()
{
    lastPosition = Owner().Position();
}

void BoidFollowTarget::OnLateFrame()
{
    const float deltaTime = Engine::Time::DeltaTime();
    // Only the rider's z is followed; x and y come from the offset alone. A move of 0.5 m in 0.02
    // s is measured as 25 m/s, and coasting at that speed measures 25 again.
    if (playerController && playerController->playing)
        Owner().SetPosition(Engine::Vector3(0, 0, playerController->Owner().Position().z) + offset);
    else
        Owner().SetPosition(Owner().Position() + Engine::Vector3Forward * speed * deltaTime);

    // A frame without game time measures nothing: the target keeps the speed it had.
    if (deltaTime > 0)
        speed = Engine::Distance(lastPosition, Owner().Position()) / deltaTime;
}

void BoidSpawner::OnFrame()
{
    if (Engine::Input::GetKeyDown(Engine::Key::C))
        SpawnBoid();
}

void BoidSpawner::SpawnBoid()
{
    if (spawnPoints.empty() || boidTemplates.empty())
        return;
    const Engine::SceneObject* point =
        spawnPoints[Engine::Random::Range(0, static_cast<int>(spawnPoints.size()))].Get();
    const Boid* original = boidTemplates[Engine::Random::Range(0, static_cast<int>(boidTemplates.size()))].Get();
    if (!point || !original)
        return;

    // Targets are filled in list order, and when all are full nothing is made.
    for (const auto& target : boidFollowTargets)
    {
        if (!target || static_cast<int>(target->boidFollowers.size()) >= target->maxBoidFollowerNumber)
            continue;
        Engine::SceneObject& made =
            Engine::Instantiate(original->Owner(), point->Position(), point->Rotation(), &Owner());
        // Set before the boid's start hook runs, since that hook registers with followTarget.
        if (auto* follow = made.GetComponent<BoidFollowBehavior>())
            follow->followTarget = target;
        // The new boid's own start hook adds it once more: a spawned boid takes two places.
        if (auto* boid = made.GetComponent<Boid>())
            target->AddBoidFollower(*boid);
        return;
    }
}
