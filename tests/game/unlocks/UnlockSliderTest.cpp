/*
 * Credits points to a gauge and checks that the unlocked items, the stored remainder and the bar
 * agree. A credit changes the store and the unlocks at once, while the bar catches up over later
 * frames and stops at full for each unlock animation. Some results are therefore checked straight
 * after OnPointsGained and others only after RunFill. The gauge starts from the stored remainder,
 * so a test that needs one calls Store before MakeGauge.
 */
#include "game/unlocks/UnlockSlider.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/unlocks/UnlockAnimation.h"
#include "tests/game/unlocks/UnlockTest.h"

namespace
{
class UnlockSliderTest : public UnlockTest
{
protected:
    /// A progression of `count` items, set up, and the gauge of an end panel over it.
    UnlockSlider& MakeGauge(int count)
    {
        std::vector<std::shared_ptr<SkinColorModifier>> progression;
        progression.reserve(static_cast<std::size_t>(count));
        for (int index = 0; index < count; ++index)
            progression.push_back(MakeItem("Skin" + std::to_string(index)));
        // StartUnlocks builds the progression from the saved database, so the items and the
        // database have to be written before it runs.
        WriteUnlocks(progression);
        StartUnlocks();

        Engine::SceneObject& root = MakeObject("Gauge");
        // The gauge stays inactive until its slider, text and animation card are assigned, so that
        // it first wakes with all of them in place.
        root.SetActive(false);
        bar = &root.AddComponent<Engine::Slider>();
        bar->maxValue = UnlockSlider::fullGauge;
        Engine::SceneObject& card = MakeObject("Unlock Animation");
        card.SetActive(false);
        animation = &card.AddComponent<UnlockAnimation>();
        animation->unlockedObjectImage = MakeObject("Item").AddComponent<Engine::Image>();
        auto& gauge = root.AddComponent<UnlockSlider>();
        gauge.slider = bar;
        gauge.incrementText = MakeObject("Credit").AddComponent<Engine::Text>();
        gauge.unlockAnimationObject = card;
        root.SetActive(true);
        RunFrame();
        return gauge;
    }

    /// Long enough for a credit's fill and `unlocks` animations.
    void RunFill(int unlocks) { RunSeconds(1.2 + UnlockSlider::unlockAnimSeconds * static_cast<float>(unlocks)); }

    int UnlockedCount() const
    {
        int unlocked = 0;
        for (const auto& item : items)
            unlocked += IsUnlocked(item) ? 1 : 0;
        return unlocked;
    }

    Engine::Slider* bar = nullptr;
    UnlockAnimation* animation = nullptr;
};
} // namespace

TEST_F(UnlockSliderTest, CreditsAddUpInTheUnlocksTheStoreAndTheBar)
{
    struct Case
    {
        int stored;
        int first;
        int second; ///< 0: none.
        int unlocked;
        int remainder;
    };
    // A full gauge is 100 points. For {50, 60, 120}, 50 + 60 = 110 unlocks one item and leaves 10,
    // then 10 + 120 = 130 unlocks a second and leaves 30. For {90, 250}, 340 unlocks three and
    // leaves 40.
    for (const auto [stored, first, second, unlocked, remainder] : {
             Case{0, 30, 0, 0, 30}, Case{40, 60, 0, 1, 0}, // exactly the missing points
             Case{0, 30, 60, 0, 90},                       // a rewarded credit on top of the level's
             Case{50, 60, 120, 2, 30},                     // a multiplier of 2 over a credit that already crossed
             Case{90, 250, 0, 3, 40},                      // one credit across three fills
         })
    {
        SCOPED_TRACE(testing::Message() << stored << " + " << first << " + " << second);
        Relaunch();
        StartFramework();
        // The stored value must be written after this, which would erase it. The item list is
        // emptied too, because UnlockedCount walks it and would otherwise include items of earlier
        // cases.
        Engine::Preferences::DeleteAll(); // a fresh player each time: the unlocks are saved
        items.clear();
        Store(stored);
        UnlockSlider& gauge = MakeGauge(5);
        EXPECT_EQ(bar->Value(), stored);

        gauge.OnPointsGained(first);
        RunSeconds(0.5);
        if (second)
            gauge.OnPointsGained(second);
        RunFill(unlocked);

        EXPECT_EQ(UnlockedCount(), unlocked);
        EXPECT_EQ(Stored(), remainder);
        EXPECT_EQ(bar->Value(), remainder);
        // The text shows the latest credit alone, not the sum: 30 then 60 reads "+ 60".
        EXPECT_EQ(gauge.incrementText->text, "+ " + std::to_string(second ? second : first));
        EXPECT_EQ(UnlockManager::GetRencentlyUnlockedObjects().size(), static_cast<std::size_t>(unlocked));
    }
}

