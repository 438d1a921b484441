/*
 * Switches the renderer and animator of pedestrians off when they are too far from the camera or,
 * if so set, behind it. One pass runs per frame, in the normal or the late step as
 * `executeOnLateUpdate` chooses. It fills the list while that is empty, looks up a camera if none
 * is set, and hands each verdict to the pedestrian's own entry.
 */
#include "game/culling/AnimatorCulling.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "framework/core/debug/DebugDraw.h"
#include "game/culling/CullingCluster.h"
#include "game/pedestrians/PasserbyBehavior.h"

#include <typeinfo>

using Engine::Vector3;

namespace
{
constexpr Vector3 debugBoxSize{0.5f, 1.8f, 0.5f}; ///< Metres, round a standing pedestrian.
} // namespace

// Needs a live renderer; `Cull` and `DrawDebug` test for one before they call this.
Vector3 AnimatorCulling::AnimatedObject::Position() const
{
    return renderer->Owner().Position();
}

void AnimatorCulling::AnimatedObject::SetEnabled(bool on)
{
    // The components are touched only when the verdict changes.
    if (on == enabled)
        return;
    renderer->SetEnabled(on);
    animator->SetEnabled(on);
    enabled = on;
}

void AnimatorCulling::AnimatedObject::DrawDebug(float duration, bool depthTest) const
{
    if (!renderer)
        return;
    Maldrek::SceneDebug::DrawCube(Position(), debugBoxSize,
                                  enabled ? Engine::Color{0, 0, 1, 1} : Engine::Color{1, 0, 0, 1}, duration, depthTest);
}

void AnimatorCulling::RetrieveAnimatedCharacters()
{
    // The scenes keep their components by type, so a street without pedestrians costs next to nothing here.
    Engine::Scenes::ForEachComponentOfType(
        typeid(PasserbyBehavior),
        [&](const Engine::Component& component)
        {
            if (!component.IsActiveAndEnabled())
                return;
            AnimatedObject pedestrian;
            pedestrian.renderer = component.Owner().GetComponentInChildren<Engine::SkinnedMeshRenderer>();
            pedestrian.animator = component.Owner().GetComponentInChildren<Engine::Animator>();
            animatedObjects.push_back(pedestrian);
        });
}

void AnimatorCulling::OnFrame()
{
    if (!executeOnLateUpdate)
        Cull();
}

void AnimatorCulling::OnLateFrame()
{
    if (executeOnLateUpdate)
        Cull();
}

void AnimatorCulling::Cull()
{
    if (animatedObjects.empty())
        RetrieveAnimatedCharacters();

    if (!camera)
        camera = MainCameraObject();
    const Engine::SceneObject* eye = camera.Get();
    if (!eye)
        return;

    const Vector3 position = eye->Position();
    const Vector3 forward = eye->Forward();
    for (AnimatedObject& pedestrian : animatedObjects)
    {
        // The search also lists pedestrians that lack one of the two, so both are tested on each
        // pass.
        if (!pedestrian.renderer || !pedestrian.animator)
            continue;
        const Vector3 toPedestrian = pedestrian.Position() - position;
        bool on = Engine::Magnitude(toPedestrian) <= distanceFromCam;
        // The sign tells the side: an offset of (0, 0, -3) with a forward of (0, 0, 1) gives -3
        // and switches off, while exactly 0, level with the camera, stays on.
        if (cullBehindCamera && Engine::Dot(toPedestrian, forward) < 0)
            on = false;
        pedestrian.SetEnabled(on);
    }
}
