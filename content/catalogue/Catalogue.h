#pragma once

#include <string>
#include <vector>

namespace Engine
{
class SceneObject;
}

namespace Content
{

/// The catalogue as the bake writes it. Every item is a data asset at its own path ("BikeParts/Frames/Diamond"),
/// whose `path` field is that path with ".json"; its models and materials lie under "models/catalogue/" and
/// "materials/catalogue/", its picture (rendered from its own model) under "textures/catalogue/". The three
/// databases, the category icons and the unlock order (from content/catalogue/Unlock.json) lie at the paths the
/// game loads them from.
namespace Catalogue
{
/// The item that each category offers first: what the avatars wear when nothing was saved.
const std::vector<std::string>& DefaultBikeParts();
const std::vector<std::string>& DefaultModifiers();
/// Per body type: the garments worn when nothing of their kind was saved.
const std::vector<std::vector<std::string>>& DefaultClothes();

/// Gives a bicycle made from "templates/Bicycle" its `BikeAvatar` (on its root) and a rider made from
/// "templates/Rider" its `CharacterAvatar`, with their renderers, pivots and defaults; either may be none.
void DressAvatars(Engine::SceneObject* bicycle, Engine::SceneObject* rider);
} // namespace Catalogue

/// Writes the items, their models, materials and pictures, the databases, the category icons and the unlock
/// order. Needs "templates/Bicycle".
void MakeCatalogue();

} // namespace Content