TEST_F(UnlockSliderTest, EachOverflowPlaysItsAnimationAndTheFillWaitsForIt)
{
    // 80 + 30 = 110, so one item unlocks and 10 points remain. The bar still has to stop at 100
    // and may drop to 10 only when the animation has ended.
    Store(80);
    UnlockSlider& gauge = MakeGauge(3);
    gauge.OnPointsGained(30);
    EXPECT_TRUE(IsUnlocked(items[0])) << "the item unlocks with the credit";

    RunSeconds(1);
    ASSERT_TRUE(gauge.unlockAnimOngoing);
    EXPECT_TRUE(animation->Owner().ActiveSelf());
    EXPECT_EQ(bar->Value(), 100) << "full while the animation plays";

    RunSeconds(UnlockSlider::unlockAnimSeconds);
    EXPECT_FALSE(gauge.unlockAnimOngoing);
    EXPECT_EQ(bar->Value(), 10);
    ASSERT_EQ(gauge.nextObjects.size(), 1u);
    EXPECT_EQ(gauge.nextObjects.front(), items[1]) << "the next item to unlock is the one shown";
}

TEST_F(UnlockSliderTest, ACreditDuringAnUnlockAnimationDoesNotFreezeTheGauge)
{
    // 90 + 20 = 110 starts an animation with 10 points left over. The 30 credited while it plays
    // must bring the bar to 40 without a second unlock.
    Store(90);
    UnlockSlider& gauge = MakeGauge(3);
    gauge.OnPointsGained(20);
    RunSeconds(1);
    ASSERT_TRUE(gauge.unlockAnimOngoing);

    gauge.OnPointsGained(30);
    RunFill(1);
    EXPECT_FALSE(gauge.unlockAnimOngoing);
    EXPECT_EQ(bar->Value(), 40);
    EXPECT_EQ(Stored(), 40);
    EXPECT_EQ(UnlockedCount(), 1);
}

TEST_F(UnlockSliderTest, TheFillFollowsScaledTimeAndFreezesWhileItIsStopped)
{
    UnlockSlider& gauge = MakeGauge(2);
    Engine::Time::SetTimeScale(0);
    RunFrame();
    gauge.OnPointsGained(50);
    RunSeconds(2);
    EXPECT_EQ(bar->Value(), 0);
    EXPECT_EQ(Stored(), 50) << "the credit itself is made at once";

    Engine::Time::SetTimeScale(1);
    RunSeconds(0.5);
    // The bounds are wide on purpose: they show that the bar is on its way to 50, not where it
    // stands at an exact moment.
    EXPECT_GT(bar->Value(), 10);
    EXPECT_LT(bar->Value(), 40);
    RunSeconds(1);
    EXPECT_EQ(bar->Value(), 50);
}

TEST_F(UnlockSliderTest, TheGaugeHidesWhenTheProgressionIsOver)
{
    UnlockSlider& gauge = MakeGauge(2);
    // 350 points would fill the gauge three times, but there are only two items. Two unlock, and
    // the store keeps 50, the part beyond the last whole hundred.
    gauge.OnPointsGained(350);
    EXPECT_EQ(UnlockedCount(), 2) << "the loop stops with the progression";
    EXPECT_EQ(Stored(), 50);
    RunFill(2);
    EXPECT_FALSE(gauge.Owner().ActiveSelf()) << "after its last animation";

    // A later end panel's gauge finds nothing more to unlock and hides at once.
    Engine::SceneObject& root = MakeObject("Next Gauge");
    root.SetActive(false);
    root.AddComponent<UnlockSlider>();
    root.SetActive(true);
    EXPECT_FALSE(root.ActiveSelf());
}

TEST_F(UnlockSliderTest, DisablingTheGaugeEndsTheShowingAndReadsTheStoreAgain)
{
    UnlockSlider& gauge = MakeGauge(3);
    gauge.OnPointsGained(40);
    RunFill(0);
    gauge.Owner().SetActive(false);
    EXPECT_EQ(gauge.currentValue, 40);
    EXPECT_EQ(gauge.previousIncrement, 0);
    EXPECT_EQ(gauge.incremented, 0);

    gauge.Owner().SetActive(true);
    // The 40 points read back from the store count towards this credit: 40 + 70 = 110, one unlock
    // and 10 left.
    gauge.OnPointsGained(70);
    RunFill(1);
    EXPECT_EQ(Stored(), 10);
    EXPECT_EQ(UnlockedCount(), 1);
}
