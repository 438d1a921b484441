/*
 * Checks how named colour setups reach the objects that use them. A settings component registers
 * its setup with the manager when it is created, and a selector looks that setup up by name at its
 * start hook and writes the colour into materials or a UI image. The name is the only link between
 * the two, so a setup has to be registered before the frame in which its selectors start. The
 * manager is reached through static calls, and its setups leave with the component that registered
 * them.
 */
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Schedule.h"
#include "engine/ui/Image.h"
#include "framework/services/colors/ColorSelector.h"
#include "framework/services/colors/ColorSettingsComponent.h"
#include "framework/services/colors/ColorSetupManager.h"
#include "tests/framework/services/ServicesTest.h"

#include <set>
#include <string>
#include <vector>

using Engine::Color;
using Maldrek::ColorSelector;
using Maldrek::ColorSettingsComponent;
using Maldrek::ColorSetup;
using Maldrek::ColorSetupManager;

namespace
{
/// Ten clearly different greys, so that a draw that repeats is told apart from one that is shared.
std::vector<Color> Greys()
{
    // Red equals the other channels and differs from grey to grey, so red alone is enough to tell
    // two draws apart.
    std::vector<Color> greys;
    greys.reserve(10);
    for (int i = 0; i < 10; ++i)
        greys.push_back(
            Color{0.1f * static_cast<float>(i), 0.1f * static_cast<float>(i), 0.1f * static_cast<float>(i), 1});
    return greys;
}

class ColorSetupTest : public ServicesTest
{
protected:
    ColorSetupTest() { StartFrameworkWithLog(); }

    /// A scene's setup component with one setup; its creation hook registers it at once.
    static ColorSettingsComponent& BringSetup(const std::string& name, bool sameForAll,
                                              const std::vector<Color>& colors)
    {
        Engine::SceneObject& object = MakeObject("Colours " + name);
        // Kept inactive while the palette is filled in, because activation runs the creation hook,
        // and the hook registers whatever `colors` holds at that moment.
        object.SetActive(false);
        auto& settings = object.AddComponent<ColorSettingsComponent>();
        settings.colors = {ColorSetup(name, colors, sameForAll)};
        object.SetActive(true);
        return settings;
    }

    /// A cube whose first material is coloured by the setup of that name, at its start hook.
    static Engine::MeshRenderer& PlaceCube(const std::string& colorName, bool forceRandom = false)
    {
        // The cube is returned before its start hook has run. The selector's fields can therefore
        // be set after it is added, and a test must run a frame before it reads the colour.
        Engine::SceneObject& object = MakeObject("Cube");
        auto& renderer = object.AddComponent<Engine::MeshRenderer>();
        renderer.sharedMaterials = {std::make_shared<Engine::Material>("Standard")};
        auto& selector = object.AddComponent<ColorSelector>();
        selector.colorName = colorName;
        selector.forceSelectRandomColor = forceRandom;
        return renderer;
    }

    static Color ColorOf(Engine::MeshRenderer& renderer) { return renderer.SharedMaterial()->GetMainColor(); }
};
} // namespace

TEST_F(ColorSetupTest, EverySelectorTakesThePickUnlessTheSetupOrTheSelectorDrawsItsOwn)
{
    struct Case
    {
        bool sameForAll;
        bool forceRandom;
        bool shared;
    };
    // The pick is shared only if the setup wants one colour for all and the selector does not
    // force its own draw; either flag alone is enough to break the sharing.
    for (const auto [sameForAll, forceRandom, shared] :
         {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}})
    {
        SCOPED_TRACE(testing::Message() << "same for all " << sameForAll << ", forced " << forceRandom);
        ColorSettingsComponent& settings = BringSetup("Walls", sameForAll, Greys());
        std::vector<Engine::MeshRenderer*> cubes;
        cubes.reserve(8);
        // If each grey is equally likely, eight separate draws from ten agree by chance once in
        // ten million runs, so the unshared cases can safely expect more than one red.
        for (int i = 0; i < 8; ++i)
            cubes.push_back(&PlaceCube("Walls", forceRandom));
        RunFrame();

        std::set<float> reds;
        for (Engine::MeshRenderer* cube : cubes)
            reds.insert(ColorOf(*cube).r);
        EXPECT_EQ(reds.size() == 1, shared);
        if (shared)
        {
            // The shared pick is also set as a global shader colour under the setup's name.
            EXPECT_EQ(Engine::Shader::GetGlobalColor("Walls"), ColorOf(*cubes.front())) << "the pick is published";
        }

        // The next case registers "Walls" again and would be refused as a duplicate if this setup
        // were still there. The frame below carries out the destruction.
        for (Engine::MeshRenderer* cube : cubes)
            Engine::Destroy(cube->Owner());
        Engine::Destroy(settings.Owner());
        RunFrame();
    }
    EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

