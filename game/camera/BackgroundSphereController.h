#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine
{
class SceneObject;
struct RaycastHit;
} // namespace Engine

/// The backdrop sphere that frames the level's menu view around the rider's start. It shrinks away when the
/// level starts and grows back when the level is won (around the controller's object, which it then follows)
/// or lost (where it stood), together with a backdrop shadow.
class BackgroundSphereController : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("fadeOutAnimationCurve", &BackgroundSphereController::fadeOutAnimationCurve);
        fields("fadeOutAnimationTimer", &BackgroundSphereController::fadeOutAnimationTimer);
        fields("fadeInAnimationCurve", &BackgroundSphereController::fadeInAnimationCurve);
        fields("fadeInAnimationTimer", &BackgroundSphereController::fadeInAnimationTimer);
        fields("fadeInLoseAnimationCurve", &BackgroundSphereController::fadeInLoseAnimationCurve);
        fields("fadeInLoseAnimationTimer", &BackgroundSphereController::fadeInLoseAnimationTimer);
        fields("backGroundSphere", &BackgroundSphereController::backGroundSphere);
        fields("backGroundShadow", &BackgroundSphereController::backGroundShadow);
        fields("startingScale", &BackgroundSphereController::startingScale);
        fields("winScale", &BackgroundSphereController::winScale);
        fields("lost", &BackgroundSphereController::lost);
    }

    /// Over 0..1: the shrink at the level's start.
    Engine::AnimationCurve fadeOutAnimationCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float fadeOutAnimationTimer = 1; ///< Seconds of game time.
    /// Over 0..1: the growth after a win.
    Engine::AnimationCurve fadeInAnimationCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float fadeInAnimationTimer = 1; ///< Seconds of game time.
    /// Over 0..1: the growth after a loss.
    Engine::AnimationCurve fadeInLoseAnimationCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float fadeInLoseAnimationTimer = 1; ///< Seconds of game time.

    Engine::Ref<Engine::SceneObject> backGroundSphere;
    Engine::Ref<Engine::SceneObject> backGroundShadow;

    Engine::Vector3 startingScale{1, 1, 1}; ///< The sphere's local scale at the start hook.
    /// The sphere's local scale as a child of the controller's object, at the same size in the world.
    Engine::Vector3 winScale{1, 1, 1};
    bool lost = false;

    /// Scales the sphere from its current local scale to `targetScale` along `curve` over seconds of game time.
    Engine::Routine ScaleIntroSphere(Engine::AnimationCurve curve, float duration, Engine::Vector3 targetScale);

    void Event_StartLevel();
    void Event_LevelWin();
    void Event_LevelLose();
    void Event_IntroFinished(const Engine::RaycastHit& hitInfo);

private:
    void OnComponentStarted() override;
    void OnComponentDestroyed() override;
};
