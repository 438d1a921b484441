/*
 * Checks the haptics manager from the saved switch down to the rumble requests that reach the
 * device. At setup the manager chooses between the controller's rumble and a back end that just
 * logs, so a test settles the connection and the saved value before making it. Settings events
 * then turn the switch on or off, and the tests compare the device's requests, the preferences and
 * the log.
 */
#include "framework/services/haptics/HapticsManager.h"

#include "engine/storage/PreferenceStore.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "framework/services/haptics/HapticsHandler.h"
#include "tests/framework/services/ServicesTest.h"

#include <set>
#include <string>
#include <vector>

using Feedback = Maldrek::HapticsManager::EHapticFeedback;
using Maldrek::HapticsManager;
using Maldrek::Game::GlobalGameEvents;
namespace GlobalEvent = Maldrek::Game::GlobalEvent;

namespace
{
// The kinds that produce a pulse. Warning and None are left out because triggering them is
// reported as an error.
constexpr Feedback Felt[] = {Feedback::SelectionChange, Feedback::ImpactLight, Feedback::ImpactMedium,
                             Feedback::ImpactHeavy,     Feedback::Success,     Feedback::Failure};

/// One haptics manager, made once the test has said whether a controller is connected.
class HapticsManagerTest : public ServicesTest
{
protected:
    HapticsManagerTest() { StartFrameworkWithLog(); }

    // The connection is set first because the manager chooses its back end while the component is
    // being added.
    HapticsManager& Start(bool controller)
    {
        Device().ConnectController(controller);
        return MakeObject("Managers").AddComponent<HapticsManager>();
    }

    /// Relaunches with the switch saved as given.
    void SaveSwitch(bool enabled)
    {
        Engine::Preferences::SetInt("HapticsEnabled", enabled ? 1 : 0);
        // Saved before the relaunch, so that the next run reads the value from storage.
        Engine::Preferences::Save();
        Relaunch();
        StartFrameworkWithLog();
    }

    std::size_t Rumbles() { return Device().RumbleRequests().size(); }
    // The default of -1 tells a switch that was never saved apart from one saved as off, which is
    // 0.
    static int SavedSwitch() { return Engine::Preferences::GetInt("HapticsEnabled", -1); }
    static void Dispatch(const GlobalEvent::GlobalEventStruct& event) { GlobalGameEvents::DispatchEvent(event); }
};
} // namespace

TEST_F(HapticsManagerTest, EachKindOfFeedbackIsItsOwnPulseOfTheControllersRumble)
{
    HapticsManager& haptics = Start(true);
    EXPECT_TRUE(haptics.hapticsAvailable());
    EXPECT_TRUE(haptics.HapticsEnabled());

    // Equal pulses collapse into one entry, so the set reaches the size of `Felt` only if each
    // kind differs in strength or length.
    std::set<std::vector<float>> pulses;
    for (const Feedback feedback : Felt)
    {
        haptics.Trigger(feedback);
        // Ends the test if nothing arrived, since `back()` on an empty list is undefined.
        ASSERT_FALSE(Device().RumbleRequests().empty());
        const Engine::RumbleRequest& pulse = Device().RumbleRequests().back();
        EXPECT_GT(pulse.seconds, 0);
        pulses.insert({pulse.lowStrength, pulse.highStrength, pulse.seconds});
    }
    EXPECT_EQ(pulses.size(), std::size(Felt));
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

TEST_F(HapticsManagerTest, AWarningOrNoneIsReportedAndFeltAsNothing)
{
    HapticsManager& haptics = Start(true);
    haptics.Trigger(Feedback::Warning);
    haptics.Trigger(Feedback::None);

    EXPECT_EQ(Rumbles(), 0u);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"<Mobile_Haptics>Unable to trigger Warning [Unknown trigger type]",
                                                  "<Mobile_Haptics>Unable to trigger None [Unknown trigger type]"}));
}

