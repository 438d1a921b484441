/*
 * Checks how a prefs variable ties a name to a stored value. Its constructor registers the name
 * and loads the saved value or the default, Apply writes, Save writes and flushes, and Release or
 * the destructor frees the name. The tests read the outcome straight from Preferences and from the
 * captured log. Registered names are shared state, so a variable has to be released or destroyed
 * before another can take its name without an error.
 */
#include "framework/core/prefs/PrefsData.h"

#include "engine/storage/PreferenceStore.h"
#include "tests/framework/core/FrameworkTest.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Maldrek::Data;
using Engine::Preferences;

namespace
{
class PrefsDataTest : public FrameworkTest
{
protected:
    PrefsDataTest() { StartFrameworkWithLog(); }
};

// The two messages are listed in the order in which one refused constructor logs them: the name
// clash, then the load that was given up.
const std::string alreadyNamed = "<PrefsData>There is already a variable named MusicEnabled";
const std::string notLoaded = "<PrefsArray>Unable to load/create prefs array MusicEnabled already registered";
} // namespace

TEST_F(PrefsDataTest, FirstLaunchHoldsTheDefaultAndStoresNothingUntilApplied)
{
    PrefsInt level("CurrentLevel", 0);

    EXPECT_EQ(level.value, 0);
    EXPECT_FALSE(Preferences::HasKey("CurrentLevel"));

    level.Apply();

    EXPECT_TRUE(Preferences::HasKey("CurrentLevel"));
    // The fallback of -1 differs from the default, so a 0 here can only have come from the store.
    EXPECT_EQ(Preferences::GetInt("CurrentLevel", -1), 0);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PrefsDataTest, SavedValueComesBackAfterARelaunch)
{
    {
        PrefsInt level("CurrentLevel", 0);
        level.value = 7;
        level.Save();
    }

    Relaunch();
    const PrefsInt level("CurrentLevel", 0);

    EXPECT_EQ(level.value, 7);
}

TEST_F(PrefsDataTest, ApplyWritesWithoutFlushingAndSaveFlushes)
{
    PrefsBool haptics("HapticsEnabled", true);

    haptics.Apply();
    EXPECT_TRUE(Preferences::IsDirty());

    haptics.Save();
    EXPECT_FALSE(Preferences::IsDirty());
}

TEST_F(PrefsDataTest, BoolIsTrueForAnyStoredIntegerButZero)
{
    struct Case
    {
        int stored;
        bool value;
    };
    for (const auto [stored, value] : {Case{0, false}, Case{1, true}, Case{5, true}, Case{-1, true}})
    {
        SCOPED_TRACE(stored);
        Preferences::SetInt("MusicEnabled", stored);

        // The default is the opposite of the expected value, so a variable that ignored the store
        // would fail: for a stored 5 the default is false and the result must be true.
        PrefsBool music("MusicEnabled", !value);

        EXPECT_EQ(music.value, value);
        music.Release();
    }
}

TEST_F(PrefsDataTest, SecondVariableOfALiveNameLogsBothErrorsAndHoldsTheZeroValue)
{
    Preferences::SetInt("MusicEnabled", 1);
    const PrefsBool first("MusicEnabled", true);

    PrefsBool second("MusicEnabled", true);

    // Both the stored 1 and the default would give true, so false shows that neither was used.
    EXPECT_FALSE(second.value);
    EXPECT_EQ(Errors(), (std::vector<std::string>{alreadyNamed, notLoaded}));

    // It still writes its zero value under the name.
    second.Apply();
    EXPECT_EQ(Preferences::GetInt("MusicEnabled"), 0);
}

TEST_F(PrefsDataTest, SecondVariableOfEachKindKeepsItsZeroValue)
{
    Preferences::SetString("Palette", "1:1:1:1|");
    const PrefsListColor first("Palette", std::nullopt);

    // The stored cell and the defaults are all white, so a clear colour, an absent array and an
    // empty list can come from neither.
    const PrefsColor scalar("Palette", Engine::Color::White);
    const PrefsArrayColor array("Palette", std::vector{Engine::Color::White});
    const PrefsListColor list("Palette", std::vector{Engine::Color::White});

    EXPECT_EQ(scalar.value, Engine::Color::Clear);
    EXPECT_FALSE(array.array.has_value());
    EXPECT_TRUE(list.list.empty());
}

TEST_F(PrefsDataTest, ReleasingTheLoserFreesTheNameOfTheVariableThatHoldsIt)
{
    const PrefsBool first("MusicEnabled", true);
    PrefsBool second("MusicEnabled", true);
    // Drops the two errors of the refused constructor, so that the check below counts only what
    // follows.
    ClearLog();

    second.Release();
    // The first variable is still alive here, yet its name is free and this constructor logs no
    // clash.
    const PrefsBool third("MusicEnabled", true);

    EXPECT_TRUE(Errors().empty());
}

TEST_F(PrefsDataTest, ShortLivedListCanBeBoundSavedAndReleasedAgainAndAgain)
{
    for (const std::string cell : {"Bike/Frame", "Bike/Wheels"})
    {
        SCOPED_TRACE(cell);
        // The second pass loads "Bike/Frame|" from the first and appends to it, which is why both
        // cells are there at the end.
        PrefsListString unlocked("unlockedObjects", {});
        unlocked.list.push_back(cell);
        unlocked.Save();
        unlocked.Release();
    }

    const PrefsListString unlocked("unlockedObjects", {});

    EXPECT_EQ(unlocked.list, (std::vector<std::string>{"Bike/Frame", "Bike/Wheels"}));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PrefsDataTest, ReleasingTwiceLogsNotBinded)
{
    PrefsInt level("CurrentLevel", 0);

    level.Release();
    EXPECT_TRUE(Errors().empty());

    level.Release();
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{"<PrefsData>Unable to release the variable CurrentLevel[NotBinded]"}));
}

