#include "content/levels/LevelPanels.h"

#include "content/audio/GameSound.h"
#include "content/paint/Palette.h"
#include "content/ui/Icons.h"
#include "content/ui/Layout.h"
#include "content/ui/Widgets.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/services/panels/DefaultEndLevelPanel.h"
#include "framework/services/panels/DefaultLevelNumberPanel.h"
#include "framework/services/panels/DefaultLevelPanel.h"
#include "framework/services/panels/DefaultLevelSlider.h"
#include "framework/services/panels/DefaultLoseLevelPanel.h"
#include "framework/services/panels/DefaultSettingsButtonPanel.h"
#include "framework/services/panels/DefaultSettingsMenuPanel.h"
#include "framework/services/panels/DefaultStartMenuPanel.h"
#include "framework/services/panels/PanelTransitions.h"
#include "framework/services/ui/ToggleCheckbox.h"
#include "game/audio/AudioUiEvent.h"
#include "game/level/LevelSceneSettings.h"

#include <string>

namespace Content
{

using Engine::RectTransform;
using namespace Ui;

namespace
{
constexpr float EaseSeconds = 0.25f; ///< Panels ease in and out in about a quarter of a second.

/// A panel over the whole safe area, which grows in from a little smaller as it opens and shrinks as it closes.
template <typename PanelType>
PanelType& MakePanel(RectTransform& safe, const std::string& name, bool openAtStart)
{
    RectTransform& rect = Stretch(safe, name);
    auto& panel = rect.Owner().AddComponent<PanelType>();
    panel.enableOnStart = openAtStart;
    auto& grow = rect.Owner().AddComponent<Maldrek::PanelTransitionScale>();
    grow.transitionName = "Grow";
    grow.animationDuration = EaseSeconds;
    grow.basedAffectedTransform = rect;
    grow.lerpType = Maldrek::TransitionUtils::ELerpType::eOutCubic;
    grow.closeScale = {0.85f, 0.85f};
    grow.openScale = {1, 1};
    return panel;
}

Engine::Text& LevelNumberText(RectTransform& parent, const std::string& name, Engine::Vector2 anchor,
                              Engine::Vector2 offset)
{
    Badge(Place(parent, name, anchor, {120, 120}, offset), "1");
    return *parent.Owner().Find(name)->GetComponentInChildren<Engine::Text>();
}

void MakeStartPanel(RectTransform& safe)
{
    auto& start = MakePanel<Maldrek::DefaultStartMenuPanel>(safe, "Start Panel", true);
    LevelSceneSettings::Apply(start);
    RectTransform& rect = *start.Owner().GetComponent<RectTransform>();
    RectTransform& logo = Place(rect, "Logo", Anchor::Top, {1000, 220}, {0, -150});
    Label(logo, "KERBSIDE", LabelStyle::Title, 190);
    start.logoObject = logo.Owner();

    // The level's number under the title: a panel of its own, shown and hidden with the start panel.
    RectTransform& number = Place(rect, "Level Number", Anchor::Top, {600, 100}, {0, -380});
    auto& numberPanel = number.Owner().AddComponent<Maldrek::DefaultLevelNumberPanel>();
    numberPanel.enablePanelTransition = false;
    Label(Place(number, "Text", Anchor::Center, {600, 100}), "Level 1", LabelStyle::OverScene, 80);
    numberPanel.levelNumberText = number.Owner().Find("Text");

    Engine::Button& ride =
        PushButton(Place(rect, "Ride", Anchor::Bottom, {520, 170}, {0, 3 * Gap}), "RIDE", Palette::Coral, Icon::Play);
    start.startLevelButton = ride;
    start.closeButton = ride;
}

void MakeLevelProgressPanel(RectTransform& safe)
{
    auto& panel = MakePanel<Maldrek::DefaultLevelPanel>(safe, "Level Panel", false);
    panel.closeWindowEvent = Maldrek::DefaultLevelPanel::ECloseEvent::eOnWin;
    RectTransform& rect = *panel.Owner().GetComponent<RectTransform>();
    RectTransform& header = Band(rect, "Progress", Anchor::Top, 130, 30, -20);
    Engine::Slider& bar = ProgressBar(Place(header, "Bar", Anchor::Center, {700, 54}));
    auto& slider = header.Owner().AddComponent<Maldrek::DefaultLevelSlider>();
    slider.slider = bar;
    slider.updateType = Maldrek::DefaultLevelSlider::EUpdateType::eImmediate;
    slider.currentLevelNumber = LevelNumberText(header, "Current Level", Anchor::Left, {80, 0}).Owner();
    slider.nextLevelNumber = LevelNumberText(header, "Next Level", Anchor::Right, {-80, 0}).Owner();
    panel.levelSlider = slider;
}

void MakeEndPanel(RectTransform& safe)
{
    auto& end = MakePanel<Maldrek::DefaultEndLevelPanel>(safe, "End Panel", false);
    RectTransform& rect = *end.Owner().GetComponent<RectTransform>();
    Label(Place(rect, "Title", Anchor::Top, {1000, 220}, {0, -150}), "FINISHED!", LabelStyle::Title, 170);
    Engine::Button& next = PushButton(Place(rect, "Continue", Anchor::Bottom, {560, 170}, {0, 3 * Gap}), "NEXT",
                                      Palette::Coral, Icon::Play);
    end.continueLevelButton = next;
    end.closeButton = next;
}

void MakeLosePanel(RectTransform& safe)
{
    auto& lose = MakePanel<Maldrek::DefaultLoseLevelPanel>(safe, "Lose Panel", false);
    RectTransform& rect = *lose.Owner().GetComponent<RectTransform>();
    Label(Place(rect, "Title", Anchor::Top, {1000, 220}, {0, -150}), "OUCH!", LabelStyle::Title, 170);
    Engine::Button& retry = PushButton(Place(rect, "Retry", Anchor::Bottom, {560, 170}, {0, 3 * Gap}), "RETRY",
                                       Palette::Coral, Icon::Retry);
    lose.restartLevelButton = retry;
}

/// One row of the settings card: an icon, a name and a switch.
Maldrek::ToggleCheckbox& SettingRow(RectTransform& card, const std::string& name, Icon icon, float y)
{
    RectTransform& row = Place(card, name, Anchor::Top, {620, 120}, {0, y});
    IconImage(Place(row, "Icon", Anchor::Left, {90, 90}, {50, 0}), icon);
    Label(Place(row, "Name", Anchor::Center, {300, 90}, {-30, 0}), name, LabelStyle::OnCard, 60);
    Engine::Toggle& toggle = Switch(Place(row, "Switch", Anchor::Right, SwitchSize, {-90, 0}), true);
    auto& checkbox = row.Owner().AddComponent<Maldrek::ToggleCheckbox>();
    checkbox.toggle = toggle;
    return checkbox;
}

void MakeSettings(RectTransform& safe)
{
    auto& menu = MakePanel<Maldrek::DefaultSettingsMenuPanel>(safe, "Settings Menu", false);
    RectTransform& rect = *menu.Owner().GetComponent<RectTransform>();
    RectTransform& card = Place(rect, "Card", Anchor::Center, {760, 640});
    RectTransform& face = *Card(card).GetRectTransform();
    Label(Place(face, "Title", Anchor::Top, {600, 110}, {0, -30}), "SETTINGS", LabelStyle::OnCard, 80);
    menu.musicToggle = SettingRow(face, "Music", Icon::MusicNote, -170);
    menu.soundsToggle = SettingRow(face, "Sound", Icon::Speaker, -310);
    menu.hapticsToggle = SettingRow(face, "Haptics", Icon::Vibration, -450);
    menu.closeButton = IconButton(Place(card, "Close", Anchor::TopRight, {110, 110}, {20, 20}), Icon::Close);

    auto& button = MakePanel<Maldrek::DefaultSettingsButtonPanel>(safe, "Settings Button", true);
    RectTransform& buttonRect = *button.Owner().GetComponent<RectTransform>();
    button.settingsButton = IconButton(Place(buttonRect, "Gear", Anchor::TopRight, {130, 130}), Icon::Gear);
    button.settingsPanel = menu;
}

/// Every button clicks; the end, lose and settings panels puff in and out.
void AddInterfaceSounds(RectTransform& safe)
{
    for (Engine::Button* button : safe.Owner().GetComponentsInChildren<Engine::Button>(true))
        AddClickSound(button->Owner());
    auto& sounds = safe.Owner().AddComponent<AudioUiEvent>();
    for (const char* name : {"End Panel", "Lose Panel", "Settings Menu"})
        if (auto* panel = safe.Owner().Find(name) ? safe.Owner().Find(name)->GetComponent<Maldrek::Panel>() : nullptr)
        {
            panel->OnPanelStartOpen.AddPersistent(sounds, "Play_UI_PanelEnter");
            panel->OnPanelStartClose.AddPersistent(sounds, "Play_UI_PanelExit");
        }
}
} // namespace

void MakeLevelPanels()
{
    RectTransform& safe = SafeArea(MakeCanvas("Level Canvas"));
    MakeLevelProgressPanel(safe);
    MakeStartPanel(safe);
    MakeEndPanel(safe);
    MakeLosePanel(safe);
    MakeSettings(safe);
    AddInterfaceSounds(safe);
}

} // namespace Content
