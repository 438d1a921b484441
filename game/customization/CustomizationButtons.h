/*
 * Declares the buttons from which the customisation screen is built, from tab to category to item,
 * and two helpers around it. The screen copies a template for each entry, calls Initialize, then
 * adds its own handler to the widget's public callback. Each widget passes itself to that
 * callback, so the handler can read the database id, category index or item straight from it.
 * Selection is not exclusive by itself: the owner must deselect the old widget when it selects a
 * new one.
 */
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/customization/Database.h"

#include <memory>

// A forward declaration is enough here, since the item is held only through a shared pointer.
class CustomizationObject;

/// A tab of the customisation screen: one database.
class CategoryButton : public Engine::Behaviour
{
public:
    // Names the fields for the engine; each string is paired with the member it stands for. The
    // callback is left out because it is wired at run time.
    static void Describe(auto& fields)
    {
        fields("button", &CategoryButton::button);
        fields("notificationIcon", &CategoryButton::notificationIcon);
        fields("correspondingColor", &CategoryButton::correspondingColor);
        fields("backGround", &CategoryButton::backGround);
        fields("icon", &CategoryButton::icon);
        fields("viewportToColorize", &CategoryButton::viewportToColorize);
        fields("dataBaseId", &CategoryButton::dataBaseId);
    }

    // Called with this tab on every click, including a click on the tab that is already selected.
    Engine::Callback<CategoryButton*> OnButtonClick;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::SceneObject> notificationIcon;       ///< The dot of a recently unlocked item.
    Engine::Color correspondingColor = Engine::Color::White; ///< The tab's colour.
    Engine::Ref<Engine::Image> backGround;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Image> viewportToColorize; ///< The category row's background.
    // The default stands only until Initialize assigns the tab its database.
    DatabaseHelper::EDatabaseId dataBaseId = DatabaseHelper::EDatabaseId::eBikeParts;

    // Call once for each tab, before it is used: it stores the colour and viewport that the
    // selected state needs, and it adds the click listener.
    void Initialize(DatabaseHelper::EDatabaseId id, std::shared_ptr<Engine::Sprite> sprite, Engine::Color color,
                    Engine::Ref<Engine::Image> viewport);
    void SetNotificationEnabled(bool enabled);
    // Also tints the shared viewport, so it should be called after the previous tab is deselected
    // and only for the tab being opened.
    void EnableSelectedState();
    void DisableSelectedState();

private:
    void Click();
};

/// A category of the open tab.
class SubCategoryButton : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("button", &SubCategoryButton::button);
        fields("icon", &SubCategoryButton::icon);
        fields("notificationIcon", &SubCategoryButton::notificationIcon);
        fields("subCategoryIndex", &SubCategoryButton::subCategoryIndex);
        fields("selectionArea", &SubCategoryButton::selectionArea);
        fields("unselectedSprite", &SubCategoryButton::unselectedSprite);
        fields("selectedSprite", &SubCategoryButton::selectedSprite);
    }

    // Called on every click, also when the category is already open, which lets the owner treat a
    // second click as a close.
    Engine::Callback<SubCategoryButton*> OnClick;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::SceneObject> notificationIcon;
    // The category's position in the open database, so it means nothing once another tab's
    // database is loaded.
    int subCategoryIndex = 0;
    Engine::Ref<Engine::Image> selectionArea;
    // Selection swaps this sprite and the next one on the selection area; the icon is not touched.
    std::shared_ptr<Engine::Sprite> unselectedSprite;
    std::shared_ptr<Engine::Sprite> selectedSprite;

    // Call once for each copy, since the click listener is added each time.
    void Initialize(int index, std::shared_ptr<Engine::Sprite> sprite);
    void SetNotificationEnabled(bool enabled);
    void EnableSelectedState();
    void DisableSelectedState();

private:
    void Click();
};

/// An item of the open category: its icon, or a swatch for a colour, with its locks and its dot.
class CustomizationObjectButton : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("button", &CustomizationObjectButton::button);
        fields("icon", &CustomizationObjectButton::icon);
        fields("outline", &CustomizationObjectButton::outline);
        fields("color", &CustomizationObjectButton::color);
        fields("notificationIcon", &CustomizationObjectButton::notificationIcon);
        fields("lockIcon", &CustomizationObjectButton::lockIcon);
        fields("rewardedIcon", &CustomizationObjectButton::rewardedIcon);
        fields("selectionArea", &CustomizationObjectButton::selectionArea);
        fields("unselectedSprite", &CustomizationObjectButton::unselectedSprite);
        fields("selectedSprite", &CustomizationObjectButton::selectedSprite);
    }

    // Called for locked items too; the listener checks the lock.
    Engine::Callback<CustomizationObjectButton*> OnClick;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Image> outline; ///< The swatch's ring.
    Engine::Ref<Engine::Image> color;   ///< The swatch.
    Engine::Ref<Engine::SceneObject> notificationIcon;
    Engine::Ref<Engine::SceneObject> lockIcon;     ///< Locked behind the progression.
    Engine::Ref<Engine::SceneObject> rewardedIcon; ///< Locked behind rewarded advertisements.
    // Shared with the catalogue's users, so the item stays alive as long as its button does. It is
    // null if Initialize was given no item.
    std::shared_ptr<CustomizationObject> customizationObject;
    Engine::Ref<Engine::Image> selectionArea;
    std::shared_ptr<Engine::Sprite> unselectedSprite;
    std::shared_ptr<Engine::Sprite> selectedSprite;

    // Reads the progression lock once to set the haptic and click sound. The lock icons are not
    // set here and need the two lock setters below.
    void Initialize(std::shared_ptr<CustomizationObject> item);
    void SetNotificationEnabled(bool enabled);
    // Changes only the selection sprite; it neither applies the item nor deselects other buttons.
    void SetSelectedState(bool selected);
    // The two lock icons are independent switches. The caller derives both from one lock type, so
    // at most one of them shows.
    void SetProgressionLockEnabled(bool enabled);
    void SetRewardedLockEnabled(bool enabled);

private:
    void Click();
};

/// The button that plays a rewarded advertisement: waits, greyed, behind its loading sign until one is ready.
class RewardedUnlockButton : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("loadingObject", &RewardedUnlockButton::loadingObject);
        fields("rewardedButton", &RewardedUnlockButton::rewardedButton);
    }

    // Shown exactly while no rewarded advertisement is available, the opposite of the button's
    // interactable state.
    Engine::Ref<Engine::SceneObject> loadingObject;
    Engine::Ref<Engine::Button> rewardedButton;

protected:
    void OnFrame() override;
};

/// The start menu's button to the customisation screen, with a dot while recently unlocked items wait.
class CustomizationButton : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("customization", &CustomizationButton::customization);
        fields("notificationIcon", &CustomizationButton::notificationIcon);
    }

    Engine::Ref<Engine::SceneObject> customization; ///< The screen it leads to, for the scene's wiring.
    Engine::Ref<Engine::SceneObject> notificationIcon;

protected:
    // Refreshes the dot each time the button is enabled, so returning to the start menu updates
    // it.
    void OnEnabled() override;
};
