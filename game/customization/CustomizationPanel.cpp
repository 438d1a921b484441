/*
 * Runs the customisation screen as three nested levels: tabs, the categories of the open tab's
 * database, and the items of the open category. Each level's buttons are copied from templates,
 * call back into the panel when clicked, and are destroyed when their level closes, inner levels
 * before outer ones. Choosing an item applies it to the avatar and, if it is locked behind
 * advertisements, offers a button that counts them down. The current database, category index and
 * selected item are shared by these steps, and an index of -1 means that no category is open. Some
 * work waits one frame after the buttons are created.
 */
#include "game/customization/CustomizationPanel.h"

#include "engine/assets/Assets.h"
#include "engine/core/Console.h"
#include "engine/input/Input.h"
#include "engine/scene/Schedule.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "framework/core/delays/FunctionHelper.h"
#include "framework/services/ads/GameAdsManager.h"
#include "game/customization/AvatarHelpers.h"
#include "game/customization/CustomizationButtons.h"
#include "game/customization/CustomizationController.h"
#include "game/customization/CustomizationObject.h"
#include "game/customization/Database.h"
#include "game/unlocks/UnlockManager.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>

using Maldrek::Helper::FunctionHelper;
using LockType = UnlockManager::ELockType;

namespace
{
constexpr float linkAlpha = 0.67f; ///< The marker under the open tab, in the tab's colour.
// Follows the remaining count when a rewarded item is selected. The next constant is used instead
// after an advertisement has counted but more are needed, as in "2 left".
constexpr const char* rewardedCountText = "  次  解锁";
constexpr const char* rewardedLeftText = " left";

/// The tabs, in the order they show; the clothes have none.
constexpr std::array tabDatabases{DatabaseHelper::EDatabaseId::eBodyModifiers, DatabaseHelper::EDatabaseId::eBikeParts};

// Copies the template under the grid and switches the copy on, so the template itself can stay
// inactive. The template must carry a T on its own object, because the result is dereferenced
// without a check.
template <typename T>
T& MakeButton(const Engine::SceneObject& original, Engine::GridLayoutGroup& grid)
{
    Engine::SceneObject& copy = Engine::Instantiate(original, &grid.Owner());
    copy.SetActive(true);
    return *copy.GetComponent<T>();
}

// Destroys the whole scene object of each button, not just its component, then empties the list so
// that no stale references remain.
template <typename T>
void DestroyAll(std::vector<Engine::Ref<T>>& buttons)
{
    for (const Engine::Ref<T>& button : buttons)
        if (button)
            Engine::Destroy(button->Owner());
    buttons.clear();
}

// Compares paths, not pointers, since the path is an item's identity. Null entries in the recent
// list are skipped, but the item passed in must not be null.
bool IsRecentlyUnlocked(const std::vector<std::shared_ptr<CustomizationObject>>& recent,
                        const std::shared_ptr<CustomizationObject>& item)
{
    return std::any_of(recent.begin(), recent.end(),
                       [&item](const auto& unlocked) { return unlocked && unlocked->Path() == item->Path(); });
}

/// The item's asset name: its path's last part, without the extension.
std::string AssetName(const CustomizationObject& item)
{
    // "BikeParts/Frames/Classic.json" gives "Classic".
    return std::filesystem::path(item.Path()).stem().string();
}
} // namespace

// The id that the scene controller uses for a database. The array is read by the enum's numeric
// value, so its order must match the enum; a value past the end gives an empty id.
std::string CustomizationPanel::ControllerId(DatabaseHelper::EDatabaseId id)
{
    static constexpr std::array<const char*, DatabaseHelper::databaseNames.size()> ids{"Bike", "Body", "Clothes",
                                                                                       "Stunts", "Misc"};
    const auto index = static_cast<std::size_t>(id);
    return index < ids.size() ? ids[index] : "";
}

// ---- Opening and closing

void CustomizationPanel::OnPanelStart()
{
    InitializeScreen();
}

// Runs at the panel's start and again at each opening, so it must stay harmless to repeat.
void CustomizationPanel::InitializeScreen()
{
    if (subCategoryGridGroup)
        subCategoryGridGroup->padding.left = subCategoryMargin;
    SetShown(lockIcon, false);
}

