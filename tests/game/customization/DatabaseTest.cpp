/*
 * Checks how saved customization items are found again: by resource path, by category index, name
 * or class, by the kind of database they belong to, and by the icon of their class. The fixture's
 * constructor saves the items, the database that lists them and the icon list, and the tests then
 * read these back through the helpers. Results are compared as shared pointers, so a lookup has to
 * return the very object the fixture holds, not an equal copy. Misses are checked as closely as
 * hits, including whether they log an error.
 */
#include "game/customization/Database.h"

#include "content/export/ImageFile.h"
#include "content/textures/Canvas.h"
#include "tests/game/customization/CatalogueTest.h"

/// A bicycle-part database with two frames and one handlebar, and an icon for the frames only.
class DatabaseTest : public CatalogueTest
{
protected:
    DatabaseTest()
    {
        frameA = SaveItem<FramePart>("BikeParts/Frames/A");
        frameB = SaveItem<FramePart>("BikeParts/Frames/B");
        bar = SaveItem<HandlebarPart>("BikeParts/Handlebars/Riser");
        // Only frames and handlebars get a name and items; the eight categories counted below
        // include the ones left as they were constructed.
        BikePartDatabase database;
        database.frames.name = "Frames";
        database.frames.data = {frameA, frameB};
        database.handlebars.name = "Handlebars";
        database.handlebars.data = {bar};
        Engine::Assets::SaveData(database, BikePartDatabase::resourcePath);
        // The image has to exist before the load on the next line, since the sprite is read back
        // from the same path.
        Content::WriteImage("textures/test/Frames", Content::Canvas(4, 4, Engine::Color::White));
        frameIcon = Engine::Assets::Load<Engine::Sprite>("textures/test/Frames");
        CategoryIconsDatabase icons;
        icons.icons.push_back({"Frames", frameIcon, "FramePart"});
        Engine::Assets::SaveData(icons, CategoryIconsDatabase::resourcePath);
    }

    std::shared_ptr<FramePart> frameA, frameB;
    std::shared_ptr<HandlebarPart> bar;
    std::shared_ptr<Engine::Sprite> frameIcon;
};

TEST_F(DatabaseTest, ASavedPathLoadsTheItemItNames)
{
    // Three spellings are accepted for one kind of path: with the .json ending, with the
    // Assets/Resources/ prefix and .asset, and bare.
    EXPECT_EQ(CustomizationObjectHelper::LoadCustomizationObject<FramePart>("BikeParts/Frames/A.json"), frameA);
    EXPECT_EQ(CustomizationObjectHelper::LoadCustomizationObject<CustomizationObject>(
                  "Assets/Resources/BikeParts/Frames/A.asset"),
              frameA);
    EXPECT_EQ(CustomizationObjectHelper::LoadCustomizationObject<BikePart>("BikeParts/Frames/B"), frameB);
    EXPECT_EQ(CustomizationObjectHelper::LoadCustomizationObject<Clothes>("BikeParts/Frames/A.json"), nullptr)
        << "a frame is no garment";
    EXPECT_EQ(CustomizationObjectHelper::LoadCustomizationObject<FramePart>("BikeParts/Frames/Gone.json"), nullptr);
    EXPECT_EQ(CustomizationObjectHelper::LoadCustomizationObject<FramePart>("../../etc/passwd"), nullptr);
    // Only the last ending is cut off; the dot in the folder name a.b has to survive.
    EXPECT_EQ(CustomizationObjectHelper::ResourcePath("Assets/Resources/a.b/C.asset"), "a.b/C");
}

