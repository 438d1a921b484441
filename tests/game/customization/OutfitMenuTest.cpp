/*
 * Drives the outfit menu, the body selector and the colour preset picker as a player would,
 * through button callbacks and frames, and checks what ends up worn, shown or tinted. The menu
 * tests need the full chain of a saved clothes database, an avatar with renderers and a menu that
 * refers to both, which MakeMenu builds in that order. The selector and picker tests use the plain
 * catalogue fixture and build their own small scenes. Where components need references, the
 * objects stay inactive until these are set.
 */
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "game/customization/CharacterAvatar.h"
#include "game/customization/ColorPresetObject.h"
#include "game/customization/ColorPresetPicker.h"
#include "game/customization/CustoMenu.h"
#include "game/customization/Database.h"
#include "game/customization/Male_body_select.h"
#include "tests/game/customization/CatalogueTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
/// The menu's smaller pieces need only the types.
using OutfitPiecesTest = CatalogueTest;

/// A rider with its garment renderers and a clothes database of four hats, one top and no gloves.
class CustoMenuTest : public CatalogueTest
{
protected:
    CustoMenuTest()
    {
        ClothesDatabase database;
        database.headClothes.name = "Head";
        // The order here is the order in which the menu steps: Cap is 0, Helmet 1, Beanie 2 and
        // Bucket 3.
        for (const char* hat : {"Cap", "Helmet", "Beanie", "Bucket"})
            database.headClothes.data.push_back(SaveItem<HeadClothes>(std::string("Clothes/Head/") + hat));
        database.topClothes.name = "Top";
        database.topClothes.data.push_back(SaveItem<TopClothes>("Clothes/Top/Jersey"));
        database.handsClothes.name = "Hands";
        database.bottomClothes.name = "Bottom";
        database.shoesClothes.name = "Shoes";
        Engine::Assets::SaveData(database, ClothesDatabase::resourcePath);
        SaveUnlockDatabase({}, {});
        UnlockManager::Initialize();
    }

    // Builds the rider first and the menu second, since the menu is given the avatar. It has to be
    // called before WornHat, which reads the avatar set here.
    CustoMenu& MakeMenu()
    {
        Engine::SceneObject& rider = MakeObject("Rider");
        // The rider is switched off while it is put together, so the avatar doesn't become active
        // before its renderers are assigned.
        rider.SetActive(false);
        avatar = &rider.AddComponent<CharacterAvatar>();
        const auto renderer = [&rider](const char* name)
        { return &Engine::SceneObject::Create(name, &rider).AddComponent<Engine::SkinnedMeshRenderer>(); };
        avatar->headMeshRenderer = renderer("Headwear");
        avatar->chestMeshRenderer = renderer("Top");
        rider.SetActive(true);

        Engine::SceneObject& object = MakeObject("Menu");
        object.SetActive(false);
        auto& menu = object.AddComponent<CustoMenu>();
        menu.avatar = avatar;
        menu.Character = rider;
        // The loop goes over pointers to the menu's own references, so each assignment fills a
        // field of the menu and not a copy.
        for (Engine::Ref<Engine::Button>* button :
             {&menu.PreviousHead, &menu.NextHead, &menu.PreviousHands, &menu.NextHands, &menu.ChangeBodyType})
            *button = Engine::SceneObject::Create("Button", &object).AddComponent<Engine::Button>();
        object.SetActive(true);
        // One frame lets the menu start before a test reads its database or clicks a button.
        RunFrame();
        return menu;
    }

    std::string WornHat() const
    {
        // A bare head gives an empty string. A worn hat gives its path with the .json ending,
        // although the item was saved without it.
        const auto hat = avatar->GetClothes<HeadClothes>();
        return hat ? hat->Path() : "";
    }

    // Null until MakeMenu sets it; the avatar belongs to the rider object, not to the fixture.
    CharacterAvatar* avatar = nullptr;
};
} // namespace

