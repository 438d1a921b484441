/*
 * Answers lookups of catalogue items by category and position, and picks databases by id, name or
 * item class. `LoadDatabase<T>` in the header loads an asset and then calls `OnLoaded`, which
 * fills the `categories` list that the index, name and type lookups read; until then that list is
 * empty. The list holds plain pointers to categories that are members of the concrete database, so
 * they last only as long as that object. Filling and clearing ask `RetrieveCategories` directly
 * and so don't depend on that step. The icon lookup at the end is separate: it matches an item's
 * class name against its own asset.
 */
#include "game/customization/Database.h"

#include "engine/core/Console.h"
#include "engine/core/PerRun.h"
#include "engine/core/TypeName.h"
#include "engine/core/TypeRegistry.h"

namespace
{
/// The registered name of a class, or its C++ name when it is not registered.
std::string TypeNameOf(const std::type_info& type)
{
    const Engine::TypeInfo* info = Engine::TypeRegistry::Find(type);
    return info ? info->name : Engine::ShortTypeName(type);
}

bool InRange(int index, std::size_t size)
{
    // The sign is tested before the cast, so a -1 from a failed name search is refused here. With
    // size 3 the accepted indexes are 0 to 2; with size 0 there are none.
    return index >= 0 && static_cast<std::size_t>(index) < size;
}
} // namespace

void Database::ReportMissing(std::string_view path)
{
    Engine::Console::Error("Unable to load the default database resources for : " + std::string(path));
}

void Database::ReportWrongKind(const CustomizationObject& obj, const std::type_info& type)
{
    // `typeid` on the reference gives the item's run-time class, so the message names the wanted
    // class first and the real one in brackets.
    Engine::Console::Error("Unable to give " + obj.AssetPath() + " as a " + TypeNameOf(type) + " [" +
                           TypeNameOf(typeid(obj)) + "]");
}

void Database::OnLoaded()
{
    // Assigning replaces the list, so a second call on the same object doesn't double the entries.
    categories = RetrieveCategories();
}

void Database::OnDestroyed() {}

std::shared_ptr<CustomizationObject> Database::RetrieveCustomizationObject(int index, int category) const
{
    if (!InRange(category, categories.size()))
        return nullptr;
    // The size is clamped to zero below, because a negative one cast to `std::size_t` would become
    // a huge bound and let bad indexes through to `Get`.
    const Category* found = categories[static_cast<std::size_t>(category)];
    // An index outside the category gives none too: a saved or typed index must not reach past the list.
    if (!InRange(index, static_cast<std::size_t>(std::max(found->Size(), 0))))
        return nullptr;
    return found->Get(index);
}

std::string Database::GetCategoryName(int index) const
{
    return InRange(index, categories.size()) ? categories[static_cast<std::size_t>(index)]->name : std::string();
}

// An index outside the list gives -1, which tells it apart from an empty category's 0.
int Database::GetCategorySize(int index) const
{
    return InRange(index, categories.size()) ? categories[static_cast<std::size_t>(index)]->Size() : -1;
}

// Unlike the overload by index, an unknown name gives 0 here, the same as an empty category.
int Database::GetCategorySize(std::string_view name) const
{
    const int index = GetCategoryIndex(name);
    return index < 0 ? 0 : categories[static_cast<std::size_t>(index)]->Size();
}

std::shared_ptr<Engine::Sprite> Database::GetCategorySprite(int index) const
{
    return InRange(index, categories.size()) ? categories[static_cast<std::size_t>(index)]->sprite : nullptr;
}

// Names are compared exactly, case included, and the first of any duplicates wins.
int Database::GetCategoryIndex(std::string_view name) const
{
    for (std::size_t i = 0; i < categories.size(); ++i)
        if (categories[i]->name == name)
            return static_cast<int>(i);
    return -1;
}

const std::type_info& Database::GetCategoryTypeFilter(int index) const
{
    // A reference can't stand for "none", so a bad index throws `std::out_of_range`; -1 does too,
    // since the cast makes it huge. `GetCategoryTypeName` passes the exception on.
    return categories.at(static_cast<std::size_t>(index))->GetTypeFilter();
}

std::string Database::GetCategoryTypeName(int index) const
{
    return TypeNameOf(GetCategoryTypeFilter(index));
}

int Database::FindCategoryBy(const std::type_info& type) const
{
    // Only the exact class matches, not a base or derived one: `TirePart` gives 4 in the bicycle
    // database.
    for (std::size_t i = 0; i < categories.size(); ++i)
        if (categories[i]->GetTypeFilter() == type)
            return static_cast<int>(i);
    return -1;
}

bool Database::CategoryExist(std::string_view name) const
{
    return GetCategoryIndex(name) >= 0;
}

std::vector<std::string> Database::RetrieveCategoriesName() const
{
    std::vector<std::string> names;
    names.reserve(categories.size());
    for (const Category* category : categories)
        names.push_back(category->name);
    return names;
}

bool Database::CategoryContainsObject(const CustomizationObject* obj, int index) const
{
    // Membership goes by object identity, so an equal copy doesn't count; a null item or a bad
    // index gives false without an error.
    return InRange(index, categories.size()) && categories[static_cast<std::size_t>(index)]->Contains(obj);
}

