/*
 * Each frame counts down to a rebuild of the list, then measures how far each listed object lies
 * from the rider along z and sets two separate states from that distance. Resting stops
 * components, animators and sounds; out of reach disables body parts and their colliders. Both
 * setters act only on a change and remember what they switched off, so that waking restores just
 * that. A rebuild moves the old records over, since a fresh one would lose this memory. With no
 * rider, or when the component is disabled or destroyed, everything wakes.
 */
#include "game/culling/TrafficRest.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Rest.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/pedestrians/PasserbyBehavior.h"
#include "game/rider/PlayerController.h"
#include "game/traffic/CarBehavior.h"
#include "game/traffic/CarDressing.h"
#include "game/traffic/CarProbeCollider.h"
#include "game/traffic/VehicleSpawner.h"

#include <cmath>
#include <unordered_map>
#include <utility>

using Engine::Component;
using Engine::Ref;
using Engine::SceneObject;

void TrafficRest::Sleeper::SetResting(bool rest)
{
    // Rest calls this every frame, so only a change may pass. A second pass with rest true would
    // read the animator that the first one stopped, and animatorWasEnabled would turn false for
    // good.
    if (rest == resting)
        return;
    for (const Ref<Component>& part : parts)
        if (Component* component = part.Get())
            Engine::SetResting(*component, rest);
    for (const Ref<Engine::RigidBody>& body : bodies)
        if (Engine::RigidBody* rigid = body.Get())
            rest ? rigid->Sleep() : rigid->WakeUp();
    if (Engine::Animator* clip = animator.Get())
    {
        // Read before the switch below, so that an animator that was already off when the rest
        // began stays off on waking.
        if (rest)
            animatorWasEnabled = clip->Enabled();
        clip->SetEnabled(!rest && animatorWasEnabled);
    }
    // A car's hum is placed under it once the car has started, so its sounds are looked for as it rests.
    if (const SceneObject* owner = rest && hushes ? object.Get() : nullptr)
    {
        for (Engine::AudioSource* sound : owner->GetComponentsInChildren<Engine::AudioSource>())
        {
            // Only what is playing now is paused and noted, so waking does not touch a sound that
            // something else had paused before.
            if (!sound->IsPlaying())
                continue;
            sound->Pause();
            hushed.emplace_back(sound);
        }
    }
    if (!rest)
    {
        // The exchange leaves the list empty for the next rest; sounds destroyed meanwhile are
        // passed over.
        for (const Ref<Engine::AudioSource>& sound : std::exchange(hushed, {}))
            if (Engine::AudioSource* source = sound.Get())
                source->UnPause();
    }
    resting = rest;
}

void TrafficRest::Sleeper::SetOutOfReach(bool out)
{
    if (out == outOfReach)
        return;
    // A single body that is not kinematic ends the call with outOfReach still false, so the next
    // frame tries again until all of them are kinematic.
    if (out)
    {
        // Physics has a thrown pedestrian where it lies, and goes on throwing it.
        for (const Ref<Engine::RigidBody>& body : bodies)
            if (const Engine::RigidBody* rigid = body.Get(); rigid && !rigid->IsKinematic())
                return;
        // The colliders go first, so that none is left on its own while its body goes.
        const auto takeOut = [this](Component* component)
        {
            // A part that is already disabled is not noted, and so is not enabled by the way back.
            if (!component || !component->Enabled())
                return;
            component->SetEnabled(false);
            takenOut.emplace_back(component);
        };
        for (const Ref<Engine::Collider>& collider : colliders)
            takeOut(collider.Get());
        for (const Ref<Engine::RigidBody>& body : bodies)
            takeOut(body.Get());
    }
    else
    {
        // The bodies come back before their colliders, which join them at once; nothing comes back to go.
        for (auto part = takenOut.rbegin(); part != takenOut.rend(); ++part)
            if (Component* component = part->Get(); component && !component->Owner().IsBeingDestroyed())
                component->SetEnabled(true);
        takenOut.clear();
    }
    outOfReach = out;
}

void TrafficRest::OnFrame()
{
    // The countdown starts at 0, so the first frame builds the list before anything is measured
    // against it.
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
    // No more frames come while this is disabled, so nothing else would wake what rests. The list
    // stays, and the first frame after enabling puts the far ones to rest again.
    WakeAll();
}

void TrafficRest::OnComponentDestroyed()
{
    WakeAll();
}

