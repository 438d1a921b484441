/*
 * Checks how `SaveFolder` maps relative names to files below one directory, or to entries in
 * memory when it has no directory. The fixture opens a subfolder of the temporary folder, which
 * lets tests place files beside it and see whether a name or a link reaches them. Writes, reads,
 * moves and deletes are judged by their results, by the captured errors and by what is on the
 * disk. The default path is tested by swapping environment variables for the length of one case.
 */
#include "engine/storage/SaveFolder.h"

#include "engine/storage/Disk.h"
#include "tests/engine/storage/StorageTest.h"

#include <cstdlib>
#include <optional>

using Engine::SaveFolder;

namespace
{
/// Sets or clears an environment variable for one scope, and puts the old value back.
class ScopedVariable
{
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : name(name)
    {
        // The text is copied at once, because a later `setenv` may invalidate the pointer from
        // `getenv`. A variable that was not set leaves `previous` empty, and the destructor then
        // unsets it again.
        if (const char* old = std::getenv(name))
            previous = old;
        Apply(value);
    }

    ~ScopedVariable() { Apply(previous); }

    // A copy would put the old value back a second time, at the end of its own scope.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Apply(const std::optional<std::string>& value)
    {
        // No value means unset, which is a different state from being set to an empty text.
        if (value)
        {
            ::setenv(name, value->c_str(), 1);
            return;
        }
        ::unsetenv(name);
    }

    // Only the pointer is kept, so the name has to outlive this object; the tests pass string
    // literals.
    const char* name;
    std::optional<std::string> previous;
};

class SaveFolderTest : public StorageTest
{
protected:
    void SetUp() override
    {
        StorageTest::SetUp();
        // One level below the temporary folder, so that a name such as `../x` would land where a
        // test can look for it.
        saves.Open(folder / "saves");
    }

