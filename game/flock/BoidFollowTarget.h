#pragma once

#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

class Boid;
class PlayerController;

/// What the flock follows: a point kept at a fixed offset from the rider's z while the rider plays, which coasts
/// on along the street at the speed it last had once the rider stops (a loss).
class BoidFollowTarget : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("offset", &BoidFollowTarget::offset);
        fields("playerController", &BoidFollowTarget::playerController);
        fields("maxBoidFollowerNumber", &BoidFollowTarget::maxBoidFollowerNumber);
        fields("speed", &BoidFollowTarget::speed);
    }

    Engine::Vector3 offset{0, 0, 0}; ///< From (0, 0, the rider's z), metres.
    Engine::Ref<PlayerController> playerController;
    int maxBoidFollowerNumber = 0; ///< The spawner adds no more followers than this.
    std::vector<Engine::Ref<Boid>> boidFollowers;
    float speed = 0; ///< Metres per second, as measured in the last frame that had game time.
    Engine::Vector3 lastPosition{0, 0, 0};

    void AddBoidFollower(Boid& boid) { boidFollowers.emplace_back(&boid); }

protected:
    void OnComponentCreated() override;
    void OnComponentStarted() override;
    void OnFrame() override;
    void OnLateFrame() override;
};

/// A development tool: the key C adds a flock rider at a random spawn point to the first target with room.
class BoidSpawner : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("boidTemplates", &BoidSpawner::boidTemplates);
        fields("boidFollowTargets", &BoidSpawner::boidFollowTargets);
        fields("spawnPoints", &BoidSpawner::spawnPoints);
    }

    std::vector<Engine::Ref<Boid>> boidTemplates;
    std::vector<Engine::Ref<BoidFollowTarget>> boidFollowTargets;
    std::vector<Engine::Ref<Engine::SceneObject>> spawnPoints;

    void SpawnBoid();

protected:
    void OnFrame() override;
};