void CustomizationPanel::OnStartOpen()
{
    InitializeScreen();
    Populate();
}

void CustomizationPanel::Populate()
{
    // Without a template or a grid there are no tabs, and so nothing is opened by default either.
    if (!categoryButtonTemplate || !categoryGridGroup)
        return;
    for (std::size_t tab = 0; tab < tabDatabases.size(); ++tab)
    {
        auto& button = MakeButton<CategoryButton>(*categoryButtonTemplate, *categoryGridGroup);
        // Icons and colours are matched to tabs by position. If a list is too short, the tab gets
        // no icon or a white colour instead of reading past the end.
        button.Initialize(tabDatabases[tab], tab < categoriesIcon.size() ? categoriesIcon[tab] : nullptr,
                          tab < categoriesColor.size() ? categoriesColor[tab] : Engine::Color::White,
                          subcategoryViewportImage);
        button.OnButtonClick += {this, &CustomizationPanel::OpenCategory};
        categoryButtons.emplace_back(&button);
    }
    // Has to come after the loop, since it lights the dots of the tabs already in the list.
    RefreshCategoryNotifications();

    for (const Engine::Ref<CategoryButton>& tab : categoryButtons)
    {
        if (tab->dataBaseId != defaultOpennedCategory)
            continue;
        // The scene is told at once, so the camera does not wait for the delayed opening below.
        // OpenCategory sends the same id again a frame later.
        if (customizationController)
            customizationController->SetCategory(ControllerId(tab->dataBaseId));
        // The lambda runs after this loop has ended, so it captures its own copy of the reference,
        // not the loop variable. OpenCategory ignores a null tab.
        Engine::Ref<CategoryButton> opened = tab;
        StartRoutine(FunctionHelper::WaitForFramesAndExecute(1, [this, opened] { OpenCategory(opened.Get()); }));
        break;
    }
}

void CustomizationPanel::OnClose()
{
    // Closes from the inside out: items, then categories, then tabs. Emptying the tab list matters
    // because Populate appends to it at the next opening.
    CloseObjectSelector();
    CloseSubCategory();
    DestroyAll(categoryButtons);
    currentCategoryButton = {};
    AvatarHelpers::ClearPreview();
    AvatarHelpers::RefreshCharacterController();
    // CloseSubCategory has already dropped the database if one was open; here the panel makes sure
    // that it holds none before unused assets are unloaded.
    currentDatabase.reset();
    Engine::Assets::UnloadUnused();
}

void CustomizationPanel::OnPanelUpdate()
{
    // Escape works only while the panel is fully open, so a press during another panel state is
    // ignored.
    if (!Engine::Input::GetKeyDown(Engine::Key::Escape) || CurrentState() != EPanelState::eOpenned)
        return;
    if (currentSubCategory < 0)
    {
        // With no category open, Escape acts as a press of the close button, so whatever listens
        // to that button handles the closing.
        if (forceCloseButton)
            forceCloseButton->Press();
        return;
    }
    // With a category open, Escape goes back one level only: the camera returns to the tab's view,
    // the item row closes, and the tab with its categories stays.
    if (customizationController && currentCategoryButton)
        customizationController->SetCategory(ControllerId(currentCategoryButton->dataBaseId));
    CloseObjectSelector();
    if (currentSubCategoryButton)
        currentSubCategoryButton->DisableSelectedState();
    currentSubCategory = -1;
}

// ---- The tabs

