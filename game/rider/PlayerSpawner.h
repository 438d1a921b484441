#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine
{
class SceneObject;
class WorldBendController;
} // namespace Engine
class CameraFollow;
class Level;

/// A development tool: puts a fresh rider at the spawn point and hands it to the camera and the level.
class PlayerSpawner : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("playerTemplate", &PlayerSpawner::playerTemplate);
        fields("spawnPoint", &PlayerSpawner::spawnPoint);
        fields("playerCurrent", &PlayerSpawner::playerCurrent);
        fields("cameraFollow", &PlayerSpawner::cameraFollow);
        fields("worldBendController", &PlayerSpawner::worldBendController);
        fields("level", &PlayerSpawner::level);
    }

    Engine::Ref<Engine::SceneObject> playerTemplate;
    Engine::Ref<Engine::SceneObject> spawnPoint;
    Engine::Ref<Engine::SceneObject> playerCurrent;
    Engine::Ref<CameraFollow> cameraFollow;
    Engine::Ref<Engine::WorldBendController> worldBendController;
    Engine::Ref<Level> level;

    /// Replaces the current rider by a new one at the spawn point, and sets the level playing.
    void ResetPlayer();
};
