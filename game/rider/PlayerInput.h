#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace Maldrek::Mobile
{
class OneAxisAnalog;
}
class CameraFollow;
class TutorialController;

/// Turns the player's steering into one value in [-1, 1] that the bicycle reads each frame: 0 through the
/// intro, then the touch stick or the arrow keys (or the steering tutorial's fixed values).
class PlayerInput : public Engine::Behaviour
{
public:
    enum class e_inputMode : std::int32_t // NOLINT(readability-identifier-naming)
    {
        keyboard = 0,
        joystick = 1,
        tutorial = 2,
    };

    static void Describe(auto& fields)
    {
        fields("oneAxisAnalog", &PlayerInput::oneAxisAnalog);
        fields("inputMode", &PlayerInput::inputMode);
        fields("cameraFollow", &PlayerInput::cameraFollow);
        fields("tutorialController", &PlayerInput::tutorialController);
    }

    Engine::Ref<Maldrek::Mobile::OneAxisAnalog> oneAxisAnalog; ///< The touch stick.
    e_inputMode inputMode = e_inputMode::keyboard;
    /// The gameplay camera, whose intro end enables the stick.
    Engine::Ref<CameraFollow> cameraFollow;
    /// The steering tutorial; absent outside the tutorial level.
    Engine::Ref<TutorialController> tutorialController;

    float axis = 0;            ///< The current steering value, -1 (left) to 1 (right).
    bool initialized = false;  ///< Set by `Initialize`.
    bool sendingInput = false; ///< Set when the intro has finished.

    e_inputMode InputMode() const { return inputMode; }
    void SetInputMode(e_inputMode mode) { inputMode = mode; }

    /// Finds the stick, the camera and the tutorial and listens for the end of the intro.
    void Initialize();
    float GetAxis() const { return axis; }

    void IntroFinished(const Engine::RaycastHit& hitInfo);
    /// The camera's intro shots are over: the touch stick comes on.
    void OnCameraIntroFinished();

protected:
    void OnFrame() override;
    void OnComponentDestroyed() override;

private:
    float ReadJoystick();
    static float ReadKeyboard();
    float ReadTutorial() const;
};
