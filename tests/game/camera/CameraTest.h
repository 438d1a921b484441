/*
 * Gives the camera tests a rider with a pelvis, a follow camera with known offsets, and helpers to
 * build shots, send global events and ride frame by frame. MakeFollowCamera returns the camera
 * switched off, so a test can still change its settings before activating it. The vector macro
 * reads its first argument again when a check fails, so that argument should have no side effects.
 */
#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "game/GameTypes.h"
#include "game/camera/CameraFollow.h"
#include "tests/framework/services/ServicesTest.h"

/// A rider and a gameplay camera whose settings are in place before its hooks run, as a level scene's are.
class CameraTest : public ServicesTest
{
protected:
    CameraTest()
    {
        RegisterGameTypes();
        StartFramework();
        rider = &MakeObject("Rider");
        pelvis = &Engine::SceneObject::Create("Pelvis", rider);
        pelvis->SetLocalPosition({0, 1, 0});
    }

    /// The camera object, inactive until `Activate`.
    CameraFollow& MakeFollowCamera()
    {
        Engine::SceneObject& object = MakeObject("Camera");
        // Must come before the components are added, or their hooks could run on settings that are
        // not filled in yet.
        object.SetActive(false);
        object.AddComponent<Engine::Camera>().fieldOfView = 50;
        auto& follow = object.AddComponent<CameraFollow>();
        follow.followTarget = rider;
        follow.followLoseTarget_CharacterPelvis = pelvis;
        // The intro, follow and loss poses all differ, so a check against one cannot pass while
        // the camera holds another.
        follow.introOffSet = {2, 1.5f, 3};
        follow.introRotation = {10, 200, 0};
        follow.followOffset = {0, 3, -5};
        follow.followRotation = {15, 0, 0};
        follow.loseOffset = {1, 2, -3};
        follow.loseRotation = {30, 0, 0};
        follow.loseTransitionTime = 0.5f;
        return follow;
    }

    // Start and end are offsets from the rider, not world positions. The rotation is the same for
    // each shot, and the curve keeps its default.
    static CameraAnimationEntry Shot(Engine::Vector3 start, Engine::Vector3 end, float duration, float fov,
                                     bool active = true)
    {
        CameraAnimationEntry shot;
        shot.startPoint = start;
        shot.endPoint = end;
        shot.rotation = {5, 90, 0};
        shot.fov = fov;
        shot.duration = duration;
        shot.active = active;
        return shot;
    }

    static void Dispatch(const Maldrek::Game::GlobalEvent::GlobalEventStruct& event)
    {
        // Listeners have run by the time this returns, so a test may check their effect without a
        // frame between.
        Maldrek::Game::GlobalGameEvents::DispatchEvent(event);
    }

    /// Moves the rider along the street by a step each frame.
    void RideFrames(int count, Engine::Vector3 step = {0.1f, 0, 0.3f})
    {
        for (int frame = 0; frame < count; ++frame)
        {
            // The rider moves before the frame runs, so the camera's step in that frame already
            // sees the new position.
            rider->SetPosition(rider->Position() + step);
            RunFrame();
        }
    }

    Engine::SceneObject* rider = nullptr;
    Engine::SceneObject* pelvis = nullptr;
};

/// Equal within a millimetre.
#define EXPECT_NEAR_VECTOR(actual, expected)                                                                           \
    EXPECT_LT(Engine::Distance((actual), (expected)), 1e-3f)                                                           \
        << "at " << (actual).x << ", " << (actual).y << ", " << (actual).z

/// The same turn within a tenth of a degree.
#define EXPECT_SAME_ROTATION(actual, expected) EXPECT_LT(Engine::Angle((actual), (expected)), 0.1f)
