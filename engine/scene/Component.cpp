#include "engine/scene/Component.h"

#include "engine/core/PerRun.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Schedule.h"

#include <typeindex>
#include <unordered_map>

namespace Engine
{

namespace
{
PerRun<std::uint64_t> sCreationSerial;

/// For each component type, the frame hooks it turned out not to override. Types do not change between
/// runs, so this is kept for the whole process. The map's nodes never move, so components point into it.
std::uint8_t& EmptyHooksOf(const std::type_info& type)
{
    static std::unordered_map<std::type_index, std::uint8_t> emptyHooks;
    return emptyHooks[std::type_index(type)];
}
} // namespace

Component::Component() = default;

Component::~Component() = default;

void Component::Register(Component& component)
{
    component.serial = ++*sCreationSerial;
    component.emptyHooks = &EmptyHooksOf(typeid(component));
    if (const TypeInfo* type = TypeRegistry::Find(typeid(component)))
        component.runOrder = type->runOrder;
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
