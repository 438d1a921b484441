#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Contact.h"
#include "engine/scene/Component.h"
#include "framework/services/audio/AudioObject.h"

class Level;
class PlayerCollision;

/// The rider's crashes, one sound for each kind of thing hit; a car also honks, from where it stands.
class AudioPlayerCollisions : public Engine::Behaviour
{
public:
    using AudioObject = Maldrek::Audio::AudioObject;

    static void Describe(auto& fields)
    {
        fields("collisionsBuildings", &AudioPlayerCollisions::collisionsBuildings);
        fields("collisionsCarHardImpact", &AudioPlayerCollisions::collisionsCarHardImpact);
        fields("collisionsCarHardHonk", &AudioPlayerCollisions::collisionsCarHardHonk);
        fields("collisionsCarSoftImpact", &AudioPlayerCollisions::collisionsCarSoftImpact);
        fields("collisionsCarSoftHonk", &AudioPlayerCollisions::collisionsCarSoftHonk);
        fields("collisionsGround", &AudioPlayerCollisions::collisionsGround);
        fields("collisionsPasserBy", &AudioPlayerCollisions::collisionsPasserBy);
        fields("collisionsPoles", &AudioPlayerCollisions::collisionsPoles);
        fields("collisionsSidewalkPushableObstacles", &AudioPlayerCollisions::collisionsSidewalkPushableObstacles);
        fields("collisionsSidewalkFixedObstacles", &AudioPlayerCollisions::collisionsSidewalkFixedObstacles);
    }

    AudioObject collisionsBuildings;
    AudioObject collisionsCarHardImpact;
    AudioObject collisionsCarHardHonk;
    AudioObject collisionsCarSoftImpact;
    AudioObject collisionsCarSoftHonk;
    AudioObject collisionsGround; ///< The fall after leaning too far.
    AudioObject collisionsPasserBy;
    AudioObject collisionsPoles;
    AudioObject collisionsSidewalkPushableObstacles;
    AudioObject collisionsSidewalkFixedObstacles;
    Engine::Ref<PlayerCollision> playerCollision; ///< The rider's, on this object; found at set-up.

    /// Follows the rider's collisions and the current level's fall; called by the level's set-up.
    void Initialize();
    void SubscribeToEvents();
    void UnsubscribeToEvents();

    // The soft flag tells a glancing hit; only the car's sounds differ by it.
    void CollideWithBuilding(const Engine::Contact& collision, bool softCollision);
    void CollideWithCar(const Engine::Contact& collision, bool softCollision);
    void CollideWithPasserBy(const Engine::Contact& collision, bool softCollision);
    void CollideWithPole(const Engine::Contact& collision, bool softCollision);
    void CollideWithSidewalkPushableObstacle(const Engine::Contact& collision, bool softCollision);
    void CollideWithSidewalkFixedObstacle(const Engine::Contact& collision, bool softCollision);
    void CollideWithGround();

protected:
    void OnComponentDestroyed() override;

private:
    void Play(AudioObject& sound);

    Engine::Ref<Level> fallLevel; ///< The level whose fall is followed.
};
