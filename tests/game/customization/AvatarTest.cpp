/*
 * Checks how the bicycle and rider avatars dress themselves, preview locked items and save what is
 * worn. Each fixture writes items and an unlock database, starts UnlockManager, then builds an
 * avatar on an inactive object, fills in its references and activates it, so that it dresses from
 * preferences or defaults within one frame. The tests then change parts, garments or modifiers,
 * either on the avatar or through an item's ApplyObject, and compare mesh names, the avatar's
 * lists and the stored lists. Preferences outlive an avatar within a test, so an outfit saved
 * before MakeBike or MakeRider decides what the new one wears.
 */
#include "engine/render/Shader.h"
#include "game/customization/AvatarHelpers.h"
#include "game/customization/BikeAvatar.h"
#include "game/customization/CharacterAvatar.h"
#include "game/rider/InverseKinematics.h"
#include "game/rider/PlayerController.h"
#include "game/unlocks/DataHashList.h"
#include "tests/game/customization/CatalogueTest.h"

namespace
{
// Reads through a new list object, so a check sees what is stored and not what an avatar holds in
// memory. Callers compare whole vectors, which makes the order of the paths part of each check.
std::vector<std::string> Loaded(std::string_view key)
{
    DataHashList list;
    list.Load(key);
    return list.data;
}

/// A mesh or a material that tells which item put it there by its name.
std::shared_ptr<Engine::Mesh> MeshNamed(const std::string& name)
{
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->name = name;
    return mesh;
}
} // namespace

/// A bicycle with its eleven renderers and pivots; frames A (the default) and B are free, L is locked behind
/// the progression.
class BikeAvatarTest : public CatalogueTest
{
protected:
    // The frames come first because the database needs frameL's path, and the database must be
    // written before Initialize so that the lock is known when the first bicycle is dressed.
    BikeAvatarTest()
    {
        frameA = SaveFrame("A");
        frameB = SaveFrame("B");
        frameL = SaveFrame("L");
        SaveUnlockDatabase({frameL->Path()}, {});
        UnlockManager::Initialize();
    }

    // The mesh is set on the loaded item, after the save, so it exists in memory only. A bicycle
    // that restores this frame by its path shows the mesh name only if the path still leads to
    // this same object.
    std::shared_ptr<FramePart> SaveFrame(const std::string& name)
    {
        auto frame = SaveItem<FramePart>("BikeParts/Frames/" + name);
        frame->partMesh = MeshNamed("Frame" + name);
        return frame;
    }

    // Builds Bicycle > FramePivot > Frame, with the front wheel pivot and the handlebar under the
    // frame. The root stays inactive until the references and defaults are set, since an avatar
    // that woke earlier would find them empty. The fixture's pointers are overwritten on each call
    // and so describe the newest bicycle.
    BikeAvatar& MakeBike(std::vector<std::shared_ptr<BikePart>> defaults)
    {
        Engine::SceneObject& root = MakeObject("Bicycle");
        root.SetActive(false);
        pivot = &Engine::SceneObject::Create("FramePivot", &root);
        pivot->SetPosition({0, 0.34f, -0.52f});
        Engine::SceneObject& frame = Engine::SceneObject::Create("Frame", pivot);
        frameRenderer = &frame.AddComponent<Engine::MeshRenderer>();
        wheelPivot = &Engine::SceneObject::Create("FrontWheelPivot", &frame);
        wheelPivot->SetPosition({0, 0.34f, 0.52f});
        handlebar = &Engine::SceneObject::Create("HandleBar", &frame).AddComponent<Engine::MeshRenderer>();
        auto& avatar = root.AddComponent<BikeAvatar>();
        avatar.frameRenderer = frameRenderer;
        avatar.handlebarRenderer = handlebar;
        avatar.framePivot = pivot;
        avatar.frontWheelPivot = wheelPivot;
        avatar.defaultParts = std::move(defaults);
        root.SetActive(true);
        RunFrame();
        return avatar;
    }

    // Gives an empty string when no mesh is set, so that an undressed frame fails a comparison
    // instead of dereferencing null.
    std::string FrameMesh() const { return frameRenderer->mesh ? frameRenderer->mesh->name : ""; }