void CustomizationPanel::OpenCategory(CategoryButton* tab)
{
    if (!tab)
        return;
    // The old tab's rows are torn down first, while the old database is still current. Clicking
    // the open tab again goes through the same steps and rebuilds its categories.
    CloseSubCategory();
    CloseObjectSelector();
    if (currentCategoryButton)
        currentCategoryButton->DisableSelectedState();
    currentCategoryButton = tab;
    tab->EnableSelectedState();

    if (customizationController)
        customizationController->SetCategory(ControllerId(tab->dataBaseId));
    // If loading fails, the tab stays selected but has no categories, and the null database makes
    // OpenSubCategory return early.
    currentDatabase = DatabaseHelper::LoadDatabase(tab->dataBaseId);
    if (!currentDatabase)
    {
        Engine::Console::Error("Customization panel can't find database to load");
        return;
    }

    currentSubCategory = -1;
    float rowWidth = 0;
    const int count = currentDatabase->CategoryCount();
    // The template and grid are tested in the loop condition, so if either is missing the row
    // stays empty and the rest of the tab still opens.
    for (int index = 0; index < count && subCategoryButtonTemplate && subCategoryGridGroup; ++index)
    {
        auto& button = MakeButton<SubCategoryButton>(*subCategoryButtonTemplate, *subCategoryGridGroup);
        button.Initialize(index, currentDatabase->GetCategorySprite(index));
        button.OnClick += {this, &CustomizationPanel::OpenSubCategory};
        subCategoryButtons.emplace_back(&button);
        rowWidth += subCategoryGridGroup->cellSize.x;
    }
    RefreshSubCategoryNotifications();

    if (subCategoriesScrollView && subCategoryGridGroup)
    {
        // Gaps lie between cells, so there is one fewer than cells, and none for an empty row.
        // Five cells of 100 with a spacing of 10 need 500 + 40 = 540, and the row scrolls once
        // that exceeds the parent's width less the left margin.
        const float spacing = subCategoryGridGroup->spacing.x * static_cast<float>(std::max(count - 1, 0));
        subCategoriesScrollView->horizontal =
            rowWidth + spacing > ParentWidth(*subCategoryGridGroup) - subCategoryMargin;
    }

    if (link)
    {
        auto* linkRect = link->Owner().GetComponent<Engine::RectTransform>();
        const auto* tabRect = tab->Owner().GetComponent<Engine::RectTransform>();
        // Only the horizontal position follows the tab; the marker keeps its own height on the
        // screen.
        if (linkRect && tabRect)
            linkRect->anchoredPosition.x = tabRect->anchoredPosition.x;
        link->Owner().SetActive(true);
        // The tint is a copy, so the tab's colour keeps its alpha.
        Engine::Color tint = tab->correspondingColor;
        tint.a = linkAlpha;
        link->color = tint;
    }
    if (subcategoryViewportImage)
        subcategoryViewportImage->SetEnabled(true);
}

void CustomizationPanel::CloseSubCategory()
{
    // The database doubles as the sign that a tab is open. Without one there are no category
    // buttons to remove, so the call can be repeated freely.
    if (!currentDatabase)
        return;
    DestroyAll(subCategoryButtons);
    currentSubCategoryButton = {};
    currentSubCategory = -1;
    if (link)
        link->Owner().SetActive(false);
    // The buttons and the database reference go first, so that the panel no longer holds them when
    // unused assets are unloaded.
    currentDatabase.reset();
    Engine::Assets::UnloadUnused();
}

// ---- The categories

