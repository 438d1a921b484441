/*
 * Keeps the tree of scene objects: who is under whom, who owns each object, which are active, and
 * where they stand in the world. Parent and child links are plain pointers; ownership sits with a
 * scene or a template and moves by `SetHome`, so a change of parent may also be a change of owner.
 * World transforms are worked out on demand and cached: each setter writes a local value and calls
 * `MarkWorldDirty`, and the next read climbs the parents. Activity flows downwards the same way,
 * but at once, and it runs component hooks that may change or delete the tree while it is being
 * walked.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Failure.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schedule.h"
#include "engine/scene/Template.h"

#include <algorithm>

namespace Engine
{

namespace
{
std::uint64_t sTransformCounter = 0; // Only compared for change, so it need not restart with a run.
}

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() = default;

std::unique_ptr<SceneObject> SceneObject::MakeDetached(std::string name)
{
    // The constructor is private, which `std::make_unique` cannot reach, so the object is made
    // with a plain `new`.
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent)
{
    std::unique_ptr<SceneObject> made(new SceneObject(std::move(name)));
    SceneObject* object = nullptr;
    // Under a template's object the new one joins that template, and is no scene's root.
    if (parent && parent->owningTemplate)
        object = &parent->owningTemplate->Adopt(std::move(made));
    else
    {
        Scene* scene = parent ? parent->scene : &Scenes::ActiveSceneForNewObjects();
        object = &scene->Adopt(std::move(made));
        // Made a root even when a parent follows, because `SetParent` starts from a root and takes
        // it off the list again.
        scene->AddRoot(*object);
    }
    // Passing false keeps the local values, so the object starts at its parent's origin and not at
    // the world's.
    if (parent)
        object->SetParent(parent, false);
    return *object;
}

SceneObject& SceneObject::Create(std::string name, Scene& scene)
{
    SceneObject& object = scene.Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    scene.AddRoot(object);
    return object;
}

// Changes this object only; children keep their own layers. The watcher hears nothing when the
// value is the same.
void SceneObject::SetLayer(int newLayer)
{
    if (layer == newLayer)
        return;
    layer = newLayer;
    if (watcher)
        watcher->OnLayerChanged(*this);
}

// Activity

void SceneObject::SetActive(bool active)
{
    if (activeSelf == active)
        return;
    activeSelf = active;
    // An object without a parent counts as being under an active one. Under an inactive parent
    // only `activeSelf` changes here, and it takes effect when the parent is turned on.
    UpdateActiveInHierarchy(parent ? parent->activeInHierarchy : true);
}

// Works out the effective state and passes it down only where it changed. A child that was
// switched off itself stays off when its parent comes on: true && false is still false, so the
// walk stops there and its subtree is not touched.
void SceneObject::UpdateActiveInHierarchy(bool parentActive)
{
    const bool nowActive = parentActive && activeSelf;
    if (nowActive == activeInHierarchy)
        return;
    activeInHierarchy = nowActive;

    // Handles are collected first because the hooks below may add or remove components, or delete
    // this object, which would break a loop over the live list.
    const ObjectHandle self = Handle();
    std::vector<ObjectHandle> componentHandles;
    componentHandles.reserve(components.size());
    for (const auto& component : components)
        componentHandles.push_back(component->Handle());
    for (const ObjectHandle handle : componentHandles)
    {
        auto* component = static_cast<Component*>(Object::Find(handle));
        if (!component)
            continue;
        if (nowActive)
            Schedule::Activate(*component);
        else
        {
            Schedule::Deactivate(*component);
            Schedule::StopAllRoutines(*component);
        }
    }

    // A hook may have deleted this object; no member may be read before this check.
    if (!Object::Find(self))
        return;
    std::vector<ObjectHandle> childHandles;
    childHandles.reserve(children.size());
    for (const SceneObject* child : children)
        childHandles.push_back(child->Handle());
    for (const ObjectHandle handle : childHandles)
        if (auto* child = static_cast<SceneObject*>(Object::Find(handle)); child && child->parent == this)
            child->UpdateActiveInHierarchy(activeInHierarchy);
}

// Hierarchy

SceneObject& SceneObject::Root()
{
    SceneObject* top = this;
    while (top->parent)
        top = top->parent;
    return *top;
}

// Tries each child that bears the first name, so siblings with equal names do not hide one
// another: for "Arm/Hand", an "Arm" without a "Hand" is passed over and the next "Arm" is
// searched.
SceneObject* SceneObject::Find(std::string_view path) const
{
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (SceneObject* child : children)
    {
        if (child->name != first)
            continue;
        if (slash == std::string_view::npos)
            return child;
        if (SceneObject* found = child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

// Starts with the object itself, so an object counts as its own child. `SetParent` relies on this
// to refuse putting an object under itself as well as under a descendant.
bool SceneObject::IsChildOf(const SceneObject& ancestor) const
{
    for (const SceneObject* object = this; object; object = object->parent)
        if (object == &ancestor)
            return true;
    return false;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPose)
{
    if (newParent == parent)
        return;
    if (newParent && newParent->IsChildOf(*this))
        Fail("Cannot put " + name + " under its own child " + newParent->name);

    // Read while the old parent is still in place, as these values depend on it. The reads also
    // leave the object seen, so that `MarkWorldDirty` below gets through and the watcher hears of
    // the new parent.
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();

    if (parent)
        std::erase(parent->children, this);
    else if (scene)
        scene->RemoveRoot(*this);

    // Moving between scenes or out of a template hands the object, and its subtree, to the new owner.
    Scene* newScene = newParent ? newParent->scene : scene;
    Template* newTemplate = newParent ? newParent->owningTemplate : owningTemplate;
    if (newScene != scene || newTemplate != owningTemplate)
        SetHome(newScene, newTemplate);

    parent = newParent;
    if (parent)
        parent->children.push_back(this);
    else if (scene)
        scene->AddRoot(*this);

    if (keepWorldPose)
    {
        const Quaternion parentRotation = parent ? parent->Rotation() : QuaternionIdentity;
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3One;
        localPosition = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
        localRotation = Inverse(parentRotation) * worldRotation;
        // Divides by the size of the parent's scale and puts the sign back: a world scale of 6
        // under a parent of -2 gives 6 / 2 * -1 = -3, and -2 * -3 is 6 again. The lower bound
        // prevents a division by zero; a parent scale of 0 gives a local scale of 0.
        localScale = worldScale / glm::max(glm::abs(parentScale), Vector3(1e-6f)) * glm::sign(parentScale);
    }
    MarkWorldDirty();
    // Last, because it may run hooks, and they should find the hierarchy and the transform already
    // settled.
    UpdateActiveInHierarchy(parent ? parent->activeInHierarchy : true);
}

// Passes ownership of the object and its whole subtree from the old home to the new. The objects
// stay at the same address, so parent and child pointers hold. The list of roots is left to the
// caller.
void SceneObject::SetHome(Scene* newScene, Template* newTemplate)
{
    std::unique_ptr<SceneObject> self;
    if (scene)
        self = scene->Release(*this);
    else if (owningTemplate)
        self = owningTemplate->Release(*this);
    if (newScene)
        newScene->Adopt(std::move(self));
    else if (newTemplate)
        newTemplate->Adopt(std::move(self));
    for (SceneObject* child : children)
        child->SetHome(newScene, newTemplate);
}

void SceneObject::MarkDestroyRequested()
{
    destroyRequested = true;
    for (SceneObject* child : children)
        child->MarkDestroyRequested();
}

// Transform

void SceneObject::MarkWorldDirty()
{
    // Nothing has looked since the last change, here or below: the revisions are already new, the transforms still
    // to be worked out, and the watchers still hold what they were told. Animating a skeleton moves every bone
    // under bones that have just moved.
    if (unseen)
        return;
    unseen = true; // First, so that a watcher that looks at once counts.
    ownRevision = ++sTransformCounter;
    worldDirty = true;
    rotationDirty = true;
    scaleDirty = true;
    if (watcher)
        watcher->OnTransformChanged(*this);
    for (SceneObject* child : children)
        child->MarkWorldDirty();
}

// Asking counts as a look. Without that, an object still unseen would skip its next change in
// `MarkWorldDirty`, and the caller would read the same number twice although the object had moved.
std::uint64_t SceneObject::TransformRevision() const
{
    NoteTransformSeen();
    return ownRevision;
}

void SceneObject::NoteTransformSeen() const
{
    // An object is left unseen only with all of its subtree, so the parents of one that is seen are seen too.
    for (const SceneObject* at = this; at && at->unseen; at = at->parent)
        at->unseen = false;
}

void SceneObject::SetWatcher(SceneObjectWatcher* newWatcher)
{
    watcher = newWatcher;
    // Without this, a watcher set on an object that is still unseen would not be told of the next
    // change.
    NoteTransformSeen();
}

void SceneObject::SetLocalPosition(const Vector3& position)
{
    localPosition = position;
    MarkWorldDirty();
}

void SceneObject::SetLocalRotation(const Quaternion& rotation)
{
    // Normalised so that rounding errors do not build up when turns are multiplied onto the
    // rotation again and again.
    localRotation = glm::normalize(rotation);
    MarkWorldDirty();
}

void SceneObject::SetLocalScale(const Vector3& scale)
{
    localScale = scale;
    MarkWorldDirty();
}

Vector3 SceneObject::LocalEulerAngles() const
{
    return Engine::EulerAngles(localRotation);
}

void SceneObject::SetLocalEulerAngles(const Vector3& degrees)
{
    SetLocalRotation(Euler(degrees));
}

// Climbs only as far as the first parent whose matrix is current. The reference is to the cached
// matrix, so the next read after a change overwrites what it shows.
const Matrix4& SceneObject::LocalToWorld() const
{
    if (worldDirty)
    {
        const Matrix4 local = TRS(localPosition, localRotation, localScale);
        localToWorld = parent ? parent->LocalToWorld() * local : local;
        worldDirty = false;
        unseen = false; // A parent that was unseen has just been worked out as well.
    }
    return localToWorld;
}

Matrix4 SceneObject::WorldToLocal() const
{
    // Inverted anew on each call, not cached. It needs a scale other than zero on this object and
    // all its parents.
    return glm::inverse(LocalToWorld());
}

Vector3 SceneObject::Position() const
{
    return Vector3(LocalToWorld()[3]);
}

Quaternion SceneObject::Rotation() const
{
    if (rotationDirty)
    {
        // Kept apart from the matrix, so that scale never has to be separated out of it.
        worldRotation = parent ? parent->Rotation() * localRotation : localRotation;
        rotationDirty = false;
        unseen = false;
    }
    return worldRotation;
}

Vector3 SceneObject::EulerAngles() const
{
    return Engine::EulerAngles(Rotation());
}

Vector3 SceneObject::LossyScale() const
{
    if (scaleDirty)
    {
        // Multiplies scales axis by axis and leaves out rotation, so the skew that a turned child
        // gets under an unevenly scaled parent is not shown.
        worldScale = parent ? parent->LossyScale() * localScale : localScale;
        scaleDirty = false;
        unseen = false;
    }
    return worldScale;
}

void SceneObject::SetPosition(const Vector3& position)
{
    // Under an unturned parent at x = 10 with scale 2, the world position x = 14 is stored as the
    // local x = 2.
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(const Quaternion& rotation)
{
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetEulerAngles(const Vector3& degrees)
{
    SetRotation(Euler(degrees));
}

// The watcher is told once for both changes, unless it looks at the transform while being told of
// the first.
void SceneObject::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 SceneObject::Forward() const
{
    return Rotation() * Vector3Forward;
}

Vector3 SceneObject::Right() const
{
    return Rotation() * Vector3Right;
}

Vector3 SceneObject::Up() const
{
    return Rotation() * Vector3Up;
}

Vector3 SceneObject::TransformPoint(const Vector3& point) const
{
    return Vector3(LocalToWorld() * Vector4(point, 1));
}

Vector3 SceneObject::TransformDirection(const Vector3& direction) const
{
    return Rotation() * direction;
}

Vector3 SceneObject::InverseTransformPoint(const Vector3& point) const
{
    return Vector3(WorldToLocal() * Vector4(point, 1));
}

Vector3 SceneObject::InverseTransformDirection(const Vector3& direction) const
{
    return Inverse(Rotation()) * direction;
}

void SceneObject::Translate(const Vector3& offset, bool inWorld)
{
    // A local offset is turned but not scaled, so its length is in world units even on a scaled
    // object.
    SetPosition(Position() + (inWorld ? offset : TransformDirection(offset)));
}

void SceneObject::Rotate(const Vector3& eulerDegrees, bool inWorld)
{
    const Quaternion turn = Euler(eulerDegrees);
    if (inWorld)
        SetRotation(turn * Rotation());
    else
        SetLocalRotation(localRotation * turn);
}

void SceneObject::RotateAround(const Vector3& point, const Vector3& axis, float degrees)
{
    const Quaternion turn = AngleAxis(degrees, axis);
    // Turns the arm from the point to the object: half a turn about y around the origin takes (1,
    // 0, 0) to (-1, 0, 0). The next line turns the object itself by the same amount.
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void SceneObject::LookAt(const Vector3& target, const Vector3& worldUp)
{
    const Vector3 direction = target - Position();
    // A target at the object's own position gives no direction, so the rotation stays as it is.
    if (SqrMagnitude(direction) > 0)
        SetRotation(LookRotation(direction, worldUp));
}

// Components

Component& SceneObject::AddComponent(std::unique_ptr<Component> component)
{
    Component& added = *component;
    Attach(std::move(component));
    return added;
}

void SceneObject::Attach(std::unique_ptr<Component> component)
{
    Component& attached = *component;
    attached.owner = this;
    Component::Register(attached);
    components.push_back(std::move(component));
    // Last, so that hooks find the component owned and listed. On an inactive object, or one
    // outside a scene, it is only stored.
    if (scene && activeInHierarchy)
        Schedule::Activate(attached);
}

void SceneObject::DetachComponent(Component& component)
{
    // Erasing the owning pointer deletes the component, so the reference is dead afterwards.
    std::erase_if(components, [&](const auto& owned) { return owned.get() == &component; });
}

void SceneObject::DeleteTree()
{
    if (parent)
        std::erase(parent->children, this);
    else if (scene)
        scene->RemoveRoot(*this);
    parent = nullptr;

    // Children first, so that each object is deleted by its owner with nothing below it.
    while (!children.empty())
    {
        SceneObject* child = children.back();
        // The child erases itself from `children`, which is what brings this loop to its end.
        child->DeleteTree();
    }
    // Takes ownership back from the home, so the object is deleted when this goes out of scope. No
    // member may be touched after that.
    std::unique_ptr<SceneObject> self;
    if (scene)
        self = scene->Release(*this);
    else if (owningTemplate)
        self = owningTemplate->Release(*this);
}

} // namespace Engine
