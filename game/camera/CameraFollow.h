#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/camera/CameraAnimation.h"

namespace Engine
{
class Camera;
class SceneObject;
} // namespace Engine

class BikeController;

/// The level's gameplay camera. Before the level starts it holds an intro pose beside the rider; the level's
/// start plays the intro shots, which end on the follow pose, and from then on it follows the rider at a fixed
/// offset. A win plays the win shots and holds where they end; a loss glides to the fallen rider's pelvis.
class CameraFollow : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("followTarget", &CameraFollow::followTarget);
        fields("followLoseTarget_CharacterPelvis", &CameraFollow::followLoseTarget_CharacterPelvis);
        fields("camera", &CameraFollow::camera);
        fields("introOffSet", &CameraFollow::introOffSet);
        fields("introRotation", &CameraFollow::introRotation);
        fields("introExitTime", &CameraFollow::introExitTime);
        fields("outroOffset", &CameraFollow::outroOffset);
        fields("outroRotation", &CameraFollow::outroRotation);
        fields("outroTime", &CameraFollow::outroTime);
        fields("loseOffset", &CameraFollow::loseOffset);
        fields("loseRotation", &CameraFollow::loseRotation);
        fields("loseTransitionTime", &CameraFollow::loseTransitionTime);
        fields("followOffset", &CameraFollow::followOffset);
        fields("followRotation", &CameraFollow::followRotation);
        fields("introAnimation", &CameraFollow::introAnimation);
        fields("winAnimation", &CameraFollow::winAnimation);
        fields("defaultFOV", &CameraFollow::defaultFOV);
        fields("introOver", &CameraFollow::introOver);
        fields("camMoving", &CameraFollow::camMoving);
        fields("inOutro", &CameraFollow::inOutro);
        fields("lost", &CameraFollow::lost);
        fields("outroFinished", &CameraFollow::outroFinished);
        fields("bikeController", &CameraFollow::bikeController);
    }

    using CameraOutroFinishedEvent = Engine::Callback<>;
    using CameraIntroFinishedEvent = Engine::Callback<>;

    Engine::Ref<Engine::SceneObject> followTarget; ///< The rider.
    /// The rider rig's pelvis, followed after a loss; the blob shadow reads it too.
    Engine::Ref<Engine::SceneObject> followLoseTarget_CharacterPelvis;
    Engine::Ref<Engine::Camera> camera; ///< Taken from the same object at the start hook.

    Engine::Vector3 introOffSet{0, 0, 0};   ///< From the rider before the level starts, in metres.
    Engine::Vector3 introRotation{0, 0, 0}; ///< Euler angles, in degrees.
    float introExitTime = 1;                ///< Seconds; kept for the level scenes, the camera itself reads none.

    Engine::Vector3 outroOffset{0, 0, 0}; ///< Reached by `OutroCameraMovement` only.
    Engine::Vector3 outroRotation{0, 0, 0};
    float outroTime = 1; ///< Seconds of game time.

    Engine::Vector3 loseOffset{0, 0, 0}; ///< From the pelvis after a loss, in metres.
    Engine::Vector3 loseRotation{0, 0, 0};
    float loseTransitionTime = 1; ///< Seconds of game time to reach the lose pose.

    Engine::Vector3 followOffset{0, 0, 0}; ///< From the rider while riding, in metres.
    Engine::Vector3 followRotation{0, 0, 0};

    CameraAnimation introAnimation;
    CameraAnimation winAnimation;

    float defaultFOV = 60; ///< Degrees; the camera's own field of view replaces it at the start hook.

    bool introOver = false;
    bool camMoving = false; ///< A routine drives the camera; the late step leaves it alone.
    bool inOutro = false;
    bool lost = false;
    bool outroFinished = false;

    CameraOutroFinishedEvent OnCameraOutroFinished;
    CameraIntroFinishedEvent OnCameraIntroFinished; ///< The touch stick is enabled on it.

    Engine::Ref<BikeController> bikeController;

    bool IntroOver() const { return introOver; }
    bool Lost() const { return lost; }

    Engine::Routine PlayIntroAnimation();
    Engine::Routine PlayWinAnimation();
    Engine::Routine LoseCameraMovement();
    /// Moves from the follow pose to the outro pose over `outroTime`; nothing in the game starts it.
    Engine::Routine OutroCameraMovement();

private:
    void OnComponentStarted() override;
    void OnComponentDestroyed() override;
    void OnLateFrame() override;

    void OnLevelStart();
    void OnLevelRestart();
    void OnLevelWin();
    void OnLevelLose();

    /// Plays the shots in order, skipping inactive ones. With `isIntro`, `introOver` is set as soon as the
    /// list's last entry starts, so that the riding effects already act during the last shot.
    Engine::Routine PlayShots(CameraAnimation animation, bool isIntro);

    Engine::Vector3 RiderPosition() const;
};
