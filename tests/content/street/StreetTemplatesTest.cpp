/*
 * Loads each baked street template and checks the things other code relies on without being able
 * to test them: sizes, child names and order, layers, tags, colliders and references between
 * objects. The fixture's helpers measure a loaded template by walking all its objects and reading
 * their mesh renderers. Most tests load a template, look children up by name or path and compare
 * them with constants of the street kit. The last two look at the road's painted lines as pixels
 * and at the asset and materials that name the road's textures.
 */
#include "content/street/StreetTemplates.h"

#include "content/textures/RoadMarkings.h"
#include "engine/assets/Assets.h"
#include "engine/core/Data.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "game/level/Ending.h"
#include "game/level/EndingTrafficLight.h"
#include "game/level/IntroGenerator.h"
#include "game/street/Junction.h"
#include "game/street/PushableObstacle.h"
#include "game/traffic/VehicleSpawner.h"
#include "tests/content/ContentTest.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Engine;
namespace Kit = Content::StreetKit;

namespace
{
/// The street's templates as the bake writes them, read back as the level builder reads them.
class StreetTemplatesTest : public BakedContentTest
{
protected:
    /// The box round every renderer of the template's objects below its root, grown from the origin: what the
    /// builder's `CalculateBuildingSize` measures.
    static Bounds MeasuredFromOrigin(const Template& piece)
    {
        // Begins as a point at the origin, so the origin is in the box whatever the renderers
        // cover: a model from z = 3 to z = 10 measures 0 to 10. A minimum is therefore never above
        // 0, nor a maximum below it.
        Bounds box({0, 0, 0}, {0, 0, 0});
        for (SceneObject* object : piece.AllObjects())
        {
            // A renderer on the root itself is passed over, so a template's visible parts have to
            // be on its children to be measured.
            if (object != piece.Root())
                if (const auto* renderer = object->GetComponent<MeshRenderer>())
                    box.Encapsulate(renderer->WorldBounds());
        }
        return box;
    }

    /// The lowest point of every renderer in the template.
    static float Lowest(const Template& piece)
    {
        std::optional<float> lowest;
        for (SceneObject* object : piece.AllObjects())
            if (const auto* renderer = object->GetComponent<MeshRenderer>())
                lowest = std::min(lowest.value_or(1e9f), renderer->WorldBounds().Min().y);
        // A template without any mesh renderer gives a height far above the ground, which fails
        // the ground check instead of passing as 0.
        return lowest.value_or(1e9f);
    }

    // Counts every mesh renderer, also those that only cast a shadow, so a budget covers the whole
    // template. A renderer without a mesh adds nothing.
    static int Triangles(const Template& piece)
    {
        int count = 0;
        for (SceneObject* object : piece.AllObjects())
            if (const auto* renderer = object->GetComponent<MeshRenderer>(); renderer && renderer->mesh)
                count += renderer->mesh->TriangleCount();
        return count;
    }

    static int LayerOf(const char* name) { return LayerMask::NameToLayer(name); }
};

std::vector<std::string> StandingTemplates()
{
    std::vector<std::string> all = Kit::BuildingTemplates();
    // The lists come back by value; the braces hold them until the loop is over, so the reference
    // stays valid.
    for (const auto& list : {Kit::PropTemplates(), Kit::TrashTemplates(), Kit::FarSceneryTemplates()})
        all.insert(all.end(), list.begin(), list.end());
    // There is one ending for each width of road, from one lane to four.
    for (int lanes = 1; lanes <= 4; ++lanes)
        all.push_back(Kit::EndingTemplate(lanes));
    all.insert(all.end(), {Kit::PoleTemplate, Kit::JunctionRoadTemplate});
    return all;
}
} // namespace

TEST_F(StreetTemplatesTest, EverythingThatStandsStandsOnTheGround)
{
    for (const std::string& path : StandingTemplates())
    {
        const auto piece = Load(path);
        ASSERT_NE(piece, nullptr);
        // The helpers and the other tests start from the one root. A failed `ASSERT` ends the
        // whole test, so templates later in the list are then not looked at, while a failed
        // `EXPECT` goes on to the next.
        ASSERT_EQ(piece->Roots().size(), 1u) << path;
        const float lowest = Lowest(*piece);
        // Roads and sidewalks reach under the ground they make; everything else stands on it.
        if (path == Kit::JunctionRoadTemplate)
            EXPECT_LT(lowest, 0) << path;
        else
            EXPECT_NEAR(lowest, 0, 0.005f) << path << " floats or sinks";
    }
}