void TrafficRest::RetrieveSleepers()
{
    // What was listed before keeps its record (and so its rest); what is new comes in awake.
    std::vector<Sleeper> listed = std::exchange(sleepers, {});
    std::vector<bool> kept(listed.size(), false);
    std::unordered_map<const SceneObject*, std::size_t> before;
    for (std::size_t i = 0; i < listed.size(); ++i)
        if (const SceneObject* object = listed[i].object.Get())
            before.emplace(object, i);
    const auto take = [&](SceneObject& object, float margin) -> Sleeper*
    {
        // A known object's record moves over whole, with its parts and margin as first gathered;
        // the null result tells the caller not to fill it in again.
        if (const auto found = before.find(&object); found != before.end())
        {
            sleepers.push_back(std::move(listed[found->second]));
            kept[found->second] = true;
            before.erase(found);
            return nullptr;
        }
        Sleeper& sleeper = sleepers.emplace_back();
        sleeper.object = &object;
        sleeper.margin = margin;
        // The pointer holds only until the list next grows, so each caller fills the record in
        // before it takes another object.
        return &sleeper;
    };

    for (CarBehavior* car : Engine::Scenes::FindObjectsOfType<CarBehavior>())
    {
        if (Sleeper* sleeper = car->IsActiveAndEnabled() ? take(car->Owner(), 0) : nullptr)
        {
            sleeper->parts.emplace_back(car);
            for (CarWheel* wheel : car->Owner().GetComponentsInChildren<CarWheel>())
                sleeper->parts.emplace_back(wheel);
            sleeper->animator = car->animator;
            sleeper->hushes = true;
        }
    }
    for (PasserbyBehavior* pedestrian : Engine::Scenes::FindObjectsOfType<PasserbyBehavior>())
    {
        if (Sleeper* sleeper = pedestrian->IsActiveAndEnabled() ? take(pedestrian->Owner(), 0) : nullptr)
        {
            sleeper->parts.emplace_back(pedestrian);
            if (auto* agent = pedestrian->Owner().GetComponent<Engine::NavMeshAgent>())
                sleeper->parts.emplace_back(agent);
            for (Engine::RigidBody* body : pedestrian->Owner().GetComponentsInChildren<Engine::RigidBody>())
            {
                sleeper->bodies.emplace_back(body);
                for (Engine::Collider* collider : body->Owner().GetComponents<Engine::Collider>())
                    sleeper->colliders.emplace_back(collider);
            }
        }
    }
    for (CarProbeCollider* probe : Engine::Scenes::FindObjectsOfType<CarProbeCollider>())
        if (Sleeper* sleeper = probe->IsActiveAndEnabled() ? take(probe->Owner(), probeMargin) : nullptr)
            sleeper->parts.emplace_back(probe);
    for (VehicleSpawner* spawner : Engine::Scenes::FindObjectsOfType<VehicleSpawner>())
        if (Sleeper* sleeper = spawner->IsActiveAndEnabled() ? take(spawner->Owner(), 0) : nullptr)
            sleeper->parts.emplace_back(spawner);

    // What is no longer listed (deactivated with its folder, say) wakes, so that it runs when it comes back; in
    // the list's order, so that its bodies come back in the same order on every run.
    for (std::size_t i = 0; i < listed.size(); ++i)
    {
        // A kept record has been moved from. The others are woken here, before the local list that
        // holds what they switched off goes away.
        if (kept[i])
            continue;
        listed[i].SetResting(false);
        listed[i].SetOutOfReach(false);
    }
}

void TrafficRest::Rest(float riderZ)
{
    for (Sleeper& sleeper : sleepers)
    {
        const SceneObject* object = sleeper.object.Get();
        if (!object)
            continue;
        // Positive is ahead. With the rider at z 1000 and the default distances, a car rests
        // beyond 1250 or below 900, and a car probe, with its margin of 30, beyond 1280 or below
        // 870. Exactly at a limit it is awake.
        const float along = object->Position().z - riderZ;
        // Only pedestrians are given bodies, so cars, probes and spawners skip this.
        if (!sleeper.bodies.empty())
            sleeper.SetOutOfReach(std::abs(along) > bodyReach);
        sleeper.SetResting(along > restAhead + sleeper.margin || along < -(restBehind + sleeper.margin));
    }
}

void TrafficRest::WakeAll()
{
    for (Sleeper& sleeper : sleepers)
    {
        sleeper.SetResting(false);
        sleeper.SetOutOfReach(false);
    }
}
