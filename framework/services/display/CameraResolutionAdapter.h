#pragma once

#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace Maldrek
{

/// Pulls a camera back along its view on screens taller than the layout was framed for, so that what is framed
/// stays in view; it runs once, at its start hook.
class CameraResolutionAdapter : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("defaultResolution", &CameraResolutionAdapter::defaultResolution);
        fields("maxResolution", &CameraResolutionAdapter::maxResolution);
        fields("maxOffset", &CameraResolutionAdapter::maxOffset);
        fields("applyOnThisObject", &CameraResolutionAdapter::applyOnThisObject);
        fields("targetCamera", &CameraResolutionAdapter::targetCamera);
    }

    Engine::Vector2 defaultResolution{800, 1000}; ///< The shape framed for; it and wider shapes move nothing.
    Engine::Vector2 maxResolution{1440, 2960};    ///< The shape, or taller, that moves the full offset.
    float maxOffset = 0.15f;                      ///< Metres back along the view.
    bool applyOnThisObject = false;               ///< Moves this object instead of the camera's.
    Engine::Ref<Engine::Camera> targetCamera;

    /// Width over height.
    static float GetFormat(Engine::Vector2 resolution) { return resolution.x / resolution.y; }
    /// The camera on this object, else the main camera.
    Engine::Camera* GetCamera() const;
    void ApplyChanges();

protected:
    void OnComponentStarted() override;
};

} // namespace Maldrek
