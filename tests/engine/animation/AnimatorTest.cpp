/*
 * Plays small controllers on the rider rig, advances time by frames or seconds, and checks where
 * the arm ends up, which state is current, which event methods ran and what was logged. The clips
 * use constant, straight-line or stepped curves, so an expected value can be worked out from the
 * elapsed time and the blend weight. Tests that loop over cases build a fresh rider for each case,
 * destroy it and run a frame before the next one starts.
 */
#include "engine/animation/Avatar.h"
#include "engine/core/Time.h"
#include "engine/scene/Schedule.h"
#include "tests/engine/animation/AnimationTest.h"

#include <functional>

using namespace Engine;

namespace
{
constexpr float Tolerance = 1e-3f;

AnimatorParameter Parameter(std::string name, AnimatorParameterType type)
{
    AnimatorParameter parameter;
    parameter.name = std::move(name);
    parameter.type = type;
    return parameter;
}

// Builds a transition with one condition. The fade duration is left alone, so a test that wants a
// visible blend sets it afterwards.
AnimatorTransition On(std::string destination, std::string parameter,
                      AnimatorConditionMode mode = AnimatorConditionMode::If, float threshold = 0)
{
    AnimatorTransition transition;
    transition.destination = std::move(destination);
    transition.conditions.push_back({std::move(parameter), mode, threshold});
    return transition;
}

// The exit time counts in passes of the state's clip, so 1 means after one full pass and 0.5 means
// halfway.
AnimatorTransition AtExitTime(std::string destination, float exitTime)
{
    AnimatorTransition transition;
    transition.destination = std::move(destination);
    transition.hasExitTime = true;
    transition.exitTime = exitTime;
    return transition;
}
} // namespace

class AnimatorTest : public AnimationTest
{
protected:
    /// Idle holds the arm at 0 and Run at 10.
    std::shared_ptr<AnimatorController> IdleAndRun()
    {
        // Constant curves turn the arm's x into a readout of the blend: 0 is all Idle, 10 all Run
        // and 5 an even mix.
        return OneLayer(
            {MakeState("Idle", ArmClip("Idle", 0, 0, 1, true)), MakeState("Run", ArmClip("Run", 10, 10, 1, true))});
    }
};

TEST_F(AnimatorTest, AClipMovesAChildAlongItsCurves)
{
    auto clip = ArmClip("Reach", 0, 2);
    clip->AddCurve("Body/Arm", ClipProperty::EulerY, AnimationCurve::Linear(0, 0, 1, 90));
    Animator& animator = MakeRider(OneLayer({MakeState("Reach", clip)}));
    SceneObject& arm = Arm(animator);

    // Halfway through the one-second clip x is 2 * 0.5 = 1 and the angle 90 * 0.5 = 45. The rider
    // stays at zero because both curves address Body/Arm.
    RunSeconds(0.5);
    EXPECT_NEAR(arm.LocalPosition().x, 1, Tolerance);
    EXPECT_NEAR(arm.LocalEulerAngles().y, 45, 0.01f);
    EXPECT_EQ(animator.Owner().LocalPosition(), Vector3Zero);

    RunSeconds(1);
    EXPECT_NEAR(arm.LocalPosition().x, 2, Tolerance) << "a clip that does not loop holds its end";
}