TEST_F(StreetTemplatesTest, BuildingsMeasureAsTheBuilderLaysThem)
{
    const auto paths = Kit::BuildingTemplates();
    ASSERT_GE(paths.size(), 8u);
    // Empty for the first building, which therefore differs from it by definition. After that it
    // holds the length of the building just before in the list, so only neighbours in that order
    // are compared.
    std::optional<float> previousLength;
    for (const std::string& path : paths)
    {
        const auto building = Load(path);
        ASSERT_NE(building, nullptr);
        // `MeasuredFromOrigin` skips the root, so a mesh there would be seen in the street but
        // missing from the measured length.
        EXPECT_EQ(building->Root()->GetComponent<MeshRenderer>(), nullptr) << "the root is not measured";
        const Bounds box = MeasuredFromOrigin(*building);
        // Along the street from its origin, and nothing past its ends, so that a row closes up without gaps.
        EXPECT_NEAR(box.Min().z, 0, 0.01f) << path;
        EXPECT_GT(box.Size().z, 6) << path;
        // Its body behind the front (toward -x), only the shop's awning and sills out over the sidewalk.
        EXPECT_LT(box.Min().x, -8) << path;
        EXPECT_LT(box.Max().x, 1.7f) << path;
        EXPECT_GT(box.Max().y, 8) << path;

        SceneObject* model = building->Root()->Find("Model");
        ASSERT_NE(model, nullptr) << path;
        const auto* wall = model->GetComponent<BoxCollider>();
        ASSERT_NE(wall, nullptr) << path << " has a body the rider cannot ride through";
        EXPECT_FALSE(wall->IsTrigger());
        EXPECT_EQ(model->Layer(), LayerOf("Obstacle")) << "a crash into it bumps or loses";
        EXPECT_EQ(model->Tag(), "Building") << "and sounds like a wall";
        // The shadow block counts towards this limit as well as the model.
        EXPECT_LT(Triangles(*building), 1600) << path;

        // The shadow comes from a light block of the building's outline, standing where the model stands.
        const auto* shown = model->GetComponent<MeshRenderer>();
        // The caster is a child of the model, so it moves and turns with it.
        const SceneObject* casterObject = model->Find("Caster");
        ASSERT_NE(shown, nullptr) << path;
        ASSERT_NE(casterObject, nullptr) << path;
        const auto* caster = casterObject->GetComponent<MeshRenderer>();
        ASSERT_NE(caster, nullptr) << path;
        // The two modes belong together. If the model cast a shadow too, the block would save
        // nothing; if the block were drawn, it would cover the model's front.
        EXPECT_EQ(shown->shadowCastingMode, ShadowCastingMode::Off) << path;
        EXPECT_EQ(caster->shadowCastingMode, ShadowCastingMode::ShadowsOnly) << path;
        // The block needs less than a quarter of the model's triangles: for a model of 1,200 that
        // is fewer than 300.
        EXPECT_LT(caster->mesh->TriangleCount() * 4, shown->mesh->TriangleCount()) << path;
        const Bounds outline = shown->WorldBounds();
        const Bounds block = caster->WorldBounds();
        // Each of the six sides may differ by 0.35 at most. A block that strayed further would
        // throw a shadow visibly apart from the building it stands for.
        for (int axis = 0; axis < 3; ++axis)
        {
            EXPECT_NEAR(block.Min()[axis], outline.Min()[axis], 0.35f) << path << " on axis " << axis;
            EXPECT_NEAR(block.Max()[axis], outline.Max()[axis], 0.35f) << path << " on axis " << axis;
        }
        EXPECT_NE(previousLength, std::optional<float>(box.Size().z)) << path << " differs from its neighbour";
        previousLength = box.Size().z;
    }
}

