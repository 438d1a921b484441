/*
 * Asks the animation helper about one animator whose controller has four states on a single layer.
 * Some tests step frames and then question the layer about its current clip and time; others read
 * the controller's clip list and the clips' events without running a frame. The states are chosen
 * for the edge cases: one without a clip, one that loops, and two different clips that share a
 * name.
 */
#include "framework/core/animation/AnimationHelper.h"

#include "engine/core/Curve.h"
#include "tests/framework/core/animation/AnimatedTest.h"

#include <string>
#include <vector>

using Maldrek::Helper::AnimationHelper;

namespace
{
class AnimationHelperTest : public AnimatedTest
{
protected:
    AnimationHelperTest() { StartFrameworkWithLog(); }

    /// "Wave" plays once for a second; "Rest" has no clip; "Spin" loops. Two clips are named "Wave".
    std::shared_ptr<Engine::AnimationClip> wave = MakeClip("Wave");
    std::shared_ptr<Engine::AnimationClip> otherWave = MakeClip("Wave");
    std::shared_ptr<Engine::AnimationClip> spin = MakeClip("Spin", 0.5f, true);
    // Members are initialised in order of declaration, so the clips must stay above this line,
    // which hands them to the controller.
    Engine::Animator& animator = MakeAnimator(OneLayer(
        {MakeState("Wave", wave), MakeState("Rest", {}), MakeState("Spin", spin), MakeState("Wave again", otherWave)}));
};
} // namespace

TEST_F(AnimationHelperTest, TheCurrentClipIsKnownByItselfAndByName)
{
    RunFrame();
    // This compares pointers, so the other clip named "Wave" would not pass.
    EXPECT_EQ(AnimationHelper::GetCurrentPlayedAnimationClip(animator, 0), wave);
    EXPECT_TRUE(AnimationHelper::AnimatorIsPlayingAnimation(animator, wave, 0));
    EXPECT_FALSE(AnimationHelper::AnimatorIsPlayingAnimation(animator, spin, 0));
    EXPECT_TRUE(AnimationHelper::AnimatorIsPlayingAnimation(animator, "Wave", 0));
    EXPECT_FALSE(AnimationHelper::AnimatorIsPlayingAnimation(animator, "null", 0));
}

TEST_F(AnimationHelperTest, ALayerWithoutAClipPlaysOnlyTheNameNull)
{
    // Layer 0 is in a state without a clip, while layer 1 does not exist in this controller; both
    // must answer alike.
    for (const int layer : {0, 1})
    {
        SCOPED_TRACE(layer);
        animator.Play("Rest");
        RunFrame();
        EXPECT_EQ(AnimationHelper::GetCurrentPlayedAnimationClip(animator, layer), nullptr);
        EXPECT_TRUE(AnimationHelper::AnimatorIsPlayingAnimation(animator, "null", layer));
        EXPECT_FALSE(AnimationHelper::AnimatorIsPlayingAnimation(animator, "Rest", layer));
        // The empty pointer is typed, so that the call takes the overload for a clip and not the
        // one for a name.
        EXPECT_TRUE(
            AnimationHelper::AnimatorIsPlayingAnimation(animator, std::shared_ptr<Engine::AnimationClip>(), layer))
            << "none is playing none";
    }
}

TEST_F(AnimationHelperTest, AStatePlaysUntilItsNormalisedTimeReachesOne)
{
    RunSeconds(0.5);
    EXPECT_NEAR(AnimationHelper::AnimatorCurrentNormalizedTime(animator, 0), 0.5f, 0.02f);
    EXPECT_TRUE(AnimationHelper::AnimatorIsPlaying(animator, 0));

    // The time is now about 1.1 of the one-second clip, and "Wave" has no transition that would
    // leave it.
    RunSeconds(0.6);
    EXPECT_FALSE(AnimationHelper::AnimatorIsPlaying(animator, 0)) << "a clip that does not loop goes past 1";
}

TEST_F(AnimationHelperTest, TheControllersClipsAreListedInOrderAndFoundByName)
{
    // "Rest" adds no entry, and the shared name is listed twice.
    EXPECT_EQ(AnimationHelper::GetAllAnimatorAnimations(animator), (std::vector<std::string>{"Wave", "Spin", "Wave"}));
    EXPECT_TRUE(AnimationHelper::AnimatorContainsAnimation(animator, "Spin"));
    EXPECT_FALSE(AnimationHelper::AnimatorContainsAnimation(animator, "Rest")) << "a state is not a clip";
    EXPECT_EQ(AnimationHelper::GetAnimationClip(animator, "Wave"), wave) << "the first of that name";
    EXPECT_EQ(AnimationHelper::GetAnimationClip(animator, "Jump"), nullptr);

    // This animator has no controller, which gives an empty list and no markers instead of a
    // failure.
    Engine::Animator& bare = MakeObject("Bare").AddComponent<Engine::Animator>();
    EXPECT_TRUE(AnimationHelper::GetAllAnimatorAnimations(bare).empty());
    EXPECT_FALSE(AnimationHelper::GetAnimationMarkers(bare, "Wave"));
}

TEST_F(AnimationHelperTest, TheMarkersOfAClipAreItsEvents)
{
    // The later event is added first; the markers come in order of time, so "Step" is expected at
    // index 1.
    spin->AddEvent(0.25f, "Step");
    spin->AddEvent(0.1f, "Count", 2);

    const auto markers = AnimationHelper::GetAnimationMarkers(animator, "Spin");
    ASSERT_TRUE(markers);
    ASSERT_EQ(markers->size(), 2u);
    EXPECT_EQ((*markers)[1].method, "Step");
    // A clip without events gives an empty list, which differs from the missing value for an
    // unknown clip.
    EXPECT_TRUE(AnimationHelper::GetAnimationMarkers(animator, "Wave")->empty());
    EXPECT_FALSE(AnimationHelper::GetAnimationMarkers(animator, "Jump")) << "no such clip";
}

TEST_F(AnimationHelperTest, ACurveLastsUntilItsLastKey)
{
    EXPECT_EQ(AnimationHelper::GetAnimationCurveDuration(Engine::AnimationCurve()), 0);
    // The last key is the latest in time, not the last one given: 2.5 comes first here.
    EXPECT_EQ(AnimationHelper::GetAnimationCurveDuration(Engine::AnimationCurve({{2.5f, 1}, {0.5f, 0}})), 2.5f);
}