TEST_F(DatabaseTest, CategoriesAreFoundByIndexNameAndClassAndOutsideOnesGiveNone)
{
    // The lookup by name returns a more general pointer, so the cast also proves that the right
    // kind of database came back.
    const auto database = std::dynamic_pointer_cast<BikePartDatabase>(DatabaseHelper::LoadDatabase("BikeParts"));
    ASSERT_TRUE(database);
    EXPECT_EQ(database->CategoryCount(), 8);
    EXPECT_EQ(database->GetCategoryIndex("Handlebars"), 1);
    EXPECT_EQ(database->GetCategorySize("Frames"), 2);
    EXPECT_EQ(database->GetCategoryTypeName(0), "FramePart");
    EXPECT_EQ(database->FindCategoryBy(typeid(HandlebarPart)), 1);
    // The item index comes first and the category second: (1, "Frames") is the second frame, while
    // (0, 1) below is the first item of category 1.
    EXPECT_EQ(database->RetrieveCustomizationObject(1, "Frames"), frameB);
    EXPECT_EQ(database->RetrieveCustomizationObject<HandlebarPart>(0, 1), bar);
    EXPECT_TRUE(database->CategoryContainsObject(frameA.get(), 0));
    EXPECT_FALSE(database->CategoryContainsObject(bar.get(), "Frames"));

    // Outside the database: none, -1 or nothing, never another category's item.
    EXPECT_EQ(database->RetrieveCustomizationObject(0, 8), nullptr);
    EXPECT_EQ(database->RetrieveCustomizationObject(0, -1), nullptr);
    EXPECT_EQ(database->RetrieveCustomizationObject(2, 0), nullptr);
    EXPECT_EQ(database->RetrieveCustomizationObject(-1, 0), nullptr);
    EXPECT_EQ(database->RetrieveCustomizationObject(0, "Wheelies"), nullptr);
    // An unknown index gives -1 but an unknown name gives 0, so a caller can't tell a misspelt
    // name from an empty category.
    EXPECT_EQ(database->GetCategorySize(8), -1);
    EXPECT_EQ(database->GetCategorySize("Wheelies"), 0);
    EXPECT_EQ(database->GetCategoryName(-1), "");
    EXPECT_EQ(database->GetCategorySprite(9), nullptr);
    EXPECT_FALSE(database->CategoryContainsObject(frameA.get(), 8));
    EXPECT_TRUE(Errors().empty());

    // Item 0 of category 0 exists but is a frame. Unlike the misses above, asking for the wrong
    // class logs an error that names the item.
    EXPECT_EQ(database->RetrieveCustomizationObject<HandlebarPart>(0, 0), nullptr);
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "BikeParts/Frames/A"));
}

TEST_F(DatabaseTest, AMissingDatabaseIsAnErrorAndTheNamesWithoutOneGiveNone)
{
    // The fixture saves no clothes database, so this load has to fail.
    EXPECT_EQ(DatabaseHelper::LoadDatabase(DatabaseHelper::EDatabaseId::eClothes), nullptr);
    EXPECT_TRUE(
        Logged(Engine::LogLevel::Error, "Unable to load the default database resources for : Clothes/DefaultDatabase"));
    // Without this the error just checked would still be in the log when the next two loads are
    // expected to add none.
    ClearLog();
    EXPECT_EQ(DatabaseHelper::LoadDatabase(DatabaseHelper::EDatabaseId::eStunts), nullptr);
    EXPECT_EQ(DatabaseHelper::LoadDatabase("Misc"), nullptr);
    EXPECT_TRUE(Errors().empty());

    // 0 is a valid answer here and -1 means none, so the result must not be tested as a truth
    // value.
    EXPECT_EQ(DatabaseHelper::FindDatabaseOnType(bar.get()), 0);
    EXPECT_EQ(DatabaseHelper::FindDatabaseOnType(nullptr), -1);
    EXPECT_TRUE(
        DatabaseHelper::IsObjectShouldContainedInDatabase(frameA.get(), DatabaseHelper::EDatabaseId::eBikeParts));
    EXPECT_FALSE(
        DatabaseHelper::IsObjectShouldContainedInDatabase(frameA.get(), DatabaseHelper::EDatabaseId::eClothes));
}

TEST_F(DatabaseTest, AnItemsCategoryIconIsTheOneOfItsClass)
{
    ASSERT_TRUE(frameIcon);
    // The icon database is still null here, so the lookup below can't rely on an earlier load.
    EXPECT_TRUE(CategoryIcons::database() == nullptr);
    EXPECT_EQ(CategoryIcons::RetrieveCategoryOfObject(frameB.get()), frameIcon);
    EXPECT_EQ(CategoryIcons::RetrieveCategoryOfObject(bar.get()), nullptr) << "no entry for handlebars";
}

TEST_F(DatabaseTest, FillingACategoryFindsEveryItemOfItsClassOnce)
{
    // This frame is saved but listed in no database, so only a search through the saved items can
    // find it.
    SaveItem<FramePart>("BikeParts/More/C");
    BikePartDatabase::FrameCategory frames;
    frames.data = {frameB};
    // With false the list keeps what it had: B stays at 0 and the two missing frames join it,
    // which makes 1 + 2 = 3.
    frames.FillCategory(false);
    EXPECT_EQ(frames.Size(), 3);
    EXPECT_EQ(frames.Get(0), frameB);
    // With true B loses its first place to A, and the size stays 3 because nothing is entered
    // twice.
    frames.FillCategory(true);
    EXPECT_EQ(frames.Get(0), frameA);
    EXPECT_EQ(frames.Size(), 3);
}
