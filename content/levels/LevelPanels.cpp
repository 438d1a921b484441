#include "content/levels/LevelPanels.h"

#include "content/audio/GameSound.h"
#include "content/levels/CustomizationStage.h"
#include "content/paint/Palette.h"
#include "content/ui/CreditsScreen.h"
#include "content/ui/CustomizationScreen.h"
#include "content/ui/Icons.h"
#include "content/ui/Layout.h"
#include "content/ui/Widgets.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/services/panels/DefaultLevelNumberPanel.h"
#include "framework/services/panels/DefaultLevelPanel.h"
#include "framework/services/panels/DefaultLevelSlider.h"
#include "framework/services/panels/DefaultSettingsButtonPanel.h"
#include "framework/services/panels/DefaultSettingsMenuPanel.h"
#include "framework/services/panels/PanelTransitions.h"
#include "framework/services/ui/ToggleCheckbox.h"
#include "game/audio/AudioUiEvent.h"
#include "game/customization/CustomizationButtons.h"
#include "game/customization/CustomizationPanel.h"
#include "game/level/CreditPanel.h"
#include "game/level/EndLevelPanel.h"
#include "game/level/LevelProgressionValue.h"
#include "game/level/LevelSceneSettings.h"
#include "game/level/LoseLevelPanel.h"
#include "game/level/PrivacySettingsButton.h"
#include "game/level/StartMenuPanel.h"
#include "game/unlocks/UnlockAnimation.h"
#include "game/unlocks/UnlockSlider.h"

#include <string>

