/*
 * Plays the baked outfit menu by touch over an outfit saved beforehand, and checks that nothing
 * done there reaches the player's own save. The fixture first writes an outfit and remembers both
 * the stored values and the bytes of the preferences file, then loads the scene and starts the
 * services and the game layer. One long test taps through the older menu, the turning stage, the
 * mannequin and the self-running drivers, each step building on the state the last one left. At
 * the end it leaves the scene and compares the store and the file with what was remembered.
 */
#include "content/scenes/OutfitMenu.h"

#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/services/FrameworkServices.h"
#include "game/GameTypes.h"
#include "game/customization/AvatarDebug.h"
#include "game/customization/BikeAvatar.h"
#include "game/customization/CharacterAvatar.h"
#include "game/customization/ColorPresetObject.h"
#include "game/customization/ColorPresetPicker.h"
#include "game/customization/CustoMenu.h"
#include "game/customization/Database.h"
#include "game/customization/Male_body_select.h"
#include "game/unlocks/DataHashList.h"
#include "tests/content/levels/TouchedGameTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
/// The baked outfit menu, opened as `kerbside --scene OutfitMenu` opens it, over a player's saved outfit.
class OutfitMenuTest : public TouchedGameTest
{
protected:
    /// What the player has saved before the scene runs: the second hat and the second frame.
    void SavePlayersOutfit()
    {
        // The databases are loaded directly because this runs before the scene is opened, when
        // there is no menu to ask.
        const auto clothes = ClothesDatabase::LoadDefaultDatabase();
        const auto parts = BikePartDatabase::LoadDefaultDatabase();
        ASSERT_TRUE(clothes && parts);
        CustomizationPartList<Clothes> outfit;
        // Indices count from zero, so 1 is the second item. The menu itself is expected to start
        // from index 0, which keeps the saved outfit apart from the menu's own.
        outfit.data = {clothes->RetrieveCustomizationObject<Clothes>(1, "Head")};
        outfit.Save("CharacterClothes_0");
        CustomizationPartList<BikePart> bicycle;
        bicycle.data = {parts->RetrieveCustomizationObject<BikePart>(1, 0)};
        bicycle.Save(BikeAvatar::bikepartDataName);
        ASSERT_TRUE(Preferences::Save());
        // Both forms are kept: the values as the store gives them and the file as written. The end
        // of the test checks them separately, since either could change without the other.
        for (const char* key : savedKeys)
            saved.push_back(Preferences::GetString(key));
        savedFile = *SaveFolder().Read("prefs.json");
    }

    void OpenMenu()
    {
        ASSERT_TRUE(Scenes::LoadScene("OutfitMenu").IsValid());
        Maldrek::StartFrameworkServices();
        StartGameLayer();
        // Lets the scene and the services run before the menu is looked up and its avatar taken.
        RunFrames(2);
        menu = Scenes::FindObjectOfType<CustoMenu>();
        ASSERT_NE(menu, nullptr);
        avatar = menu->avatar.Get();
    }

    std::vector<std::string> PlayersKeys() const
    {
        // Read in the order of savedKeys, as `saved` was, so that the two lists can be compared
        // directly.
        std::vector<std::string> now;
        now.reserve(std::size(savedKeys));
        for (const char* key : savedKeys)
            now.push_back(Preferences::GetString(key));
        return now;
    }

    template <typename T>
    std::string Worn() const
    {
        // An empty string means that nothing of that kind is worn, so a missing item fails a
        // comparison instead of crashing.
        const auto item = avatar->GetClothes<T>();
        return item ? item->Path() : "";
    }

    static std::string FirstPart(const BikeAvatar& bicycle)
    {
        // Joins the paths of all the fitted and previewed parts. They are sorted first, so two
        // results differ only when the parts themselves do, not when their order does.
        std::vector<std::string> paths;
        paths.reserve(bicycle.bikeParts.size() + bicycle.previewParts.size());
        for (const auto& part : bicycle.bikeParts)
            paths.push_back(part->Path());
        for (const auto& part : bicycle.previewParts)
            paths.push_back(part->Path());
        std::sort(paths.begin(), paths.end());
        std::string joined;
        for (const std::string& path : paths)
            joined += path + ";";
        return joined;
    }

