/*
 * Copies trees of scene objects into a template or a scene, and owns the objects of a template.
 * Both kinds of copy go through CopyTree, which hands each new object to its owner through the
 * `place` callback. It first creates the whole tree and records which copy belongs to which
 * original, then fills the fields, then redirects references. Instantiate does this under a
 * HookHold and calls ActivateTree once the hold has ended, so hooks meet a finished tree.
 */
#include "engine/scene/Template.h"

#include "engine/core/Console.h"
#include "engine/core/TypeName.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schedule.h"

#include <fmt/format.h>

#include <unordered_map>

namespace Engine
{

namespace
{
// Slot in the upper half, generation in the lower: slot 2 with generation 3 gives 0x200000003. A
// reused slot with a new generation therefore gets a key of its own.
std::uint64_t Key(ObjectHandle handle)
{
    return (std::uint64_t{handle.slot} << 32) | handle.generation;
}

/// The originals and their copies, so that references into the copied tree can follow it.
class CopyMap : public RemapContext
{
public:
    // Takes scene objects and components alike, as a reference may point at either.
    void Add(const Object& original, const Object& copy) { copies[Key(original.Handle())] = copy.Handle(); }

    ObjectHandle Remap(ObjectHandle target) override
    {
        // A target outside the copied tree is not in the map and comes back unchanged, so the copy
        // shares it with the original.
        const auto found = copies.find(Key(target));
        return found == copies.end() ? target : found->second;
    }

private:
    std::unordered_map<std::uint64_t, ObjectHandle> copies;
};

using Place = std::function<SceneObject&(std::unique_ptr<SceneObject>)>;

/// The first two phases of a copy: make each object and component, then fill their fields.
SceneObject& CopyObjects(const SceneObject& original, const Place& place, CopyMap& map,
                         std::vector<std::pair<const Component*, Component*>>& components)
{
    auto made = SceneObject::MakeDetached(original.Name());
    made->SetTag(original.Tag());
    made->SetLayer(original.Layer());
    made->SetLocalPosition(original.LocalPosition());
    made->SetLocalRotation(original.LocalRotation());
    made->SetLocalScale(original.LocalScale());
    made->SetActive(original.ActiveSelf());
    // Ownership passes to the scene or template here; the reference stays usable because the new
    // owner keeps the object.
    SceneObject& copy = place(std::move(made));
    map.Add(original, copy);

    for (const auto& component : original.Components())
    {
        const Component& held = *component;
        // On a reference to a polymorphic class, typeid gives the derived type, which is what the
        // registry has to look up.
        const TypeInfo* type = TypeRegistry::Find(typeid(held));
        if (!type || !type->create)
        {
            Console::Error(fmt::format("{} on {} cannot be copied: its type is not registered",
                                       ShortTypeName(typeid(held)), original.Name()));
            // The rest of the tree is still copied. This component enters neither the map nor the
            // list, so the later phases pass over it.
            continue;
        }
        auto instance = type->create();
        auto& added = copy.AddComponent(std::unique_ptr<Component>(static_cast<Component*>(instance.release())));
        added.SetEnabled(component->Enabled());
        map.Add(*component, added);
        // Only noted for now: its fields may refer to objects further down the tree that have no
        // copy yet.
        components.emplace_back(component.get(), &added);
    }

    for (const SceneObject* child : original.Children())
    {
        // The child comes back with its own subtree already attached, so the tree is joined from
        // the bottom up.
        SceneObject& childCopy = CopyObjects(*child, place, map, components);
        childCopy.SetParent(&copy, false);
    }
    return copy;
}

/// All four phases: create, fill, remap; the caller notifies.
SceneObject& CopyTree(const SceneObject& original, const Place& place)
{
    CopyMap map;
    std::vector<std::pair<const Component*, Component*>> components;
    SceneObject& copy = CopyObjects(original, place, map, components);
    // Copying brings over the original's references, which the second loop then redirects; the
    // other way round, copying would overwrite the redirected ones. Find needs no null check, as
    // CopyObjects lists only components whose type it found.
    for (const auto& [from, to] : components)
        TypeRegistry::Find(typeid(*from))->copy(*from, *to);
    for (const auto& [from, to] : components)
        TypeRegistry::Find(typeid(*to))->remap(*to, map);
    return copy;
}
} // namespace

// Compares addresses, so the second of two components of one type gives 1. The header's
// Instantiate uses the index on the copy, which relies on both holding their components in the
// same order. A component that `owner` does not hold also gives 0, so pass its own owner.
std::size_t Detail::ComponentIndex(const SceneObject& owner, const Component& component)
{
    const auto& components = owner.Components();
    for (std::size_t i = 0; i < components.size(); ++i)
        if (components[i].get() == &component)
            return i;
    return 0;
}

Template::Template(std::string path) : path(std::move(path)) {}

Template::~Template()
{
    // Each DeleteTree has to take its object out of `roots`, as Release does, or this loop would
    // not end.
    while (!roots.empty())
        roots.back()->DeleteTree();
    objects.Clear();
}

std::vector<SceneObject*> Template::AllObjects() const
{
    return ObjectsOfTrees(roots);
}

SceneObject& Template::CreateRoot(std::string name)
{
    return CreateRootFrom(SceneObject::MakeDetached(std::move(name)));
}

// `roots` only points at the object, while `objects` owns it. Adopt alone does not make a top
// object, so the pointer is added here.
SceneObject& Template::CreateRootFrom(std::unique_ptr<SceneObject> object)
{
    SceneObject& root = Adopt(std::move(object));
    roots.push_back(&root);
    return root;
}

void Template::HoldAll(std::vector<std::shared_ptr<Template>> others)
{
    // A template that held a shared pointer to itself would never be freed.
    for (auto& other : others)
        if (other.get() != this)
            held.push_back(std::move(other));
}

SceneObject& Template::Adopt(std::unique_ptr<SceneObject> object)
{
    SceneObject& adopted = objects.Add(std::move(object));
    // An object belongs to a template or to a scene, so setting one clears the other.
    adopted.owningTemplate = this;
    adopted.scene = nullptr;
    return adopted;
}

std::unique_ptr<SceneObject> Template::Release(SceneObject& object)
{
    // Takes out this one object and gives it to the caller. For an object that is not at the top,
    // the erase below finds nothing.
    std::unique_ptr<SceneObject> released = objects.Remove(object);
    std::erase(roots, &object);
    released->owningTemplate = nullptr;
    return released;
}

std::shared_ptr<Template> Template::CopyOf(const SceneObject& original, std::string path)
{
    auto made = std::make_shared<Template>(std::move(path));
    Template* target = made.get();
    SceneObject& root = CopyTree(original, [target](std::unique_ptr<SceneObject> object) -> SceneObject&
                                 { return target->Adopt(std::move(object)); });
    // Every copied object went through Adopt, but only the top one is listed as a root.
    made->roots.push_back(&root);
    return made;
}

namespace
{
/// Copies into the scene with the hooks held; the caller places the copy, then lets the hooks run.
SceneObject& CopyIntoScene(const SceneObject& original, SceneObject* parent)
{
    // Without a parent, or with one that is in no scene, the copy goes to the active scene.
    Scene* scene = parent && parent->OwningScene() ? parent->OwningScene() : &Scenes::ActiveSceneForNewObjects();
    SceneObject& copy = CopyTree(original, [scene](std::unique_ptr<SceneObject> object) -> SceneObject&
                                 { return scene->Adopt(std::move(object)); });
    scene->AddRoot(copy);
    if (parent)
        copy.SetParent(parent, false);
    // Only the top object is renamed: "Car" becomes "Car(Clone)", and its children keep their
    // names.
    copy.SetName(original.Name() + "(Clone)");
    return copy;
}
} // namespace

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent)
{
    SceneObject* copy = nullptr;
    {
        // The inner block ends the hold before ActivateTree is called.
        const Schedule::HookHold hold;
        copy = &CopyIntoScene(original, parent);
    }
    Schedule::ActivateTree(*copy);
    return *copy;
}

SceneObject& Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                         SceneObject* parent)
{
    SceneObject* copy = nullptr;
    {
        const Schedule::HookHold hold;
        copy = &CopyIntoScene(original, parent);
        // Replaces the placement copied from the original, after the parent is set and before a
        // hook can read it. The scale stays as copied.
        copy->SetPosition(position);
        copy->SetRotation(rotation);
    }
    Schedule::ActivateTree(*copy);
    return *copy;
}

} // namespace Engine