TEST_F(AnimatorTest, ClipsDriveComponentPropertiesAndActiveFlags)
{
    auto clip = MakeClip("Show");
    clip->AddCurve("", "Puppet", "alpha", AnimationCurve::Linear(0, 1, 1, 0));
    // Puppet answers -1 for this name. The curve must then be passed over without an error, which
    // the last check confirms.
    clip->AddCurve("", "Puppet", "missing", AnimationCurve::Linear(0, 1, 1, 0));
    // The infinite tangents make a step instead of a ramp: the flag is 0 up to 0.5 seconds and 1
    // from there on. The checks at 0.25 and 0.75 seconds fall on either side of it.
    clip->AddCurve("Body", ClipProperty::Active,
                   AnimationCurve({Keyframe{0, 0, 0, Infinity}, Keyframe{0.5f, 1, Infinity, 0}}));
    Animator& animator = MakeRider(OneLayer({MakeState("Show", clip)}));
    const Puppet& puppet = *animator.GetComponent<Puppet>();
    const SceneObject& body = *animator.Owner().Find("Body");

    RunSeconds(0.25);
    EXPECT_NEAR(puppet.alpha, 0.75f, Tolerance);
    EXPECT_FALSE(body.ActiveSelf());

    RunSeconds(0.5);
    EXPECT_NEAR(puppet.alpha, 0.25f, Tolerance);
    EXPECT_TRUE(body.ActiveSelf());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(AnimatorTest, ATriggerCrossFadesOverTheTransitionDuration)
{
    auto controller = IdleAndRun();
    controller->parameters.push_back(Parameter("Go", AnimatorParameterType::Trigger));
    controller->layers[0].states[0].transitions.push_back(On("Run", "Go"));
    controller->layers[0].states[0].transitions[0].duration = 0.5f;
    // Both directions listen to the same trigger. If the first transition did not use it up, Run
    // would go back to Idle and the last check would fail.
    controller->layers[0].states[1].transitions.push_back(On("Idle", "Go"));
    Animator& animator = MakeRider(controller);
    SceneObject& arm = Arm(animator);
    RunSeconds(0.1);
    EXPECT_FALSE(animator.IsInTransition(0));

    animator.SetTrigger("Go");
    // This frame takes the trigger and starts the fade. A quarter of a second later the 0.5 fade
    // is half done, so x is 0 + 10 * 0.5 = 5, and Idle still counts as the current state until the
    // fade ends.
    RunFrame();
    RunSeconds(0.25);
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_NEAR(arm.LocalPosition().x, 5, 0.01f);

    RunSeconds(0.25);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Run"));
    EXPECT_NEAR(arm.LocalPosition().x, 10, Tolerance);

    RunSeconds(0.5);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Run")) << "the transition took the trigger";
}

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionTakesItOrItIsReset)
{
    auto controller = IdleAndRun();
    controller->parameters.push_back(Parameter("Go", AnimatorParameterType::Trigger));
    controller->layers[0].states[0].transitions.push_back(On("Run", "Go"));
    Animator& animator = MakeRider(controller);

    // Run has no transitions, so the trigger stays set through these 0.2 seconds. Back in Idle,
    // the next frame takes it and returns to Run.
    animator.Play("Run");
    animator.SetTrigger("Go");
    RunSeconds(0.2);
    animator.Play("Idle");
    RunFrame();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Run"));

    animator.SetTrigger("Go");
    animator.ResetTrigger("Go");
    animator.Play("Idle");
    RunSeconds(0.2);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTest, ConditionsOnParametersChooseTheTransition)
{
    struct Case
    {
        const char* name;
        std::function<void(Animator&)> set;
        bool leaves;
    };
    const std::vector<Case> cases{
        {"bool set", [](Animator& a) { a.SetBool("Braking", true); }, true},
        {"bool clear", [](Animator& a) { a.SetBool("Braking", false); }, false},
        {"float above", [](Animator& a) { a.SetFloat("Speed", 3.6f); }, true},
        {"float at threshold", [](Animator& a) { a.SetFloat("Speed", 3.5f); }, false},
        {"int equal", [](Animator& a) { a.SetInteger("Gear", 2); }, true},
        {"int other", [](Animator& a) { a.SetInteger("Gear", 3); }, false},
        {"wrong type", [](Animator& a) { a.SetInteger("Braking", 1); }, false},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        auto controller = IdleAndRun();
        controller->parameters = {Parameter("Braking", AnimatorParameterType::Bool),
                                  Parameter("Speed", AnimatorParameterType::Float),
                                  Parameter("Gear", AnimatorParameterType::Int)};
        auto& idle = controller->layers[0].states[0];
        // Each case sets one parameter and leaves the others at false or 0, so at most one of
        // these transitions can fire. Greater is strict: 3.6 passes 3.5, while 3.5 itself does
        // not.
        idle.transitions = {On("Run", "Braking"), On("Run", "Speed", AnimatorConditionMode::Greater, 3.5f),
                            On("Run", "Gear", AnimatorConditionMode::Equals, 2)};
        Animator& animator = MakeRider(controller);

        test.set(animator);
        RunFrames(2);

        EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).IsName("Run"), test.leaves);
        Destroy(animator.Owner());
        RunFrame();
    }
    EXPECT_TRUE(Logged(LogLevel::Warning, "has no integer parameter Braking"));
}