void CustomizationPanel::OpenSubCategory(SubCategoryButton* category)
{
    if (!category || !currentDatabase)
        return;
    // The item row is cleared in both cases below, whether the touch closes this category or opens
    // another.
    CloseObjectSelector();
    if (category->subCategoryIndex == currentSubCategory)
    {
        // A second touch closes the category, and the camera goes back to the tab's view.
        currentSubCategory = -1;
        category->DisableSelectedState();
        if (customizationController && currentCategoryButton)
            customizationController->SetCategory(ControllerId(currentCategoryButton->dataBaseId));
        return;
    }

    // The previous button is deselected before the new one is selected, so reopening a category
    // that was just closed still ends in the selected look.
    currentSubCategory = category->subCategoryIndex;
    if (currentSubCategoryButton)
        currentSubCategoryButton->DisableSelectedState();
    currentSubCategoryButton = category;
    category->EnableSelectedState();
    if (customizationController)
        customizationController->SetSubCategory(currentDatabase->GetCategoryName(currentSubCategory));

    // Free items first, then those behind advertisements, then those the progression holds.
    std::vector<std::shared_ptr<CustomizationObject>> items;
    const int size = currentDatabase->GetCategorySize(currentSubCategory);
    // Items that the database cannot supply are left out, so from here on a position in the list
    // may differ from the item's index in the database.
    for (int index = 0; index < size; ++index)
        if (auto item = currentDatabase->RetrieveCustomizationObject(index, currentSubCategory))
            items.push_back(item);
    auto rank = [](const std::shared_ptr<CustomizationObject>& item)
    {
        const LockType lock = UnlockManager::GetLockType(item.get());
        return lock == LockType::eNone ? 0 : lock == LockType::eRewarded ? 1 : 2;
    };
    // The stable sort keeps the database's order among items of equal rank. Ranks 2, 0, 1, 0 at
    // positions 0 to 3 give the order 1, 3, 2, 0.
    std::stable_sort(items.begin(), items.end(), [&rank](const auto& a, const auto& b) { return rank(a) < rank(b); });

    // Without a template or a grid the category still counts as open and the camera has moved;
    // only the item row is missing.
    if (!customizationItemButtonTemplate || !customizationObjectSelectorGridGroup)
        return;
    Engine::GridLayoutGroup& grid = *customizationObjectSelectorGridGroup;
    // The recent list is fetched once for the whole row, not again for each button.
    const auto recent = UnlockManager::GetRencentlyUnlockedObjects();
    float rowWidth = 0;
    int equippedIndex = -1;
    for (std::size_t index = 0; index < items.size(); ++index)
    {
        const std::shared_ptr<CustomizationObject>& item = items[index];
        auto& button = MakeButton<CustomizationObjectButton>(*customizationItemButtonTemplate, grid);
        // Initialize comes first, since it stores the item that clicks and later lookups read. The
        // dot and the lock icons are then set from outside.
        button.Initialize(item);
        button.SetNotificationEnabled(IsRecentlyUnlocked(recent, item));
        const LockType lock = UnlockManager::GetLockType(item.get());
        button.SetProgressionLockEnabled(lock == LockType::eProgression);
        button.SetRewardedLockEnabled(lock == LockType::eRewarded);
        button.OnClick += {this, &CustomizationPanel::SelectCustomizationObject};
        objectButtons.emplace_back(&button);
        if (item->IsEquipped())
        {
            // Selection waits a frame, and the row may be closed in that time, so the lambda holds
            // a checked reference and not a raw pointer.
            Engine::Ref<CustomizationObjectButton> equipped = &button;
            StartRoutine(FunctionHelper::WaitForFramesAndExecute(1,
                                                                 [this, equipped]
                                                                 {
                                                                     if (equipped)
                                                                         SelectButton(equipped.Get());
                                                                 }));
            // If several items report being equipped, the last in the row sets the scroll
            // position.
            equippedIndex = static_cast<int>(index);
        }
        // Each cell adds a trailing gap, and the comparison below takes the last one off. Four
        // cells of 100 with a spacing of 10 add up to 440, so the row needs 430.
        rowWidth += grid.cellSize.x + grid.spacing.x;
    }

    if (!customizationObjectSelectorScrollView)
        return;
    const bool scrolls = ParentWidth(grid) < rowWidth - grid.spacing.x;
    customizationObjectSelectorScrollView->horizontal = scrolls;
    if (objectSlideArea)
        objectSlideArea->Owner().SetActive(scrolls);
    // A row that fits has nothing to scroll, and without an equipped item there is no position to
    // scroll to.
    if (!scrolls || equippedIndex < 0)
        return;
    // Runs from 0 for the first item to 1 for the last: index 4 of 9 items gives 4 / 8 = 0.5. A
    // single item gives 0 and avoids a division by zero.
    const float position =
        items.size() > 1 ? static_cast<float>(equippedIndex) / static_cast<float>(items.size() - 1) : 0;
    Engine::Console::Log("SelectionPosition " + std::to_string(position));
    // The scroll view is captured as a local reference, so the delayed step does not depend on the
    // panel's field and can test that the view still exists.
    Engine::Ref<Engine::ScrollRect> row = customizationObjectSelectorScrollView;
    StartRoutine(FunctionHelper::WaitForFramesAndExecute(1,
                                                         [row, position]
                                                         {
                                                             if (row)
                                                                 row->SetHorizontalNormalizedPosition(position);
                                                         }));
}

