/*
 * Moves the gameplay camera in two ways: routines play the timed moves, and the late step holds a
 * pose while no routine is in charge. Level events start the routines, `camMoving` passes control
 * between the two, and `introOver`, `inOutro` and `lost` tell the late step which pose applies. A
 * ride goes from the attract pose through the intro shots to the follow pose, and ends in the win
 * shots or the glide to the pelvis. The intro and win routines report their end through callbacks.
 */
#include "game/camera/CameraFollow.h"

#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/events/GlobalGameEvents.h"

using Engine::Euler;
using Engine::Routine;
using Engine::Vector3;
using Maldrek::Game::GlobalGameEvents;
using Maldrek::Game::GlobalEvent::Game;

void CameraFollow::OnComponentStarted()
{
    camera = GetComponent<Engine::Camera>();
    if (camera)
        defaultFOV = camera->fieldOfView;
    else
        Engine::Console::Error("No camera detected on the CameraFollow object", this);

    GlobalGameEvents::RegisterEvent(Game::StartLevel, {this, &CameraFollow::OnLevelStart});
    GlobalGameEvents::RegisterEvent(Game::LevelRestart, {this, &CameraFollow::OnLevelRestart});
    GlobalGameEvents::RegisterEvent(Game::LevelWin, {this, &CameraFollow::OnLevelWin});
    GlobalGameEvents::RegisterEvent(Game::LevelLose, {this, &CameraFollow::OnLevelLose});
}

void CameraFollow::OnComponentDestroyed()
{
    GlobalGameEvents::UnregisterEvent(Game::StartLevel, {this, &CameraFollow::OnLevelStart});
    GlobalGameEvents::UnregisterEvent(Game::LevelRestart, {this, &CameraFollow::OnLevelRestart});
    GlobalGameEvents::UnregisterEvent(Game::LevelWin, {this, &CameraFollow::OnLevelWin});
    GlobalGameEvents::UnregisterEvent(Game::LevelLose, {this, &CameraFollow::OnLevelLose});
}

void CameraFollow::OnLateFrame()
{
    if (camMoving)
        return;

    Engine::SceneObject& self = Owner();
    if (!introOver && !inOutro && !lost)
    {
        // The pose of the attract ride behind the start panel.
        self.SetPositionAndRotation(RiderPosition() + introOffSet, Euler(introRotation));
        return;
    }

    // `introOver` stays set after a loss, so this case has to return before the ride's follow step
    // below can move the camera again.
    if (introOver && lost && followLoseTarget_CharacterPelvis)
    {
        self.SetPositionAndRotation(followLoseTarget_CharacterPelvis->Position() + loseOffset, Euler(loseRotation));
        return;
    }

    // The heading is left as the intro ended it, so that the lean turns of the camera effects add up.
    if (introOver && !inOutro)
        self.SetPosition(RiderPosition() + followOffset);
}

Vector3 CameraFollow::RiderPosition() const
{
    // A scene without a rider places the camera's offsets from the origin.
    return followTarget ? followTarget->Position() : Engine::Vector3Zero;
}

void CameraFollow::OnLevelStart()
{
    inOutro = false;
    outroFinished = false;
    StartRoutine(PlayIntroAnimation());
}

void CameraFollow::OnLevelRestart()
{
    introOver = false;
}

void CameraFollow::OnLevelWin()
{
    StartRoutine(PlayWinAnimation());
}

void CameraFollow::OnLevelLose()
{
    // Without a pelvis there is nothing to glide to, and the camera goes on following the rider.
    if (!followLoseTarget_CharacterPelvis)
        return;

    // From here on `followOffset` holds the start of the glide, measured from the pelvis instead
    // of the rider. A camera at (0, 4, -6) and a pelvis at (0, 1, 0) give (0, 3, -6), so the glide
    // begins where the camera is.
    followOffset = Owner().Position() - followLoseTarget_CharacterPelvis->Position();
    StartRoutine(LoseCameraMovement());
}