TEST_F(StreetTemplatesTest, ThePolesWiresAreItsFirstChildAndReachTheNextPole)
{
    const auto pole = Load(Kit::PoleTemplate);
    ASSERT_NE(pole, nullptr);
    // Fetched by position and not by name, because the order of the children is what is tested. An
    // object put in before the wires would fail the name check below.
    SceneObject* wires = pole->Root()->Child(0);
    ASSERT_NE(wires, nullptr);
    EXPECT_EQ(wires->Name(), "Wires");
    const Bounds span = wires->GetComponent<MeshRenderer>()->WorldBounds();
    EXPECT_NEAR(span.Min().z, 0, 0.05f) << "the wires leave the pole";
    // The length has to be exact for the scale to work: poles 30 m apart give 30 / 20 = 1.5, and
    // the stretched wires end at the next pole only if they were 20 m long to begin with.
    EXPECT_NEAR(span.Max().z, 20, 0.05f) << "and are modelled 20 m long, for the builder's scale of span / 20";
    SceneObject* mast = pole->Root()->Find("Pole");
    ASSERT_NE(mast, nullptr);
    // Compares the tops of both boxes; the wires sag, so their highest point is where they are
    // fastened.
    EXPECT_GT(mast->GetComponent<MeshRenderer>()->WorldBounds().Max().y, span.Max().y)
        << "the wires hang from the mast";
    EXPECT_NE(mast->GetComponent<BoxCollider>(), nullptr);
    EXPECT_EQ(mast->Layer(), LayerOf("Obstacle")) << "the rider cannot ride through it";
    EXPECT_EQ(mast->Tag(), "Pole");
}

TEST_F(StreetTemplatesTest, PropsAndLitterHaveTheirCollidersAndBudgets)
{
    struct Case
    {
        std::string path;
        const char* layer; ///< Of the collider on "Model"; none for litter.
        int budget;
    };
    std::vector<Case> cases{
        {"templates/street/Bench", "PushableObstacle", 600}, {"templates/street/Hydrant", "PushableObstacle", 600},
        {"templates/street/Bin", "PushableObstacle", 600},   {"templates/street/Cone", "PushableObstacle", 600},
        {"templates/street/TreeRound", "Obstacle", 600},     {"templates/street/LampPost", "Obstacle", 600},
    };
    // The null layer marks litter for the loop below, which then expects no collider at all.
    for (const std::string& trash : Kit::TrashTemplates())
        cases.push_back({trash, nullptr, 500});
    for (const std::string& far : Kit::FarSceneryTemplates())
        cases.push_back({far, "Obstacle", 80});
    for (const Case& test : cases)
    {
        const auto piece = Load(test.path);
        ASSERT_NE(piece, nullptr);
        SceneObject* model = piece->Root()->Find("Model");
        ASSERT_NE(model, nullptr) << test.path;
        EXPECT_LE(Triangles(*piece), test.budget) << test.path;
        const auto* collider = model->GetComponent<BoxCollider>();
        if (!test.layer)
        {
            EXPECT_EQ(collider, nullptr) << test.path << ": litter is not in the rider's way";
            // Has to leave here: the lines below look up the layer and make a string of it, and
            // neither a name nor a string can be had from a null pointer.
            continue;
        }
        ASSERT_NE(collider, nullptr) << test.path;
        EXPECT_EQ(model->Layer(), LayerOf(test.layer)) << test.path;
        // Made into a string so that the letters are compared; two `const char*` would compare
        // addresses.
        const bool pushable = std::string(test.layer) == "PushableObstacle";
        // Holds both ways: a pushable prop must have the component, and a fixed one must not.
        EXPECT_EQ(model->GetComponent<PushableObstacle>() != nullptr, pushable)
            << test.path << ": what the rider pushes says whether the push loses";
        const auto* body = model->GetComponent<RigidBody>();
        // With no body the left side is false, which is right for fixed props. A kinematic body or
        // one of mass 1 or less also counts as not pushable, because a push would not move it as
        // meant.
        EXPECT_EQ(body && !body->IsKinematic() && body->Mass() > 1, pushable) << test.path << ": a push moves it";
    }
}

