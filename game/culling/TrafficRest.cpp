#include "game/culling/TrafficRest.h"

#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Rest.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/pedestrians/PasserbyBehavior.h"
#include "game/rider/PlayerController.h"
#include "game/traffic/CarBehavior.h"
#include "game/traffic/CarDressing.h"
#include "game/traffic/CarProbeCollider.h"
#include "game/traffic/VehicleSpawner.h"

#include <algorithm>

using Engine::Component;
using Engine::Ref;
using Engine::SceneObject;

void TrafficRest::Sleeper::SetResting(bool rest)
{
    if (rest == resting)
        return;
    for (const Ref<Component>& part : parts)
        if (Component* component = part.Get())
            Engine::SetResting(*component, rest);
    resting = rest;
}

void TrafficRest::OnFrame()
{
    currentRefreshTime -= Engine::Time::DeltaTime();
    if (currentRefreshTime <= 0)
    {
        currentRefreshTime = refreshListTime;
        RetrieveSleepers();
    }

    if (!rider)
        rider = Engine::Scenes::FindObjectOfType<PlayerController>();
    if (!rider)
    {
        WakeAll();
        return;
    }
    Rest(rider->Owner().Position().z);
}

void TrafficRest::OnDisabled()
{
    WakeAll();
}

void TrafficRest::OnComponentDestroyed()
{
    WakeAll();
}

void TrafficRest::RetrieveSleepers()
{
    const std::vector<Sleeper> before = std::move(sleepers);
    sleepers.clear();

    for (CarBehavior* car : Engine::Scenes::FindObjectsOfType<CarBehavior>())
    {
        if (!car->IsActiveAndEnabled())
            continue;
        std::vector<Ref<Component>> parts{Ref<Component>(car)};
        for (CarWheel* wheel : car->Owner().GetComponentsInChildren<CarWheel>())
            parts.emplace_back(wheel);
        Take(car->Owner(), std::move(parts), 0);
    }
    for (PasserbyBehavior* pedestrian : Engine::Scenes::FindObjectsOfType<PasserbyBehavior>())
    {
        if (!pedestrian->IsActiveAndEnabled())
            continue;
        std::vector<Ref<Component>> parts{Ref<Component>(pedestrian)};
        if (auto* agent = pedestrian->Owner().GetComponent<Engine::NavMeshAgent>())
            parts.emplace_back(agent);
        Take(pedestrian->Owner(), std::move(parts), 0);
    }
    for (CarProbeCollider* probe : Engine::Scenes::FindObjectsOfType<CarProbeCollider>())
        if (probe->IsActiveAndEnabled())
            Take(probe->Owner(), {Ref<Component>(probe)}, probeMargin);
    for (VehicleSpawner* spawner : Engine::Scenes::FindObjectsOfType<VehicleSpawner>())
        if (spawner->IsActiveAndEnabled())
            Take(spawner->Owner(), {Ref<Component>(spawner)}, 0);

    // What rests and is no longer listed (deactivated with its folder, say) wakes, so that it runs when it comes
    // back; what is listed again found its state on its parts.
    for (Sleeper old : before)
        if (std::ranges::none_of(sleepers,
                                 [&old](const Sleeper& sleeper) { return sleeper.object.Get() == old.object.Get(); }))
            old.SetResting(false);
}

void TrafficRest::Take(SceneObject& object, std::vector<Ref<Component>> parts, float margin)
{
    Sleeper sleeper;
    sleeper.object = &object;
    sleeper.parts = std::move(parts);
    sleeper.margin = margin;
    sleeper.resting =
        std::ranges::any_of(sleeper.parts, [](const Ref<Component>& part) { return part && Engine::IsResting(*part); });
    sleepers.push_back(std::move(sleeper));
}

void TrafficRest::Rest(float riderZ)
{
    for (Sleeper& sleeper : sleepers)
    {
        const SceneObject* object = sleeper.object.Get();
        if (!object)
            continue;
        const float along = object->Position().z - riderZ;
        sleeper.SetResting(along > restAhead + sleeper.margin || along < -(restBehind + sleeper.margin));
    }
}

void TrafficRest::WakeAll()
{
    for (Sleeper& sleeper : sleepers)
        sleeper.SetResting(false);
}
