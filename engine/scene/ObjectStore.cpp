/*
 * Keeps each object's homeIndex equal to its slot, which lets Remove find it without a search, and
 * lists whole trees level by level.
 */
#include "engine/scene/ObjectStore.h"

#include "engine/scene/SceneObject.h"

namespace Engine
{

SceneObject& ObjectStore::Add(std::unique_ptr<SceneObject> object)
{
    SceneObject& added = *object;
    added.homeIndex = objects.size();
    objects.push_back(std::move(object));
    return added;
}

std::unique_ptr<SceneObject> ObjectStore::Remove(SceneObject& object)
{
    const std::size_t index = object.homeIndex;
    std::unique_ptr<SceneObject> removed = std::move(objects[index]);
    // Removing b from [a, b, c] gives [a, c] with c's homeIndex 1. The last slot skips this, since
    // it is already moved from and null.
    if (index + 1 != objects.size())
    {
        objects[index] = std::move(objects.back());
        objects[index]->homeIndex = index;
    }
    objects.pop_back();
    return removed;
}

std::vector<SceneObject*> ObjectsOfTrees(const std::vector<SceneObject*>& roots)
{
    std::vector<SceneObject*> all(roots.begin(), roots.end());
    for (std::size_t i = 0; i < all.size(); ++i)
        for (SceneObject* child : all[i]->Children())
            all.push_back(child);
    return all;
}

} // namespace Engine
