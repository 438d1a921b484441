#include "engine/scene/Scene.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

#include <algorithm>

namespace Engine
{

namespace
{
int sNextSceneId = 0; // Ids only tell scenes apart, so they need not restart with a run.
}

Scene::Scene(std::string name, std::string path, int buildIndex)
    : name(std::move(name))
    , path(std::move(path))
    , buildIndex(buildIndex)
    , id(++sNextSceneId)
{
}

Scene::~Scene()
{
    // Children go before parents, so no object is deleted while another still points at it as a child.
    while (!roots.empty())
        roots.back()->DeleteTree();
    objects.clear();
}

std::vector<SceneObject*> Scene::AllObjects() const
{
    std::vector<SceneObject*> all(roots.begin(), roots.end());
    for (std::size_t i = 0; i < all.size(); ++i)
        for (SceneObject* child : all[i]->Children())
            all.push_back(child);
    return all;
}

void Scene::Hold(std::shared_ptr<Template> heldTemplate)
{
    if (heldTemplate && std::find(heldTemplates.begin(), heldTemplates.end(), heldTemplate) == heldTemplates.end())
        heldTemplates.push_back(std::move(heldTemplate));
}

SceneObject& Scene::Adopt(std::unique_ptr<SceneObject> object)
{
    SceneObject& adopted = *object;
    adopted.scene = this;
    adopted.owningTemplate = nullptr;
    adopted.homeIndex = objects.size();
    objects.push_back(std::move(object));
    return adopted;
}

std::unique_ptr<SceneObject> Scene::Release(SceneObject& object)
{
    const std::size_t index = object.homeIndex;
    std::unique_ptr<SceneObject> released = std::move(objects[index]);
    if (index + 1 != objects.size())
    {
        objects[index] = std::move(objects.back());
        objects[index]->homeIndex = index;
    }
    objects.pop_back();
    released->scene = nullptr;
    return released;
}

void Scene::AddRoot(SceneObject& object, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= roots.size())
        roots.push_back(&object);
    else
        roots.insert(roots.begin() + index, &object);
}

void Scene::RemoveRoot(SceneObject& object)
{
    std::erase(roots, &object);
}

} // namespace Engine
