/*
 * Drives the static `Preferences` store against temporary folders and compares both its answers
 * and the exact text it leaves in `prefs.json` and its companions `.bak` and `.damaged`. Most
 * round trips set values, save or close, start a new run and open the folder again, so that what
 * is read back has been through the file. Trouble is caused by damaged files, by faults injected
 * at a chosen disk step and by a folder that cannot be written; the old file or the backup then
 * has to stand in, and pending values have to outlast the failure. Captured console lines are
 * counted to pin down how often a problem is reported.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/storage/Disk.h"
#include "tests/engine/storage/StorageTest.h"

#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>

using Engine::Preferences;

namespace
{
// The calls on `Preferences` are static, so the tests share one store; opening it on a fresh
// folder per test is what keeps them apart.
class PreferenceStoreTest : public StorageTest
{
protected:
    void SetUp() override
    {
        // The per-run state is reset before the store opens, so that the reset cannot touch a
        // store this test already uses.
        StorageTest::SetUp();
        Preferences::Open(folder.Path());
    }

    /// Closes the store and opens it again in a new run, so that every value must come from the file.
    void Reopen()
    {
        // Nothing here calls `Save`, so a change still pending has to reach the file by the close
        // and the new run alone. `DeletionsReachTheFile` depends on that.
        Preferences::Close();
        StartNewRun();
        Preferences::Open(folder.Path());
    }

    /// Gives the file two saved versions: `level` 1 in the backup, 2 in the file.
    void SaveTwoVersions()
    {
        // The first save creates the file, and the second turns that version into the backup. A
        // failed ASSERT returns from this helper but not from the test that called it.
        Preferences::SetInt("level", 1);
        ASSERT_TRUE(Preferences::Save());
        Preferences::SetInt("level", 2);
        ASSERT_TRUE(Preferences::Save());
    }
};

TEST_F(PreferenceStoreTest, EveryKindComesBackExactly)
{
    constexpr auto intMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto intMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto floatMax = std::numeric_limits<float>::max();
    // The largest value, 2147483647, would come back as 2147483648 if it passed through a float on
    // the way.
    const std::vector<std::pair<std::string, std::int32_t>> ints = {
        {"zero", 0}, {"negative", -42}, {"smallest", intMin}, {"largest", intMax}};
    // 7.038531e-26 is one of the floats whose shortest text reads back as its neighbour through a double.
    const std::vector<std::pair<std::string, float>> floats = {
        {"tenth", 0.1f},       {"three", 3.0f},       {"negativeZero", -0.0f}, {"subnormal", 1e-40f},
        {"largest", floatMax}, {"lowest", -floatMax}, {"big", 1e20f},          {"awkward", 7.038531e-26f}};
    // The length 6 is passed for `controls` because the text holds a zero byte; built from the
    // bare literal, the string would end after `a`.
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"quotes", "say \"hi\""},         {"lines", "one\ntwo\r\n"},
        {"accents", "Größe ✓ 自行车"},    {"empty", ""},
        {"slashes", "C:\\dir\\/x"},       {"controls", std::string("a\0b\tc\x1f", 6)},
        {"key \"with\" ünïcode", "value"}};

    // All kinds share one set of keys, so each gets a prefix. Without it the float `largest` would
    // replace the integer `largest`.
    for (const auto& [key, value] : ints)
        Preferences::SetInt("int " + key, value);
    for (const auto& [key, value] : floats)
        Preferences::SetFloat("float " + key, value);
    for (const auto& [key, value] : texts)
        Preferences::SetString("text " + key, value);
    ASSERT_TRUE(Preferences::Save());

    Reopen();

    // The fallbacks 7 and "fallback" occur in none of the lists, so a value that was lost cannot
    // pass for one that came back.
    for (const auto& [key, value] : ints)
        EXPECT_EQ(Preferences::GetInt("int " + key, 7), value) << key;
    for (const auto& [key, value] : floats)
    {
        const float loaded = Preferences::GetFloat("float " + key, 7);
        // The bits are compared because -0.0f == 0.0f is true, and a lost sign would go unnoticed.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(loaded), std::bit_cast<std::uint32_t>(value)) << key;
    }
    for (const auto& [key, value] : texts)
        EXPECT_EQ(Preferences::GetString("text " + key, "fallback"), value) << key;
    // Loading sound values logs nothing at any level.
    EXPECT_TRUE(Engine::Console::Captured().empty());
}

TEST_F(PreferenceStoreTest, WritesOneFlatObjectWithSortedKeysAndFloatsThatStayFloats)
{
    // The keys are set out of alphabetical order, so the sorted output cannot come from the order
    // of the calls.
    Preferences::SetString("name", "Ann");
    Preferences::SetFloat("volume", 3.0f);
    Preferences::SetInt("coins", 120);
    Preferences::SetFloat("big", 1e20f);

    ASSERT_TRUE(Preferences::Save());

    // `volume` keeps its `.0`: written as a bare 3 it would look like an integer, and the file
    // would no longer tell which kind was stored. For `big` the exponent does the same job.
    EXPECT_EQ(folder.Read("prefs.json"), "{\n"
                                         "    \"big\": 1e+20,\n"
                                         "    \"coins\": 120,\n"
                                         "    \"name\": \"Ann\",\n"
                                         "    \"volume\": 3.0\n"
                                         "}\n");
}

TEST_F(PreferenceStoreTest, AKeyReadAsAnotherKindGivesTheFallbackButAnIntegerReadsAsAFloat)
{
    struct Case
    {
        const char* stored;
        std::int32_t asInt;
        float asFloat;
        std::string asString;
    };
    Preferences::SetInt("int", 7);
    Preferences::SetFloat("float", 2.5f);
    Preferences::SetString("text", "12");
    Preferences::SetInt("replaced", 3);
    // Setting a key again replaces its kind along with its value, so the integer 3 must no longer
    // be readable.
    Preferences::SetString("replaced", "now a text");

    // A result of -1 or "none" is the fallback. Only the step from integer to float is made: 7
    // reads as 7.0f, but 2.5 is not cut to 2, and the text "12" is not parsed as a number.
    for (const auto& [key, asInt, asFloat, asString] :
         {Case{"int", 7, 7.0f, "none"}, Case{"float", -1, 2.5f, "none"}, Case{"text", -1, -1.0f, "12"},
          Case{"missing", -1, -1.0f, "none"}, Case{"replaced", -1, -1.0f, "now a text"}})
    {
        SCOPED_TRACE(key);
        EXPECT_EQ(Preferences::GetInt(key, -1), asInt);
        EXPECT_EQ(Preferences::GetFloat(key, -1), asFloat);
        EXPECT_EQ(Preferences::GetString(key, "none"), asString);
    }
    // Without a fallback argument, an absent key gives the zero value of the kind asked for.
    EXPECT_EQ(Preferences::GetInt("missing"), 0);
    EXPECT_EQ(Preferences::GetFloat("missing"), 0.0f);
    EXPECT_EQ(Preferences::GetString("missing"), "");
}

TEST_F(PreferenceStoreTest, DeletionsReachTheFile)
{
    Preferences::SetInt("kept", 1);
    Preferences::SetInt("dropped", 2);
    ASSERT_TRUE(Preferences::Save());

    Preferences::DeleteKey("dropped");
    // Asked twice, before the reopen about the values in memory and after it about those in the
    // file.
    EXPECT_FALSE(Preferences::HasKey("dropped"));
    Reopen();
    EXPECT_TRUE(Preferences::HasKey("kept"));
    EXPECT_FALSE(Preferences::HasKey("dropped"));

    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("kept"));
    Reopen();
    EXPECT_FALSE(Preferences::HasKey("kept"));
    // A store emptied by `DeleteAll` writes an empty object; it does not remove the file.
    EXPECT_EQ(folder.Read("prefs.json"), "{}\n");
}

TEST_F(PreferenceStoreTest, SavingWithNothingChangedWritesNothing)
{
    Preferences::SetInt("coins", 5);
    ASSERT_TRUE(Preferences::Save());
    // The file is removed without the store knowing, so a needless write would give itself away by
    // bringing the file back.
    std::filesystem::remove(folder / "prefs.json");

    // Setting the value the store already holds must not mark it dirty. `Save` then succeeds
    // without writing, and `Close` has nothing to flush.
    Preferences::SetInt("coins", 5);
    EXPECT_FALSE(Preferences::IsDirty());
    EXPECT_TRUE(Preferences::Save());
    Preferences::Close();

    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json"));
}

TEST_F(PreferenceStoreTest, KeepsTheVersionBeforeAsTheBackup)
{
    SaveTwoVersions();

    EXPECT_EQ(folder.Read("prefs.json.bak"), "{\n    \"level\": 1\n}\n");
    EXPECT_EQ(folder.Read("prefs.json"), "{\n    \"level\": 2\n}\n");
    // A finished save leaves no temporary file beside the two versions.
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.tmp"));
}

TEST_F(PreferenceStoreTest, WithoutAFolderTheStoreLivesInMemoryForOneRun)
{
    // `SetUp` has already opened a folder, so the store is closed first to get one that has
    // nowhere to write.
    Preferences::Close();
    StartNewRun();

    Preferences::SetInt("coins", 5);
    EXPECT_EQ(Preferences::GetInt("coins"), 5);
    // A save without a folder fails, and the change stays pending instead of counting as written.
    EXPECT_FALSE(Preferences::Save());
    EXPECT_TRUE(Preferences::IsDirty());

    // Unsaved values belong to the run, so the next one starts without them and the folder stays
    // empty.
    StartNewRun();
    EXPECT_FALSE(Preferences::HasKey("coins"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(PreferenceStoreTest, AScratchReadsTheSavedValuesWritesNothingAndPutsThemBackAtItsEnd)
{
    Preferences::SetInt("level", 3);
    ASSERT_TRUE(Preferences::Save());
    // Left unsaved, so that `outfit` can reach the file only through `BeginScratch`.
    Preferences::SetString("outfit", "cap");

    Preferences::BeginScratch();
    EXPECT_EQ(folder.Read("prefs.json"), "{\n    \"level\": 3,\n    \"outfit\": \"cap\"\n}\n")
        << "what changed before the scratch is written as it begins";
    EXPECT_EQ(Preferences::GetInt("level"), 3) << "the scratch starts from the saved values";
    Preferences::SetInt("level", 9);
    Preferences::DeleteKey("outfit");
    // The inner end must neither restore the values nor allow saving again: `level` is still 9 and
    // `Save` still fails until the outer end.
    Preferences::BeginScratch();
    Preferences::EndScratch();
    EXPECT_TRUE(Preferences::InScratch()) << "scratches nest";
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(Preferences::GetInt("level"), 9);

    Preferences::EndScratch();
    EXPECT_FALSE(Preferences::InScratch());
    // Both kinds of change are undone here, the overwritten `level` and the deleted `outfit`.
    EXPECT_EQ(Preferences::GetInt("level"), 3);
    EXPECT_EQ(Preferences::GetString("outfit"), "cap");
    Preferences::EndScratch();
    EXPECT_EQ(Preferences::GetInt("level"), 3) << "an end without a scratch changes nothing";

    // Closing the store in the middle of a scratch keeps the saved game too.
    Preferences::BeginScratch();
    Preferences::SetInt("level", 12);
    Reopen();
    EXPECT_FALSE(Preferences::InScratch());
    EXPECT_EQ(Preferences::GetInt("level"), 3);
    EXPECT_EQ(Preferences::GetString("outfit"), "cap");
}

TEST_F(PreferenceStoreTest, RefusesFloatsThatJsonCannotHold)
{
    Preferences::SetFloat("speed", 1.5f);

    // JSON has no number for NaN or infinity. Each refused call logs one error and leaves 1.5 in
    // place, so a bad result cannot wipe out the last good value.
    Preferences::SetFloat("speed", std::numeric_limits<float>::quiet_NaN());
    Preferences::SetFloat("speed", std::numeric_limits<float>::infinity());

    EXPECT_EQ(Preferences::GetFloat("speed"), 1.5f);
    EXPECT_EQ(Errors().size(), 2u);
}

TEST_F(PreferenceStoreTest, ADamagedFileIsSetAsideAndTheBackupTakesItsPlace)
{
    // The cases go from broken syntax over a wrong outermost value to entries of a kind the store
    // does not hold. The last two are valid JSON but out of range: 4294967296 is 2^32, past a
    // 32-bit integer, and 1e300 is far beyond the largest float, about 3.4e38.
    for (const std::string damage :
         {"", "not json", "{\"level\": 3", "[1, 2]", "\"text\"", "{\"level\": [3]}", "{\"level\": null}",
          "{\"level\": true}", "{\"level\": {}}", "{\"level\": 4294967296}", "{\"level\": 1e300}"})
    {
        SCOPED_TRACE(damage);
        // Each case gets its own folder, so a file set aside in one cannot affect the next.
        TemporaryFolder saves;
        Preferences::Open(saves.Path());
        SaveTwoVersions();
        Preferences::Close();
        // Written while the store is closed; an open store could still save over it.
        saves.Write("prefs.json", damage);
        StartNewRun();

        Preferences::Open(saves.Path());

        // The backup holds 1. The newer 2 existed only in the file that was just overwritten.
        EXPECT_EQ(Preferences::GetInt("level"), 1);
        EXPECT_EQ(saves.Read("prefs.json.damaged"), damage);
        ASSERT_EQ(Warnings().size(), 1u);
        EXPECT_NE(Warnings()[0].find((saves / "prefs.json").string()), std::string::npos) << Warnings()[0];
        // The backup's content is back under the main name as soon as `Open` returns, without a
        // call to `Save`.
        EXPECT_EQ(saves.Read("prefs.json"), "{\n    \"level\": 1\n}\n");
        Preferences::Close();
    }
}

TEST_F(PreferenceStoreTest, ADamagedFileWithoutASoundBackupStartsEmptyAndIsKept)
{
    for (const bool hasDamagedBackup : {false, true})
    {
        SCOPED_TRACE(hasDamagedBackup);
        TemporaryFolder saves;
        saves.Write("prefs.json", "{\"level\": ");
        // A file set aside earlier is in the way here, and the newly damaged one has to take its
        // place.
        saves.Write("prefs.json.damaged", "an older damaged file");
        // This backup is valid JSON, but a boolean is not a kind the store holds, so it is no use
        // either. Even with both files bad there is one warning.
        if (hasDamagedBackup)
            saves.Write("prefs.json.bak", "{\"level\": false}");
        StartNewRun();

        Preferences::Open(saves.Path());

        EXPECT_FALSE(Preferences::HasKey("level"));
        EXPECT_EQ(saves.Read("prefs.json.damaged"), "{\"level\": ");
        EXPECT_EQ(Warnings().size(), 1u);
        Preferences::Close();
    }
}

TEST_F(PreferenceStoreTest, AFailedFlushKeepsTheOldFileAndTheValuesAndIsReportedOncePerKind)
{
    using Engine::DiskStep;
    for (const auto step :
         {DiskStep::CreateFile, DiskStep::Write, DiskStep::Sync, DiskStep::KeepBackup, DiskStep::Replace})
    {
        SCOPED_TRACE(Engine::Disk::Describe(step));
        TemporaryFolder saves;
        // A new run drops the lines captured so far, so the error counts below start at zero for
        // each step.
        StartNewRun();
        Preferences::Open(saves.Path());
        SaveTwoVersions();
        const auto before = saves.Read("prefs.json");
        Preferences::SetInt("level", 3);

        // The fault stays in force until it is changed or cleared, so both saves run into it. The
        // second failure is of the same kind and adds no second error.
        Engine::DiskFaults::FailAt(step);
        EXPECT_FALSE(Preferences::Save());
        EXPECT_FALSE(Preferences::Save());

        // Even when keeping the backup or replacing the file is what fails, the main file must
        // still be there with `level` 2.
        EXPECT_EQ(saves.Read("prefs.json"), before);
        EXPECT_FALSE(std::filesystem::exists(saves / "prefs.json.tmp"));
        EXPECT_EQ(Preferences::GetInt("level"), 3);
        EXPECT_TRUE(Preferences::IsDirty());
        ASSERT_EQ(Errors().size(), 1u);
        EXPECT_NE(Errors()[0].find((saves / "prefs.json").string()), std::string::npos) << Errors()[0];

        // The same step with another error code counts as a new kind, so the count rises to 2.
        Engine::DiskFaults::FailAt(step, std::errc::io_error);
        EXPECT_FALSE(Preferences::Save());
        EXPECT_EQ(Errors().size(), 2u);

        // With the fault gone, the pending 3 is written without being set again. A fault left
        // behind would also break `SaveTwoVersions` in the next pass.
        Engine::DiskFaults::Clear();
        EXPECT_TRUE(Preferences::Save());
        EXPECT_EQ(saves.Read("prefs.json"), "{\n    \"level\": 3\n}\n");
        Preferences::Close();
    }
}

TEST_F(PreferenceStoreTest, AFlushIntoAFolderThatBecameAFileFailsAndLaterSucceeds)
{
    Preferences::SetInt("level", 1);
    // The store is already open on this folder. A plain file now takes over its path, so nothing
    // can be created inside.
    std::filesystem::remove_all(folder.Path());
    {
        std::ofstream(folder.Path()) << "in the way";
    }

    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(Errors().size(), 1u);

    std::filesystem::remove(folder.Path());
    std::filesystem::create_directory(folder.Path());
    // The same pending change goes through once the folder is back, without opening the store
    // anew.
    EXPECT_TRUE(Preferences::Save());
    Reopen();
    EXPECT_EQ(Preferences::GetInt("level"), 1);
}

TEST_F(PreferenceStoreTest, AFlushIntoAReadOnlyFolderFailsAndKeepsTheOldFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "The superuser can write into a read-only folder.";

    SaveTwoVersions();
    Preferences::SetInt("level", 3);
    // Read and execute without write lets the files be found and read, but no entry can be
    // created, renamed or removed.
    std::filesystem::permissions(folder.Path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);

    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_EQ(folder.Read("prefs.json"), "{\n    \"level\": 2\n}\n");

    // Removing entries needs write permission on the folder as well, so it is given back before
    // the test ends.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
    EXPECT_TRUE(Preferences::Save());
}
} // namespace
