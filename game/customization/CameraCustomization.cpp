/*
 * Moves the owner to a stored local pose found by id, either at once or by a routine that blends
 * over lerpTime. A single routine handle is kept, and a running move is stopped before another
 * pose is set.
 */
#include "game/customization/CameraCustomization.h"

#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

using Engine::Routine;

void CameraCustomization::SetPosition(const std::string& id, bool noTransition)
{
    // Searching from the back makes the last of several poses with the same id win.
    const auto pose = std::find_if(cameraPositions.rbegin(), cameraPositions.rend(),
                                   [&id](const CameraCustomizationSetting& setting) { return setting.id == id; });
    if (pose == cameraPositions.rend())
    {
        Engine::Console::Warning("NO CAMERA SETTING FOR THE ID " + id);
        return;
    }

    const Engine::Quaternion rotation = Engine::Euler(pose->rotation);
    if (noTransition || pose->noTransition)
    {
        // A glide left running would overwrite the jump on its next frame.
        if (moveRoutine)
            StopRoutine(moveRoutine);
        moveRoutine = {};
        Owner().SetLocalPosition(pose->position);
        Owner().SetLocalRotation(rotation);
        return;
    }

    if (moveRoutine)
        StopRoutine(moveRoutine);
    moveRoutine = StartRoutine(MoveTo(pose->position, rotation));
}

Routine CameraCustomization::MoveTo(Engine::Vector3 position, Engine::Quaternion rotation)
{
    // Starting from the current pose lets a glide that interrupts another continue without a jump.
    const Engine::Vector3 startPosition = Owner().LocalPosition();
    const Engine::Quaternion startRotation = Owner().LocalRotation();
    float countdown = lerpTime;
    while (countdown > 0)
    {
        countdown -= Engine::Time::DeltaTime();
        // With lerpTime 0.3 and 0.2 left after this frame, t is a third.
        const float t = lerpTime > 0 ? (lerpTime - countdown) / lerpTime : 1;
        Owner().SetLocalPosition(Engine::Lerp(startPosition, position, t));
        Owner().SetLocalRotation(Engine::Lerp(startRotation, rotation, t));
        co_yield Engine::NextFrame();
    }
    // The last step can overshoot t = 1, so the exact pose is set here; a lerpTime of 0 comes
    // straight here.
    Owner().SetLocalPosition(position);
    Owner().SetLocalRotation(rotation);
}