void CustomizationPanel::CloseObjectSelector()
{
    // Undoes any preview before the buttons go. The method is also called when no row is open, so
    // each step here must work on an empty state.
    AvatarHelpers::ClearPreview();
    if (objectSlideArea)
        objectSlideArea->Owner().SetActive(false);
    DestroyAll(objectButtons);
    currentCustomizationObjectButton = {};
    SetShown(lockIcon, false);
    if (unlockWithRewardedButton)
        unlockWithRewardedButton->Owner().SetActive(false);
}

// ---- The items

void CustomizationPanel::SelectCustomizationObject(CustomizationObjectButton* item)
{
    if (!item || !item->customizationObject)
        return;
    // A local shared pointer keeps the item alive through the calls below, whatever happens to its
    // button.
    const std::shared_ptr<CustomizationObject> object = item->customizationObject;
    const LockType lock = UnlockManager::GetLockType(object.get());
    // An item held by the progression is ignored before any state changes, so the earlier
    // selection stays.
    if (lock == LockType::eProgression)
        return;

    currentCustomizationObject = object;
    // A rewarded item is still applied further down, so it appears on the avatar while the button
    // offers to unlock it. Its dot is left alone, as only a free item is marked viewed here.
    if (lock == LockType::eRewarded)
    {
        SetUnlockButtonText(std::to_string(UnlockManager::GetRewardedRemainingForObject(object.get())) +
                            rewardedCountText);
        if (unlockWithRewardedButton)
        {
            unlockWithRewardedButton->Owner().SetActive(true);
            // Assigned, not added: this one button serves every rewarded item, and an added
            // handler would request one more advertisement for each earlier selection.
            unlockWithRewardedButton->onClick = {this, &CustomizationPanel::RequestRewardedAdds};
        }
        SetShown(lockIcon, true);
    }
    else
    {
        if (unlockWithRewardedButton)
            unlockWithRewardedButton->Owner().SetActive(false);
        item->SetNotificationEnabled(false);
        // Marked as viewed before the refreshes, because they read the recent list again to decide
        // which dots stay lit.
        UnlockManager::MarkViewed(object.get());
        RefreshCategoryNotifications();
        RefreshSubCategoryNotifications();
        SetShown(lockIcon, false);
    }

    object->ApplyObject();
    SelectButton(item);
}

void CustomizationPanel::SelectButton(CustomizationObjectButton* item)
{
    // The old button loses its look only if it is a different one, so selecting the same item
    // twice leaves it selected.
    if (currentCustomizationObjectButton && currentCustomizationObjectButton.Get() != item)
        currentCustomizationObjectButton->SetSelectedState(false);
    currentCustomizationObjectButton = item;
    if (!item)
        return;
    // The delayed selection of the equipped item comes straight here, so the current item is set
    // here as well as in SelectCustomizationObject.
    currentCustomizationObject = item->customizationObject;
    item->SetSelectedState(true);
}

void CustomizationPanel::RequestRewardedAdds()
{
    if (!currentCustomizationObject || !Maldrek::GameAdsManager::IsValid())
        return;
    // The item travels with the request, so the reward goes to the item that was asked for even if
    // another one is selected meanwhile. The item's asset name completes the placement.
    Maldrek::GameAdsManager::Instance()->PlayRewarded({this, &CustomizationPanel::DecrementRewardedCounter},
                                                      rewardedPlacementPrefix + AssetName(*currentCustomizationObject),
                                                      currentCustomizationObject);
}

