#pragma once

#include "engine/scene/ObjectStore.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{

class SceneObject;
class Template;

/// A loaded (or loading) scene: it owns its objects, and holds the templates that their fields refer to.
class Scene
{
public:
    Scene(std::string name, std::string path, int buildIndex);
    ~Scene();

    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    const std::string& Path() const { return path; }
    int BuildIndex() const { return buildIndex; }
    int Id() const { return id; }
    bool IsLoaded() const { return loaded; }

    /// The objects at the top of the hierarchy, in order.
    const std::vector<SceneObject*>& Roots() const { return roots; }

    /// Every object, parents before their children.
    std::vector<SceneObject*> AllObjects() const;

    /// Keeps a template alive for as long as this scene is.
    void Hold(std::shared_ptr<Template> heldTemplate);

    // Used by the object and the scene system.
    SceneObject& Adopt(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> Release(SceneObject& object);
    void AddRoot(SceneObject& object);
    void RemoveRoot(SceneObject& object);
    void SetLoaded(bool isLoaded) { loaded = isLoaded; }

private:
    std::string name;
    std::string path;
    int buildIndex = -1;
    int id = 0;
    bool loaded = false;
    ObjectStore objects;
    std::vector<SceneObject*> roots;
    std::vector<std::shared_ptr<Template>> heldTemplates;
};

} // namespace Engine