TEST_F(CustoMenuTest, ThePairsStepThroughTheirCategoryAndWrapAtBothEnds)
{
    CustoMenu& menu = MakeMenu();
    ASSERT_NE(menu.Database(), nullptr);

    // The index starts at 0, so one step back has to land on 4 - 1 = 3, and the next step forward
    // on 0 again.
    menu.PreviousHead->onClick();
    EXPECT_EQ(menu.headIndex, 3) << "previous on the first of four";
    EXPECT_EQ(WornHat(), "Clothes/Head/Bucket.json");
    menu.NextHead->onClick();
    EXPECT_EQ(menu.headIndex, 0) << "next on the last";
    EXPECT_EQ(WornHat(), "Clothes/Head/Cap.json");
    menu.NextHead->onClick();
    EXPECT_EQ(WornHat(), "Clothes/Head/Helmet.json");

    // A category without items is reported, and nothing is taken from it.
    menu.NextHands->onClick();
    menu.PreviousHands->onClick();
    EXPECT_EQ(menu.handsIndex, 0);
    // One warning for each of the two clicks on the empty category, and no error.
    EXPECT_EQ(Warnings().size(), 2u) << testing::PrintToString(Warnings());
    EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

TEST_F(CustoMenuTest, TheBodyTypeButtonGoesRoundTheTypesAndTheAvatarSavesTheOutfitItLeaves)
{
    CustoMenu& menu = MakeMenu();
    // One step puts on Helmet instead of the first hat, so the check at the end can't pass merely
    // because the index went back to 0.
    menu.NextHead->onClick();

    menu.ChangeBodyType->onClick();
    EXPECT_EQ(avatar->BodyType(), 1);
    // The key ends in the number of the body that was left, so each body type keeps an outfit of
    // its own.
    EXPECT_TRUE(Engine::Preferences::HasKey("CharacterClothes_0"));
    menu.ChangeBodyType->onClick();
    EXPECT_EQ(avatar->BodyType(), 0) << "back to the first of two";
    EXPECT_EQ(WornHat(), "Clothes/Head/Helmet.json") << "the first body's saved hat";
}

TEST_F(OutfitPiecesTest, TheBodySelectorShowsOneBodyAndOneHeadAndStepsRoundThem)
{
    Engine::SceneObject& root = MakeObject("Mannequin");
    auto& selector = root.AddComponent<Male_body_select>();
    std::vector<Engine::SceneObject*> bodies;
    for (Engine::Ref<Engine::SceneObject>* slot :
         {&selector.B1, &selector.B2, &selector.B3, &selector.B4, &selector.B5})
    {
        // The bodies are kept in slot order, so character n - 1 of the string built below stands
        // for body n.
        bodies.push_back(&Engine::SceneObject::Create("Body", &root));
        *slot = *bodies.back();
    }
    // Writes the active state of the five bodies as digits: "01000" means that only the second one
    // is shown.
    const auto shown = [&bodies]
    {
        std::string active;
        for (const Engine::SceneObject* body : bodies)
            active += body->ActiveSelf() ? '1' : '0';
        return active;
    };

    struct Case
    {
        std::int32_t before;
        std::int32_t after;
        const char* shownBefore; ///< The bodies shown while the selector holds `before`.
        const char* shownAfter;
    };
    // The order of the rows matters. 1 and 4 step normally and 5 wraps to 1, which leaves the
    // first body shown; the rows for 0 and 7 rely on that, as neither number changes what is
    // visible. Stepping from 0 gives 1, while 7 stays 7.
    for (const auto& [before, after, shownBefore, shownAfter] :
         {Case{1, 2, "10000", "01000"}, Case{4, 5, "00010", "00001"}, Case{5, 1, "00001", "10000"},
          Case{0, 1, "10000", "10000"}, Case{7, 7, "10000", "10000"}})
    {
        SCOPED_TRACE(before);
        // The number is set directly, and the objects are compared only after a frame has run.
        selector.BS = before;
        RunFrame();
        EXPECT_EQ(shown(), shownBefore) << "a number outside 1 to 5 changes nothing";
        selector.BodySelect();
        EXPECT_EQ(selector.BS, after);
        RunFrame();
        EXPECT_EQ(shown(), shownAfter);
    }

    selector.HS = 5;
    selector.HeadSelect();
    EXPECT_EQ(selector.HS, 1);
}

TEST_F(OutfitPiecesTest, AColourPresetTintsTheSharedBodyAndFaceMaterials)
{
    // Only the top colour varies between presets; the other three are fixed so that the checks
    // below can name them.
    const auto preset = [](std::uint32_t top)
    {
        auto colours = std::make_shared<ColorPresetObject>();
        colours->colorTop = Engine::Color::FromRgb24(top);
        colours->colorBottom = Engine::Color::FromRgb24(0x232946);
        colours->colorSkin = Engine::Color::FromRgb24(0xD69B78);
        colours->colorOther = Engine::Color::FromRgb24(0xFFF6E5);
        return colours;
    };
    auto body = std::make_shared<Engine::Material>("Character");
    auto face = std::make_shared<Engine::Material>("Character");
    Engine::SceneObject& root = MakeObject("Figure");
    root.SetActive(false);
    auto& bodyRenderer = Engine::SceneObject::Create("Body", &root).AddComponent<Engine::SkinnedMeshRenderer>();
    bodyRenderer.sharedMaterials = {body};
    auto& twin = Engine::SceneObject::Create("Twin", &root).AddComponent<Engine::SkinnedMeshRenderer>();
    // The picker is never told of this renderer, so a colour can reach it only through the
    // material it shares with the body.
    twin.sharedMaterials = {body};
    auto& faceRenderer = Engine::SceneObject::Create("Face", &root).AddComponent<Engine::SkinnedMeshRenderer>();
    faceRenderer.sharedMaterials = {face};
    auto& picker = root.AddComponent<ColorPresetPicker>();
    picker.bodyRenderer = bodyRenderer;
    picker.faceRenderer = faceRenderer;
    picker.randomOnStart = true;
    // With a single preset in the list the random choice at the start has a known result.
    picker.availableColorPresets = {preset(0xFF6B57)};
    root.SetActive(true);
    RunFrame();

    EXPECT_EQ(picker.currentColorPreset, picker.availableColorPresets.front());
    EXPECT_EQ(twin.sharedMaterials.front()->GetColor("_Color_Top"), Engine::Color::FromRgb24(0xFF6B57))
        << "a renderer that shares the material changes too";
    EXPECT_EQ(body->GetColor("_Color_Bottom"), Engine::Color::FromRgb24(0x232946));
    EXPECT_EQ(body->GetColor("_Color_Other"), Engine::Color::FromRgb24(0xFFF6E5));
    EXPECT_EQ(face->GetColor("_Color_Skin"), Engine::Color::FromRgb24(0xD69B78));

    // Without an argument the current preset is laid on the renderers' materials as they are now.
    auto newBody = std::make_shared<Engine::Material>("Character");
    // The material is swapped after the start, so a picker that had kept the old one would leave
    // the new one untinted.
    bodyRenderer.sharedMaterials = {newBody};
    picker.ApplyColorPreset();
    EXPECT_EQ(newBody->GetColor("_Color_Top"), Engine::Color::FromRgb24(0xFF6B57));

    picker.availableColorPresets.clear();
    picker.PickRandomColorPreset();
    EXPECT_EQ(Warnings().size(), 1u) << "an empty list is reported, not indexed";
}