void CustomizationPanel::DecrementRewardedCounter(bool rewardedValid, std::any data)
{
    // An advertisement that does not count changes nothing; the button stays and can be pressed
    // again.
    if (!rewardedValid)
        return;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. A null or
    // missing item falls back to the current selection.
    const auto* asked = std::any_cast<std::shared_ptr<CustomizationObject>>(&data);
    const std::shared_ptr<CustomizationObject> item = asked && *asked ? *asked : currentCustomizationObject;
    if (!item)
        return;

    // The unlock button and its text belong to the selected item, so they are touched only if that
    // is still the item being rewarded.
    const bool stillSelected = currentCustomizationObject == item;
    // A false result means that more advertisements are needed: only the count is updated and the
    // item stays locked.
    if (!UnlockManager::DecrementRewardedForObject(item, false))
    {
        if (stillSelected)
            SetUnlockButtonText(std::to_string(UnlockManager::GetRewardedRemainingForObject(item.get())) +
                                rewardedLeftText);
        return;
    }

    if (stillSelected)
    {
        if (unlockWithRewardedButton)
            unlockWithRewardedButton->Owner().SetActive(false);
        SetShown(lockIcon, false);
    }
    // The item's row may have been closed during the advertisement, in which case there is no
    // button to update. The unlock itself does not depend on it.
    if (CustomizationObjectButton* button = ButtonOf(item))
        button->SetRewardedLockEnabled(false);
    // Applied even if another item has been selected since, so the item just unlocked goes on the
    // avatar.
    item->ApplyObject();
    UnlockManager::MarkViewed(item.get());
}

// ---- Dots and helpers

void CustomizationPanel::RefreshCategoryNotifications()
{
    const auto recent = UnlockManager::GetRencentlyUnlockedObjects();
    for (const Engine::Ref<CategoryButton>& tab : categoryButtons)
    {
        // A tab is lit if at least one recently unlocked item belongs to its database; an empty
        // list turns every dot off.
        const bool lit = std::any_of(
            recent.begin(), recent.end(), [&tab](const auto& item)
            { return item && DatabaseHelper::IsObjectShouldContainedInDatabase(item.get(), tab->dataBaseId); });
        tab->SetNotificationEnabled(lit);
    }
}

void CustomizationPanel::RefreshSubCategoryNotifications()
{
    // Category indexes have meaning only within the open database, so with no tab open there is
    // nothing to refresh.
    if (!currentDatabase || !currentCategoryButton)
        return;
    const auto recent = UnlockManager::GetRencentlyUnlockedObjects();
    const DatabaseHelper::EDatabaseId id = currentCategoryButton->dataBaseId;
    for (const Engine::Ref<SubCategoryButton>& category : subCategoryButtons)
    {
        const bool lit =
            std::any_of(recent.begin(), recent.end(),
                        [&](const auto& item)
                        {
                            // The item must belong to this tab's database and also to this
                            // button's category; the cheaper-looking single test would not say
                            // which tab it is for.
                            return item && DatabaseHelper::IsObjectShouldContainedInDatabase(item.get(), id) &&
                                   currentDatabase->CategoryContainsObject(item.get(), category->subCategoryIndex);
                        });
        category->SetNotificationEnabled(lit);
    }
}

void CustomizationPanel::SetUnlockButtonText(const std::string& text)
{
    if (!unlockWithRewardedButton)
        return;
    // The label is looked up at each call, and a button without a text is left as it is.
    if (auto* label = unlockWithRewardedButton->Owner().GetComponentInChildren<Engine::Text>(true))
        label->text = text;
}

void CustomizationPanel::SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

CustomizationObjectButton* CustomizationPanel::ButtonOf(const std::shared_ptr<CustomizationObject>& item) const
{
    // Compares the pointer itself, not the path, so it finds only the button that holds this very
    // object. The result is null when the open row does not contain it.
    for (const Engine::Ref<CustomizationObjectButton>& button : objectButtons)
        if (button && button->customizationObject == item)
            return button.Get();
    return nullptr;
}

float CustomizationPanel::ParentWidth(const Engine::GridLayoutGroup& grid) const
{
    const auto* rect = grid.Owner().GetComponent<Engine::RectTransform>();
    const Engine::RectTransform* parent = rect ? rect->ParentRect() : nullptr;
    // A grid without a parent rectangle gives 0, so a row with any width then counts as too wide
    // and is allowed to scroll.
    return parent ? parent->Size().x : 0;
}
