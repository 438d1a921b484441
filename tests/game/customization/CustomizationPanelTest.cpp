#include "game/customization/CustomizationPanel.h"

#include "engine/scene/Schedule.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/services/haptics/HapticsButton.h"
#include "game/audio/AudioUiEvent.h"
#include "game/customization/CustomizationButtons.h"
#include "tests/game/unlocks/UnlockTest.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using State = Maldrek::Panel::EPanelState;

namespace
{
/// The customisation screen over a body database of two colour categories: skins (a free one, one behind three
/// rewarded views, one that the progression holds) and hairs (two free ones).
class CustomizationPanelTest : public UnlockTest
{
protected:
    CustomizationPanelTest()
    {
        ads = &MakeObject("Ads").AddComponent<HeldAdsManager>();
        freeSkin = MakeItem("FreeSkin");
        rewardedSkin = MakeItem("RewardedSkin");
        lockedSkin = MakeItem("LockedSkin");
        hairs = {MakeHair("HairA"), MakeHair("HairB")};
        UnlockDatabase unlocks;
        // HairB is on the progression next to the locked skin, so a test can unlock it by hand and
        // have it count as recently unlocked.
        unlocks.unlockableObjectsProgression = {{lockedSkin->Path()}, {hairs[1]->Path()}};
        UnlockDatabase::RewardedObject rewarded;
        rewarded.objectPath = rewardedSkin->Path();
        rewarded.rewardedCount = 3;
        unlocks.unlockableObjectsRewarded = {rewarded};
        // Both databases have to be written before OpenScreen, which starts the unlocks and lets
        // the panel load its rows.
        Engine::Assets::SaveData(unlocks, UnlockDatabase::resourcePath);

        BodyModifierDatabase database;
        database.skinColors.name = "skinColors";
        // The database's order puts the locked items first, which the row sorts behind the free one.
        database.skinColors.data = {lockedSkin, rewardedSkin, freeSkin};
        database.hairColors.name = "hairColors";
        database.hairColors.data = hairs;
        Engine::Assets::SaveData(database, BodyModifierDatabase::resourcePath);
    }

    // The path carries ".json" while the resource name used to save and load does not. Tests
    // compare items by pointer, so the item returned here must be the same object that the panel
    // gets from the database.
    static std::shared_ptr<HairColorModifier> MakeHair(const std::string& name)
    {
        HairColorModifier hair;
        hair.path = "Items/" + name + ".json";
        Engine::Assets::SaveData(hair, "Items/" + name);
        return Engine::Assets::Load<HairColorModifier>("Items/" + name);
    }

    static Engine::RectTransform& Rect(const std::string& name, Engine::SceneObject* parent, Engine::Vector2 size)
    {
        Engine::RectTransform& rect = Engine::RectTransform::Create(name, parent);
        rect.sizeDelta = size;
        return rect;
    }

    // Builds a button the panel can copy: the press, haptics and click sound sit on one object
    // with the panel's own component T, next to a dot for notifications. It is made inactive
    // before any component is added, so the template does not act as a button itself.
    template <typename T>
    static T& Template(Engine::SceneObject& parent, const std::string& name)
    {
        Engine::SceneObject& object = Rect(name, &parent, {100, 100}).Owner();
        object.SetActive(false);
        auto& button = object.AddComponent<Engine::Button>();
        object.AddComponent<Maldrek::HapticsButton>();
        object.AddComponent<AudioUiEvent_Click>();
        auto& made = object.AddComponent<T>();
        made.button = button;
        made.notificationIcon = Engine::SceneObject::Create("Dot", &object);
        return made;
    }

    // The grid sits on the content, a child of the view that scrolls, and the view's scroll
    // component is handed back through `scroll`. Three cells take 3 * 100 + 2 * 20 = 340 and fit
    // the width of 400, while the four body categories take 460 and run past it.
    Engine::GridLayoutGroup& Row(Engine::SceneObject& parent, const std::string& name,
                                 Engine::Ref<Engine::ScrollRect>& scroll)
    {
        Engine::RectTransform& view = Rect(name, &parent, {400, 120});
        Engine::RectTransform& content = Rect("Content", &view.Owner(), {400, 120});
        auto& grid = content.Owner().AddComponent<Engine::GridLayoutGroup>();
        grid.cellSize = {100, 100};
        grid.spacing = {20, 0};
        auto& scrollRect = view.Owner().AddComponent<Engine::ScrollRect>();
        scrollRect.content = content;
        scroll = scrollRect;
        return grid;
    }

