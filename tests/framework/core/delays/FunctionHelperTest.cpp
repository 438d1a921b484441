/*
 * Checks in which frame, and at which point of it, a delayed function is called after a wait for
 * frames, game seconds, real seconds or an animation. A host component starts the routine from its
 * frame hook and counts its own physics steps and late hooks. The recorded function compares
 * itself with those counts, so a call can be placed in the per-frame, physics or end-of-frame
 * queue. Tests go through `Start`, then `RunUntilCalled`, or start a routine on the host directly.
 * Interpolations are covered too, and a derived fixture adds an animator to wait for.
 */
#include "framework/core/delays/FunctionHelper.h"

#include "engine/core/Time.h"
#include "engine/scene/Schedule.h"
#include "framework/core/animation/AnimationHelper.h"
#include "tests/framework/core/animation/AnimatedTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using Engine::Time;
using Maldrek::Helper::FunctionHelper;
using Queue = FunctionHelper::EExecutionQueue;

namespace
{
/// Starts what the test gives it from its frame hook, as game code does, and notes the points of the frame
/// that a call can be told apart by.
class Host : public Engine::Behaviour
{
public:
    std::function<void()> inNextFrame;
    int physicsSteps = 0;
    std::vector<std::int64_t> framesWithPhysics;
    // It starts at -1 so that no frame is taken for one whose late hook has run.
    std::int64_t lastLateFrame = -1;

protected:
    void OnFrame() override
    {
        // The member is emptied before the function is called, so it runs once and not again in
        // later frames.
        if (inNextFrame)
            std::exchange(inNextFrame, {})();
    }

    void OnPhysicsStep() override
    {
        ++physicsSteps;
        // A frame with several physics steps is noted once, and frame numbers rise, so the list
        // stays sorted for `FirstPhysicsFrameAfter`.
        if (framesWithPhysics.empty() || framesWithPhysics.back() != Time::FrameCount())
            framesWithPhysics.push_back(Time::FrameCount());
    }

    void OnLateFrame() override { lastLateFrame = Time::FrameCount(); }
};

/// Where a delayed function was called, counted from the frame (and physics step) that started its routine.
struct Call
{
    std::int64_t frames = 0;
    int physicsSteps = 0;
    bool inPhysicsStep = false;
    bool atEndOfFrame = false; ///< After the frame's late hooks.
};

class FunctionHelperTest : public AnimatedTest
{
protected:
    FunctionHelperTest()
    {
        StartFrameworkWithLog();
        RunFrame();
    }

    /// Starts the routine in the host's next frame hook, at a steady 60 frames a second.
    void Start(std::function<Engine::Routine()> make)
    {
        // The routine is made inside the hook, so its start frame and step count are taken at the
        // very moment it starts.
        host.inNextFrame = [this, make = std::move(make)]
        {
            startFrame = Time::FrameCount();
            startSteps = host.physicsSteps;
            routine = host.StartRoutine(make());
        };
        // The hook runs within this frame, so a call due at the end of the starting frame has
        // already been recorded when this returns.
        RunFrame();
    }

    /// The function to delay: it notes where it was called.
    FunctionHelper::DelayedFunction<> Record()
    {
        return [this]
        {
            // The differences are worked out at the time of the call, against the start values of
            // the latest `Start`.
            calls.push_back({Time::FrameCount() - startFrame, host.physicsSteps - startSteps, Time::InPhysicsStep(),
                             host.lastLateFrame == Time::FrameCount()});
        };
    }

    /// Runs frames until the call, then checks that the routine ends with the frame after it.
    Call RunUntilCalled(int maximumFrames = 200)
    {
        // The loop is skipped when the call came during `Start`, and the limit makes a lost call a
        // failure instead of an endless run.
        for (int frame = 0; frame < maximumFrames && calls.empty(); ++frame)
            RunFrame();
        if (calls.empty())
        {
            ADD_FAILURE() << "never called";
            return {};
        }
        // The routine outlives its call by one frame, so it is checked on both sides of the next
        // one.
        EXPECT_TRUE(Engine::Schedule::IsRunning(routine)) << "still running in the frame of the call";
        RunFrame();
        EXPECT_FALSE(Engine::Schedule::IsRunning(routine)) << "ended one frame after the call";
        EXPECT_EQ(calls.size(), 1u);
        // The record is emptied, so that a test can start another routine and count its calls from
        // none.
        return std::exchange(calls, {}).front();
    }

    /// The first frame after `frames` (counted from the start) that has a physics step.
    std::int64_t FirstPhysicsFrameAfter(std::int64_t frames) const
    {
        const auto found = std::find_if(host.framesWithPhysics.begin(), host.framesWithPhysics.end(),
                                        [&](std::int64_t frame) { return frame > startFrame + frames; });
        // The result is counted from the start frame, like `Call::frames`; -1 means that no such
        // frame has been run.
        return found == host.framesWithPhysics.end() ? -1 : *found - startFrame;
    }

