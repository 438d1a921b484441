/*
 * Turns the menu's switches into settings events on the global bus and keeps the sound and music
 * states in preferences. Creation chooses when opening and closing are announced; the start hook
 * attaches the switches and then loads the stored states through them. A loaded state therefore
 * takes the same path as a player's change: switch, listener, bus, preference. Haptics differs,
 * since its switch is set back to whatever the manager reports.
 */
#include "framework/services/panels/DefaultSettingsMenuPanel.h"

#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "framework/core/prefs/PrefsData.h"
#include "framework/services/haptics/HapticsManager.h"
#include "framework/services/ui/IToggle.h"

namespace Maldrek
{

using Game::GlobalGameEvents;
namespace GlobalEvent = Game::GlobalEvent;

// Defined here because the header only declares `PrefsBool`, and the `unique_ptr` members need the
// full type to destroy their objects.
DefaultSettingsMenuPanel::DefaultSettingsMenuPanel() = default;
DefaultSettingsMenuPanel::~DefaultSettingsMenuPanel() = default;

void DefaultSettingsMenuPanel::OnPanelAwake()
{
    // Wired at creation rather than at the start hook: a menu that starts hidden runs its start hook only in the
    // frame after its first opening has begun, which would go untold.
    if (globalOpenEventTriggerTime == EEventTime::eStartTransition)
        OnPanelStartOpen += {this, &DefaultSettingsMenuPanel::TriggerOpenEvent};
    else if (globalOpenEventTriggerTime == EEventTime::eFinishTransition)
        OnPanelOpen += {this, &DefaultSettingsMenuPanel::TriggerOpenEvent};
    // `DisablePanel` can raise `OnPanelClose` but never `OnPanelStartClose`, so a menu shut that
    // way is announced only with `eFinishTransition`.
    if (globalCloseEventTriggerTime == EEventTime::eStartTransition)
        OnPanelStartClose += {this, &DefaultSettingsMenuPanel::TriggerCloseEvent};
    else if (globalCloseEventTriggerTime == EEventTime::eFinishTransition)
        OnPanelClose += {this, &DefaultSettingsMenuPanel::TriggerCloseEvent};
}

void DefaultSettingsMenuPanel::OnPanelStart()
{
    // Attached before the preferences are loaded below: loading forces the switches with their
    // events, and these listeners carry the stored state to the bus.
    if (musicToggle)
        musicToggle->OnSwitch += {this, &DefaultSettingsMenuPanel::Toggle_MusicToggle};
    if (soundsToggle)
        soundsToggle->OnSwitch += {this, &DefaultSettingsMenuPanel::Toggle_SoundToggle};

    if (hapticsToggle)
    {
        // Without a manager the switch stays as the scene set it, neither updated nor hidden.
        if (HapticsManager::IsValid())
        {
            if (HapticsManager::Instance()->hapticsAvailable() || !disableButtonsOnMissingFeatures)
                ShowHapticsState();
            else
                hapticsToggle->Owner().SetActive(false);
        }
        hapticsToggle->OnSwitch += {this, &DefaultSettingsMenuPanel::Toggle_HapticsToggle};
    }

    if (automaticSaveSettingsToPrefs)
    {
        LoadFromData(soundAudioSettingData, soundsToggle.Get());
        LoadFromData(musicAudioSettingData, musicToggle.Get());
    }
}

void DefaultSettingsMenuPanel::OnComponentDestroyed()
{
    for (const std::unique_ptr<Data::PrefsBool>& variable : savedData)
        variable->Release();
}

// ---- Switches

void DefaultSettingsMenuPanel::Toggle_SoundToggle(bool isOn)
{
    GlobalGameEvents::DispatchEvent(
        isOn ? GlobalEvent::Settings::SwitchOnSounds : GlobalEvent::Settings::SwitchOffSounds, this);
    // Null when no preference was bound, as with `automaticSaveSettingsToPrefs` off and no call to
    // `LoadFromData`; the change is then only dispatched.
    if (Data::PrefsBool* variable = FindSaved(soundAudioSettingData))
        variable->value = isOn;
    SaveSettingsData();
}

void DefaultSettingsMenuPanel::Toggle_MusicToggle(bool isOn)
{
    GlobalGameEvents::DispatchEvent(isOn ? GlobalEvent::Settings::SwitchOnMusic : GlobalEvent::Settings::SwitchOffMusic,
                                    this);
    if (Data::PrefsBool* variable = FindSaved(musicAudioSettingData))
        variable->value = isOn;
    SaveSettingsData();
}

void DefaultSettingsMenuPanel::Toggle_HapticsToggle(bool isOn)
{
    GlobalGameEvents::DispatchEvent(
        isOn ? GlobalEvent::Settings::SwitchOnHaptics : GlobalEvent::Settings::SwitchOffHaptics, this);
    // The manager may refuse (a device without haptics): the switch shows what it accepted.
    if (HapticsManager::IsValid())
        ShowHapticsState();
}

void DefaultSettingsMenuPanel::ShowHapticsState()
{
    // Callers check `IsValid` first, as the instance is used unchecked. Passing false keeps
    // `OnSwitch` quiet; with events, correcting the switch would run `Toggle_HapticsToggle` again
    // from within itself.
    if (hapticsToggle)
        hapticsToggle->ForceState(HapticsManager::Instance()->HapticsEnabled(), false);
}

// ---- Preferences

void DefaultSettingsMenuPanel::SaveSettingsData()
{
    if (savedData.empty())
        return;
    for (const std::unique_ptr<Data::PrefsBool>& variable : savedData)
        variable->Apply();
    Engine::Preferences::Save();
}

void DefaultSettingsMenuPanel::LoadFromData(const std::string& dataName, IToggle* toggle)
{
    // Looking first makes a second load of the same name reuse its entry, which keeps `savedData`
    // free of duplicates.
    Data::PrefsBool* variable = FindSaved(dataName);
    if (!variable)
    {
        // The raw pointer stays valid when the vector grows, because only the owning pointers
        // move, not the objects.
        variable = savedData.emplace_back(std::make_unique<Data::PrefsBool>(dataName, true)).get();
    }
    // Forced only after the entry is in `savedData`, since the switch's listener looks it up there
    // by name.
    if (toggle)
        toggle->ForceState(variable->value, true);
}

Data::PrefsBool* DefaultSettingsMenuPanel::FindSaved(const std::string& dataName) const
{
    // Names are compared exactly, so two switches configured with the same name share one entry.
    for (const std::unique_ptr<Data::PrefsBool>& variable : savedData)
        if (variable->VarName() == dataName)
            return variable.get();
    return nullptr;
}

// ---- Bus

void DefaultSettingsMenuPanel::TriggerOpenEvent()
{
    GlobalGameEvents::DispatchEvent(GlobalEvent::Settings::OpenSettingsPanel, this);
}

void DefaultSettingsMenuPanel::TriggerCloseEvent()
{
    GlobalGameEvents::DispatchEvent(GlobalEvent::Settings::CloseSettingsPanel, this);
}

} // namespace Maldrek
