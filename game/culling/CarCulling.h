#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine
{
class SceneObject;
}

/// Switches the traffic cars' renderers off when they are far from the camera or behind it. The car list is
/// rebuilt every `refreshListTime` seconds of scaled time, so that spawned cars join it.
class CarCulling : public Engine::Behaviour
{
public:
    /// One car: its renderers, its box in its own frame (rotation ignored) and the state they were given.
    class VehicleObject
    {
    public:
        explicit VehicleObject(Engine::SceneObject& car);

        std::vector<Engine::Ref<Engine::MeshRenderer>> renderers;
        Engine::Bounds bounds; ///< Centre from the car's position; size in world units.
        Engine::Ref<Engine::SceneObject> transform;
        /// The state the renderers have: on when any of them is on when the car is taken into the list.
        bool enabled = true;
        Engine::Bounds carBounds;

        bool IsEnabled() const { return enabled; }
        /// The box at the car's place now.
        const Engine::Bounds& CarBounds();
        Engine::Vector3 Position() { return CarBounds().center; }
        void SetEnabled(bool on);
        void DrawDebug(float duration, bool depthTest);
    };

    static void Describe(auto& fields)
    {
        fields("distanceFromCam", &CarCulling::distanceFromCam);
        fields("executeOnLateUpdate", &CarCulling::executeOnLateUpdate);
        fields("refreshListTime", &CarCulling::refreshListTime);
        fields("currentRefreshTime", &CarCulling::currentRefreshTime);
        fields("cullBehindCamera", &CarCulling::cullBehindCamera);
        fields("camera", &CarCulling::camera);
    }

    float distanceFromCam = 150; ///< Metres; farther cars are off.
    bool executeOnLateUpdate = false;
    float refreshListTime = 2;    ///< Seconds of scaled time between rebuilds of the car list.
    float currentRefreshTime = 0; ///< Seconds to the next rebuild.
    bool cullBehindCamera = true;
    Engine::Ref<Engine::SceneObject> camera; ///< None: the main camera's.
    std::vector<VehicleObject> carObjects;

    /// Rebuilds the car list once the countdown has run out.
    void RetrieveVehicles();
    void Cull();

protected:
    void OnComponentCreated() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnComponentDestroyed() override;
};
