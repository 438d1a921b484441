/*
 * Turns the rider's collisions and falls into sounds. Initialize finds the PlayerCollision on the
 * same object, subscribes a handler for each kind of obstacle, and takes the fall from the current
 * level; until it has run, nothing is heard. Most handlers just play their own sound through Play,
 * while a car also answers with a honk from its own position.
 */
#include "game/audio/AudioPlayerCollisions.h"

#include "engine/scene/SceneObject.h"
#include "framework/services/audio/AudioManager.h"
#include "framework/services/flow/IGameManager.h"
#include "game/level/GameManager.h"
#include "game/level/Level.h"
#include "game/rider/PlayerCollision.h"

using Maldrek::Audio::AudioManager;

void AudioPlayerCollisions::Initialize()
{
    playerCollision = GetComponent<PlayerCollision>();
    SubscribeToEvents();

    auto* game = Maldrek::IGameManager::CastInstance<GameManager>();
    if (Level* level = game ? game->CurrentLevel() : nullptr)
    {
        // Drops the fall event taken earlier before taking the current one, so a second set-up in
        // the same level leaves one handler and a new level replaces the old.
        if (fallLevel)
            fallLevel->OnPlayerFall -= {this, &AudioPlayerCollisions::CollideWithGround};
        level->OnPlayerFall += {this, &AudioPlayerCollisions::CollideWithGround};
        fallLevel = level;
    }
}

void AudioPlayerCollisions::SubscribeToEvents()
{
    // Set-up may run again for the same rider: each handler is added once.
    UnsubscribeToEvents();
    PlayerCollision* collisions = playerCollision.Get();
    if (!collisions)
        return;
    collisions->OnCollideWithBuilding += {this, &AudioPlayerCollisions::CollideWithBuilding};
    collisions->OnCollideWithCar += {this, &AudioPlayerCollisions::CollideWithCar};
    collisions->OnCollideWithPasserBy += {this, &AudioPlayerCollisions::CollideWithPasserBy};
    collisions->OnCollideWithPole += {this, &AudioPlayerCollisions::CollideWithPole};
    collisions->OnCollideWithSidewalkPushableObstacle +=
        {this, &AudioPlayerCollisions::CollideWithSidewalkPushableObstacle};
    collisions->OnCollideWithSidewalkFixedObstacle += {this, &AudioPlayerCollisions::CollideWithSidewalkFixedObstacle};
}

void AudioPlayerCollisions::UnsubscribeToEvents()
{
    PlayerCollision* collisions = playerCollision.Get();
    if (!collisions)
        return;
    // Mirrors the list in SubscribeToEvents. An event added there must be removed here as well, or
    // a repeated set-up would play its sound twice for one hit.
    collisions->OnCollideWithBuilding -= {this, &AudioPlayerCollisions::CollideWithBuilding};
    collisions->OnCollideWithCar -= {this, &AudioPlayerCollisions::CollideWithCar};
    collisions->OnCollideWithPasserBy -= {this, &AudioPlayerCollisions::CollideWithPasserBy};
    collisions->OnCollideWithPole -= {this, &AudioPlayerCollisions::CollideWithPole};
    collisions->OnCollideWithSidewalkPushableObstacle -=
        {this, &AudioPlayerCollisions::CollideWithSidewalkPushableObstacle};
    collisions->OnCollideWithSidewalkFixedObstacle -= {this, &AudioPlayerCollisions::CollideWithSidewalkFixedObstacle};
}

void AudioPlayerCollisions::OnComponentDestroyed()
{
    // The collision handlers live as long as the rider; only the level's fall is let go.
    if (Maldrek::IGameManager::CastInstance<GameManager>() && fallLevel)
        fallLevel->OnPlayerFall -= {this, &AudioPlayerCollisions::CollideWithGround};
}

void AudioPlayerCollisions::Play(AudioObject& sound)
{
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySound(sound, 0);
}

void AudioPlayerCollisions::CollideWithBuilding(const Engine::Contact&, bool)
{
    Play(collisionsBuildings);
}

void AudioPlayerCollisions::CollideWithCar(const Engine::Contact& collision, bool softCollision)
{
    // The flag picks a matching pair: a soft hit plays the soft impact and then the soft honk, a
    // hard one the two hard sounds.
    Play(softCollision ? collisionsCarSoftImpact : collisionsCarHardImpact);
    // A reference, not a copy, so that the last clip written back at the end reaches the member
    // itself.
    AudioObject& honk = softCollision ? collisionsCarSoftHonk : collisionsCarHardHonk;

    // The honk comes from the car that was hit: a copy of its definition, placed there.
    AudioObject placed(AudioObject::ShareLists{}, honk);
    // Only the copy is tied to this car; the member stays free for the next one hit.
    placed.transformOfSource = collision.Object();
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySound(placed, 0);
    // The copy's choice counts for the next honk, so that two in a row differ.
    honk.lastClipPlayed = placed.lastClipPlayed;
}

void AudioPlayerCollisions::CollideWithPasserBy(const Engine::Contact&, bool)
{
    Play(collisionsPasserBy);
}

void AudioPlayerCollisions::CollideWithPole(const Engine::Contact&, bool)
{
    Play(collisionsPoles);
}

void AudioPlayerCollisions::CollideWithSidewalkPushableObstacle(const Engine::Contact&, bool)
{
    Play(collisionsSidewalkPushableObstacles);
}

void AudioPlayerCollisions::CollideWithSidewalkFixedObstacle(const Engine::Contact&, bool)
{
    Play(collisionsSidewalkFixedObstacles);
}

// The fall is raised by the level, not by PlayerCollision, so it brings no contact and no
// softness.
void AudioPlayerCollisions::CollideWithGround()
{
    Play(collisionsGround);
}
