/*
 * Keeps a list of the cameras that are on and converts points between world, viewport and screen.
 * The screen conversions scale by the pixel size and go through the viewport ones, which rest on
 * the view and projection matrices. Rays join two unprojected points. No matrix is cached, so each
 * conversion follows the owner's pose and the fields as they stand.
 */
#include "engine/render/Camera.h"

#include "engine/core/PerRun.h"
#include "engine/device/Application.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Engine
{

namespace
{
PerRun<std::vector<Camera*>> sCameras;
constexpr int LayerCount = 32;
} // namespace

void Camera::OnEnabled()
{
    if (std::find(sCameras->begin(), sCameras->end(), this) == sCameras->end())
        sCameras->push_back(this);
}

void Camera::OnDisabled()
{
    std::erase(*sCameras, this);
}

Camera* Camera::Main()
{
    for (Camera* camera : *sCameras)
        if (camera->Owner().CompareTag("MainCamera"))
            return camera;
    return nullptr;
}

// Sorts the shared list itself, so `Main` also searches in this order afterwards. The reference is
// to the live list: turning a camera on or off while looping over it invalidates the loop.
const std::vector<Camera*>& Camera::AllCameras()
{
    // An insertion sort: stable, in place, and quick for the few cameras a scene has.
    auto& cameras = *sCameras;
    for (std::size_t i = 1; i < cameras.size(); ++i)
        for (std::size_t j = i; j > 0 && cameras[j]->depth < cameras[j - 1]->depth; --j)
            std::swap(cameras[j], cameras[j - 1]);
    return cameras;
}

int Camera::PixelWidth() const
{
    if (targetTexture)
        return targetTexture->Width();
    Application* application = Application::Current();
    return application ? application->GetDevice().Screen().width : 1;
}

int Camera::PixelHeight() const
{
    if (targetTexture)
        return targetTexture->Height();
    Application* application = Application::Current();
    return application ? application->GetDevice().Screen().height : 1;
}

float Camera::Aspect() const
{
    return static_cast<float>(std::max(1, PixelWidth())) / static_cast<float>(std::max(1, PixelHeight()));
}

Matrix4 Camera::WorldToCameraMatrix() const
{
    const SceneObject& owner = Owner();
    // A scale of one keeps the owner's own scale out of the view.
    return Inverse(TRS(owner.Position(), owner.Rotation(), Vector3One));
}

Matrix4 Camera::ProjectionMatrix() const
{
    if (orthographic)
    {
        // With a size of 5 and a 200 by 100 target, the view reaches 10 to each side.
        const float halfWidth = orthographicSize * Aspect();
        return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(fieldOfView * Deg2Rad, Aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
    const Vector4 view = WorldToCameraMatrix() * Vector4(world, 1);
    const Vector4 clip = ProjectionMatrix() * view;
    // In perspective w is the depth in front of the camera: zero in the camera's own plane, where
    // the division would fail, and negative behind it, where x and y come out mirrored.
    const float w = std::abs(clip.w) < Epsilon ? Epsilon : clip.w;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    const Vector3 viewport = WorldToViewportPoint(world);
    return {viewport.x * static_cast<float>(PixelWidth()), viewport.y * static_cast<float>(PixelHeight()), viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const
{
    // The point at depth z in front of the camera, through the viewport point.
    const Matrix4 inverse = Inverse(ProjectionMatrix());
    const Vector3 nearPoint = MultiplyPoint(inverse, {viewport.x * 2 - 1, viewport.y * 2 - 1, -1});
    // In perspective the near point slides along its line through the eye: with the near plane at
    // 0.3, a depth of 3 scales it by 10. The near distance must not be zero there.
    Vector3 view;
    if (orthographic)
        view = {nearPoint.x, nearPoint.y, viewport.z};
    else
        view = nearPoint * (viewport.z / nearPoint.z);
    return MultiplyPoint(Inverse(WorldToCameraMatrix()), view);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    return ViewportToWorldPoint(
        {screen.x / static_cast<float>(PixelWidth()), screen.y / static_cast<float>(PixelHeight()), screen.z});
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const
{
    const Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    const Vector3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, farClipPlane});
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const
{
    return ViewportPointToRay(
        {screen.x / static_cast<float>(PixelWidth()), screen.y / static_cast<float>(PixelHeight()), 0});
}

bool Camera::SeesLayer(int layer) const
{
    // The range is checked first, since shifting by 32 or more is undefined.
    return layer >= 0 && layer < LayerCount && (cullingMask & (1u << static_cast<unsigned>(layer))) != 0;
}

} // namespace Engine
