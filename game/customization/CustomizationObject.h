#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <string_view>

/// One item of the catalogue: a bicycle part, a garment or a body modifier, each a data asset of its own. Its
/// `path` is its identity in every saved list and in the unlock order: the asset's path in the data folder with
/// the file's extension ("BikeParts/Frames/Classic.json").
class CustomizationObject : public Engine::DataAsset
{
public:
    /// The item's picture.
    struct Icon
    {
        static void Describe(auto& fields) { fields("iconSprite", &Icon::iconSprite); }

        std::shared_ptr<Engine::Sprite> iconSprite;
    };

    /// The fields of every item; each item class lists them first in its own `Describe`.
    static void DescribeItem(auto& fields)
    {
        fields("icon", &CustomizationObject::icon);
        fields("path", &CustomizationObject::path);
    }

    Icon icon;
    std::string path;

    const Icon& ObjectIcon() const { return icon; }
    const std::string& Path() const { return path; }

    /// Puts the item on every active avatar of its kind, then saves the last of them.
    virtual void ApplyObject() = 0;
    /// Whether an active avatar of its kind wears it.
    virtual bool IsEquipped() const = 0;
};

/// An item that is a colour: the customisation screen shows its swatch.
class IColorObject
{
public:
    virtual ~IColorObject() = default;
    virtual Engine::Color color() const = 0; // NOLINT(readability-identifier-naming)
};

class CustomizationObjectHelper
{
public:
    /// The item of a saved path: "Assets/Resources/" is taken out wherever it stands and the extension dropped,
    /// and what remains is loaded as a T. None when there is no such asset, or it is not a T.
    template <typename T>
    static std::shared_ptr<T> LoadCustomizationObject(std::string_view path)
    {
        const std::string resource = ResourcePath(path);
        if (resource.empty())
            return nullptr;
        return Engine::Assets::Load<T>(resource);
    }

    /// The data folder's path of a saved path, as above.
    static std::string ResourcePath(std::string_view path);
};
