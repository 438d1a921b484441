#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Contact.h"
#include "engine/scene/Component.h"

namespace Engine
{
class SceneObject;
class Collider;
} // namespace Engine
class Level;

/// The finish: the only sender of `LevelWin`, once, when the rider enters its trigger while the level is played.
class Ending : public Engine::Behaviour, public Engine::ContactListener
{
public:
    static void Describe(auto& fields)
    {
        fields("endingPoint", &Ending::endingPoint);
        fields("endTriggered", &Ending::endTriggered);
        fields("level", &Ending::level);
    }

    Engine::Ref<Engine::SceneObject> endingPoint; ///< The finish point handed to the level.
    bool endTriggered = false;
    Engine::Ref<Level> level;

    /// Finds the scene's level and hands it the finish point.
    void Initialize();

    void OnTriggerEnter(Engine::Collider& other) override;
};