    static Button& ButtonNamed(std::string_view name)
    {
        for (Button* button : Scenes::FindObjectsOfType<Button>())
            if (button->Owner().Name() == name)
                return *button;
        // A missing button ends the test with an exception that GoogleTest reports as a failure,
        // so callers need not check for null.
        throw std::runtime_error("the outfit menu has no button " + std::string(name));
    }

    /// Which of the selector's five bodies or heads are shown, as "10000".
    static std::string Shown(const Male_body_select& selector, const std::string& kind)
    {
        std::string shown;
        // The children are numbered from 1, so the first character stands for "Body1" or "Head1".
        // All five have to exist, as the result of Find is used unchecked.
        for (int i = 1; i <= 5; ++i)
            shown += selector.Owner().Find(kind + std::to_string(i))->ActiveSelf() ? '1' : '0';
        return shown;
    }

    // The keys watched for change. A key that the setup does not write is still compared, by
    // whatever the store gives for it.
    static constexpr std::array savedKeys{"CharacterClothes_0", "CharacterClothes_1", "BikeParts", "BodyModifier"};
    std::vector<std::string> saved;
    std::string savedFile;
    CustoMenu* menu = nullptr;
    CharacterAvatar* avatar = nullptr;
};
} // namespace

TEST_F(OutfitMenuTest, TheMenuThePresetsTheSelectorAndTheDriversDoTheirJobs)
{
    SavePlayersOutfit();
    OpenMenu();
    const ClothesDatabase& clothes = *menu->Database();
    // Looks the expected path up in the same database that the menu uses, so the checks do not
    // depend on the names of particular items.
    const auto item = [&clothes](std::string_view category, int index)
    { return clothes.RetrieveCustomizationObject<Clothes>(index, category)->Path(); };
    Shoot("outfit-menu.png");

    // The older menu steps through the real catalogue from its first items, and wraps.
    ASSERT_TRUE(Tap(*menu->NextHead));
    EXPECT_EQ(menu->headIndex, 1);
    EXPECT_EQ(Worn<HeadClothes>(), item("Head", 1));
    ASSERT_TRUE(Tap(*menu->PreviousTorso));
    const int tops = clothes.GetCategorySize("Top");
    // One step back from index 0 wraps round to the last top.
    EXPECT_EQ(menu->torsoIndex, tops - 1);
    EXPECT_EQ(Worn<TopClothes>(), item("Top", tops - 1));
    ASSERT_TRUE(Tap(*menu->NextFeet));
    EXPECT_EQ(Worn<ShoesClothes>(), item("Shoes", 1));
    ASSERT_TRUE(Tap(*menu->ChangeBodyType));
    EXPECT_EQ(avatar->BodyType(), 1);
    Shoot("outfit-menu-dressed.png");

    // A drag across the stage turns the rider round.
    const float yaw = menu->Character->EulerAngles().y;
    const Vector2 from{static_cast<float>(width) / 2, static_cast<float>(height) * 0.62f};
    Device().TouchDown(0, from);
    RunFrame();
    // Ten moves of 3% of the width each take the finger from the middle to 80% across. A frame
    // runs after each, so the game sees a drag and not one jump.
    for (int step = 1; step <= 10; ++step)
    {
        Device().TouchMove(0, from + Vector2{static_cast<float>(width) * 0.03f * static_cast<float>(step), 0});
        RunFrame();
    }
    // The finger stays down for half a second more, which gives the rider time to turn before the
    // touch ends.
    RunSeconds(0.5);
    Device().TouchUp(0, from);
    RunFrame();
    // DeltaAngle takes the short way round, so a turn from 350 to 20 degrees counts as 30. Only
    // the size of the turn is checked, not its direction.
    EXPECT_GT(std::abs(DeltaAngle(yaw, menu->Character->EulerAngles().y)), 20.0f);

    // The mannequin: one body and one head at a time, and a preset's colours on its shared materials.
    Male_body_select& selector = *Scenes::FindObjectOfType<Male_body_select>();
    EXPECT_EQ(Shown(selector, "Body"), "10000");
    ASSERT_TRUE(Tap(ButtonNamed("Body Select")));
    ASSERT_TRUE(Tap(ButtonNamed("Head Select")));
    ASSERT_TRUE(Tap(ButtonNamed("Head Select")));
    RunFrame();
    // One tap moves from the first body to the second, and two taps move from the first head to
    // the third. The two selections do not disturb each other.
    EXPECT_EQ(Shown(selector, "Body"), "01000");
    EXPECT_EQ(Shown(selector, "Head"), "00100");
    const ColorPresetPicker& picker = *Scenes::FindObjectOfType<ColorPresetPicker>();
    ASSERT_EQ(picker.availableColorPresets.size(), static_cast<std::size_t>(Content::OutfitMenuStage::PresetCount));
    std::vector<const ColorPresetObject*> picked;
    for (int tap = 0; tap < 12; ++tap)
    {
        ASSERT_TRUE(Tap(ButtonNamed("Colours")));
        // Only the pointer's identity matters here: it tells below how many different presets came
        // up.
        picked.push_back(picker.currentColorPreset.get());
        const Material& body = *selector.B5->GetComponent<SkinnedMeshRenderer>()->sharedMaterials.front();
        EXPECT_EQ(body.GetColor("_Color_Top"), picker.currentColorPreset->colorTop) << "every body shares it";
        const Material& face = *selector.H3->GetComponent<SkinnedMeshRenderer>()->sharedMaterials.front();
        EXPECT_EQ(face.GetColor("_Color_Skin"), picker.currentColorPreset->colorSkin);
    }
    // std::unique drops only neighbouring duplicates, so the picks are sorted first. At least 3
    // different presets have to appear in the 12 taps.
    std::sort(picked.begin(), picked.end());
    EXPECT_GE(std::unique(picked.begin(), picked.end()) - picked.begin(), 3) << "the picks are drawn at random";
    Shoot("outfit-menu-mannequin.png");

    // The drivers keep changing the rider behind: its parts, its clothes and its body type.
    const BikeAvatarDebug& bicycleDriver = *Scenes::FindObjectOfType<BikeAvatarDebug>();
    const CharacterAvatarDebug& riderDriver = *Scenes::FindObjectOfType<CharacterAvatarDebug>();
    const BikeAvatar& drivenBicycle = *bicycleDriver.avatar;
    const std::string partsBefore = FirstPart(drivenBicycle);
    // Clears what the taps above logged, so the message looked for below has to come from the
    // drivers' four seconds.
    ClearLog();
    RunSeconds(4);
    EXPECT_NE(FirstPart(drivenBicycle), partsBefore);
    // The largest index is enough: it is above zero as soon as the driver has moved on in any one
    // category.
    EXPECT_GT(*std::max_element(riderDriver.Timers().partsIndex.begin(), riderDriver.Timers().partsIndex.end()), 0);
    EXPECT_TRUE(Logged(LogLevel::Info, "Changed Body Type to 1"));
    EXPECT_GT(riderDriver.BodyTypeChange(), 0.49f);
    Shoot("outfit-menu-driven.png");

    // All of that saved, but to the scene's scratch: the player's file never changed, and once the scene has gone
    // the player's outfit is what the store holds again.
    EXPECT_TRUE(Preferences::InScratch());
    // Checked while the menu is still open. It shows that saving really took place, without which
    // the unchanged file below would prove little.
    EXPECT_NE(PlayersKeys(), saved) << "the menu and the drivers have saved";
    EXPECT_EQ(*SaveFolder().Read("prefs.json"), savedFile);
    // Leaving for another scene is what ends the scratch, so the checks on the restored store have
    // to come after this.
    ASSERT_TRUE(Scenes::LoadScene("Toolbox").IsValid());
    RunFrames(2);
    EXPECT_FALSE(Preferences::InScratch());
    EXPECT_EQ(PlayersKeys(), saved);
    // Writes the restored store out once more. If anything from the scratch had stayed behind, the
    // file would now differ from the remembered one.
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(*SaveFolder().Read("prefs.json"), savedFile);
    EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
    EXPECT_TRUE(Warnings().empty()) << testing::PrintToString(Warnings());
}