    SaveFolder saves;
};

TEST_F(SaveFolderTest, DefaultPathFollowsTheDataFolderOrHome)
{
    struct Case
    {
        std::optional<std::string> dataHome;
        std::optional<std::string> home;
        std::filesystem::path expected;
    };
    // Only an absolute `XDG_DATA_HOME` is followed. `relative/data` is passed over, and the path
    // is built from `HOME` as if the variable were not set.
    for (const auto& [dataHome, home, expected] :
         {Case{"/data", "/home/ann", "/data/kerbside"},
          Case{"relative/data", "/home/ann", "/home/ann/.local/share/kerbside"},
          Case{"", "/home/ann", "/home/ann/.local/share/kerbside"},
          Case{std::nullopt, "/home/ann", "/home/ann/.local/share/kerbside"}, Case{std::nullopt, std::nullopt, ""}})
    {
        SCOPED_TRACE(dataHome.value_or("(unset)"));
        // Both variables are controlled in each case, so the environment of the machine cannot
        // decide the result. They are put back at the end of each pass.
        const ScopedVariable dataVariable("XDG_DATA_HOME", dataHome);
        const ScopedVariable homeVariable("HOME", home);

        EXPECT_EQ(SaveFolder::DefaultPath(), expected);
    }
}

TEST_F(SaveFolderTest, OpenMakesTheFolderAndItsParents)
{
    SaveFolder nested;

    // Neither `a` nor `a/b` exists yet, so one call has to make three levels.
    EXPECT_TRUE(nested.Open(folder / "a" / "b" / "saves"));

    EXPECT_TRUE(std::filesystem::is_directory(folder / "a" / "b" / "saves"));
    EXPECT_EQ(nested.Path(), folder / "a" / "b" / "saves");
}

TEST_F(SaveFolderTest, AFolderThatCannotBeMadeIsReportedOnceAndFilesStayInMemory)
{
    folder.Write("blocked", "a file in the way");
    // Two ways to fail: the path itself is a plain file, or its parent is.
    for (const auto& path : {folder / "blocked", folder / "blocked" / "inner"})
    {
        SCOPED_TRACE(path);
        StartNewRun();
        SaveFolder inMemory;

        EXPECT_FALSE(inMemory.Open(path));
        ASSERT_EQ(Errors().size(), 1u);
        EXPECT_NE(Errors()[0].find(path.string()), std::string::npos) << Errors()[0];
        // An empty path marks a folder that lives in memory.
        EXPECT_TRUE(inMemory.Path().empty());

        EXPECT_TRUE(inMemory.WriteText("slot.json", "{}"));
        // No folder `old` was made beforehand, and the leading `./` below still finds the entry,
        // so names work in memory as they do on disk.
        EXPECT_TRUE(inMemory.Move("slot.json", "old/slot.json"));
        EXPECT_FALSE(inMemory.Exists("slot.json"));
        EXPECT_EQ(inMemory.ReadText("./old/slot.json"), "{}");
        EXPECT_TRUE(inMemory.Delete("old/slot.json"));
        EXPECT_FALSE(inMemory.Exists("old/slot.json"));
        // Still the one error from `Open`; working in memory afterwards is not reported again.
        EXPECT_EQ(Errors().size(), 1u);
    }
    EXPECT_EQ(folder.Read("blocked"), "a file in the way");
}

TEST_F(SaveFolderTest, WritesReplaceWholeFilesAndLeaveNothingBehind)
{
    EXPECT_TRUE(saves.WriteText("slot.json", "first"));
    EXPECT_TRUE(saves.WriteText("slot.json", "second"));
    // The write makes the subfolder `ok` by itself.
    EXPECT_TRUE(saves.WriteText("ok/inner.txt", "inside"));

    EXPECT_EQ(saves.ReadText("slot.json"), "second");
    EXPECT_EQ(folder.Read("saves/ok/inner.txt"), "inside");
    // Asking for a file that is not there is an ordinary answer, not an error: the console stays
    // empty.
    EXPECT_EQ(saves.ReadText("missing.json"), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(folder / "saves" / "slot.json.tmp"));
    EXPECT_TRUE(Engine::Console::Captured().empty());
}

TEST_F(SaveFolderTest, ReadLinesSplitsOnEitherLineEnd)
{
    saves.WriteText("events.jsonl", "a\nb\r\n\nc");
    saves.WriteText("ended.jsonl", "a\n");

    // `\r\n` counts as one line end, the empty line between two ends is kept, and the last line
    // needs no end. A final `\n` in the other file does not add an empty line.
    EXPECT_EQ(saves.ReadLines("events.jsonl"), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(saves.ReadLines("ended.jsonl"), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(saves.ReadLines("missing.jsonl").empty());
}

TEST_F(SaveFolderTest, MoveAndDeleteWorkOnFilesInside)
{
    saves.WriteText("a.txt", "a");
    saves.WriteText("b.txt", "b");

    // The first move creates `old`, the second replaces the file already there, and the third
    // fails because `a.txt` has gone.
    EXPECT_TRUE(saves.Move("a.txt", "old/b.txt"));
    EXPECT_TRUE(saves.Move("b.txt", "old/b.txt"));
    EXPECT_FALSE(saves.Move("a.txt", "c.txt"));

    EXPECT_FALSE(saves.Exists("a.txt"));
    EXPECT_EQ(saves.ReadText("old/b.txt"), "b");
    // `Delete` removes files; given a folder it fails and leaves the contents alone.
    EXPECT_FALSE(saves.Delete("old"));
    EXPECT_TRUE(saves.Delete("old/b.txt"));
    EXPECT_FALSE(saves.Delete("old/b.txt"));
    EXPECT_FALSE(saves.Exists("old/b.txt"));
}

TEST_F(SaveFolderTest, RefusesNamesThatCouldReachOtherFiles)
{
    struct Case
    {
        std::string name;
        bool allowed;
    };
    // Names are judged as written: `a/../x` would end up inside the folder and is still refused.
    // `sub/` and `.` name folders, not files. A name with a zero byte would be cut to `a` by
    // system calls that take C strings.
    const Case cases[] = {{"../x", false},
                          {(folder / "absolute.txt").string(), false},
                          {"a/../../x", false},
                          {"a/../x", false},
                          {"", false},
                          {std::string("a\0b", 3), false},
                          {"sub/", false},
                          {".", false},
                          {"ok/inner.txt", true},
                          {"./plain.txt", true}};
    for (const bool onDisk : {true, false})
    {
        // Never opened, so it works in memory; both targets must draw the same line between names.
        SaveFolder inMemory;
        SaveFolder& target = onDisk ? saves : inMemory;
        for (const auto& [name, allowed] : cases)
        {
            SCOPED_TRACE(testing::Message() << (onDisk ? "on disk: " : "in memory: ") << name);
            Engine::Console::ClearCaptured();

            // The write comes first, so an allowed name has a file to read and find, and the move
            // comes last because it takes that file away. A refused name costs one error per call,
            // four in all.
            EXPECT_EQ(target.WriteText(name, "text"), allowed);
            EXPECT_EQ(target.ReadText(name), allowed ? std::optional<std::string>("text") : std::nullopt);
            EXPECT_EQ(target.Exists(name), allowed);
            EXPECT_EQ(target.Move(name, "moved.txt"), allowed);
            EXPECT_EQ(Errors().size(), allowed ? 0u : 4u);
        }
    }
    // These are the places where `../x` and the absolute name would have landed.
    EXPECT_FALSE(std::filesystem::exists(folder / "x"));
    EXPECT_FALSE(std::filesystem::exists(folder / "absolute.txt"));
}

TEST_F(SaveFolderTest, RefusesLinksThatLeadOutOfTheFolder)
{
    folder.Write("outside/secret.txt", "secret");
    std::filesystem::create_directory_symlink(folder / "outside", folder / "saves" / "escape");
    std::filesystem::create_symlink(folder / "outside" / "secret.txt", folder / "saves" / "secret.txt");
    std::filesystem::create_directory(folder / "saves" / "real");
    // This link ends inside the save folder. It is allowed below, so what counts is where a link
    // leads, not that it is one.
    std::filesystem::create_directory_symlink(folder / "saves" / "real", folder / "saves" / "alias");

    EXPECT_FALSE(saves.WriteText("escape/new.txt", "x"));
    EXPECT_EQ(saves.ReadText("secret.txt"), std::nullopt);
    EXPECT_FALSE(saves.WriteText("secret.txt", "overwritten"));
    EXPECT_FALSE(saves.Delete("secret.txt"));
    // One error for each of the four refused calls.
    EXPECT_EQ(Errors().size(), 4u);

    EXPECT_TRUE(saves.WriteText("alias/inside.txt", "fine"));
    EXPECT_EQ(folder.Read("saves/real/inside.txt"), "fine");
    EXPECT_EQ(folder.Read("outside/secret.txt"), "secret");
    EXPECT_FALSE(std::filesystem::exists(folder / "outside" / "new.txt"));
}

TEST_F(SaveFolderTest, AFailedWriteKeepsTheOldFileAndIsReportedOncePerKind)
{
    saves.WriteText("slot.json", "first");
    Engine::DiskFaults::FailAt(Engine::DiskStep::Write);

    EXPECT_FALSE(saves.WriteText("slot.json", "second"));
    // A repeat of the same failure returns false again but adds no error.
    EXPECT_FALSE(saves.WriteText("slot.json", "second"));

    EXPECT_EQ(saves.ReadText("slot.json"), "first");
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(folder / "saves" / "slot.json.tmp"));

    Engine::DiskFaults::Clear();
    EXPECT_TRUE(saves.WriteText("slot.json", "second"));
    EXPECT_EQ(saves.ReadText("slot.json"), "second");
}
} // namespace
