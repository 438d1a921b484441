/*
 * Chooses a camera once at start, then shifts it, or this object, back from wherever it stands.
 * The shift is relative, so another call to ApplyChanges adds a further offset.
 */
#include "framework/services/display/CameraResolutionAdapter.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace Maldrek
{

void CameraResolutionAdapter::OnComponentStarted()
{
    targetCamera = GetCamera();
    ApplyChanges();
}

Engine::Camera* CameraResolutionAdapter::GetCamera() const
{
    if (auto* own = GetComponent<Engine::Camera>())
        return own;
    return Engine::Camera::Main();
}

void CameraResolutionAdapter::ApplyChanges()
{
    if (!targetCamera && !applyOnThisObject)
        return;

    Engine::SceneObject& moved = applyOnThisObject ? Owner() : targetCamera->Owner();
    const float wide = GetFormat(defaultResolution);
    const float tall = GetFormat(maxResolution);
    const float screen = GetFormat(Engine::Canvas::ScreenSize());
    // Both differences are negative on a taller screen. At 1080 by 1920 the shape is 0.5625, so t
    // = (0.5625 - 0.8) / (0.4865 - 0.8) = 0.76, a move of about 0.11.
    const float t = wide == tall ? 0.0f : std::clamp((screen - wide) / (tall - wide), 0.0f, 1.0f);
    moved.SetPosition(moved.Position() - moved.Forward() * (maxOffset * t));
}

} // namespace Maldrek
