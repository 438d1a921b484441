#include "game/rider/PedalController.h"

#include "engine/scene/SceneObject.h"

void PedalController::OnFrame()
{
    if (!frame)
        return;

    // Up is the world's and forward the frame's, as near as the two allow.
    Owner().SetRotation(
        Engine::LookRotation(Engine::ProjectOnPlane(frame->Forward(), Engine::Vector3Up), Engine::Vector3Up));
}
