#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

#include <vector>

namespace
{
class Listener final : public Engine::SceneObjectWatcher
{
public:
    void OnTransformChanged(Engine::SceneObject& object) override { heard.push_back(&object); }
    void OnLayerChanged(Engine::SceneObject&) override {}

    std::vector<Engine::SceneObject*> heard;
};

class TransformTest : public EngineTest
{
};
} // namespace

TEST_F(TransformTest, ChangesThatNothingLookedAtInBetweenAreMarkedOnceAndEveryLookFindsTheLatest)
{
    // A bone chain: moving the root marks all three; the moves after it, down the chain, find them marked.
    auto& root = MakeObject("Root");
    auto& arm = MakeObject("Arm");
    auto& hand = MakeObject("Hand");
    arm.SetParent(&root);
    hand.SetParent(&arm);
    hand.SetLocalPosition({0, 1, 0});
    Listener listener;
    hand.SetWatcher(&listener);

    const auto handBefore = hand.TransformRevision();
    root.SetLocalPosition({1, 0, 0});
    arm.SetLocalPosition({0, 2, 0});
    hand.SetLocalPosition({0, 3, 0});
    EXPECT_EQ(listener.heard.size(), 1u) << "told once until something looks";
    EXPECT_NE(hand.TransformRevision(), handBefore);
    EXPECT_EQ(hand.Position(), Engine::Vector3(1, 5, 0));

    // Each kind of look counts: the revision, the position, the rotation, or the watcher saying it took the change.
    const auto look = std::vector<void (*)(const Engine::SceneObject&)>{
        [](const Engine::SceneObject& seen) { (void)seen.TransformRevision(); },
        [](const Engine::SceneObject& seen) { (void)seen.Position(); },
        [](const Engine::SceneObject& seen) { (void)seen.Rotation(); },
        [](const Engine::SceneObject& seen) { seen.NoteTransformSeen(); },
    };
    for (std::size_t kind = 0; kind < look.size(); ++kind)
    {
        SCOPED_TRACE(kind);
        root.Translate({1, 0, 0});
        listener.heard.clear();
        const auto seenRevision = hand.TransformRevision();
        look[kind](hand);
        root.Translate({1, 0, 0});
        arm.Translate({0, 1, 0});
        EXPECT_EQ(listener.heard.size(), 1u) << "the hand, looked at, hears of its parents' next move";
        EXPECT_NE(hand.TransformRevision(), seenRevision);
    }
    EXPECT_EQ(hand.Position(), Engine::Vector3(9, 9, 0));

    // A look at the arm does not count for the hand below it.
    (void)hand.TransformRevision();
    root.Translate({1, 0, 0});
    listener.heard.clear();
    (void)arm.Position();
    root.Translate({1, 0, 0});
    EXPECT_TRUE(listener.heard.empty());
    EXPECT_EQ(hand.Position(), Engine::Vector3(11, 9, 0));

    // A new parent that has just moved: what moves under it after is marked.
    auto& other = MakeObject("Other");
    (void)hand.Position();
    other.SetLocalPosition({0, 0, 5});
    hand.SetParent(&other, false);
    const auto underOther = hand.TransformRevision();
    other.SetLocalPosition({0, 0, 6});
    EXPECT_NE(hand.TransformRevision(), underOther);
    EXPECT_EQ(hand.Position(), Engine::Vector3(0, 3, 6));
    hand.SetWatcher(nullptr);
}