TEST_F(StreetTemplatesTest, TheSideRoadHasWhatItsJunctionMoves)
{
    const auto side = Load(Kit::JunctionRoadTemplate);
    ASSERT_NE(side, nullptr);
    SceneObject& root = *side->Root();
    for (const char* name :
         {"Road", "Sidewalks", "Top Wall", "Bottom Wall", "Far Scenery", "Top Spawner", "Bottom Spawner"})
        EXPECT_NE(root.Find(name), nullptr) << name;
    EXPECT_EQ(root.Find("Road")->Layer(), LayerOf("Road"));
    // A slash in the name goes down one level, so the sidewalks are looked for inside "Sidewalks"
    // and not beside it.
    EXPECT_EQ(root.Find("Sidewalks/Top Sidewalk")->Layer(), LayerOf("Sidewalk"));
    EXPECT_EQ(root.Find("Sidewalks/Bottom Sidewalk")->Layer(), LayerOf("Sidewalk"));
    // The walls line the road's two sides, away from the main road (-x), fronts toward the road.
    EXPECT_GT(root.Find("Top Wall")->LocalPosition().z, 0);
    EXPECT_LT(root.Find("Bottom Wall")->LocalPosition().z, 0);
    // The junction moves the walls and drives the spawners.
    const auto* junction = root.GetComponent<Junction>();
    ASSERT_NE(junction, nullptr);
    // Compares addresses: after loading, the reference must lead to the wall in this very copy of
    // the template, not merely to one of the same name.
    EXPECT_EQ(junction->topWall.Get(), root.Find("Top Wall"));
    EXPECT_EQ(junction->bottomWall.Get(), root.Find("Bottom Wall"));
    ASSERT_TRUE(junction->topSpawner && junction->bottomSpawner);
    // The junction refers to the spawner component and the name leads to its object, so the two
    // are compared through the component's owner.
    EXPECT_EQ(&junction->topSpawner->Owner(), root.Find("Top Spawner"));
    EXPECT_EQ(&junction->bottomSpawner->Owner(), root.Find("Bottom Spawner"));
    // The spawners stand at the far end, one in each lane, and face the main road.
    for (const char* name : {"Top Spawner", "Bottom Spawner"})
    {
        SceneObject& spawner = *root.Find(name);
        // The road runs from the main road toward -x, so beyond minus half its length is its far
        // half. A forward direction of x = 1 then points back along it to the main road.
        EXPECT_LT(spawner.Position().x, -Kit::JunctionRoadLength / 2) << name;
        EXPECT_NEAR(spawner.Forward().x, 1, 0.001f) << name;
    }
    EXPECT_GT(root.Find("Top Spawner")->Position().z, root.Find("Bottom Spawner")->Position().z);
    // The far scenery closes the view beyond the road's end.
    std::optional<Bounds> far;
    // Unlike `MeasuredFromOrigin`, this box starts from the first block and not from the origin.
    // With the origin in it, its largest x could never be below 0 and the check against the road's
    // end would always fail.
    for (const MeshRenderer* block : root.Find("Far Scenery")->GetComponentsInChildren<MeshRenderer>())
    {
        if (!far)
            far = block->WorldBounds();
        far->Encapsulate(block->WorldBounds());
    }
    ASSERT_TRUE(far.has_value());
    // Nothing of the scenery may come more than half a metre in front of the road's end, where it
    // would stand in the side road.
    EXPECT_LE(far->Max().x, -Kit::JunctionRoadLength + 0.5f);
    EXPECT_GT(far->Max().y, 12);
    EXPECT_GT(far->Size().z, 24) << "wider than the side road";
}

TEST_F(StreetTemplatesTest, EachEndingHasItsFinishTriggerAndRedLight)
{
    for (int lanes = 1; lanes <= 4; ++lanes)
    {
        const auto ending = Load(Kit::EndingTemplate(lanes));
        ASSERT_NE(ending, nullptr);
        SceneObject& root = *ending->Root();
        SceneObject* finish = root.Find("Finish");
        ASSERT_NE(finish, nullptr);
        const auto* trigger = finish->GetComponent<BoxCollider>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->IsTrigger());
        // Grows with the road: more than 18 for one lane and more than 36 for four. A narrower
        // trigger would let a rider on the sidewalk pass the finish unnoticed.
        EXPECT_GT(trigger->Size().x, 6.0f * lanes + 12) << "across the road and both sidewalks";
        ASSERT_NE(finish->Find("Ending Point"), nullptr);
        // The position in the world must match the constant that other code uses to find the
        // finish line, however the objects above the point are placed.
        EXPECT_NEAR(finish->Find("Ending Point")->Position().z, Kit::FinishLineZ, 0.001f);
        const auto* finishTrigger = finish->GetComponent<Ending>();
        ASSERT_NE(finishTrigger, nullptr);
        EXPECT_EQ(finishTrigger->endingPoint.Get(), finish->Find("Ending Point"));
        SceneObject* light = root.Find("Finish Gate/Ending Traffic Light");
        ASSERT_NE(light, nullptr);
        EXPECT_NE(light->GetComponent<EndingTrafficLight>(), nullptr);
        for (const char* lamp : {"Meshes/Red Lamp", "Meshes/Orange Lamp", "Meshes/Green Lamp"})
            EXPECT_NE(light->Find(lamp), nullptr) << lamp;
        EXPECT_GT(light->Position().y, 7) << "over the road, seen from afar";
    }
}

