#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine
{
class SceneObject;
struct RaycastHit;
} // namespace Engine

/// An extra directional light for the menu and end views: on when the level is won or lost, off once the ride
/// has begun.
class AdditionalLightController : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("directionalLight", &AdditionalLightController::directionalLight);
        fields.Method("EnableLight", &AdditionalLightController::EnableLight);
        fields.Method("DisableLight", &AdditionalLightController::DisableLight);
    }

    Engine::Ref<Engine::SceneObject> directionalLight; ///< The light's object.

    void EnableLight();
    void DisableLight();

private:
    void OnComponentStarted() override;
    void OnComponentDestroyed() override;

    void OnIntroFinished(const Engine::RaycastHit& hitInfo);
};