TEST_F(HapticsManagerTest, SwitchedOffNothingIsFeltUntilTheSettingsSwitchItOnAndBothAreSaved)
{
    SaveSwitch(false);
    HapticsManager& haptics = Start(true);
    for (const Feedback feedback : Felt)
        haptics.Trigger(feedback);
    EXPECT_EQ(Rumbles(), 0u);
    EXPECT_FALSE(haptics.HapticsEnabled());

    Dispatch(GlobalEvent::Settings::SwitchOnHaptics);
    EXPECT_EQ(SavedSwitch(), 1);
    EXPECT_FALSE(Engine::Preferences::IsDirty()) << "saved at once";
    haptics.Trigger(Feedback::ImpactHeavy);
    EXPECT_EQ(Rumbles(), 1u);

    Dispatch(GlobalEvent::Settings::SwitchOffHaptics);
    EXPECT_EQ(SavedSwitch(), 0);
    // Switching off sends a request of zeros, which is the second in the list after the heavy
    // impact.
    EXPECT_EQ(Device().RumbleRequests().back(), (Engine::RumbleRequest{0, 0, 0})) << "a pulse in progress stops";
    haptics.Trigger(Feedback::ImpactHeavy);
    // Still the impact and the stop; the trigger after switching off added nothing.
    EXPECT_EQ(Rumbles(), 2u);

    Relaunch();
    StartFrameworkWithLog();
    EXPECT_FALSE(Start(true).HapticsEnabled()) << "off across a relaunch";
}

TEST_F(HapticsManagerTest, WithoutAControllerTheLoggingBackEndTurnsTheSavedSwitchOff)
{
    // The switch is saved as on, so the 0 found below was written by the manager's setup without a
    // controller.
    SaveSwitch(true);
    HapticsManager& haptics = Start(false);

    EXPECT_EQ(Warnings(), (std::vector<std::string>{
                              "<HapticsManager>Unable to initialize a valid handler, use a default Haptics Handler "
                              "instead"}));
    EXPECT_FALSE(haptics.hapticsAvailable());
    EXPECT_EQ(SavedSwitch(), 0);

    Dispatch(GlobalEvent::Settings::SwitchOnHaptics);
    haptics.Trigger(Feedback::ImpactLight);
    EXPECT_EQ(SavedSwitch(), 0) << "it cannot be switched on";
    // The logging back end writes such a line for each trigger it receives, so its absence shows
    // that the manager held the call back.
    EXPECT_FALSE(Logged(Engine::LogLevel::Info, "<Haptics_Base>")) << "nothing is asked of an unavailable back-end";
}

TEST_F(HapticsManagerTest, TheLoggingBackEndNamesEachCall)
{
    Engine::SceneObject& managers = MakeObject("Managers");
    // Built directly, because a manager would not pass calls on to a back end that reports itself
    // unavailable.
    Maldrek::HapticsHandler handler(managers);
    handler.TriggerSelectionChange();
    handler.TriggerImpactLight();
    handler.TriggerImpactMedium();
    handler.TriggerImpactHeavy();
    handler.TriggerNotifySuccess();
    handler.TriggerNotifyFailure();
    // Leaves no line in the log: seven calls are made and six lines are expected.
    handler.SetHapticsEnabled(true);

    EXPECT_FALSE(handler.IsHapticsAvailable());
    EXPECT_EQ(Infos(),
              (std::vector<std::string>{"<Haptics_Base>TriggerSelectionChange", "<Haptics_Base>TriggerImpactLight",
                                        "<Haptics_Base>TriggerImpactMedium", "<Haptics_Base>TriggerImpactHeavy",
                                        "<Haptics_Base>TriggerNotifSuccess", "<Haptics_Base>TriggerNotifFailure"}));
}

TEST_F(HapticsManagerTest, AManagerThatWasNeverSetUpReportsThatItHasNoBackEnd)
{
    Engine::SceneObject& managers = MakeObject("Managers");
    // Switched off before the component is added, so the manager's setup does not run and it has
    // no back end.
    managers.SetActive(false);
    HapticsManager& haptics = managers.AddComponent<HapticsManager>();

    haptics.Trigger(Feedback::ImpactLight);
    EXPECT_FALSE(haptics.hapticsAvailable());
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{"<HapticsManager>Unable to find any Handler for the Haptics Manager"}));
}
