#include "framework/core/files/SaveSystem.h"

#include "tests/framework/core/FrameworkTest.h"

#include <cstdint>
#include <string>
#include <vector>

using Maldrek::Data::SaveSystem;
using Write = SaveSystem::EWriteProperty;

namespace
{
class SaveSystemTest : public FrameworkTest
{
protected:
    SaveSystemTest() { StartFrameworkWithLog(); }

    static std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }
};
} // namespace

TEST_F(SaveSystemTest, BytesReplaceAFileOnlyWhenAskedTo)
{
    SaveSystem::SaveBytes(Bytes(std::string("a\0b", 3)), "blob.bin", Write::eNormal);
    EXPECT_TRUE(SaveSystem::SavedFileExist("blob.bin"));
    EXPECT_EQ(SaveFolder().Read("blob.bin"), std::string("a\0b", 3));

    SaveSystem::SaveBytes(Bytes("new"), "blob.bin", Write::eNormal);
    EXPECT_EQ(SaveFolder().Read("blob.bin"), std::string("a\0b", 3));
    SaveSystem::SaveBytes(Bytes("new"), "blob.bin", Write::eReplace);
    EXPECT_EQ(SaveFolder().Read("blob.bin"), "new");
    EXPECT_TRUE(Errors().empty());
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(SaveSystemTest, OverwritingMovesTheNewFileOverTheOldAndKeepsTheOldWhenThereIsNoNewOne)
{
    SaveFolder().Write("save.dat", "old");
    SaveFolder().Write("save.tmp", "new");
    SaveSystem::OverwriteFiles("save.dat", "save.tmp");
    EXPECT_EQ(SaveFolder().Read("save.dat"), "new");
    EXPECT_FALSE(SaveSystem::SavedFileExist("save.tmp"));

    SaveSystem::OverwriteFiles("save.dat", "save.tmp");
    EXPECT_EQ(SaveFolder().Read("save.dat"), "new");
    EXPECT_EQ(Errors(), std::vector<std::string>{
                            "<SaveSystem>Unable to overwrite save.dat with save.tmp [save.tmp does not exist]"});
}

TEST_F(SaveSystemTest, ANameThatLeadsOutOfTheSaveFolderIsRefused)
{
    SaveFolder().Write("inside.dat", "kept");
    for (const char* name : {"../outside.dat", "/tmp/outside.dat", "a/../../outside.dat"})
    {
        SCOPED_TRACE(name);
        SaveSystem::SaveBytes(Bytes("x"), name, Write::eReplace);
        SaveSystem::OverwriteFiles(name, "inside.dat");
        EXPECT_FALSE(SaveSystem::SavedFileExist(name));
    }
    EXPECT_FALSE(std::filesystem::exists(SaveFolder().Path().parent_path() / "outside.dat"));
    EXPECT_EQ(SaveFolder().Read("inside.dat"), "kept");
}
