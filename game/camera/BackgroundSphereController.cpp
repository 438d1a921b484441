/*
 * Shrinks a backdrop sphere to nothing when the level starts and grows it back on a win or a loss.
 * The start hook measures the local scales that the growth will aim for; the event handlers then
 * choose a curve, a duration and a target and hand them to one shared routine, which advances once
 * per frame. The destroy hook removes the same handlers that the start hook added.
 */
#include "game/camera/BackgroundSphereController.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "game/rider/GameplayEvents.h"

using Engine::Routine;
using Engine::Vector3;
using Maldrek::Game::GlobalGameEvents;
using Maldrek::Game::GlobalEvent::Game;

void BackgroundSphereController::OnComponentStarted()
{
    GlobalGameEvents::RegisterEvent(Game::StartLevel, {this, &BackgroundSphereController::Event_StartLevel});
    GlobalGameEvents::RegisterEvent(Game::LevelWin, {this, &BackgroundSphereController::Event_LevelWin});
    GlobalGameEvents::RegisterEvent(Game::LevelLose, {this, &BackgroundSphereController::Event_LevelLose});

    if (backGroundSphere)
    {
        // The scale that keeps the sphere's size in the world once it hangs from
        // this object.
        Engine::SceneObject& sphere = *backGroundSphere;
        // The former parent is restored right after the measurement. A sphere of local scale 10
        // without a parent, under an unrotated object of scale 2, gives a win scale of 5.
        Engine::SceneObject* formerParent = sphere.Parent();
        startingScale = sphere.LocalScale();
        sphere.SetParent(&Owner(), true);
        winScale = sphere.LocalScale();
        sphere.SetParent(formerParent, true);
    }
    lost = false;

    *GameplayEvents::OnIntroFinishedEvent += {this, &BackgroundSphereController::Event_IntroFinished};
}

void BackgroundSphereController::OnComponentDestroyed()
{
    GlobalGameEvents::UnregisterEvent(Game::StartLevel, {this, &BackgroundSphereController::Event_StartLevel});
    GlobalGameEvents::UnregisterEvent(Game::LevelWin, {this, &BackgroundSphereController::Event_LevelWin});
    GlobalGameEvents::UnregisterEvent(Game::LevelLose, {this, &BackgroundSphereController::Event_LevelLose});
    *GameplayEvents::OnIntroFinishedEvent -= {this, &BackgroundSphereController::Event_IntroFinished};
}

void BackgroundSphereController::Event_StartLevel()
{
    StartRoutine(ScaleIntroSphere(fadeOutAnimationCurve, fadeOutAnimationTimer, Engine::Vector3Zero));
}

void BackgroundSphereController::Event_IntroFinished(const Engine::RaycastHit&)
{
    if (backGroundShadow)
        backGroundShadow->SetActive(false);
}

void BackgroundSphereController::Event_LevelWin()
{
    if (backGroundShadow)
    {
        backGroundShadow->SetParent(&Owner(), true);
        backGroundShadow->SetActive(true);
    }
    // The parent has to change before the routine starts, because the routine reads the local
    // scale and `winScale` only fits under this object.
    if (backGroundSphere)
        backGroundSphere->SetParent(&Owner(), true);

    StartRoutine(ScaleIntroSphere(fadeInAnimationCurve, fadeInAnimationTimer, winScale));
}

void BackgroundSphereController::Event_LevelLose()
{
    lost = true;
    if (backGroundShadow)
        backGroundShadow->SetActive(true);

    StartRoutine(ScaleIntroSphere(fadeInLoseAnimationCurve, fadeInLoseAnimationTimer, startingScale));
}

Routine BackgroundSphereController::ScaleIntroSphere(Engine::AnimationCurve curve, float duration, Vector3 targetScale)
{
    const Engine::Ref<Engine::SceneObject> sphere = backGroundSphere;
    if (!sphere)
        co_return;

    // Read once before the loop, so that each frame blends from a fixed start instead of from the
    // last result.
    const Vector3 startScale = sphere->LocalScale();
    float elapsed = 0;
    while (elapsed < duration)
    {
        // With a duration of 2 and 0.5 elapsed, the curve is read at 0.25. The clamp stops an
        // overshooting curve from scaling past the target.
        const float t = Engine::Clamp01(curve.Evaluate(elapsed / duration));
        sphere->SetLocalScale(Engine::Lerp(startScale, targetScale, t));
        elapsed += Engine::Time::DeltaTime();
        co_yield Engine::NextFrame();
        if (!sphere)
            co_return;
    }

    // The loop ends before it has shown the curve's end, and a duration of zero skips it, so the
    // exact target is set here.
    sphere->SetLocalScale(targetScale);
}
