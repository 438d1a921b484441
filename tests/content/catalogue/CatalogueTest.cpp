/*
 * Loads the baked customization databases and checks them as data, as an unlock order and as
 * things worn on a model. The fixture starts the framework and the game layer, then flattens the
 * databases into one list of items that most of the tests walk through. The picture test first
 * swaps the preview scene's bicycle and rider for fresh ones, then applies each item in turn and
 * looks for it on the avatars before keeping a frame. The handlebar test works apart from that
 * list, on an instance of the player's template.
 */
#include "content/catalogue/Catalogue.h"

#include "content/rider/Rider.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schedule.h"
#include "engine/scene/Template.h"
#include "framework/core/FrameworkCore.h"
#include "game/GameTypes.h"
#include "game/customization/BikeAvatar.h"
#include "game/customization/CharacterAvatar.h"
#include "game/customization/Database.h"
#include "game/unlocks/UnlockDatabase.h"
#include "game/unlocks/UnlockManager.h"
#include "tests/content/BakedSceneTest.h"

#include <algorithm>
#include <set>

using namespace Engine;

namespace
{
/// Every item of every database, with the database's and the category's names.
struct Listed
{
    std::string category;
    std::shared_ptr<CustomizationObject> item;
};

// The loaded databases go back through the parameter, in the order of the ids below, and the tests
// index them by that order: 0 for bicycle parts, 1 for the body, 2 for clothes.
std::vector<Listed> EveryItem(std::vector<std::shared_ptr<Database>>& databases)
{
    std::vector<Listed> items;
    for (const auto id : {DatabaseHelper::EDatabaseId::eBikeParts, DatabaseHelper::EDatabaseId::eBodyModifiers,
                          DatabaseHelper::EDatabaseId::eClothes})
    {
        auto database = DatabaseHelper::LoadDatabase(id);
        // A database that does not load is skipped here and shows up later as a wrong count of
        // databases.
        if (!database)
            continue;
        for (int category = 0; category < database->CategoryCount(); ++category)
        {
            // An item that cannot be retrieved is still listed, as a null pointer with its
            // category's name, so that a test can report where it belongs.
            for (int index = 0; index < database->GetCategorySize(category); ++index)
                items.push_back(
                    {database->GetCategoryName(category), database->RetrieveCustomizationObject(index, category)});
        }
        databases.push_back(std::move(database));
    }
    return items;
}

/// The baked catalogue, worn by a bicycle and a rider made and dressed as the player is, on the preview's street.
class BakedCatalogueTest : public BakedSceneTest
{
protected:
    void SetUp() override
    {
        BakedSceneTest::SetUp();
        // Returning from the base's set-up ends only that function, so a skip or a fatal failure
        // there has to be looked for here before anything is loaded.
        if (IsSkipped() || HasFatalFailure())
            return;
        Maldrek::StartFrameworkCore();
        StartGameLayer();
        // Comes last, after the framework and the game layer have been started.
        items = EveryItem(databases);
    }

    /// Puts a dressed bicycle and rider in the preview's street, seen from the right and a little ahead.
    void DressTheModel()
    {
        OpenScene("RiderPreview");
        // The roots are copied into a vector of their own, so destroying some of them does not
        // disturb the loop.
        const std::vector<SceneObject*> roots = Scenes::ActiveScene().Get()->Roots();
        for (SceneObject* root : roots)
            if (root->Find("Carrier/Bike/RiderMount"))
                DestroyImmediately(*root);
        bicycle = &Instantiate(*Assets::Load<Template>("templates/Bicycle")->Root());
        bicycle->SetPosition({1.6f, 0, 0});
        // The mount is looked up once the bicycle stands in its place, because the rider takes the
        // mount's position and rotation in the world below.
        SceneObject& mount = *bicycle->Find("Carrier/Bike/RiderMount");
        rider = &Instantiate(*Assets::Load<Template>("templates/Rider")->Root(), &mount);
        rider->SetPositionAndRotation(mount.Position(), mount.Rotation());
        Content::PoseOnBicycle(*rider, *bicycle);
        Content::Catalogue::DressAvatars(bicycle, rider);
        Camera& camera = *Camera::Main();
        camera.fieldOfView = 40;
        // From the target, the eye is 3 metres along x, 0.65 up and 2.15 along z.
        const Vector3 eye{4.6f, 1.6f, 2.2f};
        const Vector3 target{1.6f, 0.95f, 0.05f};
        camera.Owner().SetPosition(eye);
        camera.Owner().SetRotation(LookRotation(target - eye));
        RunFrame();
    }