namespace Content
{

using Engine::RectTransform;
using namespace Ui;

namespace
{
constexpr int RewardedMultiplier = 3;
// The end panel runs on scaled time, which the win's slow motion holds at a quarter: these are game seconds.
constexpr float GaugeFillSeconds = 0.3f;     ///< One credit's fill.
constexpr float ContinueDelaySeconds = 0.5f; ///< Before the reward layout's "Continue" shows.
constexpr const char* UnlockClipPath = "animations/ui/Unlock";
constexpr const char* UnlockAnimatorPath = "animations/ui/UnlockAnimator";
constexpr float SettingRowWidth = 760; ///< Units of one row of the settings card, inside the card's edges.
constexpr float SettingRowHeight = 120;
constexpr float VeilAlpha = 0.45f; ///< How far a veil darkens what lies under a card.

/// The unlock card pops in with its sound, holds, and fades out before the gauge's wait ends.
void MakeUnlockAnimator()
{
    Engine::AnimationClip clip;
    clip.name = "Unlock";
    clip.length = UnlockSlider::unlockAnimSeconds;
    Engine::AnimationCurve pop;
    pop.AddKey(0, 0);
    pop.AddKey(0.25f, 1.12f);
    pop.AddKey(0.4f, 1);
    pop.AddKey(UnlockSlider::unlockAnimSeconds, 1);
    clip.AddCurve("Card", Engine::ClipProperty::ScaleX, pop);
    clip.AddCurve("Card", Engine::ClipProperty::ScaleY, pop);
    Engine::AnimationCurve fade;
    fade.AddKey(0, 1);
    fade.AddKey(UnlockSlider::unlockAnimSeconds - 0.6f, 1);
    fade.AddKey(UnlockSlider::unlockAnimSeconds - 0.1f, 0);
    fade.AddKey(UnlockSlider::unlockAnimSeconds, 0);
    clip.AddCurve("", "CanvasGroup", "alpha", fade);
    clip.AddEvent(0.1f, "PlaySound");
    Engine::Assets::SaveData(clip, UnlockClipPath);

    Engine::AnimatorController controller;
    Engine::AnimatorLayer layer;
    layer.name = "Base Layer";
    layer.defaultState = "Unlock";
    Engine::AnimatorState unlock;
    unlock.name = "Unlock";
    unlock.clip = Engine::Assets::Load<Engine::AnimationClip>(UnlockClipPath);
    unlock.loop = Engine::AnimatorState::Looping::Once;
    layer.states = {unlock};
    controller.layers.push_back(layer);
    Engine::Assets::SaveData(controller, UnlockAnimatorPath);
}

/// A panel over the whole safe area, which grows in from a little smaller as it opens and shrinks as it closes.
template <typename PanelType>
PanelType& MakePanel(RectTransform& safe, const std::string& name, bool openAtStart)
{
    RectTransform& rect = Stretch(safe, name);
    auto& panel = rect.Owner().AddComponent<PanelType>();
    panel.enableOnStart = openAtStart;
    GrowsAsItOpens(rect);
    return panel;
}

Engine::Text& LevelNumberText(RectTransform& parent, const std::string& name, Engine::Vector2 anchor,
                              Engine::Vector2 offset)
{
    Badge(Place(parent, name, anchor, {120, 120}, offset), "1");
    return *parent.Owner().Find(name)->GetComponentInChildren<Engine::Text>();
}

/// The sun-yellow dot on a button, shown while something new waits behind it.
Engine::SceneObject& NotificationDot(RectTransform& parent)
{
    constexpr float size = 56;
    RectTransform& dot = Place(parent, "Dot", Anchor::TopRight, {size, size}, {10, 10});
    auto& ring = dot.Owner().AddComponent<Engine::Image>();
    ring.color = Palette::Ink;
    ring.cornerRadius = size / 2;
    ring.raycastTarget = false;
    auto& sun = Stretch(dot, "Sun", Margins::All(7)).Owner().AddComponent<Engine::Image>();
    sun.color = Palette::Sun;
    sun.cornerRadius = size / 2;
    sun.raycastTarget = false;
    dot.Owner().SetActive(false);
    return dot.Owner();
}

StartMenuPanel& MakeStartPanel(RectTransform& safe)
{
    auto& start = MakePanel<StartMenuPanel>(safe, "Start Panel", true);
    LevelSceneSettings::Apply(start);
    RectTransform& rect = *start.Owner().GetComponent<RectTransform>();
    RectTransform& logo = Place(rect, "Logo", Anchor::Top, {1000, 220}, {0, -150});
    Label(logo, "KERBSIDE", LabelStyle::Title, 190);
    start.logoObject = logo.Owner();

    // The level's number under the title: a panel of its own, shown and hidden with the start panel.
    RectTransform& number = Place(rect, "Level Number", Anchor::Top, {600, 100}, {0, -380});
    auto& numberPanel = number.Owner().AddComponent<Maldrek::DefaultLevelNumberPanel>();
    numberPanel.enablePanelTransition = false;
    // The level gives it the number as a player counts, from 1.
    numberPanel.automaticLevelNumber = false;
    Label(Place(number, "Text", Anchor::Center, {600, 100}), "Level 1", LabelStyle::OverScene, 80);
    numberPanel.levelNumberText = number.Owner().Find("Text");

    // RIDE, the one obvious action, in the middle under the thumb, and beside it the way to the customisation screen
    // (from the second level on; RIDE stays where it is without it).
    constexpr Engine::Vector2 rideSize{520, 170};
    constexpr float customizeSide = 170;
    Engine::Button& ride =
        PushButton(Place(rect, "Ride", Anchor::Bottom, rideSize, {0, 3 * Gap}), "RIDE", Palette::Coral, Icon::Play);
    start.startLevelButton = ride;
    start.closeButton = ride;
    Engine::Button& customize = IconButton(Place(rect, "Customize", Anchor::Bottom, {customizeSide, customizeSide},
                                                 {(rideSize.x + customizeSide) / 2 + Gap, 3 * Gap}),
                                           Icon::Bicycle, Palette::Violet, Palette::Cream);
    auto& customizeButton = customize.Owner().AddComponent<CustomizationButton>();
    customizeButton.notificationIcon = NotificationDot(*customize.Owner().GetComponent<RectTransform>());
    start.custimzationMenuButton = customize.Owner();
    start.customizationButton = customizeButton;
    return start;
}

void MakeLevelProgressPanel(RectTransform& safe)
{
    auto& panel = MakePanel<Maldrek::DefaultLevelPanel>(safe, "Level Panel", false);
    panel.closeWindowEvent = Maldrek::DefaultLevelPanel::ECloseEvent::eOnWin;
    RectTransform& rect = *panel.Owner().GetComponent<RectTransform>();
    RectTransform& header = Band(rect, "Progress", Anchor::Top, 130, 30, -20);
    // The track in the road's slate, so that the bar reads against a pale sky as well as against the street.
    Engine::Slider& bar = ProgressBar(Place(header, "Bar", Anchor::Center, {700, 54}), Palette::Sun, Palette::Road);
    auto& slider = header.Owner().AddComponent<Maldrek::DefaultLevelSlider>();
    slider.slider = bar;
    slider.updateType = Maldrek::DefaultLevelSlider::EUpdateType::eImmediate;
    slider.currentLevelNumber = LevelNumberText(header, "Current Level", Anchor::Left, {80, 0}).Owner();
    slider.nextLevelNumber = LevelNumberText(header, "Next Level", Anchor::Right, {-80, 0}).Owner();
    panel.levelSlider = slider;
}

/// The unlock animation above the gauge, `bottom` units up, so that the credit and the bar stay in sight: a card with
/// the new item and its category, which pops up, holds, and fades away within the gauge's wait; its sound comes with
/// the pop.
Engine::SceneObject& MakeUnlockAnimation(RectTransform& parent, float bottom)
{
    RectTransform& rect = Place(parent, "Unlock Animation", Anchor::Bottom, {620, 560}, {0, bottom});
    rect.Owner().AddComponent<Engine::CanvasGroup>();
    RectTransform& card = Stretch(rect, "Card");
    RectTransform& face = *Card(card, Palette::Cream).GetRectTransform();
    Label(Place(face, "Head", Anchor::Top, {520, 110}, {0, -Gap}), "NEW!", LabelStyle::Title, 100);
    auto& item = Place(face, "Item", Anchor::Center, {260, 260}, {0, -30}).Owner().AddComponent<Engine::Image>();
    item.preserveAspect = true;
    item.raycastTarget = false;
    RectTransform& badge = Place(face, "Category", Anchor::BottomRight, {130, 130}, {-Gap, Gap});
    auto& disc = badge.Owner().AddComponent<Engine::Image>();
    disc.color = Palette::Violet;
    disc.cornerRadius = 65;
    disc.raycastTarget = false;
    // The categories' pictures are round cards of their own, in their own colours.
    auto& category = Place(badge, "Icon", Anchor::Center, {116, 116}).Owner().AddComponent<Engine::Image>();
    category.preserveAspect = true;
    category.raycastTarget = false;

    auto& animation = rect.Owner().AddComponent<UnlockAnimation>();
    animation.unlockedObjectImage = item;
    animation.unlockedCategoryImage = category;
    rect.Owner().AddComponent<AnimListener_UnlockAnimationSFX>();
    auto& animator = rect.Owner().AddComponent<Engine::Animator>();
    animator.controller = Engine::Assets::Load<Engine::AnimatorController>(UnlockAnimatorPath);
    rect.Owner().SetActive(false);
    return rect.Owner();
}

/// The card that holds the unlock gauge: the credit, the bar of 100 points and the next item's category.
UnlockSlider& MakeUnlockGauge(RectTransform& parent, float bottom)
{
    constexpr Engine::Vector2 size{900, 250};
    RectTransform& rect = Place(parent, "Unlock Gauge", Anchor::Bottom, size, {0, bottom});
    RectTransform& face = *Card(rect, Palette::Cream).GetRectTransform();
    Engine::Text& credit = Label(Place(face, "Increment", Anchor::TopLeft, {400, 90}, {Gap + 10, -Gap / 2}), "+ 0",
                                 LabelStyle::OnCard, 76);
    credit.color = Palette::Coral;
    credit.alignment = Engine::TextAnchor::MiddleLeft;
    Engine::Slider& bar = ProgressBar(Place(face, "Bar", Anchor::BottomLeft, {600, 60}, {Gap + 10, Gap + 6}));
    bar.maxValue = UnlockSlider::fullGauge;
    RectTransform& badge = Place(face, "Category", Anchor::Right, {170, 170}, {-Gap, 0});
    auto& disc = badge.Owner().AddComponent<Engine::Image>();
    disc.color = Palette::Violet;
    disc.cornerRadius = 85;
    disc.raycastTarget = false;
    auto& icon = Place(badge, "Icon", Anchor::Center, {150, 150}).Owner().AddComponent<Engine::Image>();
    icon.preserveAspect = true;
    icon.raycastTarget = false;

    auto& gauge = rect.Owner().AddComponent<UnlockSlider>();
    gauge.slider = bar;
    gauge.icon = icon;
    gauge.incrementText = credit;
    gauge.incrementDuration = GaugeFillSeconds;
    gauge.unlockAnimationObject = MakeUnlockAnimation(parent, bottom + size.y + Gap / 2);
    return gauge;
}

void MakeEndPanel(RectTransform& safe)
{
    auto& end = MakePanel<EndLevelPanel>(safe, "End Panel", false);
    RectTransform& rect = *end.Owner().GetComponent<RectTransform>();
    Label(Place(rect, "Title", Anchor::Top, {1000, 220}, {0, -150}), "FINISHED!", LabelStyle::Title, 170);
    if (auto* level = Engine::Scenes::FindObjectOfType<LevelProgressionValue>())
        end.levelProgression = level;
    end.multiplier = RewardedMultiplier;
    end.waitBeforeContinueTimer = ContinueDelaySeconds;

    // The first level's layout: the gauge over a plain NEXT.
    constexpr Engine::Vector2 buttonSize{560, 170};
    constexpr float continueHeight = 100;
    const float gaugeBottom = 3 * Gap + continueHeight + Gap + buttonSize.y + 2 * Gap;
    RectTransform& legacy = Stretch(rect, "Legacy Layout");
    Engine::Button& next = PushButton(Place(legacy, "Continue", Anchor::Bottom, buttonSize, {0, 3 * Gap}), "NEXT",
                                      Palette::Coral, Icon::Play);
    end.continueLevelButton = next;
    end.closeButton = next;
    end.legacyPanel = legacy.Owner();

    // The reward layout: watching multiplies the credit; the quiet "Continue" under it comes a moment later.
    RectTransform& reward = Stretch(rect, "Reward Layout");
    end.rewardedButton =
        PushButton(Place(reward, "Rewarded", Anchor::Bottom, buttonSize, {0, 3 * Gap + continueHeight + Gap}), "x3",
                   Palette::Coral, Icon::Play);
    RectTransform& skip = Place(reward, "Continue", Anchor::Bottom, {400, continueHeight}, {0, 3 * Gap});
    Label(skip, "Continue", LabelStyle::OverScene, 64).raycastTarget = true;
    end.rewardedNextButton = skip.Owner().AddComponent<Engine::Button>();
    end.rewardPanel = reward.Owner();

    end.unlockSlider = MakeUnlockGauge(rect, gaugeBottom);
}

void MakeLosePanel(RectTransform& safe)
{
    auto& lose = MakePanel<LoseLevelPanel>(safe, "Lose Panel", false);
    RectTransform& rect = *lose.Owner().GetComponent<RectTransform>();
    Label(Place(rect, "Title", Anchor::Top, {1000, 220}, {0, -150}), "OUCH!", LabelStyle::Title, 170);
    Engine::Button& retry = PushButton(Place(rect, "Retry", Anchor::Bottom, {560, 170}, {0, 3 * Gap}), "RETRY",
                                       Palette::Coral, Icon::Retry);
    lose.restartLevelButton = retry;
}

/// One row of the settings card: an icon, its name after it and the switch at the far end.
Maldrek::ToggleCheckbox& SettingRow(RectTransform& rows, const std::string& name, Icon icon)
{
    RectTransform& row = Place(rows, name, Anchor::TopLeft, {SettingRowWidth, SettingRowHeight});
    IconImage(Place(row, "Icon", Anchor::Left, {90, 90}, {Gap, 0}), icon);
    Engine::Text& label =
        Label(Place(row, "Name", Anchor::Left, {330, 90}, {2 * Gap + 90 + 10, 0}), name, LabelStyle::OnCard, 60);
    label.alignment = Engine::TextAnchor::MiddleLeft;
    Engine::Toggle& toggle = Switch(Place(row, "Switch", Anchor::Right, SwitchSize, {-Gap, 0}), true);
    auto& checkbox = row.Owner().AddComponent<Maldrek::ToggleCheckbox>();
    checkbox.toggle = toggle;
    return checkbox;
}

Maldrek::DefaultSettingsButtonPanel& MakeSettings(RectTransform& safe)
{
    auto& menu = MakePanel<Maldrek::DefaultSettingsMenuPanel>(safe, "Settings Menu", false);
    RectTransform& rect = *menu.Owner().GetComponent<RectTransform>();
    // A veil over the screen behind the card, which also keeps the start panel's buttons from being pressed.
    auto& veil =
        Stretch(rect, "Veil", Margins{-ScreenMargin, -ScreenMargin - BannerHeight, -ScreenMargin, -ScreenMargin})
            .Owner()
            .AddComponent<Engine::Image>();
    veil.color = {Palette::Ink.r, Palette::Ink.g, Palette::Ink.b, VeilAlpha};
    constexpr Engine::Vector2 cardSize{SettingRowWidth + 2 * Gap, 820};
    RectTransform& card = Place(rect, "Card", Anchor::Center, cardSize);
    RectTransform& face = *Card(card).GetRectTransform();
    constexpr float titleHeight = 110;
    Label(Place(face, "Title", Anchor::Top, {600, titleHeight}, {0, -Gap}), "SETTINGS", LabelStyle::OnCard, 80);

    // The rows stand in a column between the title and the buttons, centred on the room there: a device without
    // haptics hides that row, and the others close up round the middle.
    constexpr Engine::Vector2 footButton{(cardSize.x - 3 * Gap) / 2, 130};
    RectTransform& rows = Stretch(face, "Rows", {Gap, 2 * Gap + footButton.y, Gap, 2 * Gap + titleHeight});
    auto& column = rows.Owner().AddComponent<Engine::GridLayoutGroup>();
    column.cellSize = {SettingRowWidth, SettingRowHeight};
    column.spacing = {0, 20};
    column.constraint = Engine::GridConstraint::FixedColumnCount;
    column.constraintCount = 1;
    column.childAlignment = Engine::TextAnchor::MiddleCenter;
    menu.musicToggle = SettingRow(rows, "Music", Icon::MusicNote);
    menu.soundsToggle = SettingRow(rows, "Sound", Icon::Speaker);
    menu.hapticsToggle = SettingRow(rows, "Haptics", Icon::Vibration);
    Engine::Button& privacy = PushButton(Place(face, "Privacy", Anchor::BottomLeft, footButton, {Gap, Gap}), "PRIVACY",
                                         Palette::Teal, Icon::Shield);
    privacy.onClick.AddPersistent(privacy.Owner().AddComponent<PrivacySettingsButton>(), "OpenPrivacySettings");
    Engine::Button& credits =
        PushButton(Place(face, "Credits", Anchor::BottomRight, footButton, {-Gap, Gap}), "CREDITS", Palette::Violet);

    menu.closeButton = IconButton(Place(card, "Close", Anchor::TopRight, {110, 110}, {20, 20}), Icon::Close);

    auto& button = MakePanel<Maldrek::DefaultSettingsButtonPanel>(safe, "Settings Button", true);
    RectTransform& buttonRect = *button.Owner().GetComponent<RectTransform>();
    button.settingsButton = IconButton(Place(buttonRect, "Gear", Anchor::TopRight, {130, 130}), Icon::Gear);
    button.settingsPanel = menu;
    // Made after the menu and its button, so that it draws over them.
    credits.onClick.AddPersistent(MakeCreditsPanel(safe), "Open");
    return button;
}

/// The customisation screen and its stand, reached from the start panel's button and left by its back button,
/// which brings the start panel and the settings button back.
void MakeCustomization(RectTransform& safe, StartMenuPanel& start, Maldrek::DefaultSettingsButtonPanel& settings)
{
    CustomizationPanel& panel = MakeCustomizationPanel(safe);
    const CustomizationStage stage = MakeCustomizationStage();
    panel.customizationController = stage.controller;
    panel.propagateOpenEventToPanels = {stage.panel};
    panel.propagateCloseEventToPanelsTime = Maldrek::Panel::EPropagateTime::eAfterTransitions;
    panel.propagateCloseEventToPanels = {stage.panel};

    Engine::Button* customize = start.custimzationMenuButton->GetComponent<Engine::Button>();
    customize->onClick.AddPersistent(start, "ForceCloseOnlyThis");
    customize->onClick.AddPersistent(settings, "ForceCloseOnlyThis");
    customize->onClick.AddPersistent(panel, "Open");
    Engine::Button& back = *panel.closeButton;
    back.onClick.AddPersistent(start, "Open");
    back.onClick.AddPersistent(settings, "Open");
}

/// Every button clicks; the end, lose and settings panels puff in and out.
void AddInterfaceSounds(RectTransform& safe)
{
    for (Engine::Button* button : safe.Owner().GetComponentsInChildren<Engine::Button>(true))
        AddClickSound(button->Owner());
    auto& sounds = safe.Owner().AddComponent<AudioUiEvent>();
    for (const char* name : {"End Panel", "Lose Panel", "Settings Menu", "Credits Panel", "Customization Panel"})
    {
        if (auto* panel = safe.Owner().Find(name) ? safe.Owner().Find(name)->GetComponent<Maldrek::Panel>() : nullptr)
        {
            panel->OnPanelStartOpen.AddPersistent(sounds, "Play_UI_PanelEnter");
            panel->OnPanelStartClose.AddPersistent(sounds, "Play_UI_PanelExit");
        }
    }
}
} // namespace

void MakeLevelPanels()
{
    MakeUnlockAnimator();
    RectTransform& safe = SafeArea(MakeCanvas("Level Canvas"));
    MakeLevelProgressPanel(safe);
    StartMenuPanel& start = MakeStartPanel(safe);
    MakeEndPanel(safe);
    MakeLosePanel(safe);
    Maldrek::DefaultSettingsButtonPanel& settings = MakeSettings(safe);
    MakeCustomization(safe, start, settings);
    AddInterfaceSounds(safe);
}

} // namespace Content