TEST_F(ColorSetupTest, ASecondSetupOfTheSameNameIsRefusedAndGoesWithTheFirst)
{
    ColorSettingsComponent& first = BringSetup("Sky", true, {Color::Blue});
    // Refused while it is being activated, so the error is in the log before any frame has run.
    BringSetup("Sky", true, {Color::Red});
    EXPECT_EQ(Errors(), (std::vector<std::string>{"<ColorSetupManager>Unable to add color : Sky [AlreadyExist]"}));
    ASSERT_NE(ColorSetupManager::FindColorByName("Sky"), nullptr);
    EXPECT_EQ(ColorSetupManager::FindColorByName("Sky")->colors, std::vector<Color>{Color::Blue});

    // The refused setup was not kept in reserve: although the second component is still alive, the
    // name is free once the first is gone.
    Engine::Destroy(first.Owner());
    RunFrame();
    EXPECT_EQ(ColorSetupManager::FindColorByName("Sky"), nullptr) << "the setup is gone for both components";

    // Drops the duplicate error from above, so that the comparison below sees only what the lookup
    // logs.
    ClearLog();
    Engine::MeshRenderer& cube = PlaceCube("Sky");
    RunFrame();
    EXPECT_EQ(Errors(), (std::vector<std::string>{"<ColorSetupManager>Unable to find the color \"Sky\""}));
    EXPECT_EQ(ColorOf(cube), Color::White) << "a selector without its setup keeps its colours";
}

TEST_F(ColorSetupTest, OnlyTheNamedPropertiesThatAMaterialHasAreSet)
{
    BringSetup("Paint", true, {Color::Red});
    Engine::SceneObject& object = MakeObject("Car");
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    const auto character = std::make_shared<Engine::Material>("Character");
    const auto plain = std::make_shared<Engine::Material>("Standard");
    renderer.sharedMaterials = {character, plain};
    auto& selector = object.AddComponent<ColorSelector>();
    selector.colorName = "Paint";
    // Only "Character" has this property. With all materials selected, the plain one must be
    // passed over, without falling back to its main colour.
    selector.materialParameters = {"_Color_Top"};
    selector.applyOnAllMaterials = true;
    RunFrame();

    // After the frame the renderer's list holds its own copies, while `character` still points to
    // the original. That is why both are checked, one for red and one for white.
    EXPECT_EQ(renderer.sharedMaterials[0]->GetColor("_Color_Top"), Color::Red);
    EXPECT_FALSE(renderer.sharedMaterials[1]->SetsProperty("_Color_Top")) << "the plain material has no such property";
    EXPECT_EQ(renderer.sharedMaterials[1]->GetMainColor(), Color::White);
    EXPECT_EQ(character->GetColor("_Color_Top"), Color::White)
        << "the renderer's own copies change, not the shared ones";
}

TEST_F(ColorSetupTest, AUiGraphicTakesTheColourToo)
{
    BringSetup("Badge", true, {Color::Green});
    Engine::SceneObject& object = MakeObject("Badge");
    auto& image = object.AddComponent<Engine::Image>();
    // There is no mesh renderer on this object, so the colour has to go to the image.
    object.AddComponent<ColorSelector>().colorName = "Badge";
    RunFrame();
    EXPECT_EQ(image.color, Color::Green);
}

TEST_F(ColorSetupTest, AColourAskedForBeforeAnyPickIsPickedThenAndAnEmptyPaletteIsAnError)
{
    // With false the setup is registered without a pick, which the assertion below confirms.
    ColorSetupManager::AddColorSetup(ColorSetup("Late", {Color::Red, Color::Blue}, true), false);
    ColorSetup& late = *ColorSetupManager::FindColorByName("Late");
    ASSERT_FALSE(late.ColorSelected());
    // Asking for the colour makes the pick: it sets the index into the palette and publishes the
    // colour, just as an early pick would.
    const Color first = late.GetColor(false);
    EXPECT_TRUE(late.ColorSelected());
    EXPECT_EQ(first, late.colors[static_cast<std::size_t>(late.selectedColor)]);
    EXPECT_EQ(Engine::Shader::GetGlobalColor("Late"), first);

    // Both calls fail and log one error each, because a failed pick leaves the setup unselected
    // and GetColor tries again. White is the fallback.
    ColorSetup empty("Empty", {}, true);
    empty.SelectColor();
    EXPECT_EQ(empty.GetColor(false), Color::White);
    EXPECT_FALSE(empty.ColorSelected());
    EXPECT_EQ(Errors().size(), 2u);
    EXPECT_EQ(Errors().front(), "<ColorSetup>Unable to pick a color of Empty [EmptyPalette]");
}

TEST_F(ColorSetupTest, UpdatingAPaletteRepaintsNothingUntilTheColoursAreApplied)
{
    BringSetup("Road", true, {Color::Red});
    Engine::MeshRenderer& cube = PlaceCube("Road");
    RunFrame();
    ASSERT_EQ(ColorOf(cube), Color::Red);

    // Palettes of one colour make the pick certain, so red can remain only because nothing was
    // repainted.
    ColorSetupManager::UpdateColor(ColorSetup("Road", {Color::Blue}, true));
    EXPECT_EQ(ColorOf(cube), Color::Red);
    // Repaints objects that have already started, at once and without a frame in between.
    ColorSetupManager::TriggerColorSelection(true);
    EXPECT_EQ(ColorOf(cube), Color::Blue);
}