    Host& host = MakeObject("Host").AddComponent<Host>();
    std::vector<Call> calls;
    std::int64_t startFrame = 0;
    int startSteps = 0;
    Engine::RoutineHandle routine;
};
} // namespace

TEST_F(FunctionHelperTest, AFrameCountIsExactOnEveryQueue)
{
    struct Case
    {
        Queue queue;
        int frameToWait;
        int frames;       ///< For the per-frame and end-of-frame queues.
        int physicsSteps; ///< For the physics queue.
    };
    // The per-frame queue waits at least one frame, even for 0 or -2. The end-of-frame queue can
    // call in the starting frame. The physics queue takes one step more than asked: 0 gives the
    // first step and 2 the third.
    for (const auto [queue, frameToWait, frames, physicsSteps] : {
             Case{Queue::eUpdate, 1, 1, 0},
             Case{Queue::eUpdate, 0, 1, 0},
             Case{Queue::eUpdate, -2, 1, 0},
             Case{Queue::eUpdate, 3, 3, 0},
             Case{Queue::eEndOfFrame, 0, 0, 0},
             Case{Queue::eEndOfFrame, 2, 2, 0},
             Case{Queue::eFixedUpdate, 0, 0, 1},
             Case{Queue::eFixedUpdate, 2, 0, 3},
         })
    {
        SCOPED_TRACE(testing::Message() << "queue " << static_cast<int>(queue) << ", " << frameToWait << " frames");
        Start([&, queue, frameToWait]
              { return FunctionHelper::WaitForFramesAndExecute(frameToWait, Record(), queue); });
        const Call call = RunUntilCalled();

        EXPECT_EQ(call.inPhysicsStep, queue == Queue::eFixedUpdate);
        EXPECT_EQ(call.atEndOfFrame, queue == Queue::eEndOfFrame);
        // Physics steps and frames do not go one to one, so the physics queue is judged by steps
        // and the others by frames.
        if (queue == Queue::eFixedUpdate)
        {
            EXPECT_EQ(call.physicsSteps, physicsSteps);
        }
        else
        {
            EXPECT_EQ(call.frames, frames);
        }
    }
}

TEST_F(FunctionHelperTest, ASecondOfGameOrRealTimeIsSixtyFramesOnTheFrameQueues)
{
    Start([&] { return FunctionHelper::WaitForSecondsAndExecute(1, Record()); });
    Call call = RunUntilCalled();
    EXPECT_EQ(call.frames, 60) << "a timed wait of 59/60 s, then one frame";
    EXPECT_FALSE(call.atEndOfFrame);

    Start([&] { return FunctionHelper::WaitForRealtimeAndExecute(1, Record()); });
    EXPECT_EQ(RunUntilCalled().frames, 60);

    // This queue waits out the whole second, 60 frames, and then calls late in that same frame, so
    // the count agrees with the per-frame queue.
    Start([&] { return FunctionHelper::WaitForSecondsAndExecute(1, Record(), Queue::eEndOfFrame); });
    call = RunUntilCalled();
    EXPECT_EQ(call.frames, 60) << "the full second, then the end of that frame";
    EXPECT_TRUE(call.atEndOfFrame);
}

TEST_F(FunctionHelperTest, OnThePhysicsQueueASecondIsFollowedByTheNextPhysicsStep)
{
    using Wait = Engine::Routine (*)(float, FunctionHelper::DelayedFunction<>, Queue);
    // The pointer type selects the same overload of both functions, so one loop covers game and
    // real time.
    for (const Wait wait : std::initializer_list<Wait>{&FunctionHelper::WaitForSecondsAndExecute,
                                                       &FunctionHelper::WaitForRealtimeAndExecute})
    {
        Start([&] { return wait(1, Record(), Queue::eFixedUpdate); });
        const Call call = RunUntilCalled();
        EXPECT_TRUE(call.inPhysicsStep);
        // The second is over in frame 60, so the call belongs to the first physics step of a later
        // frame.
        EXPECT_EQ(call.frames, FirstPhysicsFrameAfter(60));
    }
}

