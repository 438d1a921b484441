/*
 * Walks the game's menus in one long test, repeated for each screen shape given as a parameter.
 * The shape sets the frame size in the constructor, before the base fixture's SetUp runs, and its
 * name prefixes every picture. Each step taps a button, then runs frames until the panel or pop-up
 * it leads to has appeared or closed. The steps build on each other: the start panel and the gear
 * panel found at the beginning are used to the end, and the customisation part begins only after
 * the settings have closed.
 */
#include "content/ui/CreditsScreen.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "framework/services/panels/DefaultSettingsButtonPanel.h"
#include "framework/services/panels/DefaultSettingsMenuPanel.h"
#include "game/GameTypes.h"
#include "game/customization/CameraCustomization.h"
#include "game/customization/CustomizationButtons.h"
#include "game/customization/CustomizationPanel.h"
#include "game/level/CreditPanel.h"
#include "game/level/GameManager.h"
#include "game/level/PrivacySettingsButton.h"
#include "game/level/StartMenuPanel.h"
#include "sdk/privacy/UpdatePrivacySettingsPopUp.h"
#include "tests/content/levels/TouchedGameTest.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
// The name ends up in the picture files and in the test's name, so it may hold only letters,
// digits and underscores, as GoogleTest requires: "9x21" gives "9x21-start.png" and "Shape9x21".
struct Shape
{
    const char* name;
    int width;
    int height;
};

/// The menus of a level after the first, at the tallest, the usual and the widest of the phone shapes and in a
/// landscape window: each is reached by taps, and every frame is kept under KERBSIDE_SHOTS by the shape's name.
class ScreensTest : public TouchedGameTest, public testing::WithParamInterface<Shape>
{
protected:
    ScreensTest()
    {
        // Tap compares a button's centre with these same two values, so they also decide what
        // counts as off the screen.
        width = GetParam().width;
        height = GetParam().height;
    }

    // Hides the base's method of the same name; without the qualifier the call would recurse.
    void Shoot(const std::string& name) { TouchedGameTest::Shoot(fmt::format("{}-{}.png", GetParam().name, name)); }

    /// The second level's start panel, as a player who has come that far sees it.
    void OpenSecondLevel()
    {
        // The levels count from 0, so 1 is the second; it is stored before the scene opens.
        Preferences::SetInt(GameManager::currentLevelKey, 1);
        OpenScene("MainScene");
        StartGameLayer();
        AcceptPrivacy();
        ASSERT_TRUE(RunUntil([] { return IsOpen(Panel<StartMenuPanel>()); }, 10));
        RunSeconds(1);
    }

    // Matches the name of the button's object, not its caption, and the first match wins. It
    // returns a reference, so a missing button throws, which GoogleTest reports as a failure.
    static Button& ButtonNamed(const Maldrek::Panel& panel, std::string_view name)
    {
        for (Button* button : panel.Owner().GetComponentsInChildren<Button>())
            if (button->Owner().Name() == name)
                return *button;
        throw std::runtime_error("no button " + std::string(name));
    }

    Vector3 CustomizationCameraAt() const
    {
        return Scenes::FindObjectOfType<CameraCustomization>()->Owner().LocalPosition();
    }
};
} // namespace

