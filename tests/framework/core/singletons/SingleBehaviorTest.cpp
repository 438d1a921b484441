/*
 * Loads scenes that hold two TouchHandler components and checks that one keeps running while the
 * other is removed with a warning, before it counts as awake.
 */
#include "framework/core/singletons/SingleBehavior.h"

#include "tests/framework/core/singletons/SingletonFixtures.h"

using namespace SingletonFixtures;

namespace
{
class SingleBehaviorTest : public SingleInstanceTest
{
};

std::string MultipleComponents(const std::string& objectName)
{
    return "<SingleBehavior>Multiple component of SingletonFixtures::TouchHandler are added to the scene.\n"
           "Selected instance: " +
           objectName;
}
} // namespace

TEST_F(SingleBehaviorTest, ACopyInASecondLoadedSceneRemovesItsComponentAndTheFirstKeepsWorking)
{
    WriteScene("Main", {{"Main Touch", "TouchHandler"}});
    // The last argument puts a Marker beside the handler. Its survival shows that only the
    // duplicate component goes, not the object.
    WriteScene("Level", {{"Level Touch", "TouchHandler", "{}", true}});

    Engine::Scenes::LoadScene("Main");
    Engine::Scenes::LoadScene("Level", Engine::LoadSceneMode::Additive);
    RunFrames(3);

    ASSERT_EQ(ComponentsOn<TouchHandler>("Main Touch").size(), 1u);
    // One count for each frame run, so the second scene's copy did not disturb the first.
    EXPECT_EQ(ComponentsOn<TouchHandler>("Main Touch")[0]->frames, 3);
    EXPECT_TRUE(ComponentsOn<TouchHandler>("Level Touch").empty());
    EXPECT_EQ(ComponentsOn<Marker>("Level Touch").size(), 1u);
    EXPECT_EQ(*TouchHandler::awakes, 1);
    EXPECT_EQ(Warnings(), std::vector<std::string>{MultipleComponents("Level Touch")});
}

TEST_F(SingleBehaviorTest, OfTwoCopiesInOneSceneExactlyOneStays)
{
    WriteScene("Main", {{"Left Touch", "TouchHandler"}, {"Right Touch", "TouchHandler"}});

    Engine::Scenes::LoadScene("Main");
    RunFrame();

    // Which of the two copies stays is left open here; only the numbers are fixed.
    EXPECT_EQ(Engine::Scenes::FindObjectsOfType<TouchHandler>().size(), 1u);
    EXPECT_EQ(*TouchHandler::awakes, 1);
    EXPECT_EQ(Warnings().size(), 1u);
}
