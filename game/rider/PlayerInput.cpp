/*
 * Fills `axis` once a frame from the source that `inputMode` selects. `Initialize` has to run
 * first, as `OnFrame` does nothing before it. Two separate signals then open the controls: the end
 * of the camera's intro enables the stick, and `OnIntroFinishedEvent` lets the stick or the keys
 * reach `axis`.
 */
#include "game/rider/PlayerInput.h"

#include "engine/input/Input.h"
#include "framework/core/scenes/SceneObjectHelper.h"
#include "framework/services/input/OneAxisAnalog.h"
#include "game/camera/CameraFollow.h"
#include "game/level/LevelSceneSettings.h"
#include "game/rider/GameplayEvents.h"
#include "game/tutorial/TutorialController.h"

using Maldrek::Helper::SceneObjectHelper;
using Maldrek::Mobile::OneAxisAnalog;

void PlayerInput::Initialize()
{
    oneAxisAnalog = SceneObjectHelper::FindObjectOfType<OneAxisAnalog>(true);
    // Lets go of the camera from an earlier call, so that finding the same one again does not
    // leave two subscriptions.
    if (cameraFollow)
        cameraFollow->OnCameraIntroFinished -= {this, &PlayerInput::OnCameraIntroFinished};
    cameraFollow = SceneObjectHelper::FindObjectOfType<CameraFollow>();
    if (cameraFollow)
        cameraFollow->OnCameraIntroFinished += {this, &PlayerInput::OnCameraIntroFinished};
    tutorialController = SceneObjectHelper::FindObjectOfType<TutorialController>();
    // Replaces the joystick alone; tutorial mode stays in force even where the level settings ask
    // for the keyboard.
    if (LevelSceneSettings::KeyboardInput() && inputMode == e_inputMode::joystick)
        inputMode = e_inputMode::keyboard;
    initialized = true;
    *GameplayEvents::OnIntroFinishedEvent += GameplayEvents::IntroFinishedEvent(this, &PlayerInput::IntroFinished);
}

void PlayerInput::OnComponentDestroyed()
{
    if (cameraFollow)
        cameraFollow->OnCameraIntroFinished -= {this, &PlayerInput::OnCameraIntroFinished};
    *GameplayEvents::OnIntroFinishedEvent -= GameplayEvents::IntroFinishedEvent(this, &PlayerInput::IntroFinished);
}

void PlayerInput::IntroFinished(const Engine::RaycastHit&)
{
    sendingInput = true;
}

void PlayerInput::OnCameraIntroFinished()
{
    if (!oneAxisAnalog)
        oneAxisAnalog = SceneObjectHelper::FindObjectOfType<OneAxisAnalog>(true);
    if (oneAxisAnalog)
        oneAxisAnalog->SetEnabled(true);
}

void PlayerInput::OnFrame()
{
    if (!initialized)
        return;

    // The tutorial is read before the `sendingInput` test, so its fixed values steer during the
    // intro too.
    if (inputMode == e_inputMode::tutorial)
    {
        axis = ReadTutorial();
        return;
    }
    // Until the intro ends `axis` keeps its last value, which is 0 unless tutorial mode has
    // written to it.
    if (!sendingInput)
        return;

    axis = inputMode == e_inputMode::joystick ? ReadJoystick() : ReadKeyboard();
}

float PlayerInput::ReadJoystick()
{
    // Looks again for a stick that was not there at `Initialize`. A missing or disabled one reads
    // as 0, steering straight.
    if (!oneAxisAnalog)
        oneAxisAnalog = SceneObjectHelper::FindObjectOfType<OneAxisAnalog>(true);
    if (!oneAxisAnalog || !oneAxisAnalog->Enabled())
        return 0;
    return oneAxisAnalog->GetAnalogValue();
}

float PlayerInput::ReadKeyboard()
{
    // Left is tested first, so holding both arrows gives -1.
    if (Engine::Input::GetKey(Engine::Key::LeftArrow))
        return -1;
    if (Engine::Input::GetKey(Engine::Key::RightArrow))
        return 1;
    return 0;
}

float PlayerInput::ReadTutorial() const
{
    return tutorialController ? tutorialController->FixedInput() : 0;
}
