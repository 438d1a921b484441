/*
 * Writes clips and controllers as assets, loads them back and compares what comes out with what
 * went in. The first test checks a clip's curves and events item by item, the second plays a
 * controller that refers to its clip by asset path, and the third loads hand-written JSON whose
 * names do not resolve. In that last case loading still yields a controller, and the problems show
 * up as logged errors while the animator keeps running.
 */
#include "engine/assets/Assets.h"
#include "tests/engine/animation/AnimationTest.h"

using namespace Engine;

namespace
{
void ExpectSameCurve(const AnimationCurve& loaded, const AnimationCurve& saved)
{
    // Ends just this helper when the lengths differ, which keeps the indexing below in range; the
    // calling test goes on with its next curve.
    ASSERT_EQ(loaded.Length(), saved.Length());
    for (int i = 0; i < saved.Length(); ++i)
    {
        const Keyframe& a = loaded.Keys()[static_cast<std::size_t>(i)];
        const Keyframe& b = saved.Keys()[static_cast<std::size_t>(i)];
        EXPECT_EQ(a.time, b.time);
        EXPECT_EQ(a.value, b.value);
        EXPECT_EQ(a.inTangent, b.inTangent);
        EXPECT_EQ(a.outTangent, b.outTangent);
    }
    EXPECT_EQ(loaded.postWrapMode, saved.postWrapMode);
}
} // namespace

class AnimationClipTest : public AnimationTest
{
};

TEST_F(AnimationClipTest, AClipSavedAndLoadedAgainIsTheSame)
{
    auto clip = MakeClip("Dodging Back", 1.25f, true);
    clip->SetAssetPath("animations/DodgingBack");
    clip->AddCurve("Body", ClipProperty::RotationW, AnimationCurve::EaseInOut(0, 1, 1.25f, 0.5f));
    // back() is the curve added on the line above, so the wrap mode must be set before the next
    // AddCurve.
    clip->curves.back().curve.postWrapMode = WrapMode::PingPong;
    clip->AddCurve("Canvas/Fill", "Image", "fillAmount", AnimationCurve::Linear(0, 0, 1, 1));
    // The events cover a missing argument, a string, an int, a float and a bool, and are not added
    // in time order. The comparison below goes by index against the clip's own list, so the order
    // must survive the file as well.
    clip->AddEvent(1.25f, "OnDodgeBackEnd");
    clip->AddEvent(0.5f, "PlaySound", std::string("step"));
    clip->AddEvent(0.25f, "Count", 3);
    clip->AddEvent(0.75f, "Scale", 0.5f);
    clip->AddEvent(1, "Show", true);
    ASSERT_TRUE(Assets::SaveData(*clip, clip->AssetPath()));

    const auto loaded = Assets::Load<AnimationClip>("animations/DodgingBack");

    ASSERT_NE(loaded, nullptr);
    // Were both the same object, the comparisons below would compare the clip with itself.
    EXPECT_NE(loaded, clip);
    EXPECT_EQ(loaded->name, "Dodging Back");
    EXPECT_EQ(loaded->length, 1.25f);
    EXPECT_TRUE(loaded->loop);
    ASSERT_EQ(loaded->curves.size(), clip->curves.size());
    for (std::size_t i = 0; i < clip->curves.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(loaded->curves[i].path, clip->curves[i].path);
        EXPECT_EQ(loaded->curves[i].property, clip->curves[i].property);
        EXPECT_EQ(loaded->curves[i].component, clip->curves[i].component);
        EXPECT_EQ(loaded->curves[i].propertyName, clip->curves[i].propertyName);
        ExpectSameCurve(loaded->curves[i].curve, clip->curves[i].curve);
    }
    ASSERT_EQ(loaded->events.size(), clip->events.size());
    for (std::size_t i = 0; i < clip->events.size(); ++i)
    {
        SCOPED_TRACE(clip->events[i].method);
        EXPECT_EQ(loaded->events[i].time, clip->events[i].time);
        EXPECT_EQ(loaded->events[i].method, clip->events[i].method);
        EXPECT_EQ(loaded->events[i].argument, clip->events[i].argument) << "the same kind of value, too";
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_F(AnimationClipTest, AControllerFileNamesItsClipsByPath)
{
    auto clip = ArmClip("Hand_Tap", 0, 1);
    clip->SetAssetPath("animations/HandTap");
    ASSERT_TRUE(Assets::SaveData(*clip, clip->AssetPath()));
    auto written = OneLayer({MakeState("Hand_Tap", Assets::Load<AnimationClip>("animations/HandTap"))});
    written->SetAssetPath("animations/Hand");
    ASSERT_TRUE(Assets::SaveData(*written, written->AssetPath()));

    const auto controller = Assets::Load<AnimatorController>("animations/Hand");
    ASSERT_NE(controller, nullptr);
    Animator& animator = MakeRider(controller);
    RunSeconds(0.5);

    // Compares pointers: the clip the controller found by path and the one loaded here must be one
    // shared object.
    EXPECT_EQ(animator.GetCurrentAnimatorClipInfo(0).at(0).clip, Assets::Load<AnimationClip>("animations/HandTap"));
    EXPECT_NEAR(Arm(animator).LocalPosition().x, 0.5f, 1e-3f);
    EXPECT_EQ(controller->AnimationClips().size(), 1u);
}

TEST_F(AnimationClipTest, NamesThatLeadNowhereAreReportedWithTheFile)
{
    WriteData("animations/Broken.json", R"({"type": "AnimatorController", "fields": {
        "parameters": [{"name": "Go", "type": 3}],
        "layers": [{"name": "Base", "defaultState": "Sleep", "states": [
            {"name": "Idle", "transitions": [
                {"destination": "Nowhere", "conditions": [{"parameter": "Go"}]},
                {"destination": "Idle", "conditions": [{"parameter": "Stop"}]},
                {"destination": "Idle"}]}]}]}})");

    const auto controller = Assets::Load<AnimatorController>("animations/Broken");
    ASSERT_NE(controller, nullptr);
    Animator& animator = MakeRider(controller);
    // Go satisfies the condition of the transition to Nowhere, yet the animator must stay in Idle
    // because that destination does not exist.
    animator.SetTrigger("Go");
    RunFrames(2);

    EXPECT_TRUE(Logged(LogLevel::Error, "animations/Broken: layer Base starts in Sleep"));
    EXPECT_TRUE(Logged(LogLevel::Error, "from Idle to Nowhere leads to no state"));
    EXPECT_TRUE(Logged(LogLevel::Error, "tests Stop, which is not a parameter"));
    EXPECT_TRUE(Logged(LogLevel::Error, "has neither a condition nor an exit time"));
    // Idle is the layer's one state, and play starts there although defaultState names Sleep.
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}