TEST_F(FunctionHelperTest, GameSecondsWaitWhileTheTimeScaleIsZeroAndRealSecondsDoNot)
{
    Time::SetTimeScale(0);
    std::vector<std::string> called;
    Start(
        [&]
        {
            // The game-time wait is started by hand and the real-time one through `Start`, so both
            // begin in the same frame.
            host.StartRoutine(FunctionHelper::WaitForSecondsAndExecute(1, [&] { called.push_back("game"); }));
            return FunctionHelper::WaitForRealtimeAndExecute(1, [&] { called.push_back("real"); });
        });
    // `Start` ran the starting frame; 59 more are one short of the second, and the next frame
    // brings the real-time call.
    RunFrames(59);
    EXPECT_TRUE(called.empty());
    RunFrame();
    EXPECT_EQ(called, std::vector<std::string>{"real"});

    RunFrames(100);
    EXPECT_EQ(called.size(), 1u);

    // The game-time wait still needs its full 60 frames, which shows that the paused frames added
    // nothing to it.
    Time::SetTimeScale(1);
    RunFrames(59);
    EXPECT_EQ(called.size(), 1u);
    RunFrame();
    EXPECT_EQ(called, (std::vector<std::string>{"real", "game"}));
}

TEST_F(FunctionHelperTest, ArgumentsAreTheValuesGivenWhenTheRoutineWasMade)
{
    std::vector<std::string> called;
    // Each value is written with a space after it, and a float has six decimals, so 5 and 0.5f
    // become "5 0.500000 ".
    auto note = [&](auto... values) { called.push_back(((std::to_string(values) + " ") + ...)); };
    Engine::Animator& waving =
        MakeAnimator(OneLayer({ThenGoTo(MakeState("Wave", MakeClip("Wave", 0.1f)), "Rest"), MakeState("Rest", {})}));

    int value = 5;
    host.StartRoutine(FunctionHelper::WaitForFramesAndExecute<int>(1, note, value));
    host.StartRoutine(FunctionHelper::WaitForFramesAndExecute<int, float>(1, note, value, 0.5f));
    host.StartRoutine(FunctionHelper::WaitForFramesAndExecute<int, int, int>(1, note, value, 6, 7));
    host.StartRoutine(FunctionHelper::WaitForSecondsAndExecute<int, int, int>(0.1f, note, value, 1, 1));
    host.StartRoutine(FunctionHelper::WaitForRealtimeAndExecute<int, int, int>(0.1f, note, value, 2, 2));
    host.StartRoutine(FunctionHelper::WaitForAnimationAndExecute<int>(waving, note, value));
    // The change comes before a function has been called, so a routine that held a reference would
    // write 9 instead of 5.
    value = 9;
    // The waits of 0.1 s take six frames; the rest leaves room for the animation to end and its
    // wait to notice.
    RunFrames(10);

    // The waits end at different times, so sorting keeps the order of the calls out of the
    // comparison.
    std::sort(called.begin(), called.end());
    EXPECT_EQ(called, (std::vector<std::string>{"5 ", "5 ", "5 0.500000 ", "5 1 1 ", "5 2 2 ", "5 6 7 "}));
}

TEST_F(FunctionHelperTest, ALambdaNeedsNoTypesWhenItsArgumentsGiveThem)
{
    std::string said;
    // The template types are left out here; they follow from the string and the number passed
    // after the function.
    host.StartRoutine(FunctionHelper::WaitForFramesAndExecute(
        1, [&](const std::string& text, int count) { said = text + std::to_string(count); }, std::string("lap "), 3));
    RunFrame();
    EXPECT_EQ(said, "lap 3");
}

TEST_F(FunctionHelperTest, DestroyingTheHostCancelsTheCall)
{
    Start([&] { return FunctionHelper::WaitForFramesAndExecute(3, Record()); });
    Engine::Destroy(host);
    // Five frames go past the three that were asked for, so a call that survived the host would
    // show up.
    RunFrames(5);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Engine::Schedule::RunningRoutineCount(), 0u);
}

TEST_F(FunctionHelperTest, AnInterpolationGivesAValueEachFrameAndEndsOnTheExactEnd)
{
    // Frames of 0.05 s at twice the speed: 10 frames of game time a second.
    Time::SetTimeScale(2);
    // This frame sets the step for the first value: 0.05 s at scale 2 is 0.1 of the one-second
    // duration, so the interpolation begins at 1 and not at 0.
    RunFrame(0.05);
    std::vector<float> values;
    std::int64_t lastValueFrame = 0;
    std::int64_t endFrame = 0;
    host.StartRoutine(FunctionHelper::YieldLerp(
        0, 10, 1,
        [&](float value)
        {
            values.push_back(value);
            lastValueFrame = Time::FrameCount();
        },
        [&] { endFrame = Time::FrameCount(); }));
    EXPECT_EQ(values.size(), 1u) << "the first value comes at once";

    // These frames give 2, 3 and 4. The two paused frames repeat 4, and six of the last ten go on
    // from 5 to 10.
    RunFrames(3, 0.05);
    Time::SetTimeScale(0);
    RunFrames(2, 0.05);
    Time::SetTimeScale(2);
    RunFrames(10, 0.05);

    // Indices 0 to 3 hold 1 to 4, so the paused values are at 4 and 5. Taking them out leaves one
    // value for each of the ten moving frames.
    const std::vector<float> paused(values.begin() + 4, values.begin() + 6);
    values.erase(values.begin() + 4, values.begin() + 6);
    EXPECT_THAT(paused, testing::Each(testing::FloatNear(4, 1e-4f))) << "no progress while the time scale is 0";
    ASSERT_EQ(values.size(), 10u);
    for (std::size_t i = 0; i + 1 < values.size(); ++i)
        EXPECT_NEAR(values[i], static_cast<float>(i + 1), 1e-4f);
    // The loop leaves out the last value, because the end must be hit exactly and not just nearly.
    EXPECT_EQ(values.back(), 10);
    // The end function has a frame of its own, the one after the last value.
    EXPECT_EQ(endFrame, lastValueFrame + 1);
}

