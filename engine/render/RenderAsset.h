#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Fields.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace Engine
{

/// What meshes, textures, materials and the other drawing assets share: a name, the data-folder path they
/// were loaded from (empty for one made in code), and an identity and revision by which the drawing system
/// keeps their copies on the graphics card up to date. A copy is a new asset of no path.
class RenderAsset
{
public:
    RenderAsset();
    RenderAsset(const RenderAsset& other);
    RenderAsset& operator=(const RenderAsset& other);
    virtual ~RenderAsset();

    const std::string& AssetPath() const { return assetPath; }
    void SetAssetPath(std::string path) { assetPath = std::move(path); }

    /// Never shared by two assets of a run, nor reused.
    std::uint64_t Id() const { return id; }
    /// Counts the changes that the graphics card's copy must follow.
    std::uint64_t Revision() const { return revision; }

    std::string name;

protected:
    void MarkChanged() { ++revision; }

private:
    std::string assetPath;
    std::uint64_t id;
    std::uint64_t revision = 1;
};

namespace Detail
{
void WarnUnsavedAsset(const std::string& name);
} // namespace Detail

/// A drawing asset in a field is saved as its path and loaded again by it. One made in code has no path: a
/// material is then saved whole, in place; other kinds are saved as none, with a warning.
template <typename T>
    requires std::is_base_of_v<RenderAsset, T>
struct ValueTraits<std::shared_ptr<T>>
{
    static Data Save(const std::shared_ptr<T>& asset, SaveContext& context)
    {
        if (!asset)
            return Data();
        if (!asset->AssetPath().empty())
            return Data(asset->AssetPath());
        if constexpr (Describable<T> && std::is_default_constructible_v<T>)
            return SaveDescribed(*asset, context);
        Detail::WarnUnsavedAsset(asset->name);
        return Data();
    }

    static void Load(const Data& saved, std::shared_ptr<T>& asset, LoadContext& context)
    {
        if (saved.IsNull())
        {
            asset.reset();
            return;
        }
        if constexpr (Describable<T> && std::is_default_constructible_v<T>)
        {
            if (saved.IsObject())
            {
                asset = std::make_shared<T>();
                LoadDescribed(*asset, saved, context);
                return;
            }
        }
        if (!Detail::ExpectKind(saved, Data::Kind::String, context))
            return;
        asset = Assets::Load<T>(saved.AsString());
        if (!asset)
            context.Error("refers to the asset " + saved.AsString() + ", which cannot be loaded");
    }
};

} // namespace Engine
