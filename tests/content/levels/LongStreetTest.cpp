#include "content/Bake.h"
#include "content/levels/Levels.h"
#include "engine/assets/Assets.h"
#include "engine/core/Data.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/GameTypes.h"
#include "game/pedestrians/PasserbyBehavior.h"
#include "game/traffic/CarBehavior.h"
#include "game/traffic/VehicleSpawner.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

using namespace Engine;

namespace
{
Data BusyDesign()
{
    const char* source = std::getenv("KERBSIDE_SOURCE_DIR");
    std::ifstream file(std::string(source ? source : ".") + "/tests/content/levels/busy-level.json");
    std::stringstream text;
    text << file.rdbuf();
    auto design = ParseJson(text.str());
    return design ? *design : Data();
}

/// What a baked street holds, counted in the active scene.
struct StreetCount
{
    double cars = 0;
    double pedestrians = 0;
    double spawners = 0;
    double buildings = 0; ///< Renderers of the buildings' rows.
    double road = 0;      ///< Renderers of the road and its sidewalks, the finish's among them.
};

bool Under(const SceneObject& object, const std::string& folder)
{
    for (const SceneObject* at = &object; at; at = at->Parent())
        if (at->Name() == folder)
            return true;
    return false;
}

StreetCount CountTheStreet()
{
    StreetCount count;
    count.cars = static_cast<double>(Scenes::FindObjectsOfType<CarBehavior>(true).size());
    count.pedestrians = static_cast<double>(Scenes::FindObjectsOfType<PasserbyBehavior>(true).size());
    count.spawners = static_cast<double>(Scenes::FindObjectsOfType<VehicleSpawner>(true).size());
    for (const MeshRenderer* renderer : Scenes::FindObjectsOfType<MeshRenderer>(true))
    {
        count.buildings += Under(renderer->Owner(), "Buildings") ? 1 : 0;
        count.road += Under(renderer->Owner(), "Roads") ? 1 : 0;
    }
    return count;
}

class LongStreetTest : public EngineTest
{
protected:
    void SetUp() override
    {
        RegisterEveryLayersTypes();
        settings.authoring = true;
        Relaunch();
        ASSERT_EQ(Content::BakeAll(), 0) << testing::PrintToString(Errors());
    }

    /// Bakes a design as a level would be, and counts what its scene holds.
    StreetCount Bake(const Data& design, int stretch)
    {
        const auto file = Assets::DataFolder() / "design.json";
        std::ofstream(file) << ToJson(design);
        Content::ClearActiveScene();
        EXPECT_EQ(Content::BakeLevel(file, stretch), 0) << testing::PrintToString(Errors());
        return CountTheStreet();
    }
};
} // namespace

// The long street measures how the frame grows with the street alone: five times the length, the same crowd on
// every metre of it, and the finish and the flock as they were.
TEST_F(LongStreetTest, AStretchedStreetKeepsTheDensityOfEverythingOnIt)
{
    const Data busy = BusyDesign();
    ASSERT_TRUE(busy.IsObject());
    const Data longer = Content::StretchedDesign(busy, 5);
    const double length = Content::StreetLength(busy["worldCreator"]);
    ASSERT_GT(length, 100);
    EXPECT_DOUBLE_EQ(Content::StreetLength(longer["worldCreator"]), 5 * length);
    EXPECT_EQ(longer["flock"], busy["flock"]);

    // The stretched obstacles stay on the street's stretches, in order, never two at one place of a lane.
    const Data& groups = longer["worldCreator"]["obstacleGroups"];
    ASSERT_EQ(groups.Size(), busy["worldCreator"]["obstacleGroups"].Size());
    for (std::size_t g = 0; g < groups.Size(); ++g)
    {
        const Data& original = busy["worldCreator"]["obstacleGroups"][g]["obstacles"];
        const Data& obstacles = groups[g]["obstacles"];
        ASSERT_EQ(obstacles.Size(), 5 * original.Size());
        for (std::size_t i = 0; i < obstacles.Size(); ++i)
        {
            const Data& source = original[i % original.Size()];
            const std::size_t repeat = i / original.Size();
            EXPECT_DOUBLE_EQ(obstacles[i]["zPosition"].AsDouble(),
                             source["zPosition"].AsDouble() + static_cast<double>(repeat) * length);
            EXPECT_EQ(obstacles[i]["laneNumber"], source["laneNumber"]);
        }
    }

    // Baked, the street holds five times the cars, people, side-road traffic and scenery.
    const StreetCount one = Bake(busy, 1);
    const StreetCount five = Bake(busy, 5);
    ASSERT_GE(one.cars, 60);
    ASSERT_GE(one.pedestrians, 30);
    EXPECT_EQ(five.cars, 5 * one.cars);
    EXPECT_EQ(five.pedestrians, 5 * one.pedestrians);
    EXPECT_EQ(five.spawners, 5 * one.spawners);
    // The scenery lines the finish too, which stays one; buildings are stretched to fit each stretch of sidewalk,
    // so theirs is near.
    const double finish = busy["worldCreator"]["endingLenght"].AsDouble();
    const double built = (5 * length + finish) / (length + finish);
    EXPECT_NEAR(five.buildings / one.buildings, built, 0.1 * built);
    EXPECT_NEAR(five.road / one.road, built, 0.1 * built);
}