    /// Sets the progression up, then opens the screen on its body tab.
    void OpenScreen()
    {
        StartUnlocks();
        Engine::SceneObject& root = Rect("Customization", nullptr, {1080, 1920}).Owner();
        root.SetActive(false);
        panel = &root.AddComponent<CustomizationPanel>();
        // Leaves opening to the explicit Open call below, once all references are in place.
        panel->enableOnStart = false;
        panel->categoryGridGroup = Rect("Tabs", &root, {600, 100}).Owner().AddComponent<Engine::GridLayoutGroup>();
        panel->subCategoryGridGroup = Row(root, "Categories", panel->subCategoriesScrollView);
        panel->customizationObjectSelectorGridGroup = Row(root, "Items", panel->customizationObjectSelectorScrollView);
        Engine::SceneObject& templates = Rect("Templates", &root, {0, 0}).Owner();
        panel->categoryButtonTemplate = Template<CategoryButton>(templates, "Tab").Owner();
        panel->subCategoryButtonTemplate = Template<SubCategoryButton>(templates, "Category").Owner();
        auto& item = Template<CustomizationObjectButton>(templates, "Item");
        item.lockIcon = Engine::SceneObject::Create("Lock", &item.Owner());
        item.rewardedIcon = Engine::SceneObject::Create("Rewarded", &item.Owner());
        // Each pair holds the address of one of the button's image references and a name for its
        // object. The first pair is spelled out so that the type of the braced ones after it is
        // known.
        for (auto [image, name] : {std::pair{&item.icon, "Icon"}, {&item.outline, "Outline"}, {&item.color, "Color"}})
            *image = Rect(name, &item.Owner(), {80, 80}).Owner().AddComponent<Engine::Image>();
        panel->customizationItemButtonTemplate = item.Owner();
        Engine::SceneObject& unlock = Rect("Unlock", &root, {300, 100}).Owner();
        panel->unlockWithRewardedButton = unlock.AddComponent<Engine::Button>();
        Engine::SceneObject::Create("Label", &unlock).AddComponent<Engine::Text>();
        panel->lockIcon = Engine::SceneObject::Create("Padlock", &root);
        panel->link = Rect("Link", &root, {100, 20}).Owner().AddComponent<Engine::Image>();
        panel->defaultOpennedCategory = DatabaseHelper::EDatabaseId::eBodyModifiers;
        root.SetActive(true);
        panel->Open();
        // Gives the panel a few frames to create its buttons before a test looks for them.
        RunFrames(3);
    }

    template <typename T>
    static std::vector<T*> Buttons()
    {
        return Engine::Scenes::FindObjectsOfType<T>();
    }

    CategoryButton& Tab(DatabaseHelper::EDatabaseId id) const
    {
        for (CategoryButton* tab : Buttons<CategoryButton>())
            if (tab->dataBaseId == id)
                return *tab;
        // Throws instead of returning null, so that a missing button ends the test with a message
        // and callers can use the reference at once.
        throw std::runtime_error("no tab");
    }

    SubCategoryButton& Category(int index) const
    {
        for (SubCategoryButton* category : Buttons<SubCategoryButton>())
            if (category->subCategoryIndex == index)
                return *category;
        throw std::runtime_error("no category");
    }

    /// The item buttons of the open row, in the row's order.
    std::vector<CustomizationObjectButton*> Row() const
    {
        // Reads the grid's children directly, because their order is the order shown. Buttons of a
        // closed row can still be children while they wait to be destroyed, so those are skipped.
        std::vector<CustomizationObjectButton*> row;
        for (Engine::SceneObject* child : panel->customizationObjectSelectorGridGroup->Owner().Children())
            if (auto* button = child->GetComponent<CustomizationObjectButton>(); button && !child->IsBeingDestroyed())
                row.push_back(button);
        return row;
    }