    std::shared_ptr<FramePart> frameA, frameB, frameL;
    Engine::SceneObject* pivot = nullptr;
    Engine::SceneObject* wheelPivot = nullptr;
    Engine::MeshRenderer* frameRenderer = nullptr;
    Engine::MeshRenderer* handlebar = nullptr;
};

TEST_F(BikeAvatarTest, WithNothingSavedItWearsItsDefaultsAndSavesOnlyWhenAsked)
{
    BikeAvatar& avatar = MakeBike({frameA});
    EXPECT_EQ(FrameMesh(), "FrameA");
    EXPECT_EQ(avatar.bikeParts, (std::vector<std::shared_ptr<BikePart>>{frameA}));
    EXPECT_TRUE(avatar.IsEquipped(frameA.get()));
    // Wearing the defaults must not store them: a stored list wins over the defaults on the next
    // bicycle, so writing here would pin the player to today's defaults.
    EXPECT_FALSE(Engine::Preferences::HasKey(BikeAvatar::bikepartDataName));
}

TEST_F(BikeAvatarTest, ALockedPartIsOnlyTriedOnAndNeverSaved)
{
    BikeAvatar& avatar = MakeBike({frameA});
    avatar.SetBikePart(frameL);
    // The repeat is deliberate. Trying on the same locked frame again must neither list it twice
    // nor take it off, hence the single entry expected in previewParts.
    avatar.SetBikePart(frameL);
    EXPECT_EQ(FrameMesh(), "FrameL");
    EXPECT_EQ(avatar.previewParts, (std::vector<std::shared_ptr<BikePart>>{frameL}));
    EXPECT_EQ(avatar.GetPart<FramePart>(), frameA) << "a preview is not what is worn";
    EXPECT_FALSE(avatar.IsEquipped(frameL.get()));

    // Wearing a free frame puts the preview away.
    avatar.SetBikePart(frameB);
    EXPECT_TRUE(avatar.previewParts.empty());
    avatar.SaveData();
    // One path is left: frameB took the place of frameA, as both are frames, and frameL was only
    // ever in the preview list.
    EXPECT_EQ(Loaded(BikeAvatar::bikepartDataName), std::vector<std::string>{frameB->Path()});

    avatar.SetBikePart(frameL);
    // Clearing goes back to the worn frame, B, and not to the default A.
    avatar.ClearPreviews();
    EXPECT_EQ(FrameMesh(), "FrameB");
}

TEST_F(BikeAvatarTest, ApplyingAnItemDressesEveryActiveBicycleAndSavesOnce)
{
    frameB->ApplyObject();
    EXPECT_FALSE(Engine::Preferences::HasKey(BikeAvatar::bikepartDataName)) << "no avatar, nothing saved";

    BikeAvatar& first = MakeBike({frameA});
    // Kept aside because the next MakeBike points frameRenderer at the second bicycle.
    Engine::MeshRenderer* firstRenderer = frameRenderer;
    BikeAvatar& second = MakeBike({frameA});
    frameB->ApplyObject();
    EXPECT_EQ(firstRenderer->mesh->name, "FrameB");
    EXPECT_EQ(FrameMesh(), "FrameB");
    EXPECT_TRUE(frameB->IsEquipped());
    // Two bicycles put the frame on, yet the stored list holds its path once.
    EXPECT_EQ(Loaded(BikeAvatar::bikepartDataName), std::vector<std::string>{frameB->Path()});

    // The saved frame comes back over the default on the next bicycle.
    second.Owner().SetActive(false);
    // With both bicycles inactive nobody counts as wearing frameB, although it is still the saved
    // frame. Switching them off also leaves the next bicycle to get the frame from preferences
    // alone.
    first.Owner().SetActive(false);
    EXPECT_FALSE(frameB->IsEquipped());
    MakeBike({frameA});
    EXPECT_EQ(FrameMesh(), "FrameB");
}

