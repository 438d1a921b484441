/*
 * Makes the scene object for one cell from a tile asset: a copy of the pattern when that is a
 * template, otherwise an empty object named after the tile. Either is then placed, unturned and
 * passed to the virtual hook that decorates it.
 */
#include "framework/services/tilemap/BaseTile.h"

#include "engine/scene/Template.h"
#include "framework/core/scenes/SceneObjectHelper.h"

namespace Maldrek
{

std::string BaseTile::Name() const
{
    if (!name.empty())
        return name;
    const std::string& path = AssetPath();
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

Engine::SceneObject& BaseTile::ConstructTileObject(Engine::SceneObject* parent, Engine::Vector3 localPosition)
{
    // A pattern that is set but is not a template is not copied; it leads to an empty object, just
    // as no pattern does.
    const Engine::SceneObject* pattern = constructorPattern.Get();
    Engine::SceneObject& made = pattern && Helper::SceneObjectHelper::IsObjectTemplate(*pattern)
                                    ? Engine::Instantiate(*pattern, parent)
                                    : Engine::SceneObject::Create(Name(), parent);
    made.SetLocalPosition(localPosition);
    made.SetLocalRotation(Engine::QuaternionIdentity);
    ApplyTileObjectConstructor(made);
    return made;
}

bool BaseTile::IsTileObjectConstructedByThis(const Engine::SceneObject& tileObject) const
{
    (void)tileObject;
    return false;
}

void BaseTile::ApplyTileObjectConstructor(Engine::SceneObject& tileObject)
{
    (void)tileObject;
}

} // namespace Maldrek
