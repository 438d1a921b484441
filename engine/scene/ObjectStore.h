#pragma once

#include <memory>
#include <vector>

namespace Engine
{

class SceneObject;

/// The objects that a scene or a template owns. Each knows its place in the store, so it leaves in constant time.
class ObjectStore
{
public:
    SceneObject& Add(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> Remove(SceneObject& object);
    std::size_t Count() const { return objects.size(); }
    void Clear() { objects.clear(); }

private:
    std::vector<std::unique_ptr<SceneObject>> objects;
};

/// Every object of the given trees, parents before their children.
std::vector<SceneObject*> ObjectsOfTrees(const std::vector<SceneObject*>& roots);

} // namespace Engine