TEST_F(PrefsDataTest, ReleasedVariableKeepsItsValueAndStillWrites)
{
    PrefsInt level("CurrentLevel", 3);
    level.Release();

    // Release gives up only the name: the object keeps its value and its link to the store.
    level.value = 4;
    level.Save();

    EXPECT_EQ(Preferences::GetInt("CurrentLevel"), 4);
}

TEST_F(PrefsDataTest, DestroyedVariableFreesItsName)
{
    {
        const PrefsInt level("CurrentLevel", 0);
    }

    const PrefsInt level("CurrentLevel", 0);
    // The first variable is gone by now, so SaveAll has only the second one to write.
    PrefsData::SaveAll();

    EXPECT_TRUE(Errors().empty());
}

TEST_F(PrefsDataTest, VariableOfTheLastRunLeavesThisRunsNameAlone)
{
    // Held in an optional so that it can be destroyed at a chosen moment, after the new run's
    // variable has taken the same name.
    auto lastRun = std::make_optional<PrefsInt>("CurrentLevel", 0);
    Relaunch();
    const PrefsInt level("CurrentLevel", 0);

    lastRun.reset();
    // The clash is the wanted result: it shows that destroying the old variable did not free the
    // name held by the new one.
    const PrefsInt again("CurrentLevel", 0);

    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "There is already a variable named CurrentLevel"));
}

TEST_F(PrefsDataTest, ListWithoutDefaultOrSavedValueIsEmptyAndSavesAsEmptyText)
{
    PrefsListInt list("Scores", std::nullopt);

    EXPECT_TRUE(list.list.empty());

    list.Save();
    EXPECT_TRUE(Preferences::HasKey("Scores"));
    // The fallback tells a stored empty text from a missing key.
    EXPECT_EQ(Preferences::GetString("Scores", "absent"), "");
}

TEST_F(PrefsDataTest, ArrayWithoutDefaultOrSavedValueIsAbsentAndWritesEmptyText)
{
    {
        PrefsArrayInt scores("Scores", std::nullopt);
        EXPECT_FALSE(scores.array.has_value());

        scores.Apply();
        EXPECT_EQ(Preferences::GetString("Scores", "absent"), "");
    }

    const PrefsArrayInt scores("Scores", std::nullopt);
    // An absent array does not survive the round trip: it is written as empty text, which loads as
    // an array with no cells.
    EXPECT_EQ(scores.array, std::vector<int>());
}

TEST_F(PrefsDataTest, DefaultIsTakenOnlyWithoutASavedValue)
{
    Preferences::SetString("Scores", "4|");

    // "Scores" has a saved text, so {1, 2} is ignored; "Other" has none and takes it.
    const PrefsArrayInt saved("Scores", std::vector{1, 2});
    const PrefsListInt fresh("Other", std::vector{1, 2});

    EXPECT_EQ(saved.array, std::vector{4});
    EXPECT_EQ(fresh.list, (std::vector{1, 2}));
}

TEST_F(PrefsDataTest, WithTheStoreSwitchedOffVariablesStartFromTheDefaultAndSaveOnlyFlushes)
{
    Preferences::SetInt("CurrentLevel", 5);
    *PrefsData::saveInPreferenceStore = false;

    PrefsInt level("CurrentLevel", 2);
    EXPECT_EQ(level.value, 2);

    level.value = 9;
    level.Save();
    // The 5 was put there directly. Save leaves it alone instead of writing 9, but still clears
    // the dirty state.
    EXPECT_EQ(Preferences::GetInt("CurrentLevel"), 5);
    EXPECT_FALSE(Preferences::IsDirty());

    Relaunch();
    // A relaunch turns the switch back on, so the setting does not carry over into the next run.
    EXPECT_TRUE(*PrefsData::saveInPreferenceStore);
}

TEST_F(PrefsDataTest, SaveAllWritesEveryRegisteredVariableAndFlushes)
{
    PrefsInt level("CurrentLevel", 0);
    PrefsListString clothes("CharacterClothes_0", {});
    PrefsBool released("MusicEnabled", false);
    released.Release();

    level.value = 3;
    clothes.list = {"Clothes/Cap"};
    PrefsData::SaveAll();

    EXPECT_EQ(Preferences::GetInt("CurrentLevel"), 3);
    EXPECT_EQ(Preferences::GetString("CharacterClothes_0"), "Clothes/Cap|");
    // This variable was released before SaveAll and never applied, so its key is never created.
    EXPECT_FALSE(Preferences::HasKey("MusicEnabled"));
    EXPECT_FALSE(Preferences::IsDirty());
}

TEST_F(PrefsDataTest, VariableTellsItsNameAndValueType)
{
    const PrefsLong date("InstallDate", 0);
    const PrefsListVector3 path("Path", std::nullopt);

    EXPECT_EQ(date.VarName(), "InstallDate");
    EXPECT_EQ(date.VarType(), typeid(std::int64_t));
    // A list reports the type of its cells, not that of the container.
    EXPECT_EQ(path.VarType(), typeid(Engine::Vector3));
}