TEST_P(ScreensTest, TheStartPanelLeadsToTheSettingsAndTheCustomisationScreenAndBack)
{
    OpenSecondLevel();
    StartMenuPanel& start = *Panel<StartMenuPanel>();
    Shoot("start");

    auto* gear = Panel<Maldrek::DefaultSettingsButtonPanel>();
    // Tap is false for a hidden button or a centre outside the frame, so each of these asserts
    // also checks the layout at this shape.
    ASSERT_TRUE(Tap(*gear->settingsButton));
    ASSERT_TRUE(RunUntil([] { return IsOpen(Panel<Maldrek::DefaultSettingsMenuPanel>()); }, 2));
    Shoot("settings");

    // The settings' credits name every library and font with its licence, and close by either button.
    CreditPanel& credits = *Panel<CreditPanel>();
    for (Button* close : {credits.alternativeCloseButton.Get(), credits.closeButton.Get()})
    {
        ASSERT_TRUE(Tap(ButtonNamed(*Panel<Maldrek::DefaultSettingsMenuPanel>(), "Credits")));
        ASSERT_TRUE(RunUntil([&] { return IsOpen(&credits); }, 2));
        Shoot("credits");
        std::vector<std::string> texts;
        // Names and licences are compared with whole texts below, so one that is only part of a
        // longer text does not count.
        for (const Text* text : credits.Owner().GetComponentsInChildren<Text>())
            texts.push_back(text->text);
        for (const auto& list : {Content::LibraryCredits(), Content::FontCredits()})
        {
            for (const Content::Credit& credit : list)
            {
                EXPECT_NE(std::find(texts.begin(), texts.end(), credit.name), texts.end()) << credit.name;
                EXPECT_NE(std::find(texts.begin(), texts.end(), credit.licence), texts.end()) << credit.licence;
            }
        }
        ASSERT_TRUE(Tap(*close));
        // Waits for the closed state itself; a mere "not open" would accept any other state too.
        ASSERT_TRUE(RunUntil([&] { return credits.CurrentState() == State::eClosed; }, 2));
        EXPECT_TRUE(IsOpen(Panel<Maldrek::DefaultSettingsMenuPanel>())) << "the settings stay under the credits";
    }
    ASSERT_TRUE(Tap(*Panel<Maldrek::DefaultSettingsMenuPanel>()->closeButton));
    ASSERT_TRUE(RunUntil([&] { return IsOpen(gear); }, 2));

    ASSERT_TRUE(Tap(*start.custimzationMenuButton->GetComponent<Button>()));
    auto* screen = Panel<CustomizationPanel>();
    ASSERT_TRUE(RunUntil([&] { return IsOpen(screen); }, 2));
    EXPECT_EQ(start.CurrentState(), State::eClosed);
    EXPECT_EQ(gear->CurrentState(), State::eClosed) << "nothing of the start panel stays over the screen";
    RunSeconds(1);
    Shoot("customize-body");

    // Each category moves the camera to its own view.
    const std::vector<SubCategoryButton*> categories = Scenes::FindObjectsOfType<SubCategoryButton>();
    // Guards the call to back() below, which is undefined on an empty list.
    ASSERT_FALSE(categories.empty());
    const Vector3 tabView = CustomizationCameraAt();
    ASSERT_TRUE(Tap(*categories.back()->button));
    RunSeconds(1);
    EXPECT_NE(CustomizationCameraAt(), tabView);
    Shoot("customize-body-category");

    std::vector<CategoryButton*> tabs = Scenes::FindObjectsOfType<CategoryButton>();
    ASSERT_EQ(tabs.size(), 2u);
    for (CategoryButton* tab : tabs)
    {
        // The tab is chosen by its database, so the order in which the search returns the two does
        // not matter.
        if (tab->dataBaseId == DatabaseHelper::EDatabaseId::eBikeParts)
        {
            ASSERT_TRUE(Tap(*tab->button));
        }
    }
    RunSeconds(1);
    Shoot("customize-bike");
    // Searched afresh after the change of tab, instead of reusing the rows found for the first
    // one.
    const std::vector<SubCategoryButton*> parts = Scenes::FindObjectsOfType<SubCategoryButton>();
    ASSERT_FALSE(parts.empty());
    ASSERT_TRUE(Tap(*parts.front()->button));
    RunSeconds(1);
    Shoot("customize-bike-category");

    ASSERT_TRUE(Tap(*screen->closeButton));
    ASSERT_TRUE(RunUntil([&] { return IsOpen(&start) && IsOpen(gear); }, 2));
    EXPECT_EQ(screen->CurrentState(), State::eClosed);
    // The row pointers gathered above must not be used from here on.
    EXPECT_TRUE(Scenes::FindObjectsOfType<SubCategoryButton>().empty()) << "the rows go with the screen";

    // The settings' privacy button opens the SDK's privacy settings over the game.
    ASSERT_TRUE(Tap(*gear->settingsButton));
    ASSERT_TRUE(RunUntil([] { return IsOpen(Panel<Maldrek::DefaultSettingsMenuPanel>()); }, 2));
    ASSERT_TRUE(Tap(*Scenes::FindObjectOfType<PrivacySettingsButton>()->GetComponent<Button>()));
    using PrivacySettings = VorlaInternal::UpdatePrivacySettingsPopUpV1;
    // An EXPECT, so the picture is still taken when the pop-up does not come.
    EXPECT_TRUE(RunUntil([] { return Scenes::FindObjectOfType<PrivacySettings>() != nullptr; }, 2));
    RunSeconds(1);
    Shoot("privacy");
}

// Each size keeps the ratio in its name: 540 * 21 / 9 = 1260, and 720 * 4 / 3 = 960.
INSTANTIATE_TEST_SUITE_P(Shapes, ScreensTest,
                         testing::Values(Shape{"9x21", 540, 1260}, Shape{"9x16", 540, 960}, Shape{"3x4", 720, 960},
                                         Shape{"16x9", 960, 540}),
                         [](const testing::TestParamInfo<Shape>& shape)
                         { return std::string("Shape") + shape.param.name; });
