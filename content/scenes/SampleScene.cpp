/*
 * Builds two scenes and saves each under its own name: a persistent one that holds the managers,
 * and a level one with the camera, the level, the touch stick and the interface. Both work the
 * same way: objects are created one after another, components are put on them, and saving comes as
 * the last step once everything stands. The mixer and the music are first written as assets and
 * then loaded back by path, so the scene refers to the stored assets. The panels are joined by
 * pointers from one component to another, which is why a panel that others point to is built
 * before them.
 */
#include "content/scenes/SampleScene.h"

#include "content/Bake.h"
#include "content/export/SoundFile.h"
#include "content/scenes/World.h"
#include "content/shapes/Pieces.h"
#include "content/sound/Sequencer.h"
#include "content/ui/Layout.h"
#include "content/ui/Widgets.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/TimeOfDay.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/core/scenes/SceneManager.h"
#include "framework/services/ads/GameAdsManager.h"
#include "framework/services/analytics/GameAnalyticsManager.h"
#include "framework/services/audio/AudioManager.h"
#include "framework/services/haptics/HapticsManager.h"
#include "framework/services/input/OneAxisAnalog.h"
#include "framework/services/input/TouchEventsHandler.h"
#include "framework/services/panels/DefaultEndLevelPanel.h"
#include "framework/services/panels/DefaultLevelNumberPanel.h"
#include "framework/services/panels/DefaultLevelPanel.h"
#include "framework/services/panels/DefaultLevelSlider.h"
#include "framework/services/panels/DefaultLoseLevelPanel.h"
#include "framework/services/panels/DefaultSettingsButtonPanel.h"
#include "framework/services/panels/DefaultSettingsMenuPanel.h"
#include "framework/services/panels/DefaultStartMenuPanel.h"
#include "framework/services/panels/PanelTransitions.h"
#include "framework/services/sample/SampleCanvas.h"
#include "framework/services/sample/SampleLevel.h"
#include "framework/services/sample/SampleSceneGameManager.h"
#include "framework/services/ui/ToggleCheckbox.h"

#include <memory>
#include <string>
#include <utility>