TEST_F(AnimatorTest, ExitTimeLeavesOnceTheStateHasPlayedThatFar)
{
    auto controller = OneLayer({MakeState("Intro", ArmClip("Intro", 0, 1)),
                                MakeState("Loop", ArmClip("Loop", 5, 5, 1, true)), MakeState("Out", nullptr)},
                               {Parameter("Leave", AnimatorParameterType::Bool)});
    controller->layers[0].states[0].transitions.push_back(AtExitTime("Loop", 1));
    // Needs both the bool and the exit time, so setting Leave is not enough by itself.
    AnimatorTransition leave = On("Out", "Leave");
    leave.hasExitTime = true;
    leave.exitTime = 0.5f;
    controller->layers[0].states[1].transitions.push_back(leave);
    Animator& animator = MakeRider(controller);

    RunSeconds(0.9);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Intro"));
    // Total 1.05 seconds: Intro ends at 1 and Loop is about 0.05 into its first pass.
    RunSeconds(0.15);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Loop"));

    // Past half of this pass when the bool is set: the next pass's half is the way out.
    RunSeconds(0.7);
    animator.SetBool("Leave", true);
    // Loop goes from about 0.75 to about 1.45 passes here, short of 1.5; the 0.15 seconds that
    // follow take it beyond.
    RunSeconds(0.7);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Loop"));
    RunSeconds(0.15);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Out"));
}

TEST_F(AnimatorTest, AnyStateTransitionsLeaveWhicheverStatePlays)
{
    for (const char* from : {"Idle", "Run"})
    {
        SCOPED_TRACE(from);
        auto controller = IdleAndRun();
        controller->layers[0].states.push_back(MakeState("Brake", ArmClip("Brake", -1, -1)));
        controller->parameters.push_back(Parameter("Start_Braking", AnimatorParameterType::Trigger));
        controller->layers[0].anyStateTransitions.push_back(On("Brake", "Start_Braking"));
        Animator& animator = MakeRider(controller);
        animator.Play(from);
        RunFrame();

        animator.SetTrigger("Start_Braking");
        RunFrame();
        const float timeInBrake = animator.GetCurrentAnimatorStateInfo(0).normalizedTime;
        // Brake is now the current state itself. The second trigger must not restart it, so its
        // normalised time has to keep growing from the value read before.
        animator.SetTrigger("Start_Braking");
        RunFrames(2);

        EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Brake"));
        EXPECT_GT(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, timeInBrake) << "not started again";
        Destroy(animator.Owner());
        RunFrame();
    }
}

TEST_F(AnimatorTest, CrossFadeBlendsFromCodeAndPlayJumps)
{
    Animator& animator = MakeRider(IdleAndRun());
    SceneObject& arm = Arm(animator);
    RunFrame();

    animator.CrossFade("Run", 1);
    RunSeconds(0.5);
    EXPECT_NEAR(arm.LocalPosition().x, 5, 0.01f);

    // Play takes effect in the call: the running fade is dropped, and the state and its time, here
    // half a pass, can be read at once. The arm's position is checked after one more frame has
    // applied the pose.
    animator.Play("Idle", 0, 0.5f);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, Tolerance);
    RunFrame();
    EXPECT_NEAR(arm.LocalPosition().x, 0, Tolerance);

    animator.Play("Sprint");
    EXPECT_TRUE(Logged(LogLevel::Warning, "has no animator state Sprint on layer 0"));
}

TEST_F(AnimatorTest, AHigherLayerOverridesWhatItDrivesByItsWeight)
{
    auto controller = OneLayer({MakeState("Base", ArmClip("Base", 2, 2))});
    controller->layers[0].states[0].clip->AddCurve("Body", ClipProperty::PositionY, AnimationCurve::Constant(0, 1, 3));
    AnimatorLayer& upper = controller->layers.emplace_back();
    upper.name = "Upper";
    upper.weight = 0.5f;
    upper.states.push_back(MakeState("Wave", ArmClip("Wave", 10, 10)));
    Animator& animator = MakeRider(controller);

    RunFrames(2);

    // The upper layer covers x at weight 0.5: 2 + (10 - 2) * 0.5 = 6. It has no curve for the
    // body's y, so the base layer's 3 comes through in full instead of being halved.
    EXPECT_NEAR(Arm(animator).LocalPosition().x, 6, Tolerance);
    EXPECT_NEAR(animator.Owner().Find("Body")->LocalPosition().y, 3, Tolerance);
}

