/*
 * Checks the digest helper and the list that is saved with a digest as its last cell. The tests
 * save lists, read the raw cells back, or write edited text straight into the preferences and load
 * that. A list is accepted only if the digest of its cells, joined without a separator, equals the
 * last cell.
 */
#include "game/unlocks/DataHashList.h"
#include "game/unlocks/HashString.h"
#include "tests/game/customization/CatalogueTest.h"

using HashedListTest = CatalogueTest;

TEST_F(HashedListTest, TheDigestIsUpperCaseMd5OfTheUtf8Text)
{
    EXPECT_EQ(HashString::Hash(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(HashString::Hash("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // The escaped bytes are the UTF-8 form of the accented letter, so the hash must work on bytes
    // and not on characters.
    EXPECT_EQ(HashString::Hash("héllo"), HashString::Hash("h\xC3\xA9llo"));
}

TEST_F(HashedListTest, AListComesBackAsSavedWithItsDigestLast)
{
    DataHashList saved;
    saved.data = {"BikeParts/Frames/A.json", "BikeParts/Frames/B.json"};
    saved.Save("List");
    EXPECT_EQ(SavedCells("List"),
              (std::vector<std::string>{"BikeParts/Frames/A.json", "BikeParts/Frames/B.json",
                                        HashString::Hash("BikeParts/Frames/A.jsonBikeParts/Frames/B.json")}));

    Relaunch();
    Maldrek::StartFrameworkCore();
    DataHashList loaded;
    // Load appends to what the list already holds; a caller that wants only the saved cells must
    // start with an empty list.
    loaded.data = {"kept"};
    ASSERT_TRUE(loaded.Load("List"));
    EXPECT_EQ(loaded.data, (std::vector<std::string>{"kept", "BikeParts/Frames/A.json", "BikeParts/Frames/B.json"}));
}

TEST_F(HashedListTest, AnEmptyListIsOneDigestAndLoadsAsPresentAndEmpty)
{
    DataHashList().Save("Empty");
    EXPECT_EQ(SavedCells("Empty"), std::vector<std::string>{HashString::Hash("")});
    DataHashList loaded;
    EXPECT_TRUE(loaded.Load("Empty"));
    EXPECT_TRUE(loaded.data.empty());

    // A missing key gives false without an error, while a saved empty list gives true. Callers can
    // tell the two apart.
    EXPECT_FALSE(loaded.Load("Missing"));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(HashedListTest, AHandEditedListLoadsAsAbsent)
{
    // In the stored text a bar ends each cell. The cases start from the cells a and b, whose
    // digest is that of "ab". The third drops the digest's first digit and adds one at the end, so
    // the length stays right; the fourth shows that the comparison minds the case.
    const struct
    {
        const char* what;
        std::string edited;
    } cases[] = {
        {"a cell changed", "a|c|" + HashString::Hash("ab") + "|"},
        {"a cell added", "a|b|c|" + HashString::Hash("ab") + "|"},
        {"the digest changed", "a|b|" + HashString::Hash("ab").substr(1) + "0|"},
        {"the digest in lower case", "a|b|" + std::string("187ef4436122d1cc2f40dc2b92f0eba0") + "|"},
    };
    for (const auto& edit : cases)
    {
        SCOPED_TRACE(edit.what);
        Engine::Preferences::SetString("Edited", edit.edited);
        ClearLog();
        DataHashList loaded;
        loaded.data = {"kept"};
        EXPECT_FALSE(loaded.Load("Edited"));
        // A refused list must leave the target as it was, without any of the edited cells.
        EXPECT_EQ(loaded.data, std::vector<std::string>{"kept"});
        EXPECT_TRUE(Logged(Engine::LogLevel::Error, "Unable to load data Edited [InvalidHash]"));
    }
}
