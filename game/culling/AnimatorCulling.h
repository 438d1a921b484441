#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine
{
class SceneObject;
}

/// Switches the pedestrians' skinned renderer and animator off when they are far from the camera or behind
/// it. The list is filled once, the first time a pass finds pedestrians.
class AnimatorCulling : public Engine::Behaviour
{
public:
    /// One pedestrian: its first skinned renderer and animator, and the state they were given.
    class AnimatedObject
    {
    public:
        Engine::Ref<Engine::SkinnedMeshRenderer> renderer;
        Engine::Ref<Engine::Animator> animator;
        bool enabled = true;

        bool IsEnabled() const { return enabled; }
        Engine::Vector3 Position() const;
        void SetEnabled(bool on);
        void DrawDebug(float duration, bool depthTest) const;
    };

    static void Describe(auto& fields)
    {
        fields("distanceFromCam", &AnimatorCulling::distanceFromCam);
        fields("executeOnLateUpdate", &AnimatorCulling::executeOnLateUpdate);
        fields("cullBehindCamera", &AnimatorCulling::cullBehindCamera);
        fields("camera", &AnimatorCulling::camera);
    }

    float distanceFromCam = 150; ///< Metres; farther pedestrians are off.
    bool executeOnLateUpdate = false;
    bool cullBehindCamera = true;
    Engine::Ref<Engine::SceneObject> camera; ///< None: the main camera's.
    std::vector<AnimatedObject> animatedObjects;

    void RetrieveAnimatedCharacters();
    void Cull();

protected:
    void OnFrame() override;
    void OnLateFrame() override;
};
