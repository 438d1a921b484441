#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace Engine
{

class Component;
class SceneObject;
class Schedule;

namespace Detail
{
struct ComponentType;
template <typename T>
T* CastComponent(Component* component);
} // namespace Detail

/// The hooks that run from lists kept by the frame loop: a component is in a list only while it is enabled
/// on an active object and its type has the hook.
enum class FrameHook : std::uint8_t
{
    PhysicsStep,
    Frame,
    LateFrame,
    Overlay,
    Count,
};

/// A piece of behaviour or data on a scene object. The object owns it; everything else holds a `Ref`.
/// Hooks run in this order, each only as its row says:
///  - `OnComponentCreated`: once, when the object is first active, enabled or not; every field and reference
///    of the scene or template is already set.
///  - `OnEnabled` / `OnDisabled`: as the component becomes, or stops being, enabled on an active object.
///  - `OnComponentStarted`: once, before the first frame hook.
///  - `OnPhysicsStep`, `OnFrame`, `OnLateFrame`, `OnOverlay`: while enabled.
///  - `OnApplicationPause`, `OnApplicationQuit`; `OnComponentDestroyed` last, only if it was created.
/// While authoring no hook runs.
class Component : public Object
{
public:
    Component();
    ~Component() override;

    SceneObject& Owner() const { return *owner; }
    std::string DisplayName() const override;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool enable);
    /// Enabled, and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    bool WasCreated() const { return created; }
    /// True once `Destroy` was asked for it or its object, and after its teardown. It goes at the end of the
    /// frame, and look-ups find it until then.
    bool IsBeingDestroyed() const;

    /// Shortcuts to the owner's look-ups.
    template <typename T>
    T* GetComponent() const;

    /// Starts a routine on this component: its first step runs now. It ends with the component, or when the
    /// object is deactivated; disabling the component does not stop it.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle routine);
    void StopAllRoutines();

    /// Visits every component of exactly this type (not of types derived from it) that is on an object, in order of
    /// creation, without building a list: templates' components included, and those that the visit adds. `visit` may
    /// destroy components by `Destroy`, which waits for the frame's end, but must not delete them at once.
    static void ForEachOfType(const std::type_info& type, const std::function<void(Component&)>& visit);
    /// How many components of exactly this type are on objects.
    static std::size_t CountOfType(const std::type_info& type);

    /// The run order of the component's type (set when the type is registered), then creation order.
    int RunOrder() const { return runOrder; }
    std::uint64_t CreationSerial() const { return serial; }

protected:
    virtual void OnComponentCreated() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnComponentStarted() {}
    virtual void OnPhysicsStep();
    virtual void OnFrame();
    virtual void OnLateFrame();
    virtual void OnOverlay();
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}
    virtual void OnComponentDestroyed() {}

private:
    friend class SceneObject;
    friend class Schedule;
    template <typename T>
    friend T* Detail::CastComponent(Component* component);

    void MarkHookEmpty(FrameHook hook);
    static void Register(Component& component);
    void Unregister();

    SceneObject* owner = nullptr;
    std::uint64_t serial = 0;
    int runOrder = 0;
    std::uint8_t* emptyHooks = nullptr;      ///< The hooks that this component's type turned out not to have.
    Detail::ComponentType* ofType = nullptr; ///< The list of its type's components, in which it stands.
    std::uint32_t typeNumber = 0;            ///< Its concrete type's, from 1 in order of first use; 0 until attached.
    Component* previousOfType = nullptr;
    Component* nextOfType = nullptr;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool startQueued = false;
    bool enabledInLists = false;   ///< OnEnabled has run and OnDisabled has not.
    bool destroyRequested = false; ///< `Destroy` was asked for; it goes with the frame.
    bool destroyed = false;        ///< Its teardown has run; it is deleted with the frame.
};

/// The base of the game's components. It adds nothing to `Component` but the name that game code reads best.
class Behaviour : public Component
{
};

} // namespace Engine