TEST_F(FunctionHelperTest, AnInterpolationWithoutADurationGivesItsEndAtOnce)
{
    for (const float duration : {0.0f, -1.0f})
    {
        // With game time stopped, the end can be reached only if no time is needed for it.
        Time::SetTimeScale(0);
        std::vector<float> values;
        int ends = 0;
        host.StartRoutine(
            FunctionHelper::YieldLerp(2, 3, duration, [&](float value) { values.push_back(value); }, [&] { ++ends; }));
        RunFrames(3);
        // The start value 2 is not given at all, and the end value comes once, although three
        // frames are run.
        EXPECT_EQ(values, std::vector<float>{3});
        EXPECT_EQ(ends, 1);
    }
}

namespace
{
// Adds an animator whose clips end by themselves, loop, or loop until a trigger is set, for the
// waits on an animation.
class FunctionHelperAnimationTest : public FunctionHelperTest
{
protected:
    /// "Wave" plays once for half a second, then "Idle" loops; "Spin" loops until "stop" is set.
    Engine::Animator& animator = MakeAnimator(OneLayer(
        {ThenGoTo(MakeState("Wave", MakeClip("Wave", 0.5f)), "Idle"), MakeState("Idle", MakeClip("Idle", 1, true)),
         OnTrigger(MakeState("Spin", MakeClip("Spin", 0.25f, true)), "stop", "Idle")},
        {"stop"}));

    std::string Playing() const
    {
        const auto clip = Maldrek::Helper::AnimationHelper::GetCurrentPlayedAnimationClip(animator, 0);
        return clip ? clip->name : "nothing";
    }

    /// Runs frames until the base layer stops playing `clip`, and gives the frame whose animation left it.
    std::int64_t RunWhilePlaying(const std::string& clip)
    {
        // The limit lets a clip that does not stop fail the checks after it instead of hanging the
        // test.
        for (int frame = 0; frame < 300 && Playing() == clip; ++frame)
            RunFrame();
        return Time::FrameCount();
    }
};
} // namespace

TEST_F(FunctionHelperAnimationTest, TheCallComesOnceTheClipOfTheBaseLayerHasEnded)
{
    Start([&] { return FunctionHelper::WaitForAnimationAndExecute(animator, Record()); });
    const std::int64_t switched = RunWhilePlaying("Wave");
    EXPECT_EQ(Playing(), "Idle");
    // The controller has moved on in this frame, but the waiting routine has not acted on it yet.
    EXPECT_TRUE(calls.empty());

    const Call call = RunUntilCalled();
    // The frame after the switch finds the clip gone and waits one step of the queue.
    EXPECT_EQ(call.frames, switched + 2 - startFrame);
}

TEST_F(FunctionHelperAnimationTest, ALoopingClipHoldsTheCallForAsLongAsItPlays)
{
    animator.Play("Spin");
    RunFrame();
    Start([&] { return FunctionHelper::WaitForAnimationAndExecute(animator, Record(), Queue::eEndOfFrame); });
    // That is two seconds, or eight rounds of the 0.25 s clip, so passing the end of a round must
    // not release the call.
    RunFrames(120);
    EXPECT_TRUE(calls.empty());

    // The trigger is the way out of "Spin", whose transition has no exit time.
    animator.SetTrigger("stop");
    const Call call = RunUntilCalled();
    EXPECT_TRUE(call.atEndOfFrame);
    EXPECT_EQ(Playing(), "Idle");
}

TEST_F(FunctionHelperAnimationTest, AnAnimatorThatIsDestroyedEndsTheWait)
{
    animator.Play("Spin");
    Start([&] { return FunctionHelper::WaitForAnimationAndExecute(animator, Record()); });
    RunFrames(5);
    // The host lives on, so the routine does too: losing the animator counts as the end of the
    // animation, and the function is still called once. Destroying the host cancels the call
    // instead.
    Engine::Destroy(animator);
    RunFrames(3);
    EXPECT_EQ(calls.size(), 1u);
}