TEST_F(BikeAvatarTest, AHandlebarTiltsTheFrameAndLeavesTheFrontWheelWhereItWas)
{
    auto bmx = SaveItem<HandlebarPart>("BikeParts/Handlebars/Bmx", [](HandlebarPart& bar)
                                       { bar.handlebarType = HandlebarPart::EHandlebarType::eWithoutSuspension; });
    auto riser = SaveItem<HandlebarPart>("BikeParts/Handlebars/Riser", [](HandlebarPart& bar)
                                         { bar.handlebarType = HandlebarPart::EHandlebarType::eWithSuspension; });
    BikeAvatar& avatar = MakeBike({frameA});
    // Non-zero x and y angles show that the tilt changes z alone; with zeros, a handlebar that
    // reset the whole rotation would pass unnoticed.
    pivot->SetLocalEulerAngles({10, 20, 0});
    // Taken after the pivot is turned, so that any distance measured later comes from the
    // handlebar and not from this setup.
    const Engine::Vector3 wheel = wheelPivot->Position();

    avatar.SetBikePart(bmx);
    // An angle may read back a full turn away from the value written: -5 can return as 355, which
    // plain subtraction puts 360 apart and DeltaAngle puts at 0.
    EXPECT_NEAR(Engine::DeltaAngle(pivot->LocalEulerAngles().z, HandlebarPart::withoutSuspensionTilt), 0, 1e-3f);
    EXPECT_NEAR(pivot->LocalEulerAngles().x, 10, 1e-3f);
    EXPECT_NEAR(pivot->LocalEulerAngles().y, 20, 1e-3f);
    EXPECT_NEAR(Engine::Distance(wheelPivot->Position(), wheel), 0, 1e-4f);

    avatar.SetBikePart(riser);
    // The tilt is a fixed angle for each handlebar type and is not added to the last one, so a bar
    // with suspension brings z back to 0.
    EXPECT_NEAR(Engine::DeltaAngle(pivot->LocalEulerAngles().z, 0), 0, 1e-3f);
    // Compared with the position from before the first handlebar, so a small shift left by each
    // swap would add up and show here.
    EXPECT_NEAR(Engine::Distance(wheelPivot->Position(), wheel), 0, 1e-4f);
    EXPECT_EQ(avatar.GetPart<HandlebarPart>(), riser);
}

/// A rider with its garment renderers and backpack; two body types with their own default tops and shoes.
class CharacterAvatarTest : public CatalogueTest
{
protected:
    // Slim keeps the default body type, which the tests treat as 0, and broad is 1. Both unlock
    // lists are empty, so everything here can be worn and saved; a test that needs a preview
    // writes its own database.
    CharacterAvatarTest()
    {
        jersey = SaveTop("Jersey", false);
        tee = SaveTop("Tee", true);
        shorts = SaveItem<BottomClothes>("Clothes/Bottom/Shorts");
        trainers = SaveItem<ShoesClothes>("Clothes/Shoes/Trainers");
        boots = SaveItem<ShoesClothes>("Clothes/Shoes/Boots");
        slim = SaveItem<BodyTypeModifier>("BodyModifiers/BodyTypes/Slim");
        broad = SaveItem<BodyTypeModifier>("BodyModifiers/BodyTypes/Broad",
                                           [](BodyTypeModifier& body) { body.bodyType = 1; });
        peach = SaveItem<SkinColorModifier>("BodyModifiers/SkinColors/Peach", [](SkinColorModifier& skin)
                                            { skin.skinColor = Engine::Color::FromRgb24(0xF2C7A5); });
        umber = SaveItem<SkinColorModifier>("BodyModifiers/SkinColors/Umber", [](SkinColorModifier& skin)
                                            { skin.skinColor = Engine::Color::FromRgb24(0x5E3A26); });
        SaveUnlockDatabase({}, {});
        UnlockManager::Initialize();
    }

    // Gives the top its own mesh and one alternate, such as "Tee" and "TeeBroad", so the mesh name
    // tells both the garment and the body it was chosen for. Both are set after loading and are
    // not in the saved item.
    std::shared_ptr<TopClothes> SaveTop(const std::string& name, bool backpack)
    {
        auto top = SaveItem<TopClothes>("Clothes/Top/" + name,
                                        [backpack](TopClothes& item) { item.enableBackPack = backpack; });
        top->clothesMesh = MeshNamed(name);
        top->alternatesBodyMeshes = {MeshNamed(name + "Broad")};
        return top;
    }

