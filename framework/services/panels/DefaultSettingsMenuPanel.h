#pragma once

#include "engine/core/Ref.h"
#include "framework/services/panels/Panel.h"
#include "framework/services/ui/IToggle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Maldrek
{

namespace Data
{
class PrefsBool;
}

/// The settings menu with switches for music, sounds and haptics. It changes no setting itself: each switch
/// dispatches its `GlobalEvent::Settings` id, to which the sound engine and the haptics manager answer. It keeps
/// the music and sound switches in the preferences and restores them each time it starts, which dispatches the
/// stored state again; the haptics manager keeps its own switch.
class DefaultSettingsMenuPanel : public Panel
{
public:
    /// When opening and closing the menu are told on the bus.
    enum class EEventTime : std::int32_t
    {
        eStartTransition = 0,  ///< With the start of the open or close.
        eFinishTransition = 1, ///< When the open or close has finished.
    };

    static void Describe(auto& fields)
    {
        DescribePanel(fields);
        fields("soundsToggle", &DefaultSettingsMenuPanel::soundsToggle);
        fields("musicToggle", &DefaultSettingsMenuPanel::musicToggle);
        fields("hapticsToggle", &DefaultSettingsMenuPanel::hapticsToggle);
        fields("automaticSaveSettingsToPrefs", &DefaultSettingsMenuPanel::automaticSaveSettingsToPrefs);
        fields("musicAudioSettingData", &DefaultSettingsMenuPanel::musicAudioSettingData);
        fields("soundAudioSettingData", &DefaultSettingsMenuPanel::soundAudioSettingData);
        fields("disableButtonsOnMissingFeatures", &DefaultSettingsMenuPanel::disableButtonsOnMissingFeatures);
        fields("globalOpenEventTriggerTime", &DefaultSettingsMenuPanel::globalOpenEventTriggerTime);
        fields("globalCloseEventTriggerTime", &DefaultSettingsMenuPanel::globalCloseEventTriggerTime);
    }

    DefaultSettingsMenuPanel();
    ~DefaultSettingsMenuPanel() override;

    Engine::Ref<IToggle> soundsToggle;
    Engine::Ref<IToggle> musicToggle;
    Engine::Ref<IToggle> hapticsToggle;
    bool automaticSaveSettingsToPrefs = true;           ///< Restore the sound and music switches at the start hook.
    std::string musicAudioSettingData = "MusicEnabled"; ///< Preference of the music switch.
    std::string soundAudioSettingData = "SoundEnabled"; ///< Preference of the sound switch.
    bool disableButtonsOnMissingFeatures = true;        ///< Hide the haptics switch on a device without haptics.
    EEventTime globalOpenEventTriggerTime = EEventTime::eStartTransition;
    EEventTime globalCloseEventTriggerTime = EEventTime::eFinishTransition;

    const std::string& MusicAudioSettingsData() const { return musicAudioSettingData; }
    const std::string& SoundAudioSettingData() const { return soundAudioSettingData; }

    // The switches' listeners.
    void Toggle_SoundToggle(bool isOn);
    void Toggle_MusicToggle(bool isOn);
    void Toggle_HapticsToggle(bool isOn);

    /// Writes every bound preference, then flushes the store once; nothing while none is bound.
    void SaveSettingsData();
    /// Binds the preference of that name (on by default) and shows it on the switch, with the switch's events.
    void LoadFromData(const std::string& dataName, IToggle* toggle);
    void TriggerOpenEvent();
    void TriggerCloseEvent();

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override;
    void OnComponentDestroyed() override;

private:
    Data::PrefsBool* FindSaved(const std::string& dataName) const;
    /// Shows the haptics manager's switch on the haptics switch, without its events.
    void ShowHapticsState();

    std::vector<std::unique_ptr<Data::PrefsBool>> savedData; ///< At most one per name.
};

} // namespace Maldrek
