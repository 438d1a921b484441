#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Maldrek
{

/// A hand icon for screen recordings: it follows the pointer, fades in and out on a key and plays its touch and
/// release animations as finger 0 goes down and up. The game removes it at its start hook, so that it acts for
/// one frame at most.
class AutomaticHandIcon : public Engine::Behaviour
{
public:
    enum class ECurrentState : std::int32_t
    {
        eReleased = 0,
        ePressed = 1,
    };

    enum class EInputEvent : std::int32_t
    {
        eOnTouch = 0,
        eOnRelease = 1,
    };

    /// An animator trigger to set or reset when finger 0 goes down or up.
    struct HandIconAnimationEvent
    {
        enum class EEventType : std::int32_t
        {
            eEnableTrigger = 0,
            eDisableTrigger = 1,
        };

        static void Describe(auto& fields)
        {
            fields("inputEvent", &HandIconAnimationEvent::inputEvent);
            fields("eventType", &HandIconAnimationEvent::eventType);
            fields("animationTrigger", &HandIconAnimationEvent::animationTrigger);
        }

        EInputEvent inputEvent = EInputEvent::eOnTouch;
        EEventType eventType = EEventType::eEnableTrigger;
        std::string animationTrigger;
    };

    static void Describe(auto& fields)
    {
        fields("processEventsWhenHidden", &AutomaticHandIcon::processEventsWhenHidden);
        fields("animationEvents", &AutomaticHandIcon::animationEvents);
        fields("animator", &AutomaticHandIcon::animator);
        fields("handImage", &AutomaticHandIcon::handImage);
        fields("maxAlpha", &AutomaticHandIcon::maxAlpha);
        fields("isStatic", &AutomaticHandIcon::isStatic);
        fields("globalCanvas", &AutomaticHandIcon::globalCanvas);
        fields("canvasRectTransform", &AutomaticHandIcon::canvasRectTransform);
        fields("targettedObject", &AutomaticHandIcon::targettedObject);
        fields("maxSpeed", &AutomaticHandIcon::maxSpeed);
        fields("infiniteSpeedWhenHidden", &AutomaticHandIcon::infiniteSpeedWhenHidden);
        fields("startHidden", &AutomaticHandIcon::startHidden);
        fields("fadeTime", &AutomaticHandIcon::fadeTime);
        fields("fadeInOutShortcut", &AutomaticHandIcon::fadeInOutShortcut);
        fields("lockUnlockShortcut", &AutomaticHandIcon::lockUnlockShortcut);
        fields("lockOnXAxis", &AutomaticHandIcon::lockOnXAxis);
        fields("lockOnYAxis", &AutomaticHandIcon::lockOnYAxis);
        fields("lockOnScreen", &AutomaticHandIcon::lockOnScreen);
        fields("screenAnchorsMin", &AutomaticHandIcon::screenAnchorsMin);
        fields("screenAnchorsMax", &AutomaticHandIcon::screenAnchorsMax);
        fields("lockAxis", &AutomaticHandIcon::lockAxis);
        fields("isHidden", &AutomaticHandIcon::isHidden);
    }

    static constexpr Engine::Vector2 HiddenSpeed{1000, 1000}; ///< Pixels a frame: a hidden icon jumps.

    bool processEventsWhenHidden = true; ///< Plays the touch animations while hidden.
    std::vector<HandIconAnimationEvent> animationEvents;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Image> handImage;
    float maxAlpha = 1;                                     ///< Opacity when shown.
    bool isStatic = false;                                  ///< Stays where it is instead of following the pointer.
    Engine::Ref<Engine::Canvas> globalCanvas;               ///< Not read.
    Engine::Ref<Engine::RectTransform> canvasRectTransform; ///< Not read.
    Engine::Ref<Engine::SceneObject> targettedObject;       ///< What moves with the pointer.
    Engine::Vector2 maxSpeed{1, 1};                         ///< Pixels a frame on each axis.
    bool infiniteSpeedWhenHidden = true;
    ECurrentState currentState = ECurrentState::eReleased;
    bool startHidden = false; ///< Not read.
    float fadeTime = 0.2f;    ///< Seconds.
    Engine::Key fadeInOutShortcut = Engine::Key::A;
    Engine::Key lockUnlockShortcut = Engine::Key::S; ///< Toggles `isStatic`.
    Engine::Key lockOnXAxis = Engine::Key::Q;
    Engine::Key lockOnYAxis = Engine::Key::D;
    bool lockOnScreen = true;                   ///< Keeps the icon inside the margins.
    Engine::Vector2 screenAnchorsMin{100, 100}; ///< Left and bottom margins, in pixels.
    Engine::Vector2 screenAnchorsMax{100, 100}; ///< Right and top margins, in pixels.
    Engine::Vector2 lockAxis{1, 1};             ///< 1: the axis follows the pointer; 0: it is frozen.
    bool isHidden = false;

    /// The main camera, fetched on first use.
    Engine::Camera* MainCam();

    void Show();
    void Hide();
    void SwitchHiddenState();
    /// Keeps the image's colour and sets its alpha; nothing without an image.
    void SetHandIconAlpha(float alpha);
    void ProcessEvent(const HandIconAnimationEvent& event);
    void UpdateCursor();

    /// Fades from one alpha to the other over `fadeTime`; the hidden flag changes when the fade completes.
    Engine::Routine ChangeHandDisplay(float startAlpha, float endAlpha, bool switchHidden);

protected:
    void OnComponentStarted() override;
    void OnFrame() override;

private:
    void FollowPointer();
    void ProcessEvents(EInputEvent inputEvent);
    void StartFade(float endAlpha, bool switchHidden);

    Engine::Ref<Engine::Camera> mainCam;
};

} // namespace Maldrek
