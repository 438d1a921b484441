#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

/// The persistent scene's menu camera and its colour backdrop: off while a level is shown, on again while the
/// next level or a restart loads.
class MainSceneCamera : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("mainSceneCamera", &MainSceneCamera::mainSceneCamera);
        fields("colorSphere", &MainSceneCamera::colorSphere);
    }

    Engine::Ref<Engine::Camera> mainSceneCamera;
    Engine::Ref<Engine::SceneObject> colorSphere;

protected:
    void OnComponentCreated() override;
    void OnComponentDestroyed() override;

private:
    void Event_LevelLoaded();
    void Event_LeaveLevel();
};
