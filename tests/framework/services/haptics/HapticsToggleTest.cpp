/*
 * Checks which presses of a toggle are felt for each trigger setting, by counting the rumble
 * requests that reach the device. The controller is connected before the manager is made, and a
 * frame runs the start hooks before the first press.
 */
#include "framework/services/haptics/HapticsToggle.h"

#include "engine/ui/Button.h"
#include "framework/services/ui/ToggleButton.h"
#include "tests/framework/services/ServicesTest.h"

#include <string>
#include <vector>

using Maldrek::HapticsManager;
using Maldrek::HapticsToggle;

namespace
{
class HapticsToggleTest : public ServicesTest
{
protected:
    HapticsToggleTest()
    {
        StartFrameworkWithLog();
        Device().ConnectController(true);
        MakeObject("Managers").AddComponent<HapticsManager>();
    }
};
} // namespace

TEST_F(HapticsToggleTest, ASwitchIsFeltOnlyTheWayItsTriggerSays)
{
    struct Case
    {
        HapticsToggle::EEnableTrigger trigger;
        std::size_t feltOn;
        std::size_t feltOnAndOff;
    };
    // The first press switches on and the second switches off. With eOff the count is therefore 0
    // and then 1, with eOn 1 and still 1, and with eAlways 1 and then 2.
    for (const Case& test :
         {Case{HapticsToggle::EEnableTrigger::eOn, 1, 1}, Case{HapticsToggle::EEnableTrigger::eOff, 0, 1},
          Case{HapticsToggle::EEnableTrigger::eAlways, 1, 2}})
    {
        Engine::SceneObject& object = MakeObject("Switch");
        auto& button = object.AddComponent<Engine::Button>();
        object.AddComponent<Maldrek::ToggleButton>();
        object.AddComponent<HapticsToggle>().triggerOn = test.trigger;
        RunFrame();
        // One device serves the three cases and its list keeps growing, so each case counts from
        // here.
        const std::size_t before = Device().RumbleRequests().size();

        button.Press();
        EXPECT_EQ(Device().RumbleRequests().size() - before, test.feltOn);
        button.Press();
        EXPECT_EQ(Device().RumbleRequests().size() - before, test.feltOnAndOff);
    }
}

TEST_F(HapticsToggleTest, WithoutASwitchItSaysSo)
{
    MakeObject("Label").AddComponent<HapticsToggle>();
    RunFrame();
    // The message carries the tag of the haptics button, not of the toggle.
    EXPECT_EQ(Errors(), (std::vector<std::string>{"<HapticsButton>There is no button linked to the haptics button"}));
}
