/*
 * Checks how a level number becomes a scene name from two lists, the default one first and the
 * loop one after it, and what happens to numbers beyond both. The list remembers its last
 * selection, which the random limit uses to avoid a repeat, so the order of calls matters. Bad
 * input is checked through the returned values and the logged errors.
 */
#include "framework/services/flow/LevelList.h"

#include "engine/scene/Scenes.h"
#include "framework/core/scenes/SceneManager.h"
#include "tests/framework/services/ServicesTest.h"

#include <string>
#include <vector>

using Maldrek::LevelList;
using Limit = LevelList::EIndexLimit;

namespace
{
using Names = std::vector<std::string>;

class LevelListTest : public ServicesTest
{
protected:
    LevelListTest() { StartFrameworkWithLog(); }

    static LevelList List(Names defaultList, Names loopList, Limit limit)
    {
        LevelList list;
        list.defaultLevelList = std::move(defaultList);
        list.loopLevelList = std::move(loopList);
        list.indexLimitManagement = limit;
        return list;
    }

    static Names Scenes(LevelList& list, int levelCount)
    {
        Names names;
        // Asks in rising order on one list object, since each call also changes the remembered
        // selection.
        for (int level = 0; level < levelCount; ++level)
            names.push_back(list.GetSceneName(level));
        return names;
    }
};
} // namespace

TEST_F(LevelListTest, EachLimitTurnsLevelsPastTheListsIntoScenes)
{
    struct Case
    {
        Limit limit;
        Names defaultList;
        Names loopList;
        Names levels0To9;
    };
    // Under eMod with two default and three loop scenes, level 5 is 5 - 2 = 3 in the loop list,
    // and 3 mod 3 = 0 gives C. Without a loop list the default one repeats. With a single scene to
    // draw from, eRand has to repeat it.
    for (const auto& [limit, defaultList, loopList, levels] :
         {Case{Limit::eMod, {"A", "B"}, {"C", "D", "E"}, {"A", "B", "C", "D", "E", "C", "D", "E", "C", "D"}},
          Case{Limit::eClamp, {"A", "B"}, {"C", "D", "E"}, {"A", "B", "C", "D", "E", "E", "E", "E", "E", "E"}},
          Case{Limit::eMod, {"A", "B", "C"}, {}, {"A", "B", "C", "A", "B", "C", "A", "B", "C", "A"}},
          Case{Limit::eRand, {"A"}, {"B"}, {"A", "B", "B", "B", "B", "B", "B", "B", "B", "B"}}})
    {
        SCOPED_TRACE(static_cast<int>(limit));
        LevelList list = List(defaultList, loopList, limit);
        EXPECT_EQ(Scenes(list, 10), levels);
        EXPECT_EQ(list.LevelCount(), static_cast<int>(defaultList.size() + loopList.size()));
    }
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(LevelListTest, ARandomLevelPastTheEndIsNeverTheSceneChosenJustBefore)
{
    LevelList list = List({"A"}, {"B", "C", "D"}, Limit::eRand);
    // Level 3 is the last entry inside the lists, so this is always D. The draws begin with level
    // 10.
    std::string last = list.GetSceneName(3);
    // Repeated many times because a single draw could avoid the last scene by luck.
    for (int i = 0; i < 50; ++i)
    {
        const std::string drawn = list.GetSceneName(10 + i);
        EXPECT_NE(drawn, last);
        last = drawn;
    }
}

TEST_F(LevelListTest, TheLastSelectionIsWhatTheLastCallChose)
{
    LevelList list = List({"A", "B"}, {"C", "D"}, Limit::eMod);
    EXPECT_EQ(list.GetLastSceneName(), "");
    EXPECT_EQ(Errors(), (std::vector<std::string>{"<LevelList>Unable to retieve the last level : None Selected"}));

    // 5 - 2 = 3, and 3 mod 2 = 1, which is D. The remembered index counts within the loop list,
    // not across both.
    list.GetSceneName(5);
    EXPECT_EQ(list.GetLastSceneName(), "D");
    EXPECT_EQ(list.lastSelectedIndex, 1);
    EXPECT_EQ(list.lastSelectedList, (Names{"C", "D"}));
}

TEST_F(LevelListTest, ASceneIsFoundByNameAndByBeingLoaded)
{
    WriteData("scenes/build.json", R"(["Main", "A", "B", "C"])");
    for (const char* name : {"Main", "A", "B", "C"})
        WriteData("scenes/" + std::string(name) + ".json", R"({"objects": []})");
    LevelList list = List({"A", "B"}, {"C"}, Limit::eMod);

    // Counts across both lists: A is 0, B is 1 and C is 2.
    EXPECT_EQ(list.GetIndexFromScene("C"), 2);
    EXPECT_EQ(list.GetIndexFromScene("Nowhere"), -1);
    EXPECT_EQ(list.GetLevelSceneLoadedIndex(), -1) << "no scene manager";

    WriteData("scenes/Main.json",
              R"({"objects": [{"id": 1, "name": "Managers", "components": [{"id": 2, "type": "SceneManager"}]}]})");
    Engine::Scenes::LoadScene("Main");
    Maldrek::SceneManager::Instance()->LoadSceneSync("B");
    EXPECT_EQ(list.GetLevelSceneLoadedIndex(), 1);
}

TEST_F(LevelListTest, AnEmptyListOrANegativeIndexIsReportedAndReadsNothingOutOfRange)
{
    LevelList empty;
    EXPECT_EQ(empty.GetSceneName(0), "");
    EXPECT_EQ(empty.GetIndex(4, {}), -1);
    EXPECT_FALSE(empty.lastSelectedList) << "nothing was selected";

    for (const Limit limit : {Limit::eClamp, Limit::eMod, Limit::eRand, Limit::eNone})
    {
        SCOPED_TRACE(static_cast<int>(limit));
        const LevelList list = List({}, {}, limit);
        EXPECT_EQ(list.GetIndex(-7, {"A", "B"}), 0);
        // With two names, clamping and 7 mod 2 both give 1, while a draw may give either index.
        const int pastTheEnd = list.GetIndex(7, {"A", "B"});
        EXPECT_TRUE(pastTheEnd == 0 || pastTheEnd == 1) << pastTheEnd;
    }
    EXPECT_EQ(Errors().size(), 2u + 4u + 1u) << "the two empty lists, the negatives, and eNone's 7";
}