    // Follows the same order as a bicycle: build inactive, fill in, activate, run a frame. Any
    // outfit or modifiers a test wants restored must be saved before this call.
    CharacterAvatar& MakeRider()
    {
        Engine::SceneObject& root = MakeObject("Rider");
        root.SetActive(false);
        auto& avatar = root.AddComponent<CharacterAvatar>();
        const auto renderer = [&root](const char* name)
        { return &Engine::SceneObject::Create(name, &root).AddComponent<Engine::SkinnedMeshRenderer>(); };
        avatar.headMeshRenderer = renderer("Headwear");
        avatar.chestMeshRenderer = chest = renderer("Top");
        avatar.handsMeshRenderer = renderer("Hands");
        avatar.legsMeshRenderer = renderer("Bottom");
        avatar.shoesMeshRenderer = renderer("Shoes");
        backpack = &Engine::SceneObject::Create("Backpack", &root);
        avatar.backPackObject = backpack;
        // The index is the body type. Body 0 has a top, a bottom and shoes, while body 1 has no
        // bottom of its own, which lets a test see whether the shorts are carried over.
        avatar.defaultClothesList = {{{jersey, shorts, trainers}}, {{tee, boots}}};
        avatar.defaultModifiers = {slim, peach};
        root.SetActive(true);
        RunFrame();
        return avatar;
    }

    std::string TopMesh() const { return chest->mesh ? chest->mesh->name : ""; }

    std::shared_ptr<TopClothes> jersey, tee;
    std::shared_ptr<BottomClothes> shorts;
    std::shared_ptr<ShoesClothes> trainers, boots;
    std::shared_ptr<BodyTypeModifier> slim, broad;
    std::shared_ptr<SkinColorModifier> peach, umber;
    Engine::SkinnedMeshRenderer* chest = nullptr;
    Engine::SceneObject* backpack = nullptr;
};

TEST_F(CharacterAvatarTest, ABodyTypeKeepsItsOwnOutfitAndKeepsWhatTheOtherLacks)
{
    {
        CustomizationPartList<Clothes> secondBody;
        // The number that ends the key is the body type. Body 1 has only a top saved, so its
        // bottom and shoes must come from elsewhere.
        secondBody.data = {tee};
        secondBody.Save("CharacterClothes_1");
    }
    CharacterAvatar& avatar = MakeRider();
    EXPECT_EQ(avatar.avatarClothes, (std::vector<std::shared_ptr<Clothes>>{jersey, shorts, trainers}));
    EXPECT_EQ(TopMesh(), "Jersey");
    EXPECT_FALSE(backpack->ActiveSelf());

    // Going from body 0 to 1 first stores the three garments of body 0, then puts on body 1's
    // saved tee. The shorts and trainers stay on because the saved list has neither kind, and the
    // default boots do not push out the trainers.
    avatar.SetModifier(broad);
    EXPECT_EQ(avatar.BodyType(), 1);
    EXPECT_EQ(Loaded("CharacterClothes_0"),
              (std::vector<std::string>{jersey->Path(), shorts->Path(), trainers->Path()}));
    EXPECT_EQ(avatar.GetClothes<TopClothes>(), tee) << "the second body's saved top";
    EXPECT_EQ(avatar.GetClothes<ShoesClothes>(), trainers) << "a worn garment stays over the body's default";
    EXPECT_EQ(avatar.GetClothes<BottomClothes>(), shorts);
    EXPECT_EQ(TopMesh(), "TeeBroad");
    EXPECT_TRUE(backpack->ActiveSelf());

    // Back on the first body, its outfit comes back as it was saved.
    avatar.SetBodyType(0);
    // The garments carried over from body 0 are now stored as part of body 1's outfit, next to its
    // own tee.
    EXPECT_EQ(Loaded("CharacterClothes_1"), (std::vector<std::string>{shorts->Path(), tee->Path(), trainers->Path()}));
    EXPECT_EQ(avatar.GetClothes<TopClothes>(), jersey);
    EXPECT_EQ(TopMesh(), "Jersey");
    EXPECT_FALSE(backpack->ActiveSelf());
}