    // The reference is good only while the row stays open. Opening a category builds new buttons,
    // so tests look the button up again after switching.
    CustomizationObjectButton& ButtonOf(const std::shared_ptr<SkinColorModifier>& item) const
    {
        for (CustomizationObjectButton* button : Row())
            if (button->customizationObject == item)
                return *button;
        throw std::runtime_error("no button for " + item->Path());
    }

    // Presses through the Button on the same object, as a tap would, then runs two frames so the
    // panel can rebuild its row before the next check.
    void Click(Engine::Component& button)
    {
        button.GetComponent<Engine::Button>()->Press();
        RunFrames(2);
    }

    std::string UnlockText() const
    {
        return panel->unlockWithRewardedButton->Owner().GetComponentInChildren<Engine::Text>(true)->text;
    }

    // Looks at the object's own active flag and not at its parents; a missing icon counts as
    // unlit.
    static bool Lit(const Engine::Ref<Engine::SceneObject>& dot) { return dot && dot->ActiveSelf(); }

    HeldAdsManager* ads = nullptr;
    CustomizationPanel* panel = nullptr;
    std::shared_ptr<SkinColorModifier> freeSkin;
    std::shared_ptr<SkinColorModifier> rewardedSkin;
    std::shared_ptr<SkinColorModifier> lockedSkin;
    std::vector<std::shared_ptr<HairColorModifier>> hairs;
};
} // namespace

TEST_F(CustomizationPanelTest, ARowListsFreeItemsFirstAndLockedOnesWithTheirLocks)
{
    OpenScreen();
    // Two tabs for two databases. Each template carries the same component, so the count also
    // shows that inactive templates are left out.
    ASSERT_EQ(Buttons<CategoryButton>().size(), 2u);
    EXPECT_EQ(Buttons<SubCategoryButton>().size(), 4u) << "the body database's four categories";

    // Category 1 holds the skin colours and category 2 the hair colours. The skins were stored as
    // locked, rewarded, free, so the order checked below comes from the row's sorting.
    Click(Category(1));
    const std::vector<CustomizationObjectButton*> row = Row();
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(row[0]->customizationObject, freeSkin);
    EXPECT_EQ(row[1]->customizationObject, rewardedSkin);
    EXPECT_EQ(row[2]->customizationObject, lockedSkin);
    EXPECT_TRUE(Lit(row[1]->rewardedIcon));
    EXPECT_TRUE(Lit(row[2]->lockIcon));
    EXPECT_FALSE(Lit(row[0]->lockIcon) || Lit(row[0]->rewardedIcon));
    EXPECT_TRUE(row[0]->color->Owner().ActiveSelf()) << "a colour shows as its swatch";
    EXPECT_FALSE(row[0]->icon->Owner().ActiveSelf());
    EXPECT_EQ(row[0]->color->color, freeSkin->skinColor);

    // An item that the progression holds gives no feedback and does nothing.
    EXPECT_FALSE(row[2]->GetComponent<Maldrek::HapticsButton>()->Enabled());
    EXPECT_FALSE(row[2]->GetComponent<AudioUiEvent_Click>()->listeningEnabled);
    Click(*row[2]);
    // The press went through the button as usual, so the refusal shows in the panel: no item was
    // chosen.
    EXPECT_EQ(panel->currentCustomizationObject, nullptr);

    // The same category again closes it.
    Click(Category(1));
    EXPECT_TRUE(Row().empty());
    // -1 stands for no open category.
    EXPECT_EQ(panel->currentSubCategory, -1);
}