    std::vector<std::shared_ptr<Database>> databases;
    std::vector<Listed> items;
    // Both pointers stay null until DressTheModel has run.
    SceneObject* bicycle = nullptr;
    SceneObject* rider = nullptr;
};
} // namespace

TEST_F(BakedCatalogueTest, EveryCategoryHasItsItemsAndEveryItemAndCategoryItsPicture)
{
    // Fatal, because the table of sizes below has three rows and is indexed by database.
    ASSERT_EQ(databases.size(), 3u);
    const std::pair<int, int> sizes[] = {{8, 3}, {4, 2}, {5, 2}}; // categories, and the least items in each
    for (std::size_t i = 0; i < databases.size(); ++i)
    {
        ASSERT_EQ(databases[i]->CategoryCount(), sizes[i].first);
        for (int category = 0; category < databases[i]->CategoryCount(); ++category)
        {
            SCOPED_TRACE(databases[i]->GetCategoryName(category));
            EXPECT_GE(databases[i]->GetCategorySize(category), sizes[i].second);
            EXPECT_TRUE(databases[i]->GetCategorySprite(category));
        }
    }
    const auto& body = *databases[1];
    EXPECT_EQ(body.GetCategorySize("Body"), 2);
    EXPECT_EQ(body.GetCategorySize("Skin"), 5);
    EXPECT_EQ(body.GetCategorySize("Hair"), 5);
    EXPECT_EQ(body.GetCategorySize("Eyes"), 4);
    for (const char* name : {"Head", "Top", "Hands", "Bottom", "Shoes"})
        EXPECT_TRUE(databases[2]->CategoryExist(name)) << name << ", which the outfit menu steps through";

    std::set<HandlebarPart::EHandlebarType> bars;
    std::set<std::string> paths;
    for (const Listed& listed : items)
    {
        // The item may be null at this point, so the trace falls back on the category's name and
        // the check for null comes next.
        SCOPED_TRACE(listed.item ? listed.item->Path() : listed.category);
        ASSERT_TRUE(listed.item);
        EXPECT_TRUE(listed.item->ObjectIcon().iconSprite);
        EXPECT_TRUE(CategoryIcons::RetrieveCategoryOfObject(listed.item.get()));
        // Compares pointers: loading by path must hand back the very object the database holds,
        // not an equal copy.
        EXPECT_EQ(CustomizationObjectHelper::LoadCustomizationObject<CustomizationObject>(listed.item->Path()),
                  listed.item);
        // insert reports false for a path already in the set, so two items sharing one path fail
        // here.
        EXPECT_TRUE(paths.insert(listed.item->Path()).second);
        if (const auto* bar = dynamic_cast<const HandlebarPart*>(listed.item.get()))
            bars.insert(bar->HandlebarType());
    }
    EXPECT_EQ(bars.size(), 2u) << "both kinds of handlebar";
    EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

TEST_F(BakedCatalogueTest, TheUnlockOrderPacesTheBicycleAndTheFaceAndLeavesBodiesSkinAndClothesFree)
{
    const auto order = Assets::Load<UnlockDatabase>(UnlockDatabase::resourcePath);
    ASSERT_TRUE(order);
    EXPECT_GE(order->UnlockableObjectProgression().size(), 15u);
    EXPECT_GE(order->UnlockableObjectsRewarded().size(), 4u);
    for (const Listed& listed : items)
    {
        SCOPED_TRACE(listed.item->Path());
        // Being of one of these kinds allows an item to be locked but does not require it; items
        // of other kinds must be free from the start.
        const bool mayLock = dynamic_cast<const BikePart*>(listed.item.get()) ||
                             dynamic_cast<const HairColorModifier*>(listed.item.get()) ||
                             dynamic_cast<const EyeColorModifier*>(listed.item.get());
        if (!mayLock)
        {
            EXPECT_FALSE(UnlockManager::IsLocked(listed.item.get()));
        }
    }
    // The defaults are worn from the first ride, so none of them is locked.
    for (const std::string& path : Content::Catalogue::DefaultBikeParts())
        EXPECT_FALSE(UnlockManager::IsLocked(Assets::Load<CustomizationObject>(path).get())) << path;
    for (const std::string& path : Content::Catalogue::DefaultModifiers())
        EXPECT_FALSE(UnlockManager::IsLocked(Assets::Load<CustomizationObject>(path).get())) << path;

    // Every locked item can be unlocked: the progression runs out, and so do the rewarded counters.
    int unlocked = 0;
    // Each unlock has to move the progression on, or the same item would come back for ever; the
    // bound of 100 turns that into a failure.
    while (auto next = UnlockManager::GetNextUnlockableObject())
    {
        UnlockManager::UnlockCustomizationObject(next);
        ASSERT_LE(++unlocked, 100);
    }
    EXPECT_TRUE(UnlockManager::ProgressionFinished());
    for (const auto& rewarded : order->UnlockableObjectsRewarded())
    {
        const auto item =
            CustomizationObjectHelper::LoadCustomizationObject<CustomizationObject>(rewarded.ObjectPath());
        // The counter must reach its end on exactly the last view. With a rewardedCount of 3, this
        // loop makes two calls that return false and the call after it returns true.
        for (int view = 1; view < rewarded.rewardedCount; ++view)
            EXPECT_FALSE(UnlockManager::DecrementRewardedForObject(item, true));
        EXPECT_TRUE(UnlockManager::DecrementRewardedForObject(item, true)) << rewarded.ObjectPath();
    }
    // Holds only after both the progression and the rewarded counters have been run down, so it
    // has to stay last.
    EXPECT_TRUE(UnlockManager::LockedObjectList().empty());
}

TEST_F(BakedCatalogueTest, EveryItemGoesOnTheModelAndIsPictured)
{
    DressTheModel();
    auto* bike = bicycle->GetComponent<BikeAvatar>();
    auto* character = rider->GetComponent<CharacterAvatar>();
    ASSERT_TRUE(bike && character);
    EXPECT_EQ(bike->bikeParts.size(), 8u) << "a default of each part";
    EXPECT_EQ(character->avatarClothes.size(), 5u);
    EXPECT_EQ(character->modifiers.size(), 4u);
    Keep(Frame(), "catalogue/Defaults.png");

    for (const Listed& listed : items)
    {
        const CustomizationObject& item = *listed.item;
        SCOPED_TRACE(item.Path());
        // Items are applied one after another to the same model without a reset, so each picture
        // also shows what earlier items left on it.
        listed.item->ApplyObject();
        RunFrame();
        const bool locked = UnlockManager::IsLocked(&item);
        // A locked item is expected among the previews and a free one among the things worn. The
        // match is by address, so an equal item elsewhere would not count.
        const auto onModel = [&](const auto& worn, const auto& previews)
        {
            const auto& list = locked ? previews : worn;
            return std::any_of(list.begin(), list.end(), [&](const auto& held) { return held.get() == &item; });
        };
        // The item's kind is not asked for; being held in any one of the three places is enough.
        EXPECT_TRUE(onModel(bike->bikeParts, bike->previewParts) ||
                    onModel(character->avatarClothes, character->clothesPreview) ||
                    onModel(character->modifiers, character->modifiersPreview));
        if (const auto* part = dynamic_cast<const BikePart*>(&item))
        {
            // The part's material is on every renderer of its slots.
            const std::vector<BikeAvatar::EBikePartSlot> slots = [&]
            {
                using Slot = BikeAvatar::EBikePartSlot;
                // There is no default: a part type without a case falls through to the empty list,
                // and then no renderer is checked for it.
                switch (part->PartType())
                {
                case BikePart::EBikepartType::eWheel:
                case BikePart::EBikepartType::eTire:
                    return std::vector{Slot::eFrontWheel, Slot::eBackWheel};
                case BikePart::EBikepartType::eSaddle:
                    return std::vector{Slot::eSaddle};
                case BikePart::EBikepartType::eFrame:
                    return std::vector{Slot::eFrame};
                case BikePart::EBikepartType::eBrake:
                    return std::vector{Slot::eFrontBrakes, Slot::eBackBrakes};
                case BikePart::EBikepartType::ePegs:
                    return std::vector{Slot::ePegs};
                case BikePart::EBikepartType::eCrankset:
                    return std::vector{Slot::eCrankset, Slot::eLeftPedal, Slot::eRightPedal};
                case BikePart::EBikepartType::eHandleBar:
                    return std::vector{Slot::eHandleBar};
                }
                return std::vector<Slot>{};
            }();
            // Wheel and tyre share the same two renderers and differ by material index: the wheel
            // is at 1, the tyre and the other parts at 0.
            const std::size_t material = part->PartType() == BikePart::EBikepartType::eWheel ? 1 : 0;
            for (const auto slot : slots)
            {
                const MeshRenderer* renderer = bike->RetrievePartRenderer(slot);
                ASSERT_TRUE(renderer);
                // Keeps the index below in range; for a wheel that means at least two materials.
                ASSERT_GT(renderer->sharedMaterials.size(), material);
                EXPECT_EQ(renderer->sharedMaterials[material], part->partMaterial);
                EXPECT_TRUE(renderer->mesh);
            }
        }
        std::string shot = item.Path();
        std::replace(shot.begin(), shot.end(), '/', '_');
        // Slashes have become underscores, so pictures need no folders of their own, and the last
        // five characters give way to the new ending: a/b/c12345 would become a_b_c.png.
        shot = shot.substr(0, shot.size() - 5) + ".png";
        Keep(Frame(), "catalogue/" + shot);
        if (dynamic_cast<const BikePart*>(&item))
        {
            // The saddle and the crank hide behind the rider: the bicycle alone as well.
            rider->SetActive(false);
            Keep(Frame(), "catalogue/alone/" + shot);
            // The rider comes back before the next item, whose picture is to show both.
            rider->SetActive(true);
        }
    }
    EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

TEST_F(BakedCatalogueTest, OnThePlayerTheHandlebarPitchesTheFrameAboutTheRearAxle)
{
    OpenScene("RiderPreview");
    SceneObject& player = Instantiate(*Assets::Load<Template>("templates/Player")->Root());
    RunFrame();
    auto* avatar = player.GetComponent<BikeAvatar>();
    ASSERT_TRUE(avatar);
    SceneObject& frame = *player.Find("Carrier/Bike/Upright/Heading/FrameMount/FramePivot/Frame");
    const auto bar = [](const char* name)
    { return Assets::Load<HandlebarPart>(std::string("BikeParts/Handlebars/") + name); };
    // The Riser is put on first to give the reference that both later angles are measured from.
    avatar->SetBikePart(bar("Riser"));
    const Quaternion level = frame.Rotation();
    const Vector3 rearAxle = frame.Parent()->Position();

    avatar->SetBikePart(bar("Bmx"));
    // The angle is unsigned, so this fixes how far the frame turns, not which way.
    EXPECT_NEAR(Angle(level, frame.Rotation()), 5.6f, 0.05f);
    // The frame turns about the rear axle, which runs across the bicycle (the frame's own x).
    EXPECT_NEAR(Angle(Rotate(level, Vector3Right), Rotate(frame.Rotation(), Vector3Right)), 0, 0.05f);
    // The pivot above the frame must stay where it was; only what hangs from it turns.
    EXPECT_NEAR(Distance(frame.Parent()->Position(), rearAxle), 0, 1e-4f);

    avatar->SetBikePart(bar("Riser"));
    // Going back to the first bar undoes the pitch in full, so changes of handlebar must not add
    // up.
    EXPECT_NEAR(Angle(level, frame.Rotation()), 0, 0.05f);
}