TEST_F(StreetTemplatesTest, TheRunwayLiesOnNeitherRoadNorSidewalk)
{
    const auto chunk = Load(Kit::IntroChunkTemplate);
    ASSERT_NE(chunk, nullptr);
    SceneObject& root = *chunk->Root();
    // Goes through every object, the root and the small parts too, since one collider on a road
    // layer would be enough to make the runway count as road.
    for (SceneObject* object : chunk->AllObjects())
    {
        EXPECT_NE(object->Layer(), LayerOf("Road")) << object->Name();
        EXPECT_NE(object->Layer(), LayerOf("Sidewalk")) << object->Name();
    }
    SceneObject* road = root.Find("Road");
    ASSERT_NE(road, nullptr);
    const auto* fitted = root.GetComponent<IntroChunk>();
    ASSERT_NE(fitted, nullptr);
    EXPECT_EQ(fitted->road.Get(), road);
    EXPECT_EQ(fitted->leftSidewalk.Get(), root.Find("Left Sidewalk"));
    EXPECT_EQ(fitted->rightSidewalk.Get(), root.Find("Right Sidewalk"));
    // Stops on another count, because the loop below reads five entries by index.
    ASSERT_EQ(fitted->roadUnits.size(), 5u);
    for (int unit = 1; unit <= 5; ++unit)
    {
        // The names count from 1 and the list from 0, so "Road Unit 1" has to be entry 0. The
        // order matters as well as the presence.
        EXPECT_EQ(fitted->roadUnits[static_cast<std::size_t>(unit - 1)].Get(),
                  road->Find("Road Unit " + std::to_string(unit)))
            << unit;
    }
    const Bounds box = MeasuredFromOrigin(*chunk);
    EXPECT_NEAR(box.Min().z, 0, 0.01f);
    // A chunk fills its length exactly, so chunks laid that far apart meet without a gap or an
    // overlap.
    EXPECT_NEAR(box.Max().z, Kit::IntroChunkLength, 0.01f);
    // The sidewalks reach out from their origins, so that the generator can move them to the road's edges.
    EXPECT_LE(root.Find("Left Sidewalk")->GetComponent<MeshRenderer>()->WorldBounds().Max().x, 0.001f);
    EXPECT_GE(root.Find("Right Sidewalk")->GetComponent<MeshRenderer>()->WorldBounds().Min().x, -0.001f);
}

TEST_F(StreetTemplatesTest, TheBackdropIsSeenFromInside)
{
    const auto backdrop = Load(Kit::BackdropTemplate);
    ASSERT_NE(backdrop, nullptr);
    SceneObject* sphere = backdrop->Root()->Find("Background Sphere");
    ASSERT_NE(sphere, nullptr);
    ASSERT_NE(backdrop->Root()->Find("Background Shadow"), nullptr);
    ASSERT_NE(backdrop->Root()->Find("Additional Light"), nullptr);
    const Mesh& mesh = *sphere->GetComponent<MeshRenderer>()->mesh;
    // Every face turns toward the middle, and the top is bluer than the bottom.
    const auto& positions = mesh.Vertices();
    const auto& triangles = mesh.Triangles(0);
    // The bound leaves out an incomplete triple at the end, so the three reads in the body stay
    // inside the list.
    for (std::size_t index = 0; index + 2 < triangles.size(); index += 3)
    {
        const Vector3 a = positions[triangles[index]], b = positions[triangles[index + 1]],
                      c = positions[triangles[index + 2]];
        // a + b + c points from the middle of the sphere to the middle of the face, at three times
        // its length. A face's normal against that direction gives a negative product, and since
        // only the sign counts nothing is normalised. This needs the sphere to be centred on its
        // own origin.
        ASSERT_LT(Dot(Cross(b - a, c - a), a + b + c), 0) << "face " << index / 3 << " looks out";
    }
    // Taken from the corners within 0.01 of the poles of a sphere of radius 1. Where several
    // corners meet at a pole, the last one in the list decides.
    Color32 top{}, bottom{};
    for (std::size_t index = 0; index < positions.size(); ++index)
    {
        if (positions[index].y > 0.99f)
            top = mesh.Colors()[index];
        if (positions[index].y < -0.99f)
            bottom = mesh.Colors()[index];
    }
    EXPECT_GT(top.b, top.r);
    EXPECT_GT(bottom.r, bottom.b) << "the haze below";
}