TEST_F(CustomizationPanelTest, ThreeRewardedViewsUnlockAnItemAndAnAnswerAfterTheRowClosedStillCounts)
{
    OpenScreen();
    Click(Category(1));
    Click(ButtonOf(rewardedSkin));
    EXPECT_TRUE(panel->unlockWithRewardedButton->Owner().ActiveSelf());
    // Choosing an item writes the label in this form. A counted view writes "2 left" instead, and
    // choosing the item again brings the first form back, so the checks below expect both.
    EXPECT_EQ(UnlockText(), "3  次  解锁");
    EXPECT_TRUE(panel->lockIcon->ActiveSelf());

    panel->unlockWithRewardedButton->Press();
    // The placement ends with the item's name, which ties the request to the item it was made for.
    ASSERT_EQ(ads->Held().placements, std::vector<std::string>{"Rewarded_Unlock_RewardedSkin"});
    ads->Answer(false);
    EXPECT_EQ(UnlockText(), "3  次  解锁") << "a view not watched to the end changes nothing";

    panel->unlockWithRewardedButton->Press();
    ads->Answer(true);
    EXPECT_EQ(UnlockText(), "2 left");

    // The player moves to another category while the second view plays; it still counts for its item.
    panel->unlockWithRewardedButton->Press();
    // Closes the skin row while the view is pending, so the answer cannot rely on the open row or
    // its buttons. The reward has to remember its item: the count goes from 2 to 1 for the skin
    // even though the hair colours are showing.
    Click(Category(2));
    ads->Answer(true);
    EXPECT_EQ(UnlockManager::GetRewardedRemainingForObject(rewardedSkin.get()), 1);

    Click(Category(1));
    Click(ButtonOf(rewardedSkin));
    EXPECT_EQ(UnlockText(), "1  次  解锁");
    panel->unlockWithRewardedButton->Press();
    // The third counted view takes the count from 1 to 0 and unlocks the item. The frame after it
    // lets the row catch up before its icons are checked.
    ads->Answer(true);
    RunFrame();
    EXPECT_FALSE(UnlockManager::IsLocked(rewardedSkin.get()));
    EXPECT_FALSE(panel->unlockWithRewardedButton->Owner().ActiveSelf());
    EXPECT_FALSE(panel->lockIcon->ActiveSelf());
    EXPECT_FALSE(Lit(ButtonOf(rewardedSkin).rewardedIcon));
    EXPECT_TRUE(UnlockManager::GetRencentlyUnlockedObjects().empty()) << "seen as it unlocked";
}

TEST_F(CustomizationPanelTest, DotsLeadToARecentlyUnlockedItemAndGoWhenItIsSeen)
{
    // Started here because the unlock has to happen before the screen opens. OpenScreen starts the
    // unlocks again, and the recently unlocked hair must survive that.
    StartUnlocks();
    UnlockManager::UnlockCustomizationObject(hairs[1]);
    OpenScreen();
    EXPECT_TRUE(Lit(Tab(DatabaseHelper::EDatabaseId::eBodyModifiers).notificationIcon));
    EXPECT_FALSE(Lit(Tab(DatabaseHelper::EDatabaseId::eBikeParts).notificationIcon));
    // The tab is lit but the skin category is not, so a dot follows the path to the item and does
    // not spread to its neighbours.
    EXPECT_FALSE(Lit(Category(1).notificationIcon));
    ASSERT_TRUE(Lit(Category(2).notificationIcon)) << "the hair colours hold it";

    Click(Category(2));
    // HairA comes first as the free item and HairB, now unlocked, second. Only HairB is recent, so
    // the dot belongs to it alone.
    ASSERT_EQ(Row().size(), 2u);
    CustomizationObjectButton& unlocked = *Row()[1];
    ASSERT_EQ(unlocked.customizationObject, hairs[1]);
    EXPECT_TRUE(Lit(unlocked.notificationIcon));
    EXPECT_FALSE(Lit(Row()[0]->notificationIcon));

    // One press has to clear the whole trail: the item, its category and its tab lose their dots,
    // since this was the only recent item, and UnlockManager forgets it. The row stays open, so
    // the reference remains good for the check below.
    Click(unlocked);
    EXPECT_FALSE(Lit(unlocked.notificationIcon));
    EXPECT_FALSE(Lit(Category(2).notificationIcon));
    EXPECT_FALSE(Lit(Tab(DatabaseHelper::EDatabaseId::eBodyModifiers).notificationIcon));
    EXPECT_TRUE(UnlockManager::GetRencentlyUnlockedObjects().empty());
}
