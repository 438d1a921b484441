#pragma once

#include "engine/core/Maths.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine
{

class Scene;
class SceneObject;
class Template;

/// Told when an object that it watches changes its world transform (its own or a parent's: a move, a turn, a
/// scale, a new parent) or its layer. Systems that keep a copy of poses, such as the physics world, use it to
/// update only what changed. A change is told once until the object's transform is next looked at (read, its
/// revision asked for, or `NoteTransformSeen` called): a watcher that takes a change in without reading the
/// transform calls `NoteTransformSeen`, so that it hears of the next one.
class SceneObjectWatcher
{
public:
    virtual ~SceneObjectWatcher() = default;

    virtual void OnTransformChanged(SceneObject& object) = 0;
    virtual void OnLayerChanged(SceneObject& object) = 0;
};

namespace Detail
{
/// The concrete component types whose answers a look-up by type remembers; those made later are asked each time.
inline constexpr std::uint32_t RememberedComponentTypes = 1024;

/// The component as a T, or none: `dynamic_cast`, with what it found remembered for each concrete type, by the
/// type's number. Look-ups by type ask mostly of components that are something else, and a cast that fails compares
/// type names all the way up the hierarchy. Types do not change while the program runs, so the memory outlives a
/// run; any thread may ask.
template <typename T>
T* CastComponent(Component* component)
{
    if constexpr (std::is_base_of_v<T, Component>)
        return component;
    else
    {
        static std::array<std::atomic<std::int8_t>, RememberedComponentTypes> isOne{}; // 0 unknown, 1 yes, -1 no
        const std::uint32_t type = component->typeNumber;
        const bool remembered = type != 0 && type < isOne.size();
        std::int8_t known = remembered ? isOne[type].load(std::memory_order_relaxed) : std::int8_t{0};
        if (known == 0)
        {
            known = static_cast<std::int8_t>(dynamic_cast<T*>(component) != nullptr ? 1 : -1);
            if (remembered)
                isOne[type].store(known, std::memory_order_relaxed);
        }
        if (known < 0)
            return nullptr;
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(component);
        else
            return dynamic_cast<T*>(component);
    }
}
} // namespace Detail

/// A thing in a scene: a name, a place in the hierarchy, a transform and a list of components. A scene owns its
/// objects (a template owns those it holds), and an object its components.
/// Positions are in metres, rotations are quaternions, Euler angles in degrees (applied z, then x, then y).
class SceneObject final : public Object
{
public:
    /// Makes an object at the top of the active scene (or of `parent`'s scene, under it).
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// Makes an object at the top of `scene`, whichever scene is active: a scene's component that builds
    /// objects before its scene is the active one keeps them in its own.
    static SceneObject& Create(std::string name, Scene& scene);

    /// An object that belongs to nothing yet, for the loaders of scenes and templates to place.
    static std::unique_ptr<SceneObject> MakeDetached(std::string name);

    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    std::string DisplayName() const override { return name; }

    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    bool CompareTag(std::string_view other) const { return tag == other; }

    int Layer() const { return layer; }
    void SetLayer(int newLayer);

    /// One watcher at a time; none to stop watching.
    void SetWatcher(SceneObjectWatcher* newWatcher);

    // Activity
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    // Where it lives
    Scene* OwningScene() const { return scene; }
    Template* OwningTemplate() const { return owningTemplate; }
    bool IsTemplate() const { return owningTemplate != nullptr; }

    // Hierarchy
    SceneObject* Parent() const { return parent; }
    const std::vector<SceneObject*>& Children() const { return children; }
    std::size_t ChildCount() const { return children.size(); }
    SceneObject* Child(std::size_t index) const { return index < children.size() ? children[index] : nullptr; }
    SceneObject& Root();
    /// A direct child by name, or a path of names separated by "/"; none when absent.
    SceneObject* Find(std::string_view path) const;
    bool IsChildOf(const SceneObject& ancestor) const;
    /// Moves the object under `newParent` (none: to the top of its scene). With `keepWorldPose`, it stays
    /// where it is in the world; otherwise its local values are kept.
    void SetParent(SceneObject* newParent, bool keepWorldPose = true);

    // Transform, local to the parent
    const Vector3& LocalPosition() const { return localPosition; }
    const Quaternion& LocalRotation() const { return localRotation; }
    const Vector3& LocalScale() const { return localScale; }
    void SetLocalPosition(const Vector3& position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalScale(const Vector3& scale);
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    // Transform, in the world
    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 EulerAngles() const;
    Vector3 LossyScale() const;
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void SetEulerAngles(const Vector3& degrees);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 Forward() const;
    Vector3 Right() const;
    Vector3 Up() const;

    const Matrix4& LocalToWorld() const;
    Matrix4 WorldToLocal() const;
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const; ///< Rotation only.
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;

    void Translate(const Vector3& offset, bool inWorld = false);
    void Rotate(const Vector3& eulerDegrees, bool inWorld = false);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3Up);

    /// Differs from any revision read before whenever this object's world transform has changed since (its parents'
    /// included).
    std::uint64_t TransformRevision() const;
    /// Counts as a look at the world transform: the next change marks the object, and tells its watcher, again.
    void NoteTransformSeen() const;

    // Components
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    Component& AddComponent(std::unique_ptr<Component> component);

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <typename T>
    T* GetComponent() const
    {
        for (const auto& component : components)
            if (auto* found = Detail::CastComponent<T>(component.get()); found && !component->destroyed)
                return found;
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        for (const auto& component : components)
            if (auto* match = Detail::CastComponent<T>(component.get()); match && !component->destroyed)
                found.push_back(match);
        return found;
    }

    /// This object first, then its children depth first; inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !activeInHierarchy && !IsTemplate())
            return nullptr;
        if (T* found = GetComponent<T>())
            return found;
        for (const SceneObject* child : children)
            if (T* found = child->GetComponentInChildren<T>(includeInactive))
                return found;
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    /// This object first, then its parents.
    template <typename T>
    T* GetComponentInParent() const
    {
        for (const SceneObject* object = this; object; object = object->parent)
            if (T* found = object->GetComponent<T>())
                return found;
        return nullptr;
    }

    /// True once `Destroy` was asked for it or a parent; it goes at the end of the frame.
    bool IsBeingDestroyed() const { return destroyRequested; }

private:
    friend class ObjectStore;
    friend class Scene;
    friend class Scenes;
    friend class Template;
    friend class Schedule;
    friend class Component;

    explicit SceneObject(std::string name);

    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const
    {
        if (!includeInactive && !activeInHierarchy && !IsTemplate())
            return;
        for (T* component : GetComponents<T>())
            found.push_back(component);
        for (const SceneObject* child : children)
            child->CollectInChildren(found, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component);
    void DetachComponent(Component& component);
    void DeleteTree();
    void MarkWorldDirty();
    void MarkDestroyRequested();
    void UpdateActiveInHierarchy(bool parentActive);
    void SetHome(Scene* newScene, Template* newTemplate);

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroyRequested = false;

    Scene* scene = nullptr;
    Template* owningTemplate = nullptr;
    std::size_t homeIndex = 0; ///< Where the owning scene or template keeps it.
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;

    Vector3 localPosition{0, 0, 0};
    Quaternion localRotation{1, 0, 0, 0};
    Vector3 localScale{1, 1, 1};
    // The world transform, worked out when first asked for after a change of this object or a parent.
    mutable Matrix4 localToWorld{1};
    mutable Quaternion worldRotation{1, 0, 0, 0};
    mutable Vector3 worldScale{1, 1, 1};
    mutable bool worldDirty = true;
    mutable bool rotationDirty = true;
    mutable bool scaleDirty = true;
    /// Changed since anything looked at the world transform, and so is all of the subtree: a change of it or a
    /// parent has nothing to mark that a look would not find.
    mutable bool unseen = false;
    std::uint64_t ownRevision = 0;
    SceneObjectWatcher* watcher = nullptr;
};

template <typename T>
T* Component::GetComponent() const
{
    return owner->GetComponent<T>();
}

} // namespace Engine
