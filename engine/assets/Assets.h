#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/Fields.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine
{

class Template;

namespace Detail
{
std::shared_ptr<Template> LoadTemplateAsset(const std::string& path);
/// Whether a data asset is of the kind asked for: `IsData<T>`.
using AcceptsData = bool (*)(const DataAsset&);
template <typename T>
bool IsData(const DataAsset& asset)
{
    return dynamic_cast<const T*>(&asset) != nullptr;
}
/// The data asset of a path, of the registered type that its file names. That type must be `type`, or one that
/// `accepts` takes (a subclass of an abstract family, which need not be registered itself).
std::shared_ptr<DataAsset> LoadDataAsset(const std::string& path, const std::type_info& type,
                                         AcceptsData accepts = nullptr);
/// The paths (without ".json") of the data files under a folder whose registered type `accepts` takes, in order.
std::vector<std::string> FindDataAssets(const std::string& folder, AcceptsData accepts);
/// The error for a data asset already loaded as another kind than the one asked for.
void ReportDataKind(const std::string& path, const DataAsset& asset, const std::type_info& type);
std::shared_ptr<void> FindCachedAsset(const std::string& path, const std::type_info& type);
void CacheAsset(const std::string& path, const std::type_info& type, std::shared_ptr<void> asset);
std::shared_ptr<void> LoadWithLoader(const std::string& path, const std::type_info& type);
} // namespace Detail

/// The data folder that `bake` writes and the game reads, and the shared assets loaded from it by path.
/// One path gives one object, kept until `UnloadUnused` finds that nothing else holds it. A path is relative
/// to the data folder, uses "/", and cannot reach outside the folder, wherever it came from.
class Assets
{
public:
    /// The data folder of the running program (`DataFolderOf`).
    static std::filesystem::path DefaultDataFolder();
    /// The "data" folder beside `program` in a build folder, or else, in an installed tree, the
    /// "share/kerbside/data" folder beside the program's "bin"; the first of them when neither exists.
    static std::filesystem::path DataFolderOf(const std::filesystem::path& program);
    static void SetDataFolder(const std::filesystem::path& folder);
    static const std::filesystem::path& DataFolder();

    /// The file that a path names, or none (after an error) for a path that would leave the data folder.
    static std::optional<std::filesystem::path> Resolve(std::string_view path);

    static bool Exists(std::string_view path);
    static std::optional<std::string> ReadText(std::string_view path);
    static std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view path);
    /// Writes a file of the data folder, making its folders; what `bake` uses.
    static bool WriteText(std::string_view path, std::string_view text);
    static bool WriteBytes(std::string_view path, const std::vector<std::uint8_t>& bytes);

    /// The asset at a path (without its extension), loaded on first use. Data assets are read from
    /// "path.json", templates from "path.json" too, and other kinds by the loader added for them. A damaged
    /// asset gives none after an error naming it; so does a missing one, except a data asset, whose absence
    /// is for the caller to judge (settings that may be left out).
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view path)
    {
        const std::string key(path);
        if constexpr (std::is_base_of_v<DataAsset, T>)
        {
            // A data file holds one object, whichever kind it is asked for as: an item asked for as its family
            // and as its own class is the same item.
            if (auto cached = Detail::FindCachedAsset(key, typeid(DataAsset)))
            {
                auto asset = std::static_pointer_cast<DataAsset>(cached);
                auto typed = std::dynamic_pointer_cast<T>(asset);
                if (!typed)
                    Detail::ReportDataKind(key, *asset, typeid(T));
                return typed;
            }
            auto loaded = Detail::LoadDataAsset(key, typeid(T), &Detail::IsData<T>);
            if (loaded)
                Detail::CacheAsset(key, typeid(DataAsset), loaded);
            return std::static_pointer_cast<T>(loaded);
        }
        else
        {
            if (auto cached = Detail::FindCachedAsset(key, typeid(T)))
                return std::static_pointer_cast<T>(cached);
            std::shared_ptr<T> loaded;
            if constexpr (std::is_same_v<T, Template>)
                loaded = Detail::LoadTemplateAsset(key);
            else
                loaded = std::static_pointer_cast<T>(Detail::LoadWithLoader(key, typeid(T)));
            if (loaded)
                Detail::CacheAsset(key, typeid(T), loaded);
            return loaded;
        }
    }

    /// Every data asset of the kind `T` (its own class or a subclass) in a folder of the data folder and the
    /// folders under it ("" for all of it), in the order of their paths; an authoring tool's look-up.
    template <typename T>
        requires std::is_base_of_v<DataAsset, T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder = "")
    {
        std::vector<std::shared_ptr<T>> found;
        for (const std::string& path : Detail::FindDataAssets(std::string(folder), &Detail::IsData<T>))
            if (auto asset = Load<T>(path))
                found.push_back(std::move(asset));
        return found;
    }

    /// Teaches `Load<T>` to read a kind of asset that the engine's systems bring (meshes, images, sounds).
    template <typename T>
    static void AddLoader(std::function<std::shared_ptr<T>(const std::string& path)> loader)
    {
        AddLoader(typeid(T), [loader = std::move(loader)](const std::string& path) -> std::shared_ptr<void>
                  { return loader(path); });
    }

    /// Writes a data asset to "path.json" under its path, in the form that `Load` reads; what `bake` uses.
    static bool SaveData(const DataAsset& asset, std::string_view path);

    /// Forgets the asset of a path, of every kind; those who hold it keep it.
    static void Unload(std::string_view path);
    /// Forgets the assets that nothing else holds.
    static void UnloadUnused();
    /// Lets go of every asset, as a run ends: what nothing else holds is freed while the rest of the run's
    /// state still stands, rather than among the process's last statics.
    static void ReleaseAll();

private:
    static void AddLoader(const std::type_info& type, std::function<std::shared_ptr<void>(const std::string&)> loader);
};

/// An asset field is saved as its path, and loaded again by that path.
template <typename T>
    requires std::is_base_of_v<DataAsset, T>
struct ValueTraits<std::shared_ptr<T>>
{
    static Data Save(const std::shared_ptr<T>& asset, SaveContext&)
    {
        return asset ? Data(asset->AssetPath()) : Data();
    }

    static void Load(const Data& saved, std::shared_ptr<T>& asset, LoadContext& context)
    {
        if (saved.IsNull())
        {
            asset.reset();
            return;
        }
        if (!Detail::ExpectKind(saved, Data::Kind::String, context))
            return;
        asset = Assets::Load<T>(saved.AsString());
        if (!asset)
            context.Error("refers to the asset " + saved.AsString() + ", which cannot be loaded");
    }
};

} // namespace Engine
