#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

#include <memory>
#include <string>

namespace Engine
{
class Texture;
}

namespace Maldrek
{

/// A kind of tile for a `BaseTilemap`: what a cell's object is made from. Derived tiles decorate the objects
/// they make and recognise them again.
class BaseTile : public Engine::DataAsset
{
public:
    static void Describe(auto& fields)
    {
        fields("constructorPattern", &BaseTile::constructorPattern);
        fields("size", &BaseTile::size);
    }

    Engine::Ref<Engine::SceneObject> constructorPattern; ///< A template to copy; none: an empty object.
    Engine::Vector2Int size{1, 1};                       ///< Cells it covers.

    /// The name its objects carry before their cell: the last part of its asset path, or the one given.
    std::string Name() const;
    void SetName(std::string tileName) { name = std::move(tileName); }

    /// Makes a tile object under `parent` (none: the top of the active scene) at a local position, unturned.
    Engine::SceneObject& ConstructTileObject(Engine::SceneObject* parent, Engine::Vector3 localPosition);

    virtual bool IsTileObjectConstructedByThis(const Engine::SceneObject& tileObject) const;
    virtual void ApplyTileObjectConstructor(Engine::SceneObject& tileObject);
    virtual std::shared_ptr<Engine::Texture> GetTexture() const { return nullptr; }

private:
    std::string name;
};

} // namespace Maldrek
