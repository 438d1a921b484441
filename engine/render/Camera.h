#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine
{

enum class CameraClearFlags : std::uint8_t
{
    Sky,        ///< The sky's gradient, from the horizon to the zenith.
    SolidColor, ///< `backgroundColor`.
    Depth,      ///< Keeps the colours drawn by cameras before it.
    Nothing,
};

/// A point of view that draws the scene looking along its object's forward axis, to the screen or to a
/// render texture. Cameras draw in order of `depth`, lowest first. Screen points are in pixels from the
/// bottom left, with z the distance in front of the camera; viewport points run from 0 to 1 instead.
class Camera : public Component
{
public:
    static void Describe(auto& fields)
    {
        fields("fieldOfView", &Camera::fieldOfView);
        fields("nearClipPlane", &Camera::nearClipPlane);
        fields("farClipPlane", &Camera::farClipPlane);
        fields("orthographic", &Camera::orthographic);
        fields("orthographicSize", &Camera::orthographicSize);
        fields("clearFlags", &Camera::clearFlags);
        fields("backgroundColor", &Camera::backgroundColor);
        fields("depth", &Camera::depth);
        fields("cullingMask", &Camera::cullingMask);
        fields("targetTexture", &Camera::targetTexture);
    }

    /// The first camera that is on whose object is tagged "MainCamera", or none.
    static Camera* Main();
    /// Every camera that is on, in order of depth.
    static const std::vector<Camera*>& AllCameras();

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    Matrix4 WorldToCameraMatrix() const;
    /// Into OpenGL's clip space, depth from -1 at the near plane to 1 at the far one.
    Matrix4 ProjectionMatrix() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    /// From the camera through a viewport point (z is ignored), starting at the near plane.
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    /// Whether objects of a layer are drawn.
    bool SeesLayer(int layer) const;

    float fieldOfView = 60;     ///< Vertical, in degrees.
    float nearClipPlane = 0.3f; ///< Metres.
    float farClipPlane = 1000;  ///< Metres.
    bool orthographic = false;
    float orthographicSize = 5; ///< Half the view's height, in metres.
    CameraClearFlags clearFlags = CameraClearFlags::Sky;
    Color backgroundColor = Palette::Sky;
    float depth = 0;
    std::uint32_t cullingMask = ~0u; ///< One bit per layer.
    std::shared_ptr<RenderTexture> targetTexture;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Engine
