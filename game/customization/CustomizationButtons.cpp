/*
 * Implements the widgets of the customisation screen, which show state but decide little. The
 * three selectable kinds follow one pattern: Initialize fills in the pictures, subscribes to the
 * button's click and ends in the unselected look. A click is then passed on through the widget's
 * callback with the widget itself as argument, and the owner answers by calling the selected,
 * notification and lock setters. The rewarded button and the start menu's button instead refresh
 * themselves from the SDK and the unlock manager.
 */
#include "game/customization/CustomizationButtons.h"

#include "framework/services/haptics/HapticsButton.h"
#include "game/audio/AudioUiEvent.h"
#include "game/customization/CustomizationObject.h"
#include "game/unlocks/UnlockManager.h"
#include "sdk/facade/VorlaSDK.h"

#include <utility>

namespace
{
constexpr float viewportAlpha = 0.67f; ///< The category row's tint under the open tab.

void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}
} // namespace

// ---- The tab

void CategoryButton::Initialize(DatabaseHelper::EDatabaseId id, std::shared_ptr<Engine::Sprite> sprite,
                                Engine::Color color, Engine::Ref<Engine::Image> viewport)
{
    dataBaseId = id;
    correspondingColor = color;
    viewportToColorize = viewport;
    if (icon)
        icon->sprite = std::move(sprite);
    // The listener is added, not replaced, so a second Initialize on the same button would make
    // one click report twice.
    if (button)
        button->onClick += {this, &CategoryButton::Click};
    DisableSelectedState();
}

void CategoryButton::Click()
{
    OnButtonClick(this);
}

void CategoryButton::SetNotificationEnabled(bool enabled)
{
    SetShown(notificationIcon, enabled);
}

void CategoryButton::EnableSelectedState()
{
    if (backGround)
        backGround->color = Engine::Color::White;
    if (icon)
        icon->color = correspondingColor;
    // The viewport image is shared by the tabs. Only selecting a tab tints it; deselecting leaves
    // the tint for the next selected tab to overwrite.
    if (viewportToColorize)
    {
        // The alpha is changed on a copy, so the tab's own colour stays as it was for the icon and
        // background.
        Engine::Color tint = correspondingColor;
        tint.a = viewportAlpha;
        viewportToColorize->color = tint;
    }
}

void CategoryButton::DisableSelectedState()
{
    // The reverse of the selected look: the tab's colour fills the background and the icon turns
    // white.
    if (backGround)
        backGround->color = correspondingColor;
    if (icon)
        icon->color = Engine::Color::White;
}

// ---- The category

void SubCategoryButton::Initialize(int index, std::shared_ptr<Engine::Sprite> sprite)
{
    subCategoryIndex = index;
    if (icon)
        icon->sprite = std::move(sprite);
    if (button)
        button->onClick += {this, &SubCategoryButton::Click};
    DisableSelectedState();
}

void SubCategoryButton::Click()
{
    OnClick(this);
}

void SubCategoryButton::SetNotificationEnabled(bool enabled)
{
    SetShown(notificationIcon, enabled);
}

void SubCategoryButton::EnableSelectedState()
{
    if (selectionArea)
        selectionArea->sprite = selectedSprite;
}

void SubCategoryButton::DisableSelectedState()
{
    if (selectionArea)
        selectionArea->sprite = unselectedSprite;
}

// ---- The item

void CustomizationObjectButton::Initialize(std::shared_ptr<CustomizationObject> item)
{
    // The item is stored before the null check, so with no item the widget holds null, gets no
    // click listener and keeps its template look.
    customizationObject = std::move(item);
    if (!customizationObject)
        return;

    // Whether an item is a colour is found from its interface, not from its category. The
    // resulting pointer also serves as the flag that picks swatch or icon below.
    const auto* colored = dynamic_cast<const IColorObject*>(customizationObject.get());
    if (colored)
    {
        Engine::Color swatch = colored->color();
        // The swatch is made opaque even if the item's colour carries some transparency.
        swatch.a = 1;
        if (color)
            color->color = swatch;
    }
    else if (icon)
    {
        icon->sprite = customizationObject->ObjectIcon().iconSprite;
    }
    // The icon and the swatch with its outline exclude each other, so both sides are set whichever
    // kind the item is.
    if (icon)
        icon->Owner().SetActive(!colored);
    if (outline)
        outline->Owner().SetActive(colored);
    if (color)
        color->Owner().SetActive(colored);

    // An item that the progression still holds cannot be chosen: its button gives no feedback.
    const bool choosable =
        UnlockManager::GetLockType(customizationObject.get()) != UnlockManager::ELockType::eProgression;
    if (auto* haptics = GetComponent<Maldrek::HapticsButton>())
        haptics->SetEnabled(choosable);
    if (auto* click = GetComponent<AudioUiEvent_Click>())
    {
        if (choosable)
            click->EnableListening();
        else
            click->DisableListening();
    }

    // The click is wired even for an item held by the progression; refusing the choice is left to
    // whoever listens to OnClick.
    if (button)
        button->onClick += {this, &CustomizationObjectButton::Click};
    SetSelectedState(false);
}

void CustomizationObjectButton::Click()
{
    OnClick(this);
}

void CustomizationObjectButton::SetNotificationEnabled(bool enabled)
{
    SetShown(notificationIcon, enabled);
}

void CustomizationObjectButton::SetSelectedState(bool selected)
{
    if (selectionArea)
        selectionArea->sprite = selected ? selectedSprite : unselectedSprite;
}

void CustomizationObjectButton::SetProgressionLockEnabled(bool enabled)
{
    SetShown(lockIcon, enabled);
}

void CustomizationObjectButton::SetRewardedLockEnabled(bool enabled)
{
    SetShown(rewardedIcon, enabled);
}

// ---- The rewarded button and the start menu's button

void RewardedUnlockButton::OnFrame()
{
    // Polled each frame because an advertisement can become available, or stop being so, while the
    // button is on screen.
    const bool available = Vorla::VorlaSDK::IsRewardedAvailable();
    SetShown(loadingObject, !available);
    if (rewardedButton)
        rewardedButton->interactable = available;
}

void CustomizationButton::OnEnabled()
{
    // Read only when the object is enabled, so the dot does not follow changes made while the
    // button stays enabled.
    SetShown(notificationIcon, !UnlockManager::GetRencentlyUnlockedObjects().empty());
}
