#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/DataAsset.h"
#include "engine/render/Sprite.h"
#include "game/customization/BikeParts.h"
#include "game/customization/BodyModifiers.h"
#include "game/customization/Clothes.h"
#include "game/customization/CustomizationObject.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

/// One kind of the catalogue (bicycle parts, body modifiers, clothes): named categories of items, each category of
/// one item class. A database is a data asset; `categories` is filled when it is loaded.
class Database : public Engine::DataAsset
{
public:
    /// A named group of items of one class, with its picture.
    class Category
    {
    public:
        virtual ~Category() = default;

        std::string name;
        std::shared_ptr<Engine::Sprite> sprite;

        virtual int Size() const = 0;
        /// The item at the index, which must be valid.
        virtual std::shared_ptr<CustomizationObject> Get(int index) const = 0;
        /// Whether the category holds that very item.
        virtual bool Contains(const CustomizationObject* obj) const = 0;
        /// The class of the category's items.
        virtual const std::type_info& GetTypeFilter() const = 0;
        /// Adds every item of the category's class in the data folder that it does not hold yet, after emptying
        /// it when `deleteCurrent` is set; an authoring tool.
        virtual void FillCategory(bool deleteCurrent) = 0;
        virtual void Clear() = 0;
    };

    /// A category of items of the class `T`.
    template <typename T>
    class CategoryData : public Category
    {
    public:
        static void Describe(auto& fields)
        {
            fields("name", &CategoryData::name);
            fields("sprite", &CategoryData::sprite);
            fields("data", &CategoryData::data);
        }

        std::vector<std::shared_ptr<T>> data;

        int Size() const override { return static_cast<int>(data.size()); }
        std::shared_ptr<CustomizationObject> Get(int index) const override
        {
            return data.at(static_cast<std::size_t>(index));
        }
        bool Contains(const CustomizationObject* obj) const override
        {
            const T* item = dynamic_cast<const T*>(obj);
            return item &&
                   std::any_of(data.begin(), data.end(), [item](const auto& held) { return held.get() == item; });
        }
        const std::type_info& GetTypeFilter() const override { return typeid(T); }
        void FillCategory(bool deleteCurrent) override
        {
            if (deleteCurrent)
                data.clear();
            for (auto& loaded : Engine::Assets::LoadAll<T>())
                if (std::find(data.begin(), data.end(), loaded) == data.end())
                    data.push_back(std::move(loaded));
        }
        void Clear() override { data.clear(); }
    };

    std::vector<Category*> categories; ///< In the order of `RetrieveCategories`, once loaded.

    /// The database at a resource path, loaded and set up; none, after an error, when there is none.
    template <typename T>
    static std::shared_ptr<T> LoadDatabase(std::string_view path)
    {
        auto database = Engine::Assets::Load<T>(path);
        if (!database)
        {
            ReportMissing(path);
            return nullptr;
        }
        database->OnLoaded();
        return database;
    }

    virtual void OnLoaded();
    virtual void OnDestroyed();
    /// None for a category index outside the list, else the category's item at `index`.
    virtual std::shared_ptr<CustomizationObject> RetrieveCustomizationObject(int index, int category) const;
    virtual std::vector<Category*> RetrieveCategories() = 0;

    int CategoryCount() const { return static_cast<int>(categories.size()); }
    std::string GetCategoryName(int index) const;
    int GetCategorySize(int index) const;
    int GetCategorySize(std::string_view name) const;
    std::shared_ptr<Engine::Sprite> GetCategorySprite(int index) const;
    int GetCategoryIndex(std::string_view name) const;
    const std::type_info& GetCategoryTypeFilter(int index) const;
    /// The registered name of the category's item class.
    std::string GetCategoryTypeName(int index) const;
    int FindCategoryBy(const std::type_info& type) const;
    bool CategoryExist(std::string_view name) const;
    std::vector<std::string> RetrieveCategoriesName() const;
    bool CategoryContainsObject(const CustomizationObject* obj, int index) const;
    /// False, after an error, when no category has the name.
    bool CategoryContainsObject(const CustomizationObject* obj, std::string_view name) const;
    std::shared_ptr<CustomizationObject> RetrieveCustomizationObject(int index, std::string_view category) const;