bool Database::CategoryContainsObject(const CustomizationObject* obj, std::string_view name) const
{
    const int index = GetCategoryIndex(name);
    if (index < 0)
    {
        Engine::Console::Error("Unable to find the category " + std::string(name) + " [NoSuchCategory]");
        return false;
    }
    return categories[static_cast<std::size_t>(index)]->Contains(obj);
}

std::shared_ptr<CustomizationObject> Database::RetrieveCustomizationObject(int index, std::string_view category) const
{
    return RetrieveCustomizationObject(index, GetCategoryIndex(category));
}

void Database::FillDatabase()
{
    // Passing false keeps the held items at their indexes and appends the new ones after them.
    for (Category* category : RetrieveCategories())
        category->FillCategory(false);
}

void Database::ClearDatabase()
{
    // Only the items go; each category keeps its name and sprite.
    for (Category* category : RetrieveCategories())
        category->Clear();
}

std::shared_ptr<BikePartDatabase> BikePartDatabase::LoadDefaultDatabase()
{
    return LoadDatabase<BikePartDatabase>(resourcePath);
}

std::vector<Database::Category*> BikePartDatabase::RetrieveCategories()
{
    // This order sets the category indexes, 0 for frames up to 7 for pegs, so moving an entry
    // changes what a stored index means.
    return {&frames, &handlebars, &saddles, &cranksets, &tires, &wheels, &brakes, &pegs};
}

std::shared_ptr<BodyModifierDatabase> BodyModifierDatabase::LoadDefaultDatabase()
{
    return LoadDatabase<BodyModifierDatabase>(resourcePath);
}

std::vector<Database::Category*> BodyModifierDatabase::RetrieveCategories()
{
    return {&bodyTypes, &skinColors, &hairColors, &eyeColors};
}

std::shared_ptr<ClothesDatabase> ClothesDatabase::LoadDefaultDatabase()
{
    return LoadDatabase<ClothesDatabase>(resourcePath);
}

std::vector<Database::Category*> ClothesDatabase::RetrieveCategories()
{
    return {&headClothes, &topClothes, &handsClothes, &bottomClothes, &shoesClothes};
}

std::string_view DatabaseHelper::GetName(EDatabaseId id)
{
    const int index = static_cast<int>(id);
    // The view points into a static array and so stays valid. Id 4 gives "Misc", while a value
    // cast from outside the enum gives an empty view.
    return InRange(index, databaseNames.size()) ? databaseNames[static_cast<std::size_t>(index)] : std::string_view();
}

std::shared_ptr<Database> DatabaseHelper::LoadDatabase(EDatabaseId id)
{
    switch (id)
    {
    case EDatabaseId::eBikeParts:
        return BikePartDatabase::LoadDefaultDatabase();
    case EDatabaseId::eBodyModifiers:
        return BodyModifierDatabase::LoadDefaultDatabase();
    case EDatabaseId::eClothes:
        return ClothesDatabase::LoadDefaultDatabase();
    // `eStunts` and `eMisc` have names but end here, without an error being reported.
    default:
        return nullptr;
    }
}

std::shared_ptr<Database> DatabaseHelper::LoadDatabase(std::string_view name)
{
    for (const EDatabaseId id : {EDatabaseId::eBikeParts, EDatabaseId::eBodyModifiers, EDatabaseId::eClothes})
        if (name == GetName(id))
            return LoadDatabase(id);
    return nullptr;
}

int DatabaseHelper::FindDatabaseOnType(const CustomizationObject* obj)
{
    // A `dynamic_cast` of null is null, so a null item falls through all three tests to -1;
    // subclasses match their base.
    if (dynamic_cast<const BikePart*>(obj))
        return static_cast<int>(EDatabaseId::eBikeParts);
    if (dynamic_cast<const BodyModifier*>(obj))
        return static_cast<int>(EDatabaseId::eBodyModifiers);
    if (dynamic_cast<const Clothes*>(obj))
        return static_cast<int>(EDatabaseId::eClothes);
    return -1;
}

bool DatabaseHelper::IsObjectShouldContainedInDatabase(const CustomizationObject* obj, EDatabaseId id)
{
    return obj && FindDatabaseOnType(obj) == static_cast<int>(id);
}

// Returns a reference so that the caller can store the loaded asset in the holder.
std::shared_ptr<CategoryIconsDatabase>& CategoryIcons::database()
{
    static Engine::PerRun<std::shared_ptr<CategoryIconsDatabase>> held;
    return *held;
}

std::shared_ptr<Engine::Sprite> CategoryIcons::RetrieveCategoryOfObject(const CustomizationObject* obj)
{
    if (!database())
        database() = Engine::Assets::Load<CategoryIconsDatabase>(CategoryIconsDatabase::resourcePath);
    // The item must be checked before `typeid(*obj)`, which throws `std::bad_typeid` on a null
    // pointer.
    if (!database() || !obj)
        return nullptr;
    // This is the run-time class, so a subclass needs an entry of its own in the icons; the first
    // entry with the name wins.
    const std::string typeName = TypeNameOf(typeid(*obj));
    for (const auto& entry : database()->Icons())
        if (entry.typeName == typeName)
            return entry.icon;
    return nullptr;
}