TEST_F(AnimatorTest, EventsCallTheirMethodOncePerPass)
{
    struct Case
    {
        const char* name;
        float length;
        bool loop;
        float eventTime;
        float speed;
        double frameSeconds;
        double runSeconds;
        int calls;
    };
    // With speed 8 a 0.05 second frame covers 0.4 seconds of the clip, so the event at 0.5 lies
    // between the frames at 0.4 and 0.8 and must still fire once. In the last case a frame covers
    // 0.3 seconds, three passes of the 0.1 second clip; ten frames make 30 calls. Events at
    // exactly 0 and at exactly the clip's length count as well.
    for (const auto& test : {Case{"middle", 1, false, 0.5f, 1, 1.0 / 60, 2, 1},
                             Case{"start", 1, false, 0, 1, 1.0 / 60, 2, 1}, Case{"end", 1, false, 1, 1, 1.0 / 60, 2, 1},
                             Case{"jumped over by long frames", 1, false, 0.5f, 8, 0.05, 1, 1},
                             Case{"every loop", 0.1f, true, 0.05f, 1, 0.05, 1, 10},
                             Case{"loops within one frame", 0.1f, true, 0.05f, 6, 0.05, 0.5, 30}})
    {
        SCOPED_TRACE(test.name);
        auto clip = MakeClip("Pedal", test.length, test.loop);
        clip->AddEvent(test.eventTime, "Count", 2);
        clip->AddEvent(test.eventTime, "Step");
        Animator& animator = MakeRider(OneLayer({MakeState("Pedal", clip)}));
        animator.speed = test.speed;
        const Puppet& puppet = *animator.GetComponent<Puppet>();

        RunSeconds(test.runSeconds, test.frameSeconds);

        EXPECT_EQ(puppet.steps, test.calls);
        EXPECT_EQ(puppet.counted, 2 * test.calls) << "the argument reaches the method";
        Destroy(animator.Owner());
        RunFrame();
    }
}

TEST_F(AnimatorTest, EventsThatCannotRunAreReportedAndTheFrameGoesOn)
{
    auto clip = MakeClip("Broken");
    clip->AddEvent(0.1f, "Missing");
    clip->AddEvent(0.2f, "Fail");
    // Comes after the two faulty events, so finding its text proves that neither of them stopped
    // the rest.
    clip->AddEvent(0.3f, "Say", std::string("after"));
    Animator& animator = MakeRider(OneLayer({MakeState("Broken", clip)}));

    RunSeconds(0.5);

    EXPECT_TRUE(Logged(LogLevel::Error, "has no method Missing for the event of the animation clip Broken"));
    EXPECT_TRUE(Logged(LogLevel::Error, "The animation event Fail in Rider failed"));
    EXPECT_EQ(animator.GetComponent<Puppet>()->said, std::vector<std::string>{"after"});
}

TEST_F(AnimatorTest, StateInfoGivesNormalisedTimeLengthAndClip)
{
    struct Case
    {
        const char* name;
        bool loop;
        float stateSpeed;
        double seconds;
        float normalizedTime;
        float length;
    };
    // Normalised time is elapsed time * speed / clip length and is neither clamped nor wrapped: 3
    // / 2 = 1.5 past the end, 2.5 / 2 = 1.25 when looping. Speed 2 gives 0.5 * 2 / 2 = 0.5, and
    // the reported length shrinks to 2 / 2 = 1.
    for (const auto& test : {Case{"playing", false, 1, 0.5, 0.25f, 2}, Case{"past its end", false, 1, 3, 1.5f, 2},
                             Case{"looping", true, 1, 2.5, 1.25f, 2}, Case{"faster", false, 2, 0.5, 0.5f, 1}})
    {
        SCOPED_TRACE(test.name);
        auto clip = MakeClip("Wave", 2, test.loop);
        AnimatorState state = MakeState("Waving", clip);
        state.speed = test.stateSpeed;
        Animator& animator = MakeRider(OneLayer({state}));

        RunSeconds(test.seconds);

        const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(info.IsName("Waving"));
        EXPECT_EQ(info.nameHash, Animator::StringToHash("Waving"));
        EXPECT_NEAR(info.normalizedTime, test.normalizedTime, Tolerance);
        EXPECT_NEAR(info.length, test.length, Tolerance);
        EXPECT_EQ(info.loop, test.loop);
        const auto clips = animator.GetCurrentAnimatorClipInfo(0);
        ASSERT_EQ(clips.size(), 1u);
        EXPECT_EQ(clips[0].clip, clip);
        EXPECT_EQ(clips[0].weight, 1);
        Destroy(animator.Owner());
        RunFrame();
    }
}

