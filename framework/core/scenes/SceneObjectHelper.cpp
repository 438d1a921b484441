/*
 * Works on a scene object and the tree below it: strips components, switches one on or off, visits
 * or searches the children, and copies the bare tree. Whatever can destroy things or run a
 * caller's action first lists its targets as engine references, then asks each for a live pointer
 * just before use, so what vanished meanwhile is skipped. The tree walks are depth first, parent
 * before children. No state is kept between calls.
 */
#include "framework/core/scenes/SceneObjectHelper.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "framework/core/log/Log.h"

namespace Maldrek::Helper
{

namespace
{
constexpr std::string_view Tag = "SceneObjectUtils";

/// References to the components, taken before any goes: a component's teardown may take others with it.
std::vector<Engine::Ref<Engine::Component>> Snapshot(const std::vector<Engine::Component*>& components)
{
    return {components.begin(), components.end()};
}

// Direct children only; the callers recurse to reach deeper levels, so each level is listed when
// its turn comes.
std::vector<Engine::Ref<Engine::SceneObject>> ChildrenOf(const Engine::SceneObject& object)
{
    return {object.Children().begin(), object.Children().end()};
}

/// Colliders, the game's behaviours, animators, sound sources and renderers; not lights, cameras, bodies or
/// joints.
bool IsSwitchable(const Engine::Component& component)
{
    // A component that passes none of these tests makes SetComponentEnabled log a warning instead
    // of switching it.
    return dynamic_cast<const Engine::Collider*>(&component) ||
           dynamic_cast<const Engine::BoxCollider2D*>(&component) ||
           dynamic_cast<const Engine::Behaviour*>(&component) || dynamic_cast<const Engine::Animator*>(&component) ||
           dynamic_cast<const Engine::AudioSource*>(&component) || dynamic_cast<const Engine::Renderer*>(&component);
}

/// The object and its children in the order a copy makes them, each with the index of its parent in the list
/// (-1 for the object itself). Taken whole before the copy starts, so that a copy made under its own source is
/// not copied again.
struct CopyEntry
{
    const Engine::SceneObject* source;
    int parent;
};

// Depth first, so a parent's index is always smaller than its children's. For A with children B
// and D, where B has a child C, the list is A -1, B 0, C 1, D 0.
void CollectForCopy(const Engine::SceneObject& object, int parent, std::vector<CopyEntry>& entries)
{
    // Read before the push, the size is the position this entry is about to take.
    const int index = static_cast<int>(entries.size());
    entries.push_back({&object, parent});
    for (const Engine::SceneObject* child : object.Children())
        CollectForCopy(*child, index, entries);
}
} // namespace

void SceneObjectHelper::RemoveAllComponentInHierarchy(Engine::SceneObject& object, const ComponentType& type,
                                                      bool destroyImmediate)
{
    std::vector<Engine::Component*> matching;
    for (Engine::Component* component : object.GetComponentsInChildren<Engine::Component>())
    {
        if (type.IsTypeOf(*component))
            matching.push_back(component);
    }

    for (const auto& component : Snapshot(matching))
    {
        if (Engine::Component* live = component.Get())
            DestroyComponent(*live, destroyImmediate);
    }
}

void SceneObjectHelper::RemoveAllComponents(Engine::SceneObject& object, bool destroyImmediate)
{
    // The transform is part of the object here, so every component may go.
    for (const auto& component : Snapshot(object.GetComponents<Engine::Component>()))
    {
        if (Engine::Component* live = component.Get())
            DestroyComponent(*live, destroyImmediate);
    }
}

void SceneObjectHelper::RemoveAllComponentsInHierarchy(Engine::SceneObject& object, bool destroyImmediate)
{
    // Listed before the object's own components go, since their teardown may change or destroy
    // children.
    const auto children = ChildrenOf(object);
    RemoveAllComponents(object, destroyImmediate);
    for (const auto& child : children)
    {
        if (Engine::SceneObject* live = child.Get())
            RemoveAllComponentsInHierarchy(*live, destroyImmediate);
    }
}

// Each type is cleared from the whole tree before the next one starts, so the order of the span is
// the order of removal. Whatever is left then goes object by object. With an empty span only that
// last pass runs.
void SceneObjectHelper::RemoveAllComponentsInHierarchyWithPriorityOrder(Engine::SceneObject& object,
                                                                        std::span<const ComponentType> types,
                                                                        bool destroyImmediate)
{
    // A teardown may destroy the object itself; the reference then reads empty and the remaining
    // passes are skipped.
    const Engine::Ref<Engine::SceneObject> root(object);
    for (const ComponentType& type : types)
    {
        if (root)
            RemoveAllComponentInHierarchy(*root, type, destroyImmediate);
    }
    if (root)
        RemoveAllComponentsInHierarchy(*root, destroyImmediate);
}

// Switches at most one component, the first that matches the type; further ones of that type keep
// their state.
void SceneObjectHelper::SetComponentEnabled(Engine::SceneObject& object, const ComponentType& type, bool enabled)
{
    for (Engine::Component* component : object.GetComponents<Engine::Component>())
    {
        if (!type.IsTypeOf(*component))
            continue;
        // Ends the search rather than trying the next match, and so falls through to the warning,
        // just as when nothing matches.
        if (!IsSwitchable(*component))
            break;
        component->SetEnabled(enabled);
        return;
    }
    WarnCannotEnable(type.FullName(), object);
}

bool SceneObjectHelper::IsNull(const Engine::Ref<Engine::Component>& component)
{
    return !component;
}

bool SceneObjectHelper::IsObjectTemplate(const Engine::SceneObject& object)
{
    return object.OwningScene() == nullptr;
}

bool SceneObjectHelper::IsChild(const Engine::SceneObject& object, const Engine::SceneObject& supposedRoot)
{
    return object.IsChildOf(supposedRoot);
}

// The action may add or destroy children, or destroy the object itself, which is not touched again
// afterwards. Children it adds to the object being visited are not visited, as the list is already
// taken.
void SceneObjectHelper::ApplyOnHierarchy(Engine::SceneObject& object,
                                         const std::function<void(Engine::SceneObject&)>& action)
{
    const auto children = ChildrenOf(object);
    action(object);
    for (const auto& child : children)
    {
        if (Engine::SceneObject* live = child.Get())
            ApplyOnHierarchy(*live, action);
    }
}

// Carries over names and local transforms, but no components. The result is never missing, because
// the source itself is always the first entry.
Engine::SceneObject& SceneObjectHelper::CopyHierarchyOnly(const Engine::SceneObject& object,
                                                          Engine::SceneObject* parent)
{
    std::vector<CopyEntry> entries;
    CollectForCopy(object, -1, entries);

    std::vector<Engine::SceneObject*> copies;
    for (const CopyEntry& entry : entries)
    {
        // The parent's copy is already made, as its index is smaller. In a list A -1, B 0, C 1,
        // the copy of C goes under copies[1], the copy of B.
        Engine::SceneObject* copyParent = entry.parent < 0 ? parent : copies[static_cast<std::size_t>(entry.parent)];
        Engine::SceneObject& copy = Engine::SceneObject::Create(entry.source->Name(), copyParent);
        copy.SetLocalPosition(entry.source->LocalPosition());
        copy.SetLocalRotation(entry.source->LocalRotation());
        copy.SetLocalScale(entry.source->LocalScale());
        copies.push_back(&copy);
    }
    return *copies.front();
}

// The object itself is not tested, only what lies below it. A deep match under an earlier child
// wins over a later direct child: with children X and Door, where X also holds a Door, the one
// under X is returned. Null when no name is equal.
Engine::SceneObject* SceneObjectHelper::FindObjectByName(const Engine::SceneObject& object, std::string_view name)
{
    for (Engine::SceneObject* child : object.Children())
    {
        if (child->Name() == name)
            return child;
        if (Engine::SceneObject* found = FindObjectByName(*child, name))
            return found;
    }
    return nullptr;
}

void SceneObjectHelper::DestroyComponent(Engine::Component& component, bool destroyImmediate)
{
    if (destroyImmediate)
    {
        Engine::DestroyImmediately(component);
    }
    else
    {
        Engine::Destroy(component);
    }
}

void SceneObjectHelper::WarnCannotEnable(const std::string& typeName, const Engine::SceneObject& object)
{
    Log::LogMsg(Log::EMsgType::eWarning, Tag, "Can't set enable <" + typeName + "> on " + object.Name(), &object);
}

} // namespace Maldrek::Helper