namespace Content
{

using Engine::Vector2;
using Engine::Vector3;

namespace
{
// Each path is used twice, once to write the asset and once to load it, so the constants keep the
// two in step.
constexpr const char* MixerPath = "audio/SampleMixer";
constexpr const char* MusicPath = "sounds/SampleMusic";

// Shared by every panel that `MakePanel` builds. The closed scale is 0.85 rather than 0, so
// opening is a small swell up to full size and not a growth from nothing.
constexpr float PanelEaseSeconds = 0.25f;
constexpr Vector2 PanelClosedScale{0.85f, 0.85f};

// ---- The persistent scene

/// The four groups under the master, with the parameters that the sound manager and the settings drive.
std::shared_ptr<Engine::AudioMixer> WriteMixer()
{
    Engine::AudioMixer mixer;
    // The master goes in first because the three groups after it name it as their parent.
    mixer.AddGroup("Master");
    for (const char* group : {"Music", "Sfx", "Ui"})
        mixer.AddGroup(group, "Master");
    // Each call ties a parameter name to one property of one group. Both are plain strings, so the
    // group has to be spelled as it was added above, and renaming a parameter means changing it
    // wherever it is driven by name.
    mixer.Expose("masterVolume", "Master", Engine::MixerProperty::Volume);
    mixer.Expose("musicVolume", "Music", Engine::MixerProperty::Volume);
    mixer.Expose("sfxVolume", "Sfx", Engine::MixerProperty::Volume);
    mixer.Expose("uiVolume", "Ui", Engine::MixerProperty::Volume);
    // Only the effects and the music get a low-pass parameter, and the pitch is exposed on the
    // master alone, above all three groups.
    mixer.Expose("sfxLP", "Sfx", Engine::MixerProperty::LowPassCutoff);
    mixer.Expose("musicLP", "Music", Engine::MixerProperty::LowPassCutoff);
    mixer.Expose("globalPitch", "Master", Engine::MixerProperty::Pitch);
    Engine::Assets::SaveData(mixer, MixerPath);
    // The caller gets the asset loaded from the path, not the local `mixer`, which ends with this
    // function.
    return Engine::Assets::Load<Engine::AudioMixer>(MixerPath);
}

/// A light, bouncy loop of eight bars for the sample: a plucked tune over a bass, soft chords and a beat.
Sound SampleMusic()
{
    constexpr float tempo = 116;
    constexpr int bars = 8;
    Sequencer loop(tempo, bars);
    // The drum patterns have 16 steps, the bass and the chords 32 and the tune 64. Each shorter
    // length divides 64, so repeats of them end together with the tune; keep to that when changing
    // a pattern, or the parts drift against each other.
    loop.Track(&Kick, "x . . . x . . . x . . . x . x .", 0.8f);
    loop.Track(&Snare, ". . . . x . . . . . . . x . . .", 0.5f);
    loop.Track(&Hat, ". . x . . . x . . . x . . . x x", 0.3f);
    loop.Track(&Bass,
               "C2 - . C2 . . G1 - A1 - . A1 . . F1 - "
               "F1 - . F1 . . C2 - G1 - . G1 . . G1 -",
               0.7f);
    loop.Track(&Pad, "C4 - - - - - - - A3 - - - - - - - F3 - - - - - - - G3 - - - - - - -", 0.25f);
    loop.Track(&Pluck,
               "E5 . G5 . C6 . G5 . A5 . . E5 . . C5 . "
               "F5 . A5 . C6 . A5 . G5 - - . B4 . D5 . "
               "E5 . G5 . C6 . D6 . E6 . D6 . C6 . A5 . "
               "F5 . E5 . D5 . C5 . D5 - - - . . . .",
               0.45f);
    return loop.Render();
}

// Gives every manager an object of its own, created without a parent. The reference is returned so
// that the caller can add the component in the same expression.
Engine::SceneObject& Manager(const char* name)
{
    return Engine::SceneObject::Create(name);
}

void PlaceAudio()
{
    // Both assets have to be written before the component is filled in, since the clip below is
    // loaded from the file that `WriteSound` leaves at `MusicPath`.
    std::shared_ptr<Engine::AudioMixer> mixer = WriteMixer();
    WriteSound(MusicPath, SampleMusic(), {}, StoredSampleRate);

    auto& audio = Manager("AudioManager").AddComponent<Maldrek::Audio::AudioManager>();
    audio.mainAudioMixer = mixer;
    audio.townAmbiance.audioClips.Items().push_back(Engine::Assets::Load<Engine::AudioClip>(MusicPath));
    audio.townAmbiance.loop = true;
    audio.townAmbiance.volume = {0.6f, 0.6f};
    // The name has to match a group that `WriteMixer` adds. Through it the tune follows the music
    // group's volume and low-pass parameters, and the master's above them.
    audio.townAmbiance.mixerGroup = Engine::AudioMixerGroup(mixer, "Music");
}

// ---- The level scene: the world

void PlaceCamera()
{
    // Behind and above the player's start; the level takes it along with the player.
    constexpr Vector3 position{0, 4.5f, -7.5f};
    // Tilted down by 20 degrees from a height of 4.5, the middle of the view meets height 0 about
    // 4.5 / tan 20° = 12.4 ahead of the camera, near z = 4.9, so the player's start lies in the
    // lower part of the picture.
    constexpr float pitch = 20;
    Pieces::MainCamera(position, pitch);
}

void PlaceLevel()
{
    auto& level = Engine::SceneObject::Create("Level").AddComponent<Maldrek::Sample::SampleLevel>();
    // The field in the ride's view: a slalom on every level rather than an open plain.
    level.levelWidth = 20;
    // Soft grounds that the walls and the coral player stand out on, one a level.
    level.levelColors = {
        Engine::Color::FromRgb24(0xA8DDA0), Engine::Color::FromRgb24(0xE9DCCB), Engine::Color::FromRgb24(0x9FD3E6),
        Engine::Color::FromRgb24(0xF5D9A4), Engine::Color::FromRgb24(0xC9C1F2), Engine::Color::FromRgb24(0xF2C4B8),
    };
    Engine::SceneObject::Create("Stick").AddComponent<Maldrek::Mobile::OneAxisAnalog>();
}

// ---- The level scene: the panels

/// A panel over the whole safe area that eases in and out by scale; it starts closed unless told otherwise.
template <typename T>
T& MakePanel(Engine::RectTransform& safe, std::string name, bool startsOpen = false)
{
    // The panel component and its easing sit on the same object as the stretched rectangle.
    // Callers get only the component back and fetch the rectangle again through its owner. `T` has
    // to be a component with an `enableOnStart` field.
    Engine::RectTransform& rect = Ui::Stretch(safe, std::move(name));
    auto& panel = rect.Owner().AddComponent<T>();
    panel.enableOnStart = startsOpen;
    auto& ease = rect.Owner().AddComponent<Maldrek::PanelTransitionScale>();
    ease.animationDuration = PanelEaseSeconds;
    // A cubic ease-out moves fast at first and then settles: halfway, after 0.125 s, it has
    // covered 87.5 percent of the way, so an opening panel is already at a scale of about 0.98.
    ease.lerpType = Maldrek::TransitionUtils::ELerpType::eOutCubic;
    ease.closeScale = PanelClosedScale;
    ease.openScale = {1, 1};
    return panel;
}

// Kept as a panel of its own rather than a part of the start panel, which opens and closes it
// through its event lists. Both start open, so they agree from the first frame.
Maldrek::DefaultLevelNumberPanel& LevelNumberPanel(Engine::RectTransform& safe)
{
    auto& panel = MakePanel<Maldrek::DefaultLevelNumberPanel>(safe, "LevelNumberPanel", true);
    Engine::RectTransform& rect = *panel.Owner().GetComponent<Engine::RectTransform>();
    Engine::RectTransform& card =
        *Ui::Card(Ui::Place(rect, "Card", Ui::Anchor::Center, {560, 170}, {0, 120})).GetRectTransform();
    Engine::Text& text =
        Ui::Label(Ui::Stretch(card, "Number", Ui::Margins::All(Ui::Gap)), "LEVEL 1", Ui::LabelStyle::OnCard, 96);
    // The field takes the object that carries the text, not the text component itself.
    panel.levelNumberText = &text.Owner();
    // `{0}` marks where the number goes, so level 3 reads "LEVEL 3". The text given to the label
    // above is only what stands there until then.
    panel.levelNumberFormat = "LEVEL {0}";
    return panel;
}

// Needs the number panel to exist already, since its event lists keep pointers to it.
void StartPanel(Engine::RectTransform& safe, Maldrek::DefaultLevelNumberPanel& number)
{
    auto& panel = MakePanel<Maldrek::DefaultStartMenuPanel>(safe, "StartPanel", true);
    Engine::RectTransform& rect = *panel.Owner().GetComponent<Engine::RectTransform>();

    // Offsets count upwards in y: a piece anchored to the top takes a negative one to move into
    // the panel, and the play button at the bottom takes a positive one.
    Engine::RectTransform& title =
        *Ui::Card(Ui::Place(rect, "TitleCard", Ui::Anchor::Top, {760, 330}, {0, -150})).GetRectTransform();
    Ui::Label(Ui::Place(title, "Title", Ui::Anchor::Top, {680, 170}, {0, -30}), "CUBE RUN", Ui::LabelStyle::Title, 140);
    Ui::Label(Ui::Place(title, "Hint", Ui::Anchor::Bottom, {640, 90}, {0, 40}), "DODGE THE BLOCKS",
              Ui::LabelStyle::OnCard, 64);

    Engine::Button& play = Ui::PushButton(Ui::Place(rect, "PlayButton", Ui::Anchor::Bottom, {560, 190}, {0, 120}),
                                          "PLAY", Palette::Coral, Ui::Icon::Play);
    // One button fills both roles, so a single press starts the level and closes the panel.
    panel.startLevelButton = &play;
    panel.closeButton = &play;
    panel.logoObject = &title.Owner();
    panel.showLogoOnlyFirstTime = false;
    // Every level starts from this panel: the game does not start levels by itself.
    panel.showOnlyOnFirstLevelPlayed = false;
    // The number panel is listed for both events. With only the open event passed on, it would
    // stay over the running level after this panel closed.
    panel.propagateOpenEventToPanels = {Engine::Ref<Maldrek::Panel>(&number)};
    panel.propagateCloseEventToPanels = {Engine::Ref<Maldrek::Panel>(&number)};
}

void LevelPanel(Engine::RectTransform& safe)
{
    // Starts closed, unlike the number and start panels, and is set to close when the level
    // finishes.
    auto& panel = MakePanel<Maldrek::DefaultLevelPanel>(safe, "LevelPanel");
    Engine::RectTransform& rect = *panel.Owner().GetComponent<Engine::RectTransform>();
    panel.closeWindowEvent = Maldrek::DefaultLevelPanel::ECloseEvent::eOnFinish;

    constexpr float badge = 130;
    Engine::RectTransform& band = Ui::Band(rect, "Progress", Ui::Anchor::Top, badge, 40, -10);
    Engine::Image& from = Ui::Badge(Ui::Place(band, "CurrentLevel", Ui::Anchor::Left, {badge, badge}), "1");
    Engine::Image& to = Ui::Badge(Ui::Place(band, "NextLevel", Ui::Anchor::Right, {badge, badge}), "2");
    // What is left of the reference width between the two badges. The literal 40 is the side inset
    // given to `Ui::Band` above, so the two have to change together. Insets and badges take 2 * 40
    // + 2 * 130 = 340, and the screen margins and the gaps come off besides.
    const float barWidth = Ui::ReferenceResolution.x - 2 * Ui::ScreenMargin - 2 * 40 - 2 * badge - 2 * Ui::Gap;
    Engine::Slider& bar = Ui::ProgressBar(Ui::Place(band, "Bar", Ui::Anchor::Center, {barWidth, 56}));

    auto& slider = band.Owner().AddComponent<Maldrek::DefaultLevelSlider>();
    slider.slider = &bar;
    // The number objects are looked up by name, so this depends on `Ui::Badge` calling its text
    // child "Label".
    slider.currentLevelNumber = from.Owner().Find("Label");
    slider.nextLevelNumber = to.Owner().Find("Label");
    panel.levelSlider = &slider;
}

/// A card with a head line and a word under it, over one coral button.
Engine::Button& ResultCard(Engine::RectTransform& rect, const char* head, const char* line, const char* button,
                           Ui::Icon icon)
{
    Engine::RectTransform& card =
        *Ui::Card(Ui::Place(rect, "Card", Ui::Anchor::Center, {820, 460}, {0, 160})).GetRectTransform();
    Ui::Label(Ui::Place(card, "Head", Ui::Anchor::Top, {740, 170}, {0, -50}), head, Ui::LabelStyle::Title, 120);
    Ui::Label(Ui::Place(card, "Line", Ui::Anchor::Bottom, {700, 110}, {0, 70}), line, Ui::LabelStyle::OnCard, 68);
    // The button hangs from the panel's rectangle and not from the card, so it keeps its place at
    // the bottom of the screen when the card is moved or resized. It is returned for the caller to
    // rename and connect.
    return Ui::PushButton(Ui::Place(rect, "Button", Ui::Anchor::Bottom, {560, 190}, {0, 120}), button, Palette::Coral,
                          icon);
}

void EndPanel(Engine::RectTransform& safe)
{
    auto& panel = MakePanel<Maldrek::DefaultEndLevelPanel>(safe, "EndPanel");
    Engine::Button& next = ResultCard(*panel.Owner().GetComponent<Engine::RectTransform>(), "WELL DONE!",
                                      "LEVEL COMPLETE", "NEXT", Ui::Icon::Play);
    // `ResultCard` calls every button "Button"; the new name tells this one from the lose panel's.
    next.Owner().SetName("NextButton");
    // As on the start panel, one button has two roles: it goes on to the next level and closes
    // this panel.
    panel.continueLevelButton = &next;
    panel.closeButton = &next;
}

void LosePanel(Engine::RectTransform& safe)
{
    auto& panel = MakePanel<Maldrek::DefaultLoseLevelPanel>(safe, "LosePanel");
    Engine::Button& retry = ResultCard(*panel.Owner().GetComponent<Engine::RectTransform>(), "OUCH!", "YOU HIT A BLOCK",
                                       "RETRY", Ui::Icon::Retry);
    retry.Owner().SetName("RetryButton");
    panel.restartLevelButton = &retry;
}

/// One row of the settings card: an icon and a switch, whose on/off component sits on the row so that hiding the
/// switch hides the row.
Maldrek::ToggleCheckbox& SettingsRow(Engine::RectTransform& card, const char* name, int row, Ui::Icon icon)
{
    constexpr float rowHeight = 120;
    constexpr float rowStep = 140;
    constexpr float firstRow = -190;
    // Rows count from 0 at the top: rows 0, 1 and 2 get offsets of -190, -330 and -470. With rows
    // 120 high and a step of 140, 20 units stay free between them.
    Engine::RectTransform& line =
        Ui::Band(card, name, Ui::Anchor::Top, rowHeight, 80, firstRow - rowStep * static_cast<float>(row));
    Ui::IconImage(Ui::Place(line, "Icon", Ui::Anchor::Left, {100, 100}), icon);
    Engine::Toggle& box = Ui::Switch(Ui::Place(line, "Switch", Ui::Anchor::Right, Ui::SwitchSize), true);
    auto& toggle = line.Owner().AddComponent<Maldrek::ToggleCheckbox>();
    toggle.toggle = &box;
    // Matches the `true` that the switch was made with, so that the component and the drawn switch
    // start in the same state.
    toggle.isOn = true;
    return toggle;
}

void SettingsPanels(Engine::RectTransform& safe)
{
    auto& menu = MakePanel<Maldrek::DefaultSettingsMenuPanel>(safe, "SettingsMenu");
    Engine::RectTransform& rect = *menu.Owner().GetComponent<Engine::RectTransform>();
    // A shade over the whole window, past the safe area's margins, that hides the screen below and takes its
    // touches while the menu is open.
    constexpr float beyondTheWindow = -4000;
    // Negative margins push each edge outwards, here by 4000 units.
    auto& shade = Ui::Stretch(rect, "Shade", Ui::Margins::All(beyondTheWindow)).Owner().AddComponent<Engine::Image>();
    // Takes the palette's ink channel by channel in order to change only the alpha. At 0.6, two
    // fifths of the screen below still shows through.
    shade.color = Engine::Color(Palette::Ink.r, Palette::Ink.g, Palette::Ink.b, 0.6f);
    Engine::RectTransform& card =
        *Ui::Card(Ui::Place(rect, "Card", Ui::Anchor::Center, {800, 640}, {0, 80})).GetRectTransform();
    Ui::Label(Ui::Place(card, "Head", Ui::Anchor::Top, {520, 110}, {0, -40}), "SETTINGS", Ui::LabelStyle::OnCard, 84);
    Engine::Button& close =
        Ui::IconButton(Ui::Place(card, "CloseButton", Ui::Anchor::TopRight, {110, 110}, {-24, -24}), Ui::Icon::Close);
    menu.closeButton = &close;
    // The addresses stay valid after the call because each row's component belongs to its object
    // in the scene. The numbers are row positions and have to differ, or two rows would cover each
    // other.
    menu.musicToggle = &SettingsRow(card, "Music", 0, Ui::Icon::MusicNote);
    menu.soundsToggle = &SettingsRow(card, "Sounds", 1, Ui::Icon::Speaker);
    menu.hapticsToggle = &SettingsRow(card, "Haptics", 2, Ui::Icon::Vibration);

    // The gear is a panel apart from the menu because it has to be on screen while the menu is
    // closed. It comes second since it points to the menu.
    auto& corner = MakePanel<Maldrek::DefaultSettingsButtonPanel>(safe, "SettingsButtonPanel", true);
    Engine::Button& gear = Ui::IconButton(Ui::Place(*corner.Owner().GetComponent<Engine::RectTransform>(),
                                                    "SettingsButton", Ui::Anchor::TopRight, {130, 130}),
                                          Ui::Icon::Gear);
    corner.settingsButton = &gear;
    corner.settingsPanel = &menu;
}

void BuildInterface()
{
    Engine::RectTransform& canvas = Ui::MakeCanvas("Interface");
    Engine::RectTransform& safe = Ui::SafeArea(canvas);
    // Built ahead of the start panel, which takes it as an argument.
    Maldrek::DefaultLevelNumberPanel& number = LevelNumberPanel(safe);
    StartPanel(safe, number);
    LevelPanel(safe);
    EndPanel(safe);
    LosePanel(safe);
    SettingsPanels(safe);

    auto& keys = canvas.Owner().AddComponent<Maldrek::Sample::SampleCanvas>();
    // The level feeds the bar with the distance ridden.
    keys.updateSlider = false;
}
} // namespace

void MakeSampleScene()
{
    Manager("SceneManager").AddComponent<Maldrek::SceneManager>();

    auto& game = Manager("GameManager").AddComponent<Maldrek::Sample::SampleSceneGameManager>();
    game.clearPrefsOnStart = false;
    // Together with the level list below, this has the game go into a level without a menu in the
    // persistent scene; the waiting for a press happens in the level's start panel.
    game.callOnStartGameAutomatic = true;
    game.sceneConfiguration = Maldrek::IGameManager::ESceneConfiguration::eLevelList;
    // The list has a single entry, so every level number leads to the same scene. The shared
    // constant keeps the entry equal to the name that `MakeSampleLevelScene` saves under.
    game.levelSceneList.defaultLevelList = {SampleLevelSceneName};

    PlaceAudio();
    Manager("HapticsManager").AddComponent<Maldrek::HapticsManager>();
    Manager("AdsManager").AddComponent<Maldrek::GameAdsManager>();
    Manager("AnalyticsManager").AddComponent<Maldrek::GameAnalyticsManager>();
    Manager("TouchEvents").AddComponent<Maldrek::Mobile::TouchEventsHandler>();
    SaveScene(SampleSceneName);
}

void MakeSampleLevelScene()
{
    // No bend of the world: the level's ground and finish are single broad quads, which a bend would sink whole.
    MakeWorld(Engine::DayTime::Morning, false);
    PlaceCamera();
    PlaceLevel();
    BuildInterface();
    // Has to stay last, so that the world, camera, level and interface made above are all in the
    // saved scene.
    SaveScene(SampleLevelSceneName);
}

} // namespace Content
