#include "content/ui/TutorialScreen.h"

#include "content/export/ImageFile.h"
#include "content/paint/Palette.h"
#include "content/textures/Canvas.h"
#include "content/ui/Layout.h"
#include "content/ui/Widgets.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/tutorial/TutorialController.h"

#include <array>

namespace Content::Ui
{

using Engine::Color;
using Engine::RectTransform;
using Engine::Vector2;

namespace
{
constexpr const char* HandPicture = "textures/ui/TutorialHand";
constexpr const char* RingPicture = "textures/ui/TutorialRing";
constexpr const char* TapClip = "animations/ui/HandTap";
constexpr const char* HandAnimator = "animators/ui/TutorialHand";

constexpr int HandPixels = 256;
constexpr float Outline = 12; ///< Pixels of ink round the hand.
/// Where the fingertip lies on the picture, as parts of its size: the hand's pivot.
constexpr Vector2 Fingertip{0.43f, 0.94f};
constexpr Vector2 HandSize{230, 230}; ///< Units on the 1080 x 1920 canvas.
constexpr float RingSize = 170;       ///< Units across the ring under the fingertip.
constexpr float TapSeconds = 1.1f;    ///< One tap and the rest before the next.
constexpr float PressedScale = 0.84f; ///< The hand's size at the bottom of a tap.

/// The hand's shapes, grown by `grow` pixels each way: drawn once grown in ink and once as they are in cream, they
/// give the outline.
void HandShapes(Canvas& canvas, float grow, const Color& color)
{
    // The index finger points up from the palm; the other three are folded in front of it; the thumb lies across.
    canvas.RoundedRect({98 - grow, 120 - grow, 46 + 2 * grow, 120 + 2 * grow}, 23 + grow, color);
    canvas.RoundedRect({70 - grow, 22 - grow, 132 + 2 * grow, 122 + 2 * grow}, 40 + grow, color);
    for (const float x : {148.0f, 176.0f})
        canvas.RoundedRect({x - 6 - grow, 84 - grow, 40 + 2 * grow, 72 + 2 * grow}, 20 + grow, color);
    canvas.Stroke({64, 104}, {102, 70}, 36 + 2 * grow, color);
}

Canvas DrawHand()
{
    Canvas canvas(HandPixels, HandPixels);
    HandShapes(canvas, Outline, Palette::Ink);
    HandShapes(canvas, 0, Palette::Cream);
    // The folds between the fingers and a cuff at the wrist.
    canvas.Stroke({146, 96}, {146, 144}, 5, Palette::Shaded(Palette::Cream, 0.2f));
    canvas.Stroke({174, 96}, {174, 144}, 5, Palette::Shaded(Palette::Cream, 0.2f));
    canvas.RoundedRect({78, 10, 116, 30}, 12, Palette::Coral);
    return canvas;
}

Canvas DrawRing()
{
    constexpr float size = 128;
    Canvas canvas(static_cast<int>(size), static_cast<int>(size));
    canvas.Circle({size / 2, size / 2}, size / 2 - 4, Color{1, 1, 1, 0.28f});
    canvas.Ring({size / 2, size / 2}, size / 2 - 10, 10, Color::White);
    return canvas;
}

/// The hand presses down onto the ring and lifts again, then rests.
void WriteTapAnimator()
{
    Engine::AnimationClip tap;
    tap.name = TutorialController::handTapState;
    tap.length = TapSeconds;
    tap.loop = true;
    Engine::AnimationCurve scale;
    scale.AddKey(0, 1);
    scale.AddKey(0.22f, PressedScale);
    scale.AddKey(0.45f, 1);
    scale.AddKey(TapSeconds, 1);
    tap.AddCurve("", Engine::ClipProperty::ScaleX, scale);
    tap.AddCurve("", Engine::ClipProperty::ScaleY, scale);
    Engine::AnimationCurve ring;
    ring.AddKey(0, 0.7f);
    ring.AddKey(0.22f, 1.15f);
    ring.AddKey(0.6f, 1);
    ring.AddKey(TapSeconds, 0.7f);
    tap.AddCurve("Ring", Engine::ClipProperty::ScaleX, ring);
    tap.AddCurve("Ring", Engine::ClipProperty::ScaleY, ring);
    Engine::Assets::SaveData(tap, TapClip);

    Engine::AnimatorController controller;
    Engine::AnimatorLayer layer;
    layer.name = "Base Layer";
    layer.defaultState = TutorialController::handTapState;
    Engine::AnimatorState state;
    state.name = TutorialController::handTapState;
    state.clip = Engine::Assets::Load<Engine::AnimationClip>(TapClip);
    state.loop = Engine::AnimatorState::Looping::Loop;
    layer.states = {state};
    controller.layers.push_back(layer);
    Engine::Assets::SaveData(controller, HandAnimator);
}

Engine::Image& Picture(RectTransform& rect, const char* path, const Color& color = Color::White)
{
    auto& image = rect.Owner().AddComponent<Engine::Image>();
    image.sprite = Engine::Assets::Load<Engine::Sprite>(path);
    image.color = color;
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

/// Where an instruction stands, as a part of the window's height: over the street ahead, clear of the rider.
constexpr float InstructionHeight = 0.66f;

/// A panel over the whole window with its instruction above where the hand shows.
Engine::SceneObject& InstructionPanel(RectTransform& canvas, const std::string& name, const std::string& text, float x)
{
    RectTransform& panel = Stretch(canvas, name);
    RectTransform& label = Place(panel, "Instruction", {x, InstructionHeight}, {560, 220}, {0, 0});
    Label(label, text, LabelStyle::OverScene, 84);
    return panel.Owner();
}

RectTransform& MakeHand(RectTransform& parent)
{
    RectTransform& hand = RectTransform::Create("Hand", &parent.Owner());
    hand.anchorMin = {0, 0};
    hand.anchorMax = {0, 0};
    hand.pivot = Fingertip;
    hand.sizeDelta = HandSize;
    RectTransform& ring = RectTransform::Create("Ring", &hand.Owner());
    ring.anchorMin = Fingertip;
    ring.anchorMax = Fingertip;
    ring.sizeDelta = {RingSize, RingSize};
    Picture(ring, RingPicture, Palette::Sun);
    Picture(hand, HandPicture);
    auto& animator = hand.Owner().AddComponent<Engine::Animator>();
    animator.controller = Engine::Assets::Load<Engine::AnimatorController>(HandAnimator);
    animator.updateMode = Engine::AnimatorUpdateMode::UnscaledTime;
    return hand;
}
} // namespace

void MakeTutorialPictures()
{
    WriteImage(HandPicture, DrawHand());
    WriteImage(RingPicture, DrawRing());
    WriteTapAnimator();
}

void TuneTutorial(TutorialController& tutorial)
{
    tutorial.timeStopIntroDuration = 0.8f;
    tutorial.timeStopIntroCurve = Engine::AnimationCurve::EaseInOut(0, 1, 1, 0);
    // Each held step lasts one swing of the bicycle's lean, there and back (about 1.9 s of game time at this
    // pull): it ends upright and at rest, wherever the player paused, so the next step and the stick start calm.
    tutorial.tutorialTimeCurve = Engine::AnimationCurve::Constant(0, 1, 0.6f);
    tutorial.tutorialLastTimeCurve = Engine::AnimationCurve::EaseInOut(0, 0.6f, 1, 1);
    tutorial.fixedLeftInput = -0.45f;
    tutorial.fixedRightInput = 0.45f;
    tutorial.fixedSecondLeftInput = -0.45f;
    tutorial.fixedMiddleInput = 0;
    tutorial.touchPositionTolerance = 0.16f;
    tutorial.touchLeftX = 0.25f;
    // The second left step is tested against `touchLeftX`, so its hand shows there too.
    tutorial.secondTouchLeftX = tutorial.touchLeftX;
    tutorial.touchRightX = 0.75f;
    tutorial.touchMiddleX = 0.5f;
    tutorial.handYPos = 0.3f;
    tutorial.leftTouchDuration = 3.2f;
    tutorial.rightTouchDuration = 3.2f;
    tutorial.secondLeftTouchDuration = 3.2f;
    tutorial.middleTouchDuration = 3;
}

TutorialController& MakeTutorialCanvas()
{
    // Under the level's panels, so that a fall's panel covers the lesson.
    constexpr int sortingOrder = -1;
    RectTransform& canvas = MakeCanvas("Tutorial Canvas", sortingOrder);
    auto& tutorial = canvas.Owner().AddComponent<TutorialController>();
    TuneTutorial(tutorial);
    tutorial.leftInstructionPanel =
        InstructionPanel(canvas, "Left Instruction", "HOLD TO LEAN LEFT", tutorial.touchLeftX);
    tutorial.rightInstructionPanel =
        InstructionPanel(canvas, "Right Instruction", "HOLD TO LEAN RIGHT", tutorial.touchRightX);
    tutorial.middleInstructionPanel =
        InstructionPanel(canvas, "Middle Instruction", "HOLD AND SLIDE TO STEER", tutorial.touchMiddleX);
    RectTransform& hand = MakeHand(*tutorial.leftInstructionPanel->GetComponent<RectTransform>());
    hand.Owner().SetActive(false);
    tutorial.uiHand = hand.Owner();
    return tutorial;
}

} // namespace Content::Ui
