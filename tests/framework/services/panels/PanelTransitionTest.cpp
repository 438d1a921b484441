/*
 * Plays panel transitions frame by frame and checks what they leave on the image, the rectangle
 * and the scale, and how long they keep the panel opening or closing. Durations and targets are
 * set while the panel is inactive; activation and `Open` or `ForceClosePanel` then start the
 * transitions. The animator test builds a small controller in code and lets an animation system
 * run it. The last two tests need no panel and call the curves of `TransitionUtils` directly.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/services/panels/PanelTransitionTriggerAnimator.h"
#include "framework/services/panels/TransitionUtils.h"
#include "tests/framework/services/panels/PanelTest.h"

#include <cmath>
#include <string>
#include <vector>

using Maldrek::Panel;
using Maldrek::PanelTransition;
using Maldrek::TransitionUtils;
using Ease = Maldrek::TransitionUtils::ELerpType;
using State = Maldrek::Panel::EPanelState;

namespace
{
class PanelTransitionTest : public PanelTest
{
protected:
    /// A hidden panel with a rectangle, which the moving transitions take as theirs.
    static Panel& MakeHiddenPanel()
    {
        Panel& panel = MakePanel();
        panel.enableOnStart = false;
        panel.Owner().AddComponent<Engine::RectTransform>();
        return panel;
    }

    // Dereferences what it finds, so the panel must have a rectangle, as those from
    // `MakeHiddenPanel` do.
    static Engine::RectTransform& Rect(const Panel& panel) { return *panel.GetComponent<Engine::RectTransform>(); }
};
} // namespace

TEST_F(PanelTransitionTest, ATransitionForClosingOnlyNeitherPlaysNorHoldsTheOpening)
{
    Panel& panel = MakeHiddenPanel();
    auto& fade = AddFade(panel, 1);
    fade.enableTransition = PanelTransition::ETransitionEnable::eCloseOnly;
    Activate(panel);

    panel.Open();
    EXPECT_FALSE(fade.Executing());
    // One frame is far shorter than the fade's second, so an open panel afterwards proves that it
    // did not wait for the fade.
    RunFrame();
    EXPECT_EQ(panel.CurrentState(), State::eOpenned);

    panel.ForceClosePanel();
    EXPECT_TRUE(fade.Executing());
    EXPECT_EQ(fade.TargetPanel(), &panel);
}

TEST_F(PanelTransitionTest, EveryEasedTransitionEndsOnItsOpenLookAfterAClose)
{
    Panel& panel = MakeHiddenPanel();
    // Added before `AddFade`, which reuses an image it finds on the object. The fade and the tint
    // therefore write to the same image.
    auto& image = panel.Owner().AddComponent<Engine::Image>();
    auto& fade = AddFade(panel, 0.5f);
    fade.closedAlpha = 0.2f;
    fade.opennedAlpha = 0.9f;
    auto& tint = panel.Owner().AddComponent<Maldrek::PanelTransitionColor>();
    tint.animationDuration = 0.3f;
    tint.images = {Engine::Ref<Engine::Image>(&image)};
    tint.closedColor = Engine::Color{1, 0, 0, 1};
    tint.opennedColor = Engine::Color{0, 0, 1, 1};
    auto& slide = panel.Owner().AddComponent<Maldrek::PanelTransitionPosition>();
    slide.closedPos = {0, -500};
    slide.openPos = {0, 40};
    auto& grow = panel.Owner().AddComponent<Maldrek::PanelTransitionScale>();
    grow.closeScale = {0.5f, 0.5f};
    grow.openScale = {1, 1};
    Activate(panel);

    panel.Open();
    // Long enough for the slowest of the four to finish opening, so that the close starts from a
    // fully open panel.
    RunSeconds(1.1);
    panel.ForceClosePanel();
    // The tint is over at 0.3 s and the fade at 0.5 s. The slide and the scale keep their default
    // duration and still hold the panel.
    RunSeconds(0.5);
    EXPECT_EQ(panel.CurrentState(), State::eClosing) << "the slowest holds it";
    EXPECT_NEAR(image.color.a, 0.2f, 1e-5f) << "the fade is over first";
    RunSeconds(0.6);

    EXPECT_EQ(panel.CurrentState(), State::eClosed);
    // On closing, the fade puts its alpha of 0.9 back and the tint then writes its whole colour,
    // alpha 1 included. In the opposite order the alpha would end as 0.9.
    EXPECT_EQ(image.color, tint.opennedColor) << "the colour is set after the alpha, in the list's order";
    EXPECT_EQ(Rect(panel).anchoredPosition, slide.openPos);
    EXPECT_EQ(panel.Owner().LocalScale(), Engine::Vector3(1, 1, 0));
    // The panel reports the longest of its transitions, not their sum: 0.3 s and 0.5 s disappear
    // behind the 1 s.
    EXPECT_FLOAT_EQ(panel.GetTransitionTime(PanelTransition::ETransitionType::eClose), 1.0f);
}

TEST_F(PanelTransitionTest, TheThreePointSlideComesInFromTheStartAndLeavesTowardTheEnd)
{
    Panel& panel = MakeHiddenPanel();
    auto& slide = panel.Owner().AddComponent<Maldrek::PanelTransitionThreePosition>();
    slide.animationOpenDuration = 1;
    slide.animationCloseDuration = 0.5f;
    slide.closeLerpType = Ease::eInQuad;
    slide.startPos = {-100, 0};
    slide.openPos = {0, 0};
    slide.endPos = {100, 0};
    Activate(panel);

    panel.Open();
    // The rectangle jumps to the start within the call, before any frame, so the panel is not
    // shown at its old place first.
    EXPECT_EQ(Rect(panel).anchoredPosition, slide.startPos);
    RunSeconds(0.5);
    // Half way from -100 to 0 in a linear second. At 100 units a second, the tolerance of 3 allows
    // for 0.03 s.
    EXPECT_NEAR(Rect(panel).anchoredPosition.x, -50, 3);
    RunSeconds(0.6);
    ASSERT_EQ(panel.CurrentState(), State::eOpenned);

    panel.ForceClosePanel();
    // Half of the 0.5 s closing gives t = 0.5, and `eInQuad` turns that into 0.5 * 0.5 = 0.25, so
    // x is 25 of the 100 units toward `endPos`.
    RunSeconds(0.25);
    EXPECT_NEAR(Rect(panel).anchoredPosition.x, 25, 4) << "a quarter of the way at half time, eased in";
    RunSeconds(0.3);
    EXPECT_EQ(panel.CurrentState(), State::eClosed);
}

TEST_F(PanelTransitionTest, TransitionsWithoutADurationEndAtTheirTargetInTheNextFrame)
{
    Panel& panel = MakeHiddenPanel();
    auto& fade = AddFade(panel, 0);
    auto& slide = panel.Owner().AddComponent<Maldrek::PanelTransitionThreePosition>();
    slide.animationOpenDuration = 0;
    slide.animationCloseDuration = 0;
    slide.startPos = {-100, 0};
    slide.openPos = {10, 20};
    slide.endPos = {100, 0};
    Activate(panel);

    panel.Open();
    // Frames now add no time, so the transitions cannot reach their target by elapsed time and
    // have to recognise a duration of zero themselves.
    Engine::Time::SetTimeScale(0);
    RunFrame();
    EXPECT_EQ(Rect(panel).anchoredPosition, slide.openPos) << "even in a frame of no time";
    EXPECT_FLOAT_EQ(fade.images[0]->color.a, 1.0f);
    // The targets are checked after the first frame but the state only after this second one.
    RunFrame();
    EXPECT_EQ(panel.CurrentState(), State::eOpenned);

    panel.ForceClosePanel();
    // Looked at after a single frame, while the closed look is still in place. Once a close is
    // complete, the fade returns to its open look.
    RunFrame();
    EXPECT_EQ(Rect(panel).anchoredPosition, slide.endPos);
    EXPECT_FLOAT_EQ(fade.images[0]->color.a, 0.0f);
}

TEST_F(PanelTransitionTest, ATransitionWithoutAPanelOrAnAnimatorSaysSo)
{
    // Without a panel on its object this transition has nothing to link to. Its message is the
    // first in the list below.
    MakeObject("Loose").AddComponent<Maldrek::PanelTransitionAlphaBlending>();
    Panel& panel = MakeHiddenPanel();
    // Neither an animator nor a trigger name is set, which is the second failure.
    panel.Owner().AddComponent<Maldrek::PanelTransitionTriggerAnimator>();
    Activate(panel);
    panel.Open();
    RunFrames(2);

    // Comparing the whole list also checks that each message is logged once and not again in the
    // second frame.
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "<PanelTransition>Unable to link the panel action to a panel (PanelTransition components "
                            "need a Panel to be executed",
                            "<PanelTransitionTriggerAnimator>Unable to trigger the transitions"}));
    EXPECT_EQ(panel.CurrentState(), State::eOpenned) << "it does not hold the panel";
}

TEST_F(PanelTransitionTest, AnAnimatorTransitionWaitsForTheAnimationThatItsTriggerStarts)
{
    Engine::AnimationSystem animation;
    App().AddSystem(animation);
    // "Idle" until the trigger, then "Show" for half a second, then back to "Idle".
    auto show = std::make_shared<Engine::AnimationClip>();
    show->name = "Show";
    show->length = 0.5f;
    auto controller = std::make_shared<Engine::AnimatorController>();
    Engine::AnimatorParameter open;
    open.name = "Open";
    controller->parameters.push_back(open);
    Engine::AnimatorCondition whenOpened;
    whenOpened.parameter = "Open";
    Engine::AnimatorTransition toShow;
    toShow.destination = "Show";
    toShow.conditions = {whenOpened};
    Engine::AnimatorTransition backToIdle;
    backToIdle.destination = "Idle";
    // This transition has no condition: the state is left because its clip has played, which is
    // the end the panel waits for.
    backToIdle.hasExitTime = true;
    Engine::AnimatorLayer& layer = controller->layers.emplace_back();
    layer.states.resize(2);
    layer.states[0].name = "Idle";
    layer.states[0].transitions = {toShow};
    layer.states[1].name = "Show";
    layer.states[1].clip = show;
    layer.states[1].transitions = {backToIdle};

    // Both kinds share the controller but get a new panel and animator, so that each round starts
    // from "Idle".
    for (const auto kind : {Maldrek::PanelTransitionTriggerAnimator::EAnimationType::eSingleAnimation,
                            Maldrek::PanelTransitionTriggerAnimator::EAnimationType::eDualAnimation})
    {
        Panel& panel = MakeHiddenPanel();
        auto& animator = panel.Owner().AddComponent<Engine::Animator>();
        animator.controller = controller;
        auto& trigger = panel.Owner().AddComponent<Maldrek::PanelTransitionTriggerAnimator>();
        trigger.animator = &animator;
        trigger.openTrigger = "Open";
        trigger.openAnimationType = kind;
        Activate(panel);

        panel.Open();
        // The clip lasts 0.5 s, so at 0.3 s the panel must still be held. The next 0.4 s bring the
        // total to 0.7 s, which leaves some room for entering and leaving the state.
        RunSeconds(0.3);
        EXPECT_EQ(panel.CurrentState(), State::eOpenning);
        RunSeconds(0.4);
        EXPECT_EQ(panel.CurrentState(), State::eOpenned);
    }
    // The message is evaluated only when the check fails, so `front` is never called on an empty
    // list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST(TransitionUtilsTest, EveryCurveRunsFromTheStartToTheEnd)
{
    for (std::size_t slot = 0; slot < TransitionUtils::curveCount; ++slot)
    {
        SCOPED_TRACE(slot);
        const auto type = static_cast<Ease>(slot);
        // The exponential curves miss their ends by a 1024th, as they always have.
        const float tolerance = slot >= 15 && slot <= 17 ? 2e-3f : 1e-4f;
        // The range from 2 to 6 is 4 long and multiplies a curve's error by 4. A miss of 1/1024
        // becomes about 0.0039, within the 0.008 allowed for those slots.
        EXPECT_NEAR(TransitionUtils::Lerp(2.0f, 6.0f, 0, type), 2.0f, tolerance * 4);
        EXPECT_NEAR(TransitionUtils::Lerp(2.0f, 6.0f, 1, type), 6.0f, tolerance * 4);
    }
}

TEST(TransitionUtilsTest, TheCurvesHaveTheirShapes)
{
    struct Point
    {
        Ease type;
        float t;
        float expected;
    };
    // Besides mid-curve values such as 1 - 0.5 * 0.5 = 0.75 for `eOutQuad`, the list holds times
    // past the end: a t of 2 or 3 must still give 1, so these curves are clamped.
    const std::vector<Point> points{
        {Ease::eLinear, 0.25f, 0.25f},   {Ease::eLinear, 2, 1},          {Ease::eInQuad, 0.5f, 0.25f},
        {Ease::eOutQuad, 0.5f, 0.75f},   {Ease::eInCubic, 0.5f, 0.125f}, {Ease::eInOutSine, 0.5f, 0.5f},
        {Ease::eInExpo, 0, 1.0f / 1024}, {Ease::eOutBounce, 1, 1},       {Ease::eSpring, 1, 1},
        {Ease::eSpring, 3, 1},           {Ease::eInElastic, 0, 0},       {Ease::eOutElastic, 1, 1},
    };
    for (const Point& point : points)
        EXPECT_NEAR(TransitionUtils::Lerp(0.0f, 1.0f, point.t, point.type), point.expected, 1e-5f)
            << static_cast<int>(point.type) << " at " << point.t;

    // The back curves leave the range from 0 to 1 on purpose, so code that uses them must not rely
    // on values between its two ends.
    EXPECT_LT(TransitionUtils::EaseInBack(0, 1, 0.2f), 0) << "it draws back first";
    EXPECT_GT(TransitionUtils::EaseOutBack(0, 1, 0.8f), 1) << "it overshoots";
    // Pins one late place in the table: an entry added or removed before it would shift this one.
    EXPECT_EQ(TransitionUtils::functions[24], &TransitionUtils::EaseOutBounce);

    const Engine::Color halfway =
        TransitionUtils::Lerp(Engine::Color{0, 0, 0, 0}, Engine::Color{1, 0.5f, 0, 1}, 0.5f, Ease::eLinear);
    EXPECT_EQ(halfway, (Engine::Color{0.5f, 0.25f, 0, 0.5f}));
    // Every component gets the same eased progress: 0.5 squared is 0.25, which makes 2, 4 and 8
    // into 0.5, 1 and 2.
    EXPECT_EQ(TransitionUtils::Lerp(Engine::Vector3{0, 0, 0}, Engine::Vector3{2, 4, 8}, 0.5f, Ease::eInQuad),
              (Engine::Vector3{0.5f, 1, 2}));
}