    /// The item as a `T`; none stays none, and an item of another class is none after an error.
    template <typename T>
    std::shared_ptr<T> RetrieveCustomizationObject(int index, int category) const
    {
        return As<T>(RetrieveCustomizationObject(index, category));
    }
    template <typename T>
    std::shared_ptr<T> RetrieveCustomizationObject(int index, std::string_view category) const
    {
        return As<T>(RetrieveCustomizationObject(index, category));
    }

    /// Authoring tools: fills or empties every category.
    void FillDatabase();
    void ClearDatabase();

private:
    static void ReportMissing(std::string_view path);
    static void ReportWrongKind(const CustomizationObject& obj, const std::type_info& type);

    template <typename T>
    static std::shared_ptr<T> As(const std::shared_ptr<CustomizationObject>& obj)
    {
        if (!obj)
            return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(obj);
        if (!typed)
            ReportWrongKind(*obj, typeid(T));
        return typed;
    }
};

class BikePartDatabase final : public Database
{
public:
    static constexpr const char* resourcePath = "BikeParts/DefaultDatabase";

    class FrameCategory : public CategoryData<FramePart>
    {
    };
    class HandlebarCategory : public CategoryData<HandlebarPart>
    {
    };
    class SaddleCategory : public CategoryData<SaddlePart>
    {
    };
    class CranksetCategory : public CategoryData<CranksetPart>
    {
    };
    class TireCategory : public CategoryData<TirePart>
    {
    };
    class WheelCategory : public CategoryData<WheelPart>
    {
    };
    class BrakeCategory : public CategoryData<BrakePart>
    {
    };
    class PegsCategory : public CategoryData<PegsPart>
    {
    };

    static void Describe(auto& fields)
    {
        fields("frames", &BikePartDatabase::frames);
        fields("handlebars", &BikePartDatabase::handlebars);
        fields("saddles", &BikePartDatabase::saddles);
        fields("cranksets", &BikePartDatabase::cranksets);
        fields("tires", &BikePartDatabase::tires);
        fields("wheels", &BikePartDatabase::wheels);
        fields("brakes", &BikePartDatabase::brakes);
        fields("pegs", &BikePartDatabase::pegs);
    }

    FrameCategory frames;
    HandlebarCategory handlebars;
    SaddleCategory saddles;
    CranksetCategory cranksets;
    TireCategory tires;
    WheelCategory wheels;
    BrakeCategory brakes;
    PegsCategory pegs;

    static std::shared_ptr<BikePartDatabase> LoadDefaultDatabase();
    std::vector<Category*> RetrieveCategories() override;
};

class BodyModifierDatabase final : public Database
{
public:
    static constexpr const char* resourcePath = "BodyModifiers/DefaultDatabase";

    class BodyType : public CategoryData<BodyTypeModifier>
    {
    };
    class SkinColor : public CategoryData<SkinColorModifier>
    {
    };
    class HairColor : public CategoryData<HairColorModifier>
    {
    };
    class EyeColor : public CategoryData<EyeColorModifier>
    {
    };

    static void Describe(auto& fields)
    {
        fields("bodyTypes", &BodyModifierDatabase::bodyTypes);
        fields("skinColors", &BodyModifierDatabase::skinColors);
        fields("hairColors", &BodyModifierDatabase::hairColors);
        fields("eyeColors", &BodyModifierDatabase::eyeColors);
    }

    BodyType bodyTypes;
    SkinColor skinColors;
    HairColor hairColors;
    EyeColor eyeColors;

    static std::shared_ptr<BodyModifierDatabase> LoadDefaultDatabase();
    std::vector<Category*> RetrieveCategories() override;
};