TEST_F(CharacterAvatarTest, ATopTakesTheAlternateOfItsBodyTypeOrElseItsOwnMesh)
{
    CharacterAvatar& avatar = MakeRider();
    // Body type 0 takes the top's own mesh, and a higher type n takes alternate n - 1, held to the
    // last one. With two alternates, type 1 gives Alt1, type 2 gives Alt2, and type 3 would be
    // index 2, past the end, so it gives Alt2 too. With no alternates, type 1 falls back to
    // "Jersey".
    const struct
    {
        int bodyType;
        std::vector<std::string> alternates;
        const char* expected;
    } cases[] = {{0, {"Alt1", "Alt2"}, "Jersey"},
                 {1, {}, "Jersey"},
                 {3, {"Alt1", "Alt2"}, "Alt2"},
                 {2, {"Alt1", "Alt2"}, "Alt2"},
                 {1, {"Alt1", "Alt2"}, "Alt1"}};
    for (const auto& top : cases)
    {
        SCOPED_TRACE(top.bodyType);
        // The cases share one jersey, which also starts with the alternate from SaveTop, so its
        // list is emptied before each case.
        jersey->alternatesBodyMeshes.clear();
        for (const std::string& name : top.alternates)
            jersey->alternatesBodyMeshes.push_back(MeshNamed(name));
        // Set on the field directly, because SetBodyType would also save and swap outfits and
        // could replace the jersey under test.
        avatar.bodyType = top.bodyType;
        jersey->Apply(avatar);
        EXPECT_EQ(TopMesh(), top.expected);
    }
}

TEST_F(CharacterAvatarTest, LoadingTheSavedBodyTypeSavesNothing)
{
    // What the player chose: the second body with the dark skin, and a first body in the tee.
    {
        CustomizationPartList<BodyModifier> modifiers;
        modifiers.data = {broad, umber};
        modifiers.Save("BodyModifier");
        CustomizationPartList<Clothes> firstBody;
        firstBody.data = {tee, shorts};
        firstBody.Save("CharacterClothes_0");
    }
    // The stored text is kept as it is, so that a change of content or order made while loading
    // shows up, even one that would still load.
    const std::string savedModifiers = Engine::Preferences::GetString("BodyModifier");
    const std::string savedFirstBody = Engine::Preferences::GetString("CharacterClothes_0");

    CharacterAvatar& avatar = MakeRider();
    EXPECT_EQ(avatar.BodyType(), 1);
    EXPECT_EQ(avatar.GetModifier<SkinColorModifier>(), umber);
    // Compared as 32-bit colours, so that tiny float differences do not count.
    EXPECT_EQ(Engine::Shader::GetGlobalColor("Color_Skin").ToColor32(), umber->skinColor.ToColor32());
    EXPECT_EQ(Engine::Preferences::GetString("BodyModifier"), savedModifiers);
    EXPECT_EQ(Engine::Preferences::GetString("CharacterClothes_0"), savedFirstBody);
    EXPECT_FALSE(Engine::Preferences::HasKey("CharacterClothes_1"));

    // A change the player makes is saved as before.
    avatar.SetBodyType(0);
    // Only body 1's defaults are listed. Had the rider been dressed as body 0 first, its shorts
    // would have been carried over and would appear here.
    EXPECT_EQ(Loaded("CharacterClothes_1"), (std::vector<std::string>{tee->Path(), boots->Path()}));
    EXPECT_EQ(avatar.GetClothes<TopClothes>(), tee);
}