TEST_F(AnimatorTest, AStateWithoutAClipHasFinishedAndPlaysNoClip)
{
    Animator& animator = MakeRider(OneLayer({MakeState("Empty", nullptr)}));
    RunFrame();

    EXPECT_TRUE(animator.GetCurrentAnimatorClipInfo(0).empty());
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 1);
}

TEST_F(AnimatorTest, UnscaledAnimatorsRunWhileTimeIsFrozen)
{
    auto controller = OneLayer({MakeState("Reach", ArmClip("Reach", 0, 2))});
    // Both riders share one controller, yet each keeps its own playback: with the time scale at 0
    // one stays at 0 and the other reaches 2 * 0.5 = 1.
    Animator& scaled = MakeRider(controller);
    Animator& unscaled = MakeRider(controller);
    unscaled.updateMode = AnimatorUpdateMode::UnscaledTime;

    Time::SetTimeScale(0);
    RunSeconds(0.5);

    EXPECT_NEAR(Arm(scaled).LocalPosition().x, 0, Tolerance);
    EXPECT_NEAR(Arm(unscaled).LocalPosition().x, 1, Tolerance);
}

TEST_F(AnimatorTest, DisabledAnimatorsAreNotSteppedAndGoOnWhereTheyStopped)
{
    Animator& animator = MakeRider(OneLayer({MakeState("Reach", ArmClip("Reach", 0, 2, 2))}));
    Animator& other = MakeRider(animator.controller);
    EXPECT_EQ(Animator::EnabledCount(), 2u);
    RunSeconds(0.5);

    // Two ways to stop an animator, disabling the component and deactivating its object; both take
    // it out of the count.
    animator.SetEnabled(false);
    other.Owner().SetActive(false);
    EXPECT_EQ(Animator::EnabledCount(), 0u);
    RunSeconds(0.5);
    EXPECT_NEAR(Arm(animator).LocalPosition().x, 0.5f, Tolerance);

    animator.SetEnabled(true);
    // Motion resumes at 0.5 and adds another 0.5, giving 1. Had the pause counted, the arm would
    // be at 1.5.
    RunSeconds(0.5);
    EXPECT_NEAR(Arm(animator).LocalPosition().x, 1, Tolerance);

    Destroy(animator.Owner());
    RunFrame();
    EXPECT_EQ(Animator::EnabledCount(), 0u);
}

TEST_F(AnimatorTest, RebindRewindsToTheDefaultStateAndTheFoundPose)
{
    auto controller = IdleAndRun();
    controller->layers[0].states[1].clip->AddCurve("", "Puppet", "alpha", AnimationCurve::Constant(0, 1, 0));
    controller->parameters.push_back(Parameter("Laps", AnimatorParameterType::Int));
    Animator& animator = MakeRider(controller);
    animator.SetInteger("Laps", 3);
    animator.Play("Run");
    RunSeconds(0.5);
    ASSERT_NEAR(Arm(animator).LocalPosition().x, 10, Tolerance);

    // The checks follow without a frame in between, so Rebind itself must restore the pose, the
    // default state, its time and the parameters.
    animator.Rebind();

    EXPECT_EQ(Arm(animator).LocalPosition(), Vector3Zero);
    EXPECT_EQ(animator.GetComponent<Puppet>()->alpha, 1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
    EXPECT_EQ(animator.GetInteger("Laps"), 0);
}

TEST_F(AnimatorTest, BoneIdsMapToTheRigsObjects)
{
    auto avatar = std::make_shared<Avatar>();
    // MakeRider creates Body and Body/Arm but no Body/Head, so the Head entry is mapped yet leads
    // to no object.
    avatar->bones = {{HumanBone::Hips, "Body"}, {HumanBone::RightHand, "Body/Arm"}, {HumanBone::Head, "Body/Head"}};
    Animator& human = MakeRider(nullptr);
    human.avatar = avatar;
    const Animator& prop = MakeRider(nullptr);

    EXPECT_TRUE(human.IsHuman());
    EXPECT_EQ(human.GetBoneTransform(HumanBone::Hips), human.Owner().Find("Body"));
    EXPECT_EQ(human.GetBoneTransform(HumanBone::RightHand), &Arm(human));
    EXPECT_EQ(human.GetBoneTransform(HumanBone::Head), nullptr) << "the rig lacks it";
    EXPECT_EQ(human.GetBoneTransform(HumanBone::LeftHand), nullptr) << "the avatar does not map it";
    EXPECT_FALSE(prop.IsHuman());
    EXPECT_EQ(prop.GetBoneTransform(HumanBone::Hips), nullptr);
}
