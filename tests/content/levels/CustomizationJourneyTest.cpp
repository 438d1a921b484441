#include "engine/core/Maths.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/services/input/OneAxisAnalog.h"
#include "game/GameTypes.h"
#include "game/customization/CustomizationButtons.h"
#include "game/customization/CustomizationPanel.h"
#include "game/customization/Database.h"
#include "game/level/EndLevelPanel.h"
#include "game/level/GameManager.h"
#include "game/level/Level.h"
#include "game/level/LevelProgressionValue.h"
#include "game/level/StartMenuPanel.h"
#include "game/rider/BikeController.h"
#include "game/rider/PlayerController.h"
#include "game/rider/PlayerInput.h"
#include "game/unlocks/UnlockManager.h"
#include "game/unlocks/UnlockSlider.h"
#include "partners/Services.h"
#include "partners/mediation/HouseAdView.h"
#include "sdk/ads/VorlaAdsManager.h"
#include "tests/content/levels/TouchedGameTest.h"
#include "tools/playtest/Pilot.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
/// A saved level past the first, whose end panel makes the rewarded offer.
constexpr int SecondRoundLevel = 4;
constexpr int StickFinger = 0;

/// A player who wins, unlocks, dresses the rider and the bicycle on the customisation screen by taps alone,
/// rides with it, and finds it all kept over two relaunches.
class CustomizationJourneyTest : public TouchedGameTest
{
protected:
    /// Every callback of the outside services has arrived and the SDK's queue has run them.
    void Settle()
    {
        Partners::Services::Drain();
        RunFrame();
    }

    bool RunUntilSettled(const std::function<bool()>& done, float seconds)
    {
        for (int frame = 0; frame < static_cast<int>(seconds / FrameSeconds); ++frame)
        {
            if (done())
                return true;
            Settle();
        }
        return done();
    }

    static Level* CurrentLevel() { return Scenes::FindObjectOfType<Level>(); }

    static Partners::HouseAdView* FullScreenAd()
    {
        for (Partners::HouseAdView* ad : Scenes::FindObjectsOfType<Partners::HouseAdView>())
            if (ad->format != Partners::HouseAdView::EFormat::eBanner)
                return ad;
        return nullptr;
    }

    /// Watches the full-screen ad on the screen to its end and closes it with a tap.
    void WatchAndClose()
    {
        ASSERT_TRUE(RunUntilSettled([] { return FullScreenAd() != nullptr; }, 3)) << "an ad shows";
        RunSeconds(Partners::HouseAdView::longestCloseDelay + 0.5);
        Partners::HouseAdView* ad = FullScreenAd();
        ASSERT_TRUE(ad && ad->closeButton && Tap(*ad->closeButton));
        ASSERT_TRUE(RunUntilSettled([] { return FullScreenAd() == nullptr; }, 3));
        Settle();
    }

    static bool RewardedReady()
    {
        const auto* ads = VorlaInternal::VorlaAdsManager::Instance();
        return ads && ads->IsRewardedAvailable();
    }

    /// A ride by touches as the playtest's careful pilot rides: it taps RIDE, waits out the intro and steers round
    /// what stands in the street, until the level is over or `seconds` of riding have passed.
    void Ride(float seconds)
    {
        ASSERT_TRUE(IsOpen(Panel<StartMenuPanel>()));
        Playtest::Pilot pilot(Playtest::PilotStyle::Careful, 0.25f);
        double now = 0;
        double ridingSince = -1;
        RunUntil(
            [&]
            {
                pilot.Act(Device(), now, static_cast<float>(FrameSeconds));
                now += FrameSeconds;
                const Level* level = CurrentLevel();
                if (!level || level->currentLevelState == Level::e_levelState::Waiting)
                    return false;
                if (ridingSince < 0)
                    ridingSince = now;
                return level->currentLevelState != Level::e_levelState::Playing || now - ridingSince >= seconds;
            },
            seconds + 20);
        Device().TouchUp(StickFinger, {static_cast<float>(width) / 2, static_cast<float>(height) / 4});
        RunFrame();
    }

