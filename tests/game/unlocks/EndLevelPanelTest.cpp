/*
 * Checks what the end-of-level panel shows, when the level's points reach the unlock gauge, and
 * what closing it sets off. MakeEndPanel builds the panel, its gauge, the item progression and, if
 * wanted, an ads manager whose answers the test gives by hand. Finish then sends the level's end,
 * and the tests press buttons, run time and read the stored gauge value, where -1 stands for
 * nothing stored yet. The event for the next level is counted in nextLevels.
 */
#include "game/level/EndLevelPanel.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "game/level/LevelProgressionValue.h"
#include "game/unlocks/UnlockSlider.h"
#include "tests/framework/services/flow/FixedLevelGameManager.h"
#include "tests/game/unlocks/UnlockTest.h"

using Maldrek::Game::GlobalGameEvents;
using State = Maldrek::Panel::EPanelState;
namespace GameEvent = Maldrek::Game::GlobalEvent;

namespace
{
/// An end panel as the level scenes make it, worth `points`, over a progression of five items.
class EndLevelPanelTest : public UnlockTest
{
protected:
    void MakeEndPanel(int levelNumber, int points, bool withAds = true)
    {
        MakeObject("Game").AddComponent<FixedLevelGameManager>().levelNumber = levelNumber;
        // Without this object `ads` stays null, so a test that passes false must not use it.
        if (withAds)
            ads = &MakeObject("Ads").AddComponent<HeldAdsManager>();
        std::vector<std::shared_ptr<SkinColorModifier>> progression;
        progression.reserve(5);
        for (int index = 0; index < 5; ++index)
            progression.push_back(MakeItem("Skin" + std::to_string(index)));
        // The progression is written before the unlocks start, so that they start with these five
        // items.
        WriteUnlocks(progression);
        StartUnlocks();
        GlobalGameEvents::RegisterEvent(GameEvent::Game::GoToNextLevel, Engine::Callback<>([this] { ++nextLevels; }));

        Engine::SceneObject& root = MakeObject("End Panel");
        // Kept inactive while it is put together, so the panel and the gauge become active only
        // when their references are set. The SetActive(true) at the end brings them to life in one
        // go.
        root.SetActive(false);
        panel = &root.AddComponent<EndLevelPanel>();
        panel->enableOnStart = false;
        auto& value = MakeObject("Level").AddComponent<LevelProgressionValue>();
        value.SetProgressionValue(points);
        panel->levelProgression = value;
        panel->waitBeforeContinueTimer = 1;

        Engine::SceneObject& legacy = Engine::SceneObject::Create("Legacy", &root);
        panel->continueLevelButton = Engine::SceneObject::Create("Next", &legacy).AddComponent<Engine::Button>();
        // One button fills both roles, so pressing it on the plain layout closes the panel.
        panel->closeButton = panel->continueLevelButton;
        panel->legacyPanel = legacy;
        Engine::SceneObject& reward = Engine::SceneObject::Create("Reward", &root);
        Engine::SceneObject& watch = Engine::SceneObject::Create("Watch", &reward);
        panel->rewardedButton = watch.AddComponent<Engine::Button>();
        Engine::SceneObject::Create("Label", &watch).AddComponent<Engine::Text>();
        panel->rewardedNextButton = Engine::SceneObject::Create("Continue", &reward).AddComponent<Engine::Button>();
        panel->rewardPanel = reward;

        Engine::SceneObject& gaugeObject = Engine::SceneObject::Create("Gauge", &root);
        auto& bar = gaugeObject.AddComponent<Engine::Slider>();
        bar.maxValue = UnlockSlider::fullGauge;
        gauge = &gaugeObject.AddComponent<UnlockSlider>();
        gauge->slider = bar;
        gauge->incrementText = Engine::SceneObject::Create("Credit", &gaugeObject).AddComponent<Engine::Text>();
        panel->unlockSlider = gauge;
        root.SetActive(true);
        RunFrame();
    }

    void Finish()
    {
        GlobalGameEvents::DispatchEvent(GameEvent::Game::LevelFinished);
        RunFrame();
    }

    // Asks for the whole chain of parents, so a button that is itself active still counts as
    // hidden inside a hidden layout.
    bool Shown(const Engine::Ref<Engine::Button>& button) const { return button->Owner().ActiveInHierarchy(); }

    HeldAdsManager* ads = nullptr;
    EndLevelPanel* panel = nullptr;
    UnlockSlider* gauge = nullptr;
    int nextLevels = 0;
};
} // namespace

