/*
 * Tests the settings menu with its music, sound and haptics switches, together with the corner
 * panel whose button opens it. Build wires both panels, records their own callbacks and the global
 * settings events in one list, and runs the first frame. The tests then press buttons or dispatch
 * level events and compare the order of that list, what was saved and which panel is left open.
 * Set startMenuHidden before Build, since it is read there.
 */
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "framework/services/haptics/HapticsManager.h"
#include "framework/services/panels/DefaultSettingsButtonPanel.h"
#include "framework/services/panels/DefaultSettingsMenuPanel.h"
#include "framework/services/ui/ToggleButton.h"
#include "tests/framework/services/panels/PanelTest.h"

#include <fstream>
#include <sstream>
#include <string>

using Maldrek::DefaultSettingsButtonPanel;
using Maldrek::DefaultSettingsMenuPanel;
using Maldrek::ToggleButton;
using State = Maldrek::Panel::EPanelState;
namespace GlobalEvent = Maldrek::Game::GlobalEvent;

namespace
{
/// A settings menu with its three switches, each a button switch, and the panel whose button opens it.
class DefaultSettingsPanelsTest : public PanelTest
{
protected:
    void Build(bool withHapticsDevice)
    {
        // Subscribed before any manager or panel exists, so that events sent during their start
        // are recorded too.
        for (const auto* event :
             {&GlobalEvent::Settings::SwitchOnMusic, &GlobalEvent::Settings::SwitchOffMusic,
              &GlobalEvent::Settings::SwitchOnSounds, &GlobalEvent::Settings::SwitchOffSounds,
              &GlobalEvent::Settings::SwitchOnHaptics, &GlobalEvent::Settings::SwitchOffHaptics,
              &GlobalEvent::Settings::OpenSettingsPanel, &GlobalEvent::Settings::CloseSettingsPanel})
            Listen(*event);
        Device().ConnectController(withHapticsDevice);
        // Made before the panels, because the haptics switch takes its state from this manager.
        MakeObject("Managers").AddComponent<Maldrek::HapticsManager>();

        menu = &MakePanel<DefaultSettingsMenuPanel>("Menu");
        menu->musicToggle = &AddSwitch("Music");
        menu->soundsToggle = &AddSwitch("Sounds");
        menu->hapticsToggle = &AddSwitch("Haptics");
        // Gives opening and closing a length of 0.25 seconds, so their start and end can be told
        // apart. The corner panel has no fade and finishes both at once.
        AddFade(*menu, 0.25f);
        menu->enableOnStart = !startMenuHidden;
        Listen(*menu);

        buttonPanel = &MakePanel<DefaultSettingsButtonPanel>("Corner");
        settingsButton = &Engine::SceneObject::Create("Gear", &buttonPanel->Owner()).AddComponent<Engine::Button>();
        buttonPanel->settingsButton = settingsButton;
        buttonPanel->settingsPanel = menu;
        Listen(*buttonPanel);

        // Activated only after all references are set, the menu before the corner panel that
        // points to it.
        Activate(*menu);
        Activate(*buttonPanel);
        RunFrame();
    }

    // Needs menu to be set already, as the switch is made a child of it.
    ToggleButton& AddSwitch(const std::string& name)
    {
        Engine::SceneObject& object = Engine::SceneObject::Create(name, &menu->Owner());
        object.AddComponent<Engine::Button>();
        return object.AddComponent<ToggleButton>();
    }

    static Engine::Button& ButtonOf(const Engine::Ref<Maldrek::IToggle>& toggle)
    {
        return *toggle->GetComponent<Engine::Button>();
    }

