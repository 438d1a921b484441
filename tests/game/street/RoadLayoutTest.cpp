/*
 * Lays a small street with Create_Roads and compares the resulting scene objects with coordinates
 * worked out by hand. RoadLayoutTest fills the shared builder with one standard design in its
 * constructor; a test then changes what it needs, runs the command and looks the results up by
 * part number and child name. Changes to the design must come before Create_Roads, which reads it.
 * The expected numbers rest on both this design and the templates made by StreetFixture, so a
 * change to either shifts them.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Scenes.h"
#include "game/street/Junction.h"
#include "tests/game/street/StreetFixture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

using Engine::SceneObject;

// The standard street runs along +z from 0: a road up to 10.5, a junction up to 34.5 and an ending
// up to 54.5. Across it, three lanes of 6 m span x from -9 to 9, and a 6 m sidewalk lies beyond
// each edge.
class RoadLayoutTest : public StreetFixture
{
protected:
    RoadLayoutTest() { SetUpDesign(); }

    // Kept apart from the constructor so that a test can restore the design after spoiling it. The
    // lanes and parts are replaced rather than added to, which also drops an ending part left by
    // an earlier Create_Roads.
    void SetUpDesign()
    {
        SetLanes({-1, 1, 1});
        builder->roadParts = {Road(10.5f), JunctionPart(true, true)};
        builder->endingLenght = 20;
        builder->junctionWidth = 24;
        // The tests that are about trash raise this limit themselves.
        builder->maxTrashNumber = 0;
    }
};

TEST_F(RoadLayoutTest, LaysEachPartWithItsUnitsAndCollidersFromZeroOn)
{
    builder->Create_Roads();

    // The message is evaluated only when the assertion fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(Errors().empty()) << Errors().front();
    EXPECT_FLOAT_EQ(builder->xLeftEdge, -9);
    EXPECT_FLOAT_EQ(builder->xRightEdge, 9);
    const SceneObject& road = Part(*builder, 1);
    EXPECT_EQ(road.Name(), "Road (Part 1)");
    EXPECT_EQ(Part(*builder, 2).Name(), "Junction (Part 2)");
    EXPECT_EQ(Part(*builder, 3).Name(), "Road (Part 3)");

    const SceneObject& units = *road.Find("Road units");
    // A length of 10.5 m is rounded up to 11 units of 1 m. The first is centred at z 0.5, and
    // being 1 high around y -0.5 it has its top at y 0, the street level.
    ASSERT_EQ(units.ChildCount(), 11u);
    EXPECT_EQ(units.Child(0)->Name(), "Road Unit 1");
    EXPECT_EQ(units.Child(0)->Position(), Engine::Vector3(0, -0.5f, 0.5f));
    EXPECT_EQ(units.Child(0)->LocalScale(), Engine::Vector3(18, 1, 1));
    // The units are for drawing; collisions are left to one box per row, checked further down.
    EXPECT_EQ(units.Child(0)->GetComponent<Engine::Collider>(), nullptr);
    EXPECT_EQ(units.Child(0)->GetComponent<Engine::MeshRenderer>()->shadowCastingMode, Engine::ShadowCastingMode::Off);

    const SceneObject& rightUnit = *road.Find("Sidewalks/Right Sidewalk")->Child(0);
    EXPECT_EQ(rightUnit.Name(), "Right Sidewalk Unit 1");
    // The road edge at 9 plus half of the 6 m sidewalk gives x 12. A height of 0.5 around y 0.25
    // puts the walking surface at y 0.5.
    EXPECT_EQ(rightUnit.Position(), Engine::Vector3(12, 0.25f, 0.5f));
    EXPECT_EQ(rightUnit.Layer(), Engine::LayerMask::NameToLayer("Sidewalk"));
    EXPECT_EQ(rightUnit.GetComponent<Engine::Collider>(), nullptr);

    struct Case
    {
        const char* name;
        Engine::Vector3 position;
        Engine::Vector3 scale;
        const char* layer;
    };
    // The colliders follow the exact length of the part, not the rounded row of units: they are
    // 10.5 long around z 5.25, although the drawn row reaches z 11.
    for (const Case& expected : {Case{"Road_Collider", {0, -0.5f, 5.25f}, {18, 1, 10.5f}, "Road"},
                                 Case{"Left_Sidewalk_Collider", {-12, 0.25f, 5.25f}, {6, 0.5f, 10.5f}, "Sidewalk"},
                                 Case{"Right_Sidewalk_Collider", {12, 0.25f, 5.25f}, {6, 0.5f, 10.5f}, "Sidewalk"}})
    {
        SCOPED_TRACE(expected.name);
        const SceneObject* collider = road.Find(expected.name);
        ASSERT_NE(collider, nullptr);
        EXPECT_EQ(collider->Position(), expected.position);
        EXPECT_EQ(collider->LocalScale(), expected.scale);
        EXPECT_EQ(collider->Layer(), Engine::LayerMask::NameToLayer(expected.layer));
        EXPECT_NE(collider->GetComponent<Engine::BoxCollider>(), nullptr);
        EXPECT_EQ(collider->GetComponent<Engine::MeshRenderer>(), nullptr);
    }

    // The junction, open on both sides: its own units, no sidewalks, and a road collider over its width.
    const SceneObject& junction = Part(*builder, 2);
    EXPECT_EQ(junction.Find("Road units")->ChildCount(), 24u);
    EXPECT_EQ(junction.Find("Road units")->Child(0)->Name(), "Junction Unit 1");
    EXPECT_EQ(junction.Find("Sidewalks/Left Sidewalk")->ChildCount(), 0u);
    EXPECT_EQ(junction.Find("Left_Sidewalk_Collider"), nullptr);
    // The junction starts at 10.5 and is 24 wide, so its middle is at 10.5 + 12 = 22.5.
    EXPECT_EQ(junction.Find("Junction_Collider")->Position(), Engine::Vector3(0, -0.5f, 22.5f));
    EXPECT_NE(junction.Find("Junction Left Road"), nullptr);
    EXPECT_NE(junction.Find("Junction Right Road"), nullptr);

    // The ending stands where the ending part starts.
    const SceneObject* ending = builder->endingFolder->Child(0);
    ASSERT_NE(ending, nullptr);
    EXPECT_EQ(ending->Position(), Engine::Vector3(0, 0, 34.5f));
}

TEST_F(RoadLayoutTest, OnlyTheUnitsAtTheEndsOfAPartDrawTheirEnds)
{
    builder->Create_Roads();

    // The last unit of the 10.5 m part overhangs the junction by half a metre and keeps its ends, as does the first.
    const SceneObject& road = Part(*builder, 1);
    for (const char* row : {"Road units", "Sidewalks/Left Sidewalk", "Sidewalks/Right Sidewalk"})
    {
        SCOPED_TRACE(row);
        const SceneObject& units = *road.Find(row);
        ASSERT_EQ(units.ChildCount(), 11u);
        for (std::size_t k = 0; k < units.ChildCount(); ++k)
        {
            const auto& mesh = units.Child(k)->GetComponent<Engine::MeshRenderer>()->mesh;
            // Of the 11 units, indexes 0 and 10 need the full cube, while 1 to 9 have a neighbour
            // on both sides and use the row mesh.
            EXPECT_EQ(mesh, k == 0 || k == 10 ? Engine::Primitives::Cube() : Engine::Primitives::RowCube()) << k;
        }
    }
    // The junction has 24 units, so 0 and 23 are its ends; 12 stands for those in between.
    const SceneObject& junctionUnits = *Part(*builder, 2).Find("Road units");
    EXPECT_EQ(junctionUnits.Child(0)->GetComponent<Engine::MeshRenderer>()->mesh, Engine::Primitives::Cube());
    EXPECT_EQ(junctionUnits.Child(12)->GetComponent<Engine::MeshRenderer>()->mesh, Engine::Primitives::RowCube());
    EXPECT_EQ(junctionUnits.Child(23)->GetComponent<Engine::MeshRenderer>()->mesh, Engine::Primitives::Cube());
}

TEST_F(RoadLayoutTest, LaneCentresCountFromTheLeftEdge)
{
    builder->Create_Roads();
    // With lanes 6 wide, lane 0 has its centre at -9 + 3 = -6 and the next ones follow at steps of
    // 6.
    for (const auto& [lane, centre] : {std::pair{0, -6.0f}, {1, 0.0f}, {2, 6.0f}})
        EXPECT_FLOAT_EQ(builder->LaneCenter(lane), centre) << lane;
}

TEST_F(RoadLayoutTest, ASideRoadMovesItsWallsBehindTheNarrowestBuildingAndSetsUpItsSpawners)
{
    RoadPart junction = JunctionPart(true, true);
    junction.leftSideTopSpawn = true;
    junction.rightSideTopSpawn = true;
    junction.spaceBetweenVehicles = 7;
    junction.vehicleMinMaxSpeed = {4, 9};
    // With a first part of 10 instead of 10.5 the junction covers z 10 to 34, which puts the
    // middle of the side roads at z 22.
    builder->roadParts = {Road(10), junction};

    builder->Create_Roads();

    // The narrowest building is 6 deep: a wall moves by the sidewalk and that building's half depth, 3.
    const SceneObject& left = *Part(*builder, 2).Find("Junction Left Road");
    EXPECT_EQ(left.Position(), Engine::Vector3(-9, 0, 22));
    const auto& leftJunction = *left.GetComponent<Junction>();
    // The template's walls have a local x of 0, so the result is the road edge at -9 moved out by
    // 6 + 3, which is -18.
    EXPECT_FLOAT_EQ(leftJunction.topWall->Position().x, -9 - 9);
    EXPECT_FLOAT_EQ(leftJunction.bottomWall->Position().x, -9 - 9);
    EXPECT_TRUE(leftJunction.topSpawner->Enabled());
    EXPECT_FALSE(leftJunction.bottomSpawner->Enabled());
    EXPECT_FLOAT_EQ(leftJunction.topSpawner->spawnMinDistance, 7);
    EXPECT_EQ(leftJunction.topSpawner->vehicleMinMaxSpeed, Engine::Vector2(4, 9));
    EXPECT_EQ(leftJunction.topSpawner->vehiclesPool, builder->templatesCar);
    // A spawner that stays off is given no vehicles either.
    EXPECT_TRUE(leftJunction.bottomSpawner->vehiclesPool.empty());

    // The right road is turned round: its bottom spawner runs the main street's top side.
    const SceneObject& right = *Part(*builder, 2).Find("Junction Right Road");
    // Half a turn about y swaps the side road's own top and bottom, so rightSideTopSpawn has to
    // switch on bottomSpawner. The angle is compared with a tolerance because it is read back from
    // a rotation.
    EXPECT_NEAR(right.EulerAngles().y, 180, 1e-3f);
    const auto& rightJunction = *right.GetComponent<Junction>();
    EXPECT_FLOAT_EQ(rightJunction.topWall->Position().x, 9 + 9);
    EXPECT_TRUE(rightJunction.bottomSpawner->Enabled());
    EXPECT_FALSE(rightJunction.topSpawner->Enabled());
}

TEST_F(RoadLayoutTest, AJunctionHasFourLightsPlacedAndLinkedAcrossIt)
{
    builder->roadParts = {Road(10), JunctionPart(true, true)};
    builder->Create_Roads();
    const SceneObject& junction = Part(*builder, 2);

    SceneObject& front = *junction.Find("Spawned Front Traffic Light");
    SceneObject& back = *junction.Find("Spawned Back Traffic Light");
    // The junction starts at z 10 here, so the 10.5 in these sums is not the length of the first
    // part in SetUpDesign. The front light comes out at z 14 and the back one at z 30.5, both 1 m
    // outside the road edges at x 9 and -9.
    EXPECT_EQ(front.Position(), Engine::Vector3(10, 0.5f, 10.5f + 5 - 1 - 0.5f));
    EXPECT_EQ(back.Position(), Engine::Vector3(-10, 0.5f, 10.5f + 24 - 5 + 1));
    // The side lights keep the name of a cloned template, unlike the front and back ones.
    // ChildrenNamed returns them in child order, so the left light is expected first and the right
    // one second.
    const auto sideLights = ChildrenNamed(junction, "Light(Clone)");
    ASSERT_EQ(sideLights.size(), 2u);
    EXPECT_EQ(sideLights[0]->Position(), Engine::Vector3(-10, 0.5f, 10.5f - 0.5f + 5 - 1));
    EXPECT_NEAR(sideLights[0]->EulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(sideLights[1]->Position(), Engine::Vector3(10, 0.5f, 10.5f - 0.5f + 24 - 5 + 1));
    EXPECT_NEAR(sideLights[1]->EulerAngles().y, 270, 1e-3f);

    WorldCreator::JunctionLights lights{front, back, *sideLights[0], *sideLights[1]};
    RoadPart part = JunctionPart(true, true);
    // When the main street starts on red, the side lights, at indexes 2 and 3 of the links, have
    // to start on green.
    part.mainTrafficStartGreen = false;
    const auto links = WorldCreator::LinkTrafficLights(part, lights);
    ASSERT_EQ(links.size(), 4u);
    // Back, front, left, right: (light, right perpendicular, left perpendicular, opposite, starts green).
    const std::vector<std::array<Engine::Ref<SceneObject>, 4>> expected{
        {lights.back, lights.left, lights.right, lights.front},
        {lights.front, lights.right, lights.left, lights.back},
        {lights.left, lights.front, lights.back, lights.right},
        {lights.right, lights.back, lights.front, lights.left}};
    // Lights that face each other see the side roads mirrored: the left light is the right
    // perpendicular of the back light but the left perpendicular of the front light.
    for (std::size_t i = 0; i < links.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(links[i].light, expected[i][0]);
        EXPECT_EQ(links[i].rightPerpendicular, expected[i][1]);
        EXPECT_EQ(links[i].leftPerpendicular, expected[i][2]);
        EXPECT_EQ(links[i].opposite, expected[i][3]);
        EXPECT_EQ(links[i].startsGreen, i >= 2);
        EXPECT_FALSE(links[i].invisibleStop);
    }
}

TEST_F(RoadLayoutTest, AJunctionWithoutLightsHasOnlyTwoHiddenStops)
{
    builder->roadParts = {Road(10), JunctionPart(true, false, false)};
    builder->Create_Roads();
    const SceneObject& junction = Part(*builder, 2);

    EXPECT_NE(junction.Find("Spawned Front Traffic Light"), nullptr);
    EXPECT_NE(junction.Find("Spawned Back Traffic Light"), nullptr);
    EXPECT_TRUE(ChildrenNamed(junction, "Light(Clone)").empty());
    // There are no side lights to pass, so left and right are null, and just the front and back
    // stops may get a link.
    const auto links = WorldCreator::LinkTrafficLights(
        JunctionPart(true, false, false), {*junction.Find("Spawned Front Traffic Light"),
                                           *junction.Find("Spawned Back Traffic Light"), nullptr, nullptr});
    ASSERT_EQ(links.size(), 2u);
    EXPECT_TRUE(links[0].invisibleStop && links[1].invisibleStop);
}

TEST_F(RoadLayoutTest, TrashLiesOnTheSidewalksClearOfTheKerb)
{
    // The upper bound is exclusive, so 30 and 31 together ask for exactly 30 pieces.
    builder->minTrashNumber = 30;
    builder->maxTrashNumber = 31;
    builder->trashOffset = 1;
    builder->Create_Roads();

    // Trash hangs directly in the roads folder, beside the parts, not inside the part it lies on.
    const auto trash = ChildrenNamed(*builder->roadsFolder, "Trash(Clone)");
    ASSERT_EQ(trash.size(), 30u);
    for (const SceneObject* piece : trash)
    {
        const Engine::Vector3 at = piece->Position();
        // The sidewalks cover 9 to 15 on either side. The offset of 1 keeps pieces off the strip
        // next to the kerb, which leaves 10 to 15, and y 0.5 is the sidewalk's top.
        EXPECT_GE(std::abs(at.x), 10) << at.x;
        EXPECT_LE(std::abs(at.x), 15) << at.x;
        EXPECT_FLOAT_EQ(at.y, 0.5f);
        // Only roads carry trash: the first part, or the ending after the junction.
        EXPECT_TRUE((at.z >= 0 && at.z <= 10.5f) || (at.z >= 34.5f && at.z <= 54.5f)) << at.z;
    }
}

TEST_F(RoadLayoutTest, RunningTheCommandAgainLeavesOneOfEverything)
{
    builder->Create_Roads();
    builder->Create_Roads();

    EXPECT_EQ(ChildrenNamed(builder->Owner(), "Roads").size(), 1u);
    EXPECT_EQ(ChildrenNamed(builder->Owner(), "Ending").size(), 1u);
    // Create_Roads adds the ending to the design's own list, so two parts become three. A second
    // run has to recognise that ending instead of adding a fourth part after it.
    ASSERT_EQ(builder->roadParts.size(), 3u);
    EXPECT_TRUE(builder->roadParts[2].isEnding);
    EXPECT_FALSE(builder->roadParts[1].isEnding);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(RoadLayoutTest, WithNoLanesThereAreNoRoadUnitsButStillColliders)
{
    // The road's width comes from its lanes, so without them it is 0. No unit is laid, yet the
    // collider is still made, with a width of 0 and the full length of 10.5.
    builder->lanes.clear();
    builder->Create_Roads();

    EXPECT_EQ(Part(*builder, 1).Find("Road units")->ChildCount(), 0u);
    EXPECT_EQ(Part(*builder, 1).Find("Road_Collider")->LocalScale(), Engine::Vector3(0, 1, 10.5f));
}

TEST_F(RoadLayoutTest, ADesignTooLongOrWithoutLengthsLaysNothingAndSaysWhy)
{
    struct Case
    {
        std::function<void(WorldCreator&)> spoil;
        const char* error;
    };
    for (const Case& bad :
         {Case{[](WorldCreator& design) { design.roadParts[0].roadLenght = 1e9f; }, "longer than the 5000 m"},
          Case{[](WorldCreator& design) { design.junctionWidth = 6000; }, "longer than the 5000 m"},
          Case{[](WorldCreator& design) { design.roadParts[0].roadLenght = -1; }, "negative or not a number"},
          Case{[](WorldCreator& design) { design.junctionWidth = std::nanf(""); }, "negative or not a number"},
          Case{[](WorldCreator& design) { design.maxTrashNumber = 1000000000; }, "more than the 10000 pieces"}})
    {
        // The cases share one builder. Without a cleared log and a restored design, a message or a
        // bad value from an earlier case could make a later one pass.
        ClearLog();
        SetUpDesign();
        bad.spoil(*builder);
        builder->Create_Roads();

        EXPECT_THAT(Errors(), testing::Contains(testing::HasSubstr(bad.error))) << bad.error;
        // The design has to be refused before anything is laid, so not even an empty roads folder
        // may be left behind.
        EXPECT_TRUE(ChildrenNamed(builder->Owner(), "Roads").empty()) << bad.error;
    }
}