TEST_F(CharacterAvatarTest, LeavingTheScreenTakesTheRidersPreviewsOff)
{
    // The constructor has already started UnlockManager with nothing locked, so the new database
    // needs a relaunch and another Initialize to count.
    SaveUnlockDatabase({umber->Path(), boots->Path()}, {});
    Relaunch();
    Maldrek::StartFrameworkCore();
    // The members still point at items loaded before the relaunch. They are loaded again so that
    // the rider, the unlock state and the checks below share the same objects.
    umber = Engine::Assets::Load<SkinColorModifier>("BodyModifiers/SkinColors/Umber");
    boots = Engine::Assets::Load<ShoesClothes>("Clothes/Shoes/Boots");
    UnlockManager::Initialize();
    jersey = Engine::Assets::Load<TopClothes>("Clothes/Top/Jersey");
    // The new instance comes from the saved item, which was written before its mesh was set, so
    // the mesh has to be given again.
    jersey->clothesMesh = MeshNamed("Jersey");
    tee = Engine::Assets::Load<TopClothes>("Clothes/Top/Tee");
    shorts = Engine::Assets::Load<BottomClothes>("Clothes/Bottom/Shorts");
    trainers = Engine::Assets::Load<ShoesClothes>("Clothes/Shoes/Trainers");
    slim = Engine::Assets::Load<BodyTypeModifier>("BodyModifiers/BodyTypes/Slim");
    broad = Engine::Assets::Load<BodyTypeModifier>("BodyModifiers/BodyTypes/Broad");
    peach = Engine::Assets::Load<SkinColorModifier>("BodyModifiers/SkinColors/Peach");

    CharacterAvatar& avatar = MakeRider();
    // Umber is locked, so it colours the rider as a preview while the stored modifiers stay slim
    // and peach.
    umber->ApplyObject();
    EXPECT_EQ(Engine::Shader::GetGlobalColor("Color_Skin").ToColor32(), umber->skinColor.ToColor32());
    EXPECT_EQ(avatar.modifiersPreview.size(), 1u);
    EXPECT_EQ(Loaded("BodyModifier"), (std::vector<std::string>{slim->Path(), peach->Path()}));

    // The skin colour is a global shader value and not something the rider holds, so emptying the
    // preview list is not enough: the worn peach has to be written to the shader again.
    AvatarHelpers::ClearPreview();
    AvatarHelpers::ClearCharacterPreview();
    EXPECT_TRUE(avatar.modifiersPreview.empty());
    EXPECT_EQ(Engine::Shader::GetGlobalColor("Color_Skin").ToColor32(), peach->skinColor.ToColor32());
}

TEST_F(BikeAvatarTest, TheRidersHandsTakeTheGripsOfTheWornHandlebar)
{
    auto bmx = SaveItem<HandlebarPart>("BikeParts/Handlebars/Bmx", [](HandlebarPart& bar)
                                       { bar.handlebarType = HandlebarPart::EHandlebarType::eWithoutSuspension; });
    auto riser = SaveItem<HandlebarPart>("BikeParts/Handlebars/Riser", [](HandlebarPart& bar)
                                         { bar.handlebarType = HandlebarPart::EHandlebarType::eWithSuspension; });
    BikeAvatar& avatar = MakeBike({frameA, riser});
    Engine::SceneObject& riderObject = MakeObject("Rider");
    auto& rider = riderObject.AddComponent<PlayerController>();
    rider.rightArm = &MakeObject("Right Arm").AddComponent<InverseKinematics>();
    rider.leftArm = &MakeObject("Left Arm").AddComponent<InverseKinematics>();
    rider.rightHandTarget = &MakeObject("Grip");
    rider.leftHandTarget = &MakeObject("Grip");
    rider.rightHandTargetBmx = &MakeObject("High Grip");
    rider.leftHandTargetBmx = &MakeObject("High Grip");
    rider.bikeAvatar = &avatar;

    // The hands are pointed at their grips by this call, so the test repeats it after the
    // handlebar changes. The checks compare object pointers, as the left and right grips share a
    // name.
    AvatarHelpers::RefreshCharacterController();
    EXPECT_EQ(rider.rightArm->target.Get(), rider.rightHandTarget.Get());
    EXPECT_EQ(rider.leftArm->target.Get(), rider.leftHandTarget.Get());
    bmx->ApplyObject();
    AvatarHelpers::RefreshCharacterController();
    EXPECT_EQ(rider.rightArm->target.Get(), rider.rightHandTargetBmx.Get());
    EXPECT_EQ(rider.leftArm->target.Get(), rider.leftHandTargetBmx.Get());
}