class ClothesDatabase final : public Database
{
public:
    static constexpr const char* resourcePath = "Clothes/DefaultDatabase";

    class HeadCategory : public CategoryData<HeadClothes>
    {
    };
    class TopCategory : public CategoryData<TopClothes>
    {
    };
    class HandsCategory : public CategoryData<HandsClothes>
    {
    };
    class BottomCategory : public CategoryData<BottomClothes>
    {
    };
    class ShoesCategory : public CategoryData<ShoesClothes>
    {
    };

    static void Describe(auto& fields)
    {
        fields("headClothes", &ClothesDatabase::headClothes);
        fields("topClothes", &ClothesDatabase::topClothes);
        fields("handsClothes", &ClothesDatabase::handsClothes);
        fields("bottomClothes", &ClothesDatabase::bottomClothes);
        fields("shoesClothes", &ClothesDatabase::shoesClothes);
    }

    HeadCategory headClothes;
    TopCategory topClothes;
    HandsCategory handsClothes;
    BottomCategory bottomClothes;
    ShoesCategory shoesClothes;

    static std::shared_ptr<ClothesDatabase> LoadDefaultDatabase();
    std::vector<Category*> RetrieveCategories() override;

    /// The entry at the index, or none past the end of the list.
    template <typename T>
    static std::shared_ptr<T> ReturnIndex(const std::vector<std::shared_ptr<T>>& list, int index)
    {
        return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)]
                                                                           : nullptr;
    }
};

/// The catalogue's databases by name and id.
class DatabaseHelper
{
public:
    enum class EDatabaseId
    {
        eBikeParts = 0,
        eBodyModifiers = 1,
        eClothes = 2,
        eStunts = 3,
        eMisc = 4,
    };

    /// Only the first three have a database.
    static constexpr std::array<std::string_view, 5> databaseNames = {"BikeParts", "BodyModifiers", "Clothes", "Stunts",
                                                                      "Misc"};

    static const std::array<std::string_view, 5>& DatabaseNames() { return databaseNames; }
    static std::string_view GetName(EDatabaseId id);
    /// The default database of the id; none for the ids without one (or outside the list).
    static std::shared_ptr<Database> LoadDatabase(EDatabaseId id);
    static std::shared_ptr<Database> LoadDatabase(std::string_view name);
    /// 0 for a bicycle part, 1 for a body modifier, 2 for a garment, -1 for anything else or none.
    static int FindDatabaseOnType(const CustomizationObject* obj);
    static bool IsObjectShouldContainedInDatabase(const CustomizationObject* obj, EDatabaseId id);
};

/// Which picture stands for each item class: the gauge shows the category of the next item to unlock.
class CategoryIconsDatabase final : public Engine::DataAsset
{
public:
    static constexpr const char* resourcePath = "Category/DefaultDatabase";

    struct CategoryIcon
    {
        static void Describe(auto& fields)
        {
            fields("categoryName", &CategoryIcon::categoryName);
            fields("icon", &CategoryIcon::icon);
            fields("typeName", &CategoryIcon::typeName);
        }

        std::string categoryName; ///< For the reader of the file.
        std::shared_ptr<Engine::Sprite> icon;
        std::string typeName; ///< The registered name of an item class, such as "FramePart".
    };

    static void Describe(auto& fields) { fields("icons", &CategoryIconsDatabase::icons); }

    std::vector<CategoryIcon> icons;

    const std::vector<CategoryIcon>& Icons() const { return icons; }
};

class CategoryIcons
{
public:
    /// The picture of the item's class; none without the icons asset or an entry for the class.
    static std::shared_ptr<Engine::Sprite> RetrieveCategoryOfObject(const CustomizationObject* obj);

    /// The loaded icons asset, loaded on first use and again while it stays missing.
    static std::shared_ptr<CategoryIconsDatabase>& database(); // NOLINT(readability-identifier-naming)
};
