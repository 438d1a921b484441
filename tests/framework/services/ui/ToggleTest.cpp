/*
 * Checks the interface's switches and the text modifier through what their users see: the picture
 * or object shown, the state, and the events raised. A switch test calls Listen on a new switch,
 * changes it through ForceState, a button or its box, and compares Take with the exact order
 * expected. The events gather in one list per test, so steps with no Take between them are checked
 * together.
 */
#include "engine/ui/Toggle.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/services/ui/TextModifier.h"
#include "framework/services/ui/ToggleButton.h"
#include "framework/services/ui/ToggleCheckbox.h"
#include "tests/framework/services/ServicesTest.h"

#include <string>
#include <vector>

using Maldrek::IToggle;

namespace
{
class ToggleTest : public ServicesTest
{
protected:
    using Said = std::vector<std::string>;

    /// Writes the switch's three events into `said`.
    void Listen(IToggle& toggle)
    {
        // Each callback holds a pointer to the fixture, so the switch must not raise events after
        // the test object is gone.
        toggle.OnSwitch += Engine::Callback<bool>([this](bool on) { said.push_back(on ? "switch on" : "switch off"); });
        toggle.OnSwitchEnabled += Engine::Callback<>([this] { said.push_back("enabled"); });
        toggle.OnSwitchDisabled += Engine::Callback<>([this] { said.push_back("disabled"); });
    }

    // Hands over the events so far and leaves the list empty, so the next check sees only what
    // came after this one.
    Said Take() { return std::exchange(said, {}); }

    Said said;
};
} // namespace

TEST_F(ToggleTest, AnImageSwitchShowsItsTextureAndRaisesEventsOnlyWhenAsked)
{
    Engine::SceneObject& object = MakeObject("Music");
    auto& image = object.AddComponent<Engine::Image>();
    auto& toggle = object.AddComponent<Maldrek::ImageToggleButton>();
    // The widths differ, so a sprite rectangle 8 wide points to the enabled texture.
    toggle.enabledTexture = Engine::Texture::Create(8, 4);
    toggle.disabledTexture = Engine::Texture::Create(2, 2);
    Listen(toggle);
    RunFrame();
    EXPECT_EQ(toggle.image.Get(), &image) << "found on its object at the start";

    toggle.ForceState(true, false);
    ASSERT_TRUE(image.OverrideSprite());
    EXPECT_EQ(image.OverrideSprite()->GetTexture(), toggle.enabledTexture);
    EXPECT_EQ(image.OverrideSprite()->GetRect().width, 8);
    EXPECT_TRUE(Take().empty());

    // The switch is already on, yet asking for events raises both: ForceState does not skip an
    // unchanged state here.
    toggle.ForceState(true, true);
    EXPECT_EQ(Take(), (Said{"switch on", "enabled"}));
    toggle.ForceState(false, true);
    EXPECT_EQ(image.OverrideSprite()->GetTexture(), toggle.disabledTexture);
    EXPECT_EQ(Take(), (Said{"switch off", "disabled"}));
}

TEST_F(ToggleTest, AButtonSwitchTurnsOverOnEachClickAndShowsItsObjects)
{
    Engine::SceneObject& object = MakeObject("Sounds");
    auto& button = object.AddComponent<Engine::Button>();
    auto& toggle = object.AddComponent<Maldrek::ObjectToggleButton>();
    Engine::SceneObject& onMark = Engine::SceneObject::Create("On", &object);
    Engine::SceneObject& offMark = Engine::SceneObject::Create("Off", &object);
    toggle.enabledObject = &onMark;
    toggle.disabledObject = &offMark;
    Listen(toggle);
    RunFrame();

    button.Press();
    EXPECT_TRUE(onMark.ActiveSelf());
    EXPECT_FALSE(offMark.ActiveSelf());
    button.Press();
    // Nothing was taken after the first press, so this also proves the order across both clicks.
    EXPECT_EQ(Take(), (Said{"switch on", "enabled", "switch off", "disabled"}));
    EXPECT_FALSE(onMark.ActiveSelf());
    EXPECT_TRUE(offMark.ActiveSelf());
    EXPECT_FALSE(toggle.IsOn());
}

TEST_F(ToggleTest, ASwitchThatIsNotActiveAndEnabledIgnoresTheProgram)
{
    auto& toggle = MakeObject("Haptics").AddComponent<Maldrek::ToggleButton>();
    Listen(toggle);
    toggle.SetEnabled(false);
    toggle.ForceState(true, true);
    // Enabled again first, so that the second attempt is refused for the inactive object alone.
    toggle.SetEnabled(true);
    toggle.Owner().SetActive(false);
    toggle.ForceState(true, true);

    EXPECT_FALSE(toggle.IsOn());
    EXPECT_TRUE(Take().empty());
}

TEST_F(ToggleTest, ACheckboxSwitchFollowsEveryChangeOfItsBox)
{
    Engine::SceneObject& object = MakeObject("Check");
    auto& box = object.AddComponent<Engine::Toggle>();
    auto& toggle = object.AddComponent<Maldrek::ToggleCheckbox>();
    Listen(toggle);
    RunFrame();

    // The second argument asks for no events, but the box changes from off to on, and its own
    // notice makes the switch raise them.
    toggle.ForceState(true, false);
    EXPECT_TRUE(box.IsOn());
    EXPECT_EQ(Take(), (Said{"switch on", "enabled"})) << "the box told of its change";
    toggle.ForceState(true, false);
    EXPECT_TRUE(Take().empty()) << "no change, nothing told";

    box.SetIsOn(false);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(Take(), (Said{"switch off", "disabled"}));
}

TEST_F(ToggleTest, ATextModifierWithoutATextReadsNothingAndIgnoresWrites)
{
    Maldrek::TextModifier none;
    Maldrek::TextModifier bare(&MakeObject("Bare"));
    // One modifier has no object at all, the other an object without a Text; both must behave
    // alike.
    for (Maldrek::TextModifier* modifier : {&none, &bare})
    {
        modifier->text("ignored");
        EXPECT_FALSE(modifier->IsAvailable());
        EXPECT_EQ(modifier->text(), "");
    }

    Engine::SceneObject& labelled = MakeObject("Label");
    auto& label = labelled.AddComponent<Engine::Text>();
    Maldrek::TextModifier modifier(&labelled);
    modifier.text("Level 3");
    EXPECT_EQ(label.text, "Level 3");
    EXPECT_EQ(modifier.text(), "Level 3");
}