TEST_F(EndLevelPanelTest, TheFirstLevelShowsThePlainLayoutAndLaterOnesTheOffer)
{
    MakeEndPanel(0, 20);
    Finish();
    EXPECT_TRUE(panel->legacyPanel->ActiveSelf());
    EXPECT_FALSE(panel->rewardPanel->ActiveSelf());

    // The second half needs a fresh game: the preferences are wiped so that the first panel's
    // progress does not carry over, and the item list is emptied so that its indexes match the new
    // progression.
    Relaunch();
    StartFramework();
    Engine::Preferences::DeleteAll();
    items.clear();
    MakeEndPanel(3, 20);
    Finish();
    EXPECT_FALSE(panel->legacyPanel->ActiveSelf());
    EXPECT_TRUE(panel->rewardPanel->ActiveSelf());
    EXPECT_EQ(panel->rewardedButton->Owner().GetComponentInChildren<Engine::Text>()->text, "x3");
    EXPECT_FALSE(Shown(panel->rewardedNextButton)) << "continuing without watching waits a moment";
    // Just past the one second that MakeEndPanel sets as the wait.
    RunSeconds(1.1);
    EXPECT_TRUE(Shown(panel->rewardedNextButton));
}

TEST_F(EndLevelPanelTest, TheLevelsPointsComeInRealTimeAndAWatchedOfferCreditsThemAgainTimesTheMultiplier)
{
    MakeEndPanel(2, 20);
    Engine::Time::SetTimeScale(0); // the first credit waits in real time, whatever the slow motion
    Finish();
    EXPECT_EQ(gauge->incrementText->text, "+ 20");
    // Brackets the delay of the credit: nothing is stored after 0.6 s and the points are there
    // after 0.9 s, although the time scale is 0.
    RunSeconds(0.6);
    EXPECT_EQ(Stored(), -1);
    RunSeconds(0.3);
    EXPECT_EQ(Stored(), 20);
    Engine::Time::SetTimeScale(1);

    // A refused view changes nothing and keeps the offer.
    panel->rewardedButton->Press();
    // The press only asks for a view; the outcome waits for Answer, so refusal and success can be
    // played in turn.
    ASSERT_EQ(ads->Held().placements, std::vector<std::string>{"Rewarded_multiplier"});
    ads->Answer(false);
    RunFrame();
    EXPECT_EQ(Stored(), 20);
    EXPECT_TRUE(Shown(panel->rewardedButton));

    panel->rewardedButton->Press();
    ads->Answer(true);
    RunFrame();
    EXPECT_EQ(Stored(), 80) << "20 and then 3 x 20";
    EXPECT_FALSE(Shown(panel->rewardedButton));
    // 80 does not fill the gauge, so no item may come with it.
    EXPECT_TRUE(UnlockManager::GetRencentlyUnlockedObjects().empty());
}

TEST_F(EndLevelPanelTest, AContinueBeforeTheCreditStillCreditsOnceAndThenMovesOn)
{
    MakeEndPanel(2, 60);
    Store(50);
    gauge->Owner().SetActive(false); // as between two levels: the gauge reads the store again
    gauge->Owner().SetActive(true);
    // No wait, so that the button can be pressed before the credit falls due.
    panel->waitBeforeContinueTimer = 0;
    Finish();
    // Still inside the delay, so the store must hold the old 50.
    RunSeconds(0.3);
    ASSERT_EQ(Stored(), 50);
    panel->rewardedNextButton->Press();
    // Only 0.4 s have passed since the end, less than the normal delay, so the credit can only
    // come from the closing.
    RunSeconds(0.1);
    // 50 + 60 = 110 fills the gauge once: the first item is unlocked and 10 is left over.
    EXPECT_EQ(Stored(), 10) << "the credit comes as the panel starts closing";
    EXPECT_TRUE(IsUnlocked(items[0]));
    // Runs well past the moment when the delayed credit would have come. A second one would raise
    // the store from 10 to 70.
    RunSeconds(2);
    EXPECT_EQ(panel->CurrentState(), State::eClosed);
    EXPECT_EQ(Stored(), 10) << "and only once";
    EXPECT_FALSE(IsUnlocked(items[1]));
    EXPECT_EQ(ads->Held().interstitials, 1);
    EXPECT_EQ(nextLevels, 1);
}

TEST_F(EndLevelPanelTest, WithoutAnAdsFacadeClosingGoesStraightToTheNextLevel)
{
    MakeEndPanel(0, 10, false);
    Finish();
    panel->continueLevelButton->Press();
    // Shorter than the normal delay of the credit, so the 10 points below also show that closing
    // does not lose them.
    RunSeconds(0.5);
    EXPECT_EQ(nextLevels, 1);
    EXPECT_EQ(Stored(), 10);
}

TEST_F(EndLevelPanelTest, AHiddenGaugeGetsNoCredit)
{
    MakeEndPanel(2, 40);
    gauge->Owner().SetActive(false);
    Finish();
    // Longer than the 0.9 s after which a visible gauge has its credit.
    RunSeconds(1);
    EXPECT_EQ(Stored(), -1);
}