// The list is taken by value, so the coroutine owns its shots for as long as it is suspended
// between frames.
Routine CameraFollow::PlayShots(CameraAnimation animation, bool isIntro)
{
    const std::size_t count = animation.entries.size();
    for (std::size_t index = 0; index < count; ++index)
    {
        const CameraAnimationEntry& entry = animation.entries[index];
        if (!entry.active)
            continue;

        // An inactive last entry never gets here; the flag is then set by `PlayIntroAnimation`
        // after the shots.
        if (isIntro && index + 1 == count)
            introOver = true;

        Owner().SetRotation(Euler(entry.rotation));
        if (camera)
            camera->fieldOfView = entry.fov;

        float countdown = entry.duration;
        while (countdown > 0)
        {
            // With a duration of 2 and 0.5 left, the curve is read at 0.75. A shot of zero
            // duration skips the loop, so nothing is divided by zero, and only its rotation and
            // field of view take effect.
            const float t = entry.curve.Evaluate((entry.duration - countdown) / entry.duration);
            Owner().SetPosition(RiderPosition() + Engine::LerpUnclamped(entry.startPoint, entry.endPoint, t));
            co_yield Engine::NextFrame();
            countdown -= Engine::Time::DeltaTime();
        }
    }
}

Routine CameraFollow::PlayIntroAnimation()
{
    camMoving = true;

    // The inner routine is stepped by hand and its waits are passed on, so the shots keep their
    // frame timing inside this one.
    Routine shots = PlayShots(introAnimation, true);
    while (shots.Step())
        co_yield shots.CurrentWait();

    introOver = true;
    camMoving = false;
    // The late step sets no rotation during the ride, so the follow heading has to be put in place
    // here.
    Owner().SetPositionAndRotation(RiderPosition() + followOffset, Euler(followRotation));
    if (camera)
        camera->fieldOfView = defaultFOV;
    OnCameraIntroFinished();
}

Routine CameraFollow::PlayWinAnimation()
{
    camMoving = true;
    // Stays set after the shots, which keeps the late step from pulling the camera back to the
    // follow pose.
    inOutro = true;

    Routine shots = PlayShots(winAnimation, false);
    while (shots.Step())
        co_yield shots.CurrentWait();

    camMoving = false;
    outroFinished = true;
    OnCameraOutroFinished();
}

Routine CameraFollow::LoseCameraMovement()
{
    camMoving = true;
    const Engine::Quaternion startRotation = Owner().Rotation();
    const Engine::Quaternion endRotation = Euler(loseRotation);

    float elapsed = 0;
    while (elapsed < loseTransitionTime)
    {
        // Time is added before the pose is set, so the last pass has `t` at 1 or more and ends on
        // the lose pose.
        elapsed += Engine::Time::DeltaTime();
        const float t = elapsed / loseTransitionTime;
        if (followLoseTarget_CharacterPelvis)
        {
            Owner().SetPositionAndRotation(followLoseTarget_CharacterPelvis->Position() +
                                               Engine::Lerp(followOffset, loseOffset, t),
                                           Engine::Lerp(startRotation, endRotation, t));
        }
        co_yield Engine::NextFrame();
    }

    // Both flags change without a wait in between, so the late step goes straight to holding the
    // lose pose.
    camMoving = false;
    lost = true;
}

Routine CameraFollow::OutroCameraMovement()
{
    camMoving = true;

    float elapsed = 0;
    while (elapsed < outroTime)
    {
        elapsed += Engine::Time::DeltaTime();
        const float t = elapsed / outroTime;
        Owner().SetPositionAndRotation(RiderPosition() + Engine::Lerp(followOffset, outroOffset, t),
                                       Euler(Engine::Lerp(followRotation, outroRotation, t)));
        co_yield Engine::NextFrame();
    }

    camMoving = false;
    outroFinished = true;
    OnCameraOutroFinished();
}
