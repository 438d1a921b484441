#pragma once

#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schedule.h"
#include "framework/core/scenes/ComponentType.h"

#include <concepts>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Maldrek::Helper
{

/// Searches, walks, copies and strips the scene graph. An object's hierarchy is the object and everything under
/// it; a search of a hierarchy visits the object first, then its children depth first in order, and skips
/// inactive objects unless asked to include them. Removing destroys at the end of the frame, or at once with
/// `destroyImmediate`.
class SceneObjectHelper
{
public:
    /// The first T in the hierarchies of the root objects of the loaded scenes, in scene order; none if absent.
    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false)
    {
        return Engine::Scenes::FindObjectOfType<T>(includeInactive);
    }

    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false)
    {
        return Engine::Scenes::FindObjectsOfType<T>(includeInactive);
    }

    /// The T of the first direct child that carries one; grandchildren are not searched.
    template <typename T>
    static T* GetComponentInObjectChildren(const Engine::SceneObject& object)
    {
        for (const Engine::SceneObject* child : object.Children())
        {
            if (T* found = child->GetComponent<T>())
                return found;
        }
        return nullptr;
    }

    template <typename T>
    static T& GetOrAddComponent(Engine::SceneObject& object)
    {
        if (T* found = object.GetComponent<T>())
            return *found;
        return object.AddComponent<T>();
    }

    /// Destroys the object's T, and tells whether it had one.
    template <typename T>
    static bool RemoveComponent(Engine::SceneObject& object, bool destroyImmediate)
    {
        T* found = object.GetComponent<T>();
        if (!found)
            return false;
        DestroyComponent(*found, destroyImmediate);
        return true;
    }

    /// Destroys every T on the active objects of the hierarchy.
    template <typename T>
    static void RemoveAllComponentInHierarchy(Engine::SceneObject& object, bool destroyImmediate)
    {
        RemoveAllComponentInHierarchy(object, ComponentType::Of<T>(), destroyImmediate);
    }
    static void RemoveAllComponentInHierarchy(Engine::SceneObject& object, const ComponentType& type,
                                              bool destroyImmediate);

    /// Destroys every component of the object itself; the object stays, with its transform and children.
    static void RemoveAllComponents(Engine::SceneObject& object, bool destroyImmediate);
    /// `RemoveAllComponents` on the object, then on each child in order, down the hierarchy.
    static void RemoveAllComponentsInHierarchy(Engine::SceneObject& object, bool destroyImmediate);
    /// Removes the types in the order given (joints before the bodies they join, say), then everything else.
    static void RemoveAllComponentsInHierarchyWithPriorityOrder(Engine::SceneObject& object,
                                                                std::span<const ComponentType> types,
                                                                bool destroyImmediate);

    /// The object's own T first when it has one, then every T of its hierarchy, which holds the own T again.
    template <typename T>
    static std::vector<T*> GetAllComponentsInObjectAndChildren(const Engine::SceneObject& object, bool includeInactive)
    {
        std::vector<T*> found;
        if (T* own = object.GetComponent<T>())
            found.push_back(own);
        for (T* component : object.GetComponentsInChildren<T>(includeInactive))
            found.push_back(component);
        return found;
    }

    /// Switches the object's first component of the type, when it is one that can be switched: a collider, a
    /// behaviour of the game, an animator, a sound source or a renderer. Anything else, or none, is warned of and
    /// left as it is.
    static void SetComponentEnabled(Engine::SceneObject& object, const ComponentType& type, bool enabled);

    /// Switches the object's T; warns when it has none.
    template <typename T>
        requires std::derived_from<T, Engine::Component>
    static void SetComponentEnabled(Engine::SceneObject& object, bool enabled)
    {
        if (T* found = object.GetComponent<T>())
        {
            found->SetEnabled(enabled);
        }
        else
        {
            WarnCannotEnable(Engine::FullTypeName<T>(), object);
        }
    }

    /// A null reference, or one whose component was destroyed.
    static bool IsNull(const Engine::Ref<Engine::Component>& component);
    /// The object belongs to no scene: it is part of a template that was never instantiated.
    static bool IsObjectTemplate(const Engine::SceneObject& object);
    /// The object is `supposedRoot` or lies anywhere under it.
    static bool IsChild(const Engine::SceneObject& object, const Engine::SceneObject& supposedRoot);
    /// Runs the action on the object, then on each child in order, down the hierarchy.
    static void ApplyOnHierarchy(Engine::SceneObject& object, const std::function<void(Engine::SceneObject&)>& action);
    /// Copies the object and everything under it as empty objects of the same names and local transforms, under
    /// `parent` (none: the top of the active scene); no component is copied. Returns the copy of `object`.
    static Engine::SceneObject& CopyHierarchyOnly(const Engine::SceneObject& object, Engine::SceneObject* parent);

    /// The reference named an object that has been destroyed since; a plain null reference is not destroyed.
    template <typename T>
    static bool IsDestroyed(const Engine::Ref<T>& object)
    {
        return object.Handle() && !object.Get();
    }

    /// The first object of that name under `object`, depth first: each child, then its own children, before the
    /// next sibling. `object` itself is not a candidate.
    static Engine::SceneObject* FindObjectByName(const Engine::SceneObject& object, std::string_view name);

private:
    static void DestroyComponent(Engine::Component& component, bool destroyImmediate);
    static void WarnCannotEnable(const std::string& typeName, const Engine::SceneObject& object);
};

} // namespace Maldrek::Helper
