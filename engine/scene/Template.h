#pragma once

#include "engine/core/Maths.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/SceneObject.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{

class Scene;

namespace Detail
{
std::size_t ComponentIndex(const SceneObject& owner, const Component& component);
}

/// A tree of objects that belongs to no scene and runs no hooks: the thing that `Instantiate` copies. Its
/// objects can be read and measured like any other. Loaded by path ("templates/Car") and shared.
class Template
{
public:
    explicit Template(std::string path = {});
    ~Template();

    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    const std::string& Path() const { return path; }

    /// The top object; a template made from a file has exactly one.
    SceneObject* Root() const { return roots.empty() ? nullptr : roots.front(); }
    const std::vector<SceneObject*>& Roots() const { return roots; }

    /// Every object, parents before their children.
    std::vector<SceneObject*> AllObjects() const;

    /// Makes a new top object inside the template.
    SceneObject& CreateRoot(std::string name);
    SceneObject& CreateRootFrom(std::unique_ptr<SceneObject> object);

    /// Keeps other templates alive that this one's fields refer to.
    void HoldAll(std::vector<std::shared_ptr<Template>> others);

    /// Makes a template holding a copy of an object and everything under it.
    static std::shared_ptr<Template> CopyOf(const SceneObject& original, std::string path = {});

    // Used by the scene objects.
    SceneObject& Adopt(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> Release(SceneObject& object);

private:
    std::string path;
    ObjectStore objects;
    std::vector<SceneObject*> roots;
    std::vector<std::shared_ptr<Template>> held;
};

/// Copies an object and everything under it, with the references inside the copy pointing into the copy,
/// into `parent` (or the top of the active scene). The copy's hooks run before this returns.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
SceneObject& Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                         SceneObject* parent = nullptr);

/// The same for the object that holds a component; gives the copy's matching component.
template <typename T>
    requires std::is_base_of_v<Component, T>
T& Instantiate(const T& component, SceneObject* parent = nullptr)
{
    const SceneObject& original = component.Owner();
    SceneObject& copy = Instantiate(original, parent);
    return static_cast<T&>(*copy.Components()[Detail::ComponentIndex(original, component)]);
}

template <typename T>
    requires std::is_base_of_v<Component, T>
T& Instantiate(const T& component, const Vector3& position, const Quaternion& rotation, SceneObject* parent = nullptr)
{
    const SceneObject& original = component.Owner();
    SceneObject& copy = Instantiate(original, position, rotation, parent);
    return static_cast<T&>(*copy.Components()[Detail::ComponentIndex(original, component)]);
}

} // namespace Engine