    // Reads the file itself rather than the store in memory, so a value that was set but never
    // flushed is not found.
    std::string SavedPrefs() const
    {
        std::ifstream file(SaveFolder() / "prefs.json");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    bool startMenuHidden = false;
    DefaultSettingsMenuPanel* menu = nullptr;
    DefaultSettingsButtonPanel* buttonPanel = nullptr;
    Engine::Button* settingsButton = nullptr;
};
} // namespace

// With nothing saved both switches default to on, and the events go out even though nobody
// pressed, sounds first and then music.
TEST_F(DefaultSettingsPanelsTest, AFirstStartTurnsBothSoundSwitchesOnAndTellsTheSoundEngine)
{
    Build(true);
    EXPECT_TRUE(menu->soundsToggle->IsOn());
    EXPECT_TRUE(menu->musicToggle->IsOn());
    EXPECT_TRUE(menu->hapticsToggle->IsOn()) << "the manager's switch, shown without events";
    EXPECT_EQ(Take(), (Said{"SwitchOnSounds", "SwitchOnMusic"}));
}

TEST_F(DefaultSettingsPanelsTest, TheMusicSwitchTellsTheBusAndIsKeptWithAFlush)
{
    Build(true);
    Take();

    ButtonOf(menu->musicToggle).Press();
    EXPECT_EQ(Take(), (Said{"SwitchOffMusic"}));
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(Engine::Preferences::GetInt("MusicEnabled", -1), 0);
    EXPECT_FALSE(Engine::Preferences::IsDirty());
    EXPECT_NE(SavedPrefs().find("\"MusicEnabled\": 0"), std::string::npos) << SavedPrefs();

    ButtonOf(menu->musicToggle).Press();
    EXPECT_EQ(Take(), (Said{"SwitchOnMusic"}));

    // The third press leaves music off, the opposite of the default, so the state after the
    // relaunch can only come from the saved value.
    ButtonOf(menu->musicToggle).Press();
    Take();
    Relaunch();
    StartFrameworkWithLog();
    // Creates everything anew and points menu at the new objects; pointers taken before the
    // relaunch must not be used.
    Build(true);
    EXPECT_FALSE(menu->musicToggle->IsOn()) << "restored at the next start";
    // A restored state is announced as well, so listeners learn at the start that music is off.
    EXPECT_EQ(Take(), (Said{"SwitchOnSounds", "SwitchOffMusic"}));
}

// The press must change the bus, the manager and the switch alike, so the switch cannot show a
// state that the manager does not hold.
TEST_F(DefaultSettingsPanelsTest, TheHapticsSwitchShowsWhatTheManagerTook)
{
    Build(true);
    Take();
    ButtonOf(menu->hapticsToggle).Press();
    EXPECT_EQ(Take(), (Said{"SwitchOffHaptics"}));
    EXPECT_FALSE(Maldrek::HapticsManager::Instance()->HapticsEnabled());
    EXPECT_FALSE(menu->hapticsToggle->IsOn());
}

// The switch's whole object is inactive, not just turned off, when the device reports no haptics.
TEST_F(DefaultSettingsPanelsTest, TheHapticsSwitchIsHiddenOnADeviceWithoutHaptics)
{
    Build(false);
    EXPECT_FALSE(menu->hapticsToggle->Owner().ActiveSelf());
}

// OpenSettingsPanel goes out as the fade begins, but CloseSettingsPanel waits until it is over,
// and only then does the corner panel come back.
TEST_F(DefaultSettingsPanelsTest, TheMenuIsToldOpeningAtItsStartAndClosedAtItsEndWhileTheButtonPanelMakesWay)
{
    startMenuHidden = true;
    Build(true);
    Take();

    settingsButton->Press();
    // All four entries arrive within the press, before any frame runs.
    EXPECT_EQ(Take(), (Said{"Menu starts opening", "OpenSettingsPanel", "Corner starts closing", "Corner closed"}));
    RunSeconds(0.3);
    // The menu was hidden during Build, so its switches start, and send their saved states, only
    // now that it opens.
    EXPECT_EQ(Take(), (Said{"SwitchOnSounds", "SwitchOnMusic", "Menu open"})) << "restored at its first start";

    menu->ForceClosePanel();
    EXPECT_EQ(Take(), (Said{"Menu starts closing"}));
    RunSeconds(0.3);
    EXPECT_EQ(Take(), (Said{"Menu closed", "CloseSettingsPanel", "Corner starts opening", "Corner open"}));
}

// Closing the menu normally brings the corner panel back, as the test above shows. During a level
// it must stay hidden until the level ends, here by LevelLose.
TEST_F(DefaultSettingsPanelsTest, ALevelStartHidesTheMenuAndTheButtonAndOnlyTheButtonReturnsAfter)
{
    Build(true);
    settingsButton->Press();
    RunSeconds(0.3);

    Maldrek::Game::GlobalGameEvents::DispatchEvent(GlobalEvent::Game::StartLevel);
    // Long enough for the menu's 0.25 second fade, so its close is complete and any return of the
    // corner panel would already show.
    RunSeconds(0.3);
    EXPECT_EQ(menu->CurrentState(), State::eClosed);
    EXPECT_EQ(buttonPanel->CurrentState(), State::eClosed) << "not brought back by the menu's close";

    Maldrek::Game::GlobalGameEvents::DispatchEvent(GlobalEvent::Game::LevelLose);
    RunSeconds(0.3);
    EXPECT_EQ(buttonPanel->CurrentState(), State::eOpenned);
    EXPECT_EQ(menu->CurrentState(), State::eClosed);
}