    // ---- The customisation screen, as a player finds their way on it

    static bool Lit(const Ref<SceneObject>& dot) { return dot && dot->ActiveInHierarchy(); }

    bool TapTab(DatabaseHelper::EDatabaseId id)
    {
        for (CategoryButton* tab : Scenes::FindObjectsOfType<CategoryButton>())
            if (tab->dataBaseId == id)
                return Tap(*tab->button) && (RunSeconds(0.5), true);
        return false;
    }

    bool TapCategory(const std::string& name)
    {
        const CustomizationPanel& screen = *Panel<CustomizationPanel>();
        const int index = screen.currentDatabase ? screen.currentDatabase->GetCategoryIndex(name) : -1;
        for (SubCategoryButton* category : Scenes::FindObjectsOfType<SubCategoryButton>())
            if (category->subCategoryIndex == index)
                return Tap(*category->button) && (RunSeconds(0.5), true);
        return false;
    }

    static CustomizationObjectButton* ItemButton(const std::string& path)
    {
        for (CustomizationObjectButton* item : Scenes::FindObjectsOfType<CustomizationObjectButton>())
            if (item->customizationObject && item->customizationObject->Path() == path)
                return item;
        return nullptr;
    }

    /// The item of the open row that is free and not worn; none when every free one is.
    static CustomizationObjectButton* AnotherFreeItem()
    {
        for (CustomizationObjectButton* item : Scenes::FindObjectsOfType<CustomizationObjectButton>())
        {
            if (UnlockManager::GetLockType(item->customizationObject.get()) == UnlockManager::ELockType::eNone &&
                !item->customizationObject->IsEquipped())
                return item;
        }
        return nullptr;
    }

    /// Scrolls the row to the item if the screen holds it off the edge, and taps it.
    bool TapItem(CustomizationObjectButton& item)
    {
        if (auto* row = Panel<CustomizationPanel>()->customizationObjectSelectorScrollView.Get())
        {
            const Rect drawn = item.Owner().GetComponent<RectTransform>()->ScreenRect();
            if (drawn.x + drawn.width > static_cast<float>(width) || drawn.x < 0)
            {
                row->SetHorizontalNormalizedPosition(drawn.x < 0 ? 0.0f : 1.0f);
                RunFrames(2);
            }
        }
        return Tap(*item.button) && (RunSeconds(0.5), true);
    }

    /// The given items that the level's rider and bicycle do not wear, as their avatars answer; each item is
    /// taken by its path, as the saves name it, so that a relaunch's items are asked about.
    static std::vector<std::string> NotWorn(const std::vector<std::shared_ptr<CustomizationObject>>& items)
    {
        std::vector<std::string> missing;
        for (const auto& item : items)
        {
            const auto current = CustomizationObjectHelper::LoadCustomizationObject<CustomizationObject>(item->Path());
            if (!current || !current->IsEquipped())
                missing.push_back(item->Path());
        }
        return missing;
    }
};
} // namespace

