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
    objects.Clear();
}

std::vector<SceneObject*> Scene::AllObjects() const
{
    return ObjectsOfTrees(roots);
}

void Scene::Hold(std::shared_ptr<Template> heldTemplate)
{
    if (heldTemplate && std::find(heldTemplates.begin(), heldTemplates.end(), heldTemplate) == heldTemplates.end())
        heldTemplates.push_back(std::move(heldTemplate));
}

SceneObject& Scene::Adopt(std::unique_ptr<SceneObject> object)
{
    SceneObject& adopted = objects.Add(std::move(object));
    adopted.scene = this;
    adopted.owningTemplate = nullptr;
    return adopted;
}

std::unique_ptr<SceneObject> Scene::Release(SceneObject& object)
{
    std::unique_ptr<SceneObject> released = objects.Remove(object);
    released->scene = nullptr;
    return released;
}

void Scene::AddRoot(SceneObject& object)
{
    roots.push_back(&object);
}

void Scene::RemoveRoot(SceneObject& object)
{
    std::erase(roots, &object);
}

} // namespace Engine
