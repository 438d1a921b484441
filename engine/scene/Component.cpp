#include "engine/scene/Component.h"

#include "engine/core/PerRun.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Schedule.h"

#include <typeindex>
#include <unordered_map>
#include <utility>

namespace Engine
{

namespace Detail
{
/// What the engine keeps of one component type: the frame hooks it turned out not to override, and its components
/// that are on objects, linked in order of creation.
struct ComponentType
{
    std::uint32_t number = 0;
    std::uint8_t emptyHooks = 0;
    Component* first = nullptr;
    Component* last = nullptr;
    std::size_t count = 0;
};
} // namespace Detail

namespace
{
PerRun<std::uint64_t> sCreationSerial;

/// Types do not change between runs, so this is kept for the whole process (a run's components leave their lists
/// as they are deleted). The map's nodes never move, so components point into it.
Detail::ComponentType& TypeOf(const std::type_info& type)
{
    static std::unordered_map<std::type_index, Detail::ComponentType> types;
    const auto [found, added] = types.try_emplace(std::type_index(type));
    if (added)
        found->second.number = static_cast<std::uint32_t>(types.size());
    return found->second;
}

Detail::ComponentType* FindTypeOf(const std::type_info& type)
{
    Detail::ComponentType& found = TypeOf(type);
    return found.count ? &found : nullptr;
}
} // namespace

Component::Component() = default;

Component::~Component()
{
    Unregister();
}

void Component::Register(Component& component)
{
    component.serial = ++*sCreationSerial;
    Detail::ComponentType& type = TypeOf(typeid(component));
    component.emptyHooks = &type.emptyHooks;
    component.typeNumber = type.number;
    if (const TypeInfo* info = TypeRegistry::Find(typeid(component)))
        component.runOrder = info->runOrder;

    if (component.ofType)
        return;
    component.ofType = &type;
    component.previousOfType = type.last;
    if (type.last)
        type.last->nextOfType = &component;
    else
        type.first = &component;
    type.last = &component;
    ++type.count;
}

void Component::Unregister()
{
    Detail::ComponentType* type = std::exchange(ofType, nullptr);
    if (!type)
        return;
    (previousOfType ? previousOfType->nextOfType : type->first) = nextOfType;
    (nextOfType ? nextOfType->previousOfType : type->last) = previousOfType;
    previousOfType = nullptr;
    nextOfType = nullptr;
    --type->count;
}

void Component::ForEachOfType(const std::type_info& type, const std::function<void(Component&)>& visit)
{
    const Detail::ComponentType* components = FindTypeOf(type);
    if (!components)
        return;
    // The next is taken after the visit, so that components of the type that the visit adds (they come last) are
    // visited too.
    for (Component* component = components->first; component; component = component->nextOfType)
        visit(*component);
}

std::size_t Component::CountOfType(const std::type_info& type)
{
    const Detail::ComponentType* components = FindTypeOf(type);
    return components ? components->count : 0;
}

std::string Component::DisplayName() const
{
    return owner ? owner->Name() : std::string("(detached component)");
}

void Component::SetEnabled(bool enable)
{
    if (enabled == enable)
        return;
    enabled = enable;
    if (enable)
        Schedule::Activate(*this);
    else
        Schedule::Deactivate(*this);
}

bool Component::IsBeingDestroyed() const
{
    return destroyRequested || destroyed || (owner && owner->IsBeingDestroyed());
}

bool Component::IsActiveAndEnabled() const
{
    return enabled && owner && owner->ActiveInHierarchy() && !destroyed;
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    return Schedule::StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle routine)
{
    Schedule::StopRoutine(routine);
}

void Component::StopAllRoutines()
{
    Schedule::StopAllRoutines(*this);
}

// The base hooks note that the type has no such hook, so that it leaves the list for good.

void Component::MarkHookEmpty(FrameHook hook)
{
    *emptyHooks |= static_cast<std::uint8_t>(1u << static_cast<unsigned>(hook));
    Schedule::RemoveFromHookList(*this, hook);
}

void Component::OnPhysicsStep()
{
    MarkHookEmpty(FrameHook::PhysicsStep);
}

void Component::OnFrame()
{
    MarkHookEmpty(FrameHook::Frame);
}

void Component::OnLateFrame()
{
    MarkHookEmpty(FrameHook::LateFrame);
}

void Component::OnOverlay()
{
    MarkHookEmpty(FrameHook::Overlay);
}

} // namespace Engine