TEST_F(CustomizationJourneyTest, WonPointsUnlockItemsThatThePlayerWearsRidesWithAndKeeps)
{
    Preferences::SetInt(GameManager::currentLevelKey, SecondRoundLevel);
    OpenScene("MainScene");
    StartGameLayer();
    AcceptPrivacy();
    ASSERT_TRUE(RunUntilSettled([] { return IsOpen(Panel<StartMenuPanel>()); }, 10));
    Drawing(false);

    // Win, and see the gauge fill with the level's points.
    const std::shared_ptr<CustomizationObject> firstUnlock = UnlockManager::GetNextUnlockableObject();
    ASSERT_NE(firstUnlock, nullptr);
    Ride(120);
    ASSERT_EQ(CurrentLevel()->currentLevelState, Level::e_levelState::Finished);
    auto* end = Panel<EndLevelPanel>();
    ASSERT_TRUE(RunUntilSettled([&] { return IsOpen(end); }, 10));
    ASSERT_TRUE(end->rewardPanel->ActiveSelf()) << "not the first level: the offer shows";
    UnlockSlider& gauge = *end->unlockSlider;
    const int points = end->levelProgression->ProgressionValue();
    ASSERT_GT(points, 25) << "the multiplied points must fill the gauge";
    RunSeconds(2);
    EXPECT_EQ(Preferences::GetInt(UnlockSlider::sliderValueKey), points % 100);
    EXPECT_GT(gauge.slider->Value(), 0);
    Shoot("journey-gauge.png");

    // Take the multiplier: the credit of three times the points unlocks the first item, with its animation.
    ASSERT_TRUE(RunUntilSettled(RewardedReady, 10));
    ASSERT_TRUE(Tap(*end->rewardedButton));
    WatchAndClose();
    // The reward comes a moment after the ad has closed.
    EXPECT_TRUE(RunUntilSettled([&] { return !end->rewardedButton->Owner().ActiveInHierarchy(); }, 6));
    const int total = points + points * end->multiplier;
    EXPECT_EQ(Preferences::GetInt(UnlockSlider::sliderValueKey), total % 100);
    EXPECT_FALSE(UnlockManager::IsLocked(firstUnlock.get()));
    const std::size_t unlocked = static_cast<std::size_t>(total / 100);
    EXPECT_EQ(UnlockManager::GetRencentlyUnlockedObjects().size(), unlocked) << "both credits count";
    ASSERT_TRUE(RunUntil([&] { return gauge.unlockAnimOngoing; }, 10)) << "the unlock animation plays";
    RunSeconds(2.5); // the card's pop, under the win's slow motion
    Shoot("journey-unlock.png");
    const int wholeUnlocks = total / 100;
    ASSERT_TRUE(RunUntil([&] { return !gauge.unlockAnimOngoing && gauge.slider->Value() == total % 100; },
                         25.0f * static_cast<float>(wholeUnlocks)));

    // On to the next level, past an interstitial if the pacing shows one.
    const Level* won = CurrentLevel();
    ASSERT_TRUE(Tap(*end->rewardedNextButton));
    if (RunUntilSettled([] { return FullScreenAd() != nullptr; }, 2))
        WatchAndClose();
    ASSERT_TRUE(RunUntilSettled(
        [&] { return CurrentLevel() && CurrentLevel() != won && IsOpen(Panel<StartMenuPanel>()); }, 15));
    EXPECT_EQ(Preferences::GetInt(GameManager::currentLevelKey), SecondRoundLevel + 1);

    // Follow the dots to the new item and put it on.
    StartMenuPanel& start = *Panel<StartMenuPanel>();
    auto* customize = start.custimzationMenuButton->GetComponent<CustomizationButton>();
    EXPECT_TRUE(Lit(customize->notificationIcon));
    ASSERT_TRUE(Tap(*start.custimzationMenuButton->GetComponent<Button>()));
    auto* screen = Panel<CustomizationPanel>();
    ASSERT_TRUE(RunUntil([&] { return IsOpen(screen); }, 2));
    RunSeconds(0.5);
    CategoryButton* litTab = nullptr;
    for (CategoryButton* tab : Scenes::FindObjectsOfType<CategoryButton>())
        if (Lit(tab->notificationIcon))
            litTab = tab;
    ASSERT_NE(litTab, nullptr) << "a tab's dot leads on";
    ASSERT_TRUE(TapTab(litTab->dataBaseId));
    SubCategoryButton* litCategory = nullptr;
    for (SubCategoryButton* category : Scenes::FindObjectsOfType<SubCategoryButton>())
        if (Lit(category->notificationIcon))
            litCategory = category;
    ASSERT_NE(litCategory, nullptr) << "a category's dot leads on";
    ASSERT_TRUE(Tap(*litCategory->button));
    RunSeconds(0.5);
    CustomizationObjectButton* newItem = ItemButton(firstUnlock->Path());
    ASSERT_NE(newItem, nullptr);
    EXPECT_TRUE(Lit(newItem->notificationIcon));
    ASSERT_TRUE(TapItem(*newItem));
    std::vector<std::shared_ptr<CustomizationObject>> worn{firstUnlock};
    EXPECT_FALSE(Lit(newItem->notificationIcon));

    // Unlock another through three rewarded views.
    const std::string rewardedPath = "BikeParts/Frames/Bmx.json";
    ASSERT_TRUE(TapTab(DatabaseHelper::EDatabaseId::eBikeParts));
    ASSERT_TRUE(TapCategory("Frames"));
    CustomizationObjectButton* rewarded = ItemButton(rewardedPath);
    ASSERT_NE(rewarded, nullptr);
    ASSERT_TRUE(TapItem(*rewarded));
    Button& unlock = *screen->unlockWithRewardedButton;
    const auto unlockText = [&] { return unlock.Owner().GetComponentInChildren<Text>(true)->text; };
    EXPECT_EQ(unlockText(), "3  次  解锁");
    for (const char* after : {"2 left", "1 left", ""})
    {
        SCOPED_TRACE(after);
        ASSERT_TRUE(RunUntilSettled([&] { return RewardedReady() && unlock.IsInteractable(); }, 15));
        const std::string before = unlockText();
        ASSERT_TRUE(Tap(unlock));
        WatchAndClose();
        ASSERT_TRUE(RunUntilSettled([&] { return unlockText() != before || !unlock.Owner().ActiveInHierarchy(); }, 6));
        if (*after)
        {
            EXPECT_EQ(unlockText(), after);
        }
    }
    EXPECT_FALSE(unlock.Owner().ActiveInHierarchy());
    EXPECT_FALSE(UnlockManager::IsLocked(rewarded->customizationObject.get()));
    worn.push_back(rewarded->customizationObject);

    // Another body type and skin colour (the other colours' free choices are the ones worn at first).
    ASSERT_TRUE(TapTab(DatabaseHelper::EDatabaseId::eBodyModifiers));
    for (const char* category : {"Body", "Skin"})
    {
        SCOPED_TRACE(category);
        ASSERT_TRUE(TapCategory(category));
        CustomizationObjectButton* other = AnotherFreeItem();
        ASSERT_NE(other, nullptr);
        ASSERT_TRUE(TapItem(*other));
        worn.push_back(other->customizationObject);
    }
    Shoot("journey-customized.png");
    EXPECT_EQ(NotWorn(worn), std::vector<std::string>{});

    // Back to the start panel, and a ride with it all.
    ASSERT_TRUE(Tap(*screen->closeButton));
    ASSERT_TRUE(RunUntil([&] { return IsOpen(&start); }, 2));
    // Only what was unlocked and not looked at yet still waits behind the dot.
    EXPECT_EQ(Lit(customize->notificationIcon), unlocked > 1);
    const std::size_t unseen = UnlockManager::GetRencentlyUnlockedObjects().size();
    EXPECT_EQ(unseen, unlocked - 1);
    Ride(4);
    EXPECT_EQ(NotWorn(worn), std::vector<std::string>{}) << "the level's rider wears it all";
    const int gaugeValue = Preferences::GetInt(UnlockSlider::sliderValueKey);

    // Quit, relaunch twice, and find every bit of it kept.
    for (int launch = 1; launch <= 2; ++launch)
    {
        SCOPED_TRACE(launch);
        RelaunchGame();
        OpenScene("MainScene");
        StartGameLayer();
        ASSERT_TRUE(RunUntilSettled([] { return IsOpen(Panel<StartMenuPanel>()); }, 15));
        RunFrames(2);
        EXPECT_EQ(NotWorn(worn), std::vector<std::string>{});
        EXPECT_FALSE(UnlockManager::IsLocked(firstUnlock.get()));
        EXPECT_FALSE(UnlockManager::IsLocked(worn[1].get())) << "the item of the three rewarded views";
        EXPECT_EQ(UnlockManager::GetRencentlyUnlockedObjects().size(), unseen);
        EXPECT_EQ(Preferences::GetInt(UnlockSlider::sliderValueKey), gaugeValue);
    }
}