TEST_F(StreetTemplatesTest, EachLaneLayoutIsPaintedWithItsLines)
{
    struct Case
    {
        Content::LaneLayout layout;
        int lines; ///< Across a row through the dashes: the two edges, one per dashed divide, two per double line.
    };
    const std::vector<Case> cases{
        {Content::LaneLayout::OneWay, 2},           {Content::LaneLayout::TwoWay, 3},
        {Content::LaneLayout::TwoWayOpposite, 4},   {Content::LaneLayout::ThreeWayDownDownUp, 5},
        {Content::LaneLayout::ThreeWayDownUpUp, 5}, {Content::LaneLayout::FourWay, 6},
    };
    for (const Case& test : cases)
    {
        const Content::Canvas lines = Content::RoadLines(test.layout);
        EXPECT_EQ(lines.Width(), lines.Height()) << "one texture over as many metres each way";
        EXPECT_EQ(lines.Width(), 144 * Content::LaneCount(test.layout));
        // Comes to 144 / 2 = 72 for every layout, since the height is 144 times the number of
        // lanes. It has to cross a dash; between two dashes the divides would be missed.
        const int row = lines.Height() / Content::LaneCount(test.layout) / 2; // Halfway along the first dash.
        int runs = 0;
        bool inLine = false;
        for (int x = 0; x < lines.Width(); ++x)
        {
            const bool paint = lines.Pixel(x, row).a > 0.5f;
            // Counts where paint begins and not how much there is: bare, paint, paint, bare, paint
            // makes 2 lines. Since `inLine` starts out false, a line that touches the left edge is
            // counted too.
            runs += paint && !inLine ? 1 : 0;
            inLine = paint;
        }
        EXPECT_EQ(runs, test.lines) << Content::LayoutName(test.layout);

        // Its normal map is flat where there is no paint, and runs on seamlessly along the road.
        const Content::Canvas normals = Content::RoadLinesNormal(test.layout);
        // Twenty pixels beside the centre keeps clear of the divide that runs down the middle when
        // the number of lanes is even. A strong blue there means a normal that points straight out
        // of the road.
        const Color middle = normals.Pixel(lines.Width() / 2 + 20, row);
        EXPECT_GT(middle.b, 0.9f);
        // The first and the last row meet when the texture repeats along the road. Red holds the
        // sideways tilt, and a jump in it would show as a line across the road; every seventh
        // column is sample enough.
        for (int x = 0; x < normals.Width(); x += 7)
            EXPECT_NEAR(normals.Pixel(x, 0).r, normals.Pixel(x, normals.Height() - 1).r, 0.2f);
    }
}

TEST_F(StreetTemplatesTest, TheRoadsTexturesNameBakedTexturesForEveryLayout)
{
    const auto text = Assets::ReadText(std::string(Kit::RoadsTexturesAsset) + ".json");
    ASSERT_TRUE(text.has_value());
    const auto asset = ParseJson(*text);
    ASSERT_TRUE(asset.has_value());
    EXPECT_EQ((*asset)["type"].AsString(), "RoadsTextures");
    const Data& fields = (*asset)["fields"];
    int lists = 0;
    for (const auto& [name, list] : fields.Fields())
    {
        ++lists;
        // Each field is a list with exactly one texture, which makes the read of entry 0 below
        // valid.
        ASSERT_EQ(list.Size(), 1u) << name;
        EXPECT_NE(Assets::Load<Texture>(list[0].AsString()), nullptr) << name;
    }
    // The loop sees only the fields that are there, so a layout left out altogether would go
    // unnoticed without this count.
    EXPECT_EQ(lists, 12);
    const auto road = Assets::Load<Material>(Kit::RoadMaterial);
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->ShaderName(), "Road");
    EXPECT_NE(road->GetTexture("_Lines"), nullptr);
    // The lines and their normals are separate slots of the material, and a road with only one of
    // them would show flat paint or unpainted ridges.
    EXPECT_NE(road->GetTexture("_Normal_Lines"), nullptr);
    EXPECT_NE(Assets::Load<Material>(Kit::SidewalkMaterial)->GetMainTexture(), nullptr);
}
