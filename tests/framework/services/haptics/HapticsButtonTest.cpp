/*
 * Checks that pressing a button with the haptics component sends one rumble request to the device.
 * The link to the button is made in the start hook, so a frame has to run between building the
 * object and pressing.
 */
#include "framework/services/haptics/HapticsButton.h"

#include "engine/ui/Button.h"
#include "tests/framework/services/ServicesTest.h"

#include <string>
#include <vector>

using Maldrek::HapticsButton;
using Maldrek::HapticsManager;

namespace
{
class HapticsButtonTest : public ServicesTest
{
protected:
    HapticsButtonTest() { StartFrameworkWithLog(); }

    static void StartHaptics() { MakeObject("Managers").AddComponent<HapticsManager>(); }

    /// A button with haptics for a heavy impact; its start hook runs in the next frame.
    static Engine::Button& PlaceButton()
    {
        Engine::SceneObject& object = MakeObject("Continue");
        // The haptics component may be added before the button, because it looks for the button
        // only in the next frame.
        object.AddComponent<HapticsButton>().feedbackType = HapticsManager::EHapticFeedback::ImpactHeavy;
        return object.AddComponent<Engine::Button>();
    }
};
} // namespace

TEST_F(HapticsButtonTest, AClickIsFeltOnlyWhileTheComponentIsEnabled)
{
    // Comes before the manager is made, as the manager picks its back end during setup.
    Device().ConnectController(true);
    StartHaptics();
    Engine::Button& button = PlaceButton();
    RunFrame();

    button.Press();
    ASSERT_EQ(Device().RumbleRequests().size(), 1u);
    EXPECT_EQ(Device().RumbleRequests().back().lowStrength, 1.0f) << "the heavy impact";

    button.Owner().GetComponent<HapticsButton>()->SetEnabled(false);
    button.Press();
    EXPECT_EQ(Device().RumbleRequests().size(), 1u);
}

TEST_F(HapticsButtonTest, WithoutAButtonItSaysSoAndWithoutAManagerItDoesNothing)
{
    MakeObject("Alone").AddComponent<HapticsButton>();
    RunFrame();
    EXPECT_TRUE(Errors().empty()) << "nothing at all without a haptics manager";

    StartHaptics();
    MakeObject("Label").AddComponent<HapticsButton>();
    RunFrame();
    // The list holds one error although two objects lack a button: the first started without a
    // manager and stays silent.
    EXPECT_EQ(Errors(), (std::vector<std::string>{"<HapticsButton>There is no button linked to the haptics button"}));
}
