#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine
{
class Animator;
class AudioSource;
class Collider;
class RigidBody;
class SceneObject;
} // namespace Engine
class PlayerController;

/// Puts the traffic and the pedestrians that are far along the street from the rider to rest, and wakes them
/// as the rider comes near, so that a frame costs what is near the rider and not the street's length. A resting
/// car, pedestrian, car probe or side-road spawner stands still where it was, with every collider in place, and
/// takes up where it stopped; the lights keep their cycles. A resting car's sounds pause, and go on as it wakes.
/// What rests is farther than the cars' and the
/// pedestrians' culling distances, so it is never seen to stop or to start.
///
/// The street runs along z, and a junction's side roads keep the z of their crossing, so a side road rests and
/// wakes with its crossing. The car probes wake `probeMargin` earlier than the cars, so that no awake car crosses
/// a probe that is not counting.
///
/// Nearer still, a walking pedestrian's body parts leave the physics world while it is farther than `bodyReach`
/// from the rider: only the bicycle meets them, and each part that its animation moves costs the physics a frame
/// even where nothing can touch it. They come back, enabled as they were, as the rider comes within reach. A
/// pedestrian whose parts physics throws about (one that the bicycle hit) keeps them.
class TrafficRest : public Engine::Behaviour
{
public:
    /// One thing that rests as a whole: its object, the components whose frames it skips, the bodies that sleep
    /// meanwhile (a pedestrian's ragdoll parts), the animator that stops and the sounds that pause (a car's).
    /// A pedestrian's body parts and their colliders also leave the world out of the rider's reach.
    struct Sleeper
    {
        Engine::Ref<Engine::SceneObject> object;
        std::vector<Engine::Ref<Engine::Component>> parts;
        std::vector<Engine::Ref<Engine::RigidBody>> bodies;
        Engine::Ref<Engine::Animator> animator;
        bool animatorWasEnabled = false;                      ///< Whether the animator ran when the rest began.
        bool hushes = false;                                  ///< Its sounds pause while it rests (a car's).
        std::vector<Engine::Ref<Engine::AudioSource>> hushed; ///< The sounds that its rest paused.
        float margin = 0;                                     ///< Metres by which its waking distances are widened.
        bool resting = false;
        std::vector<Engine::Ref<Engine::Collider>> colliders; ///< Those of its body parts (a pedestrian's).
        std::vector<Engine::Ref<Engine::Component>> takenOut; ///< What left the world out of reach, colliders first.
        bool outOfReach = false;

        void SetResting(bool rest);
        /// Takes its body parts and their colliders out of the physics world, or brings back those it took out.
        void SetOutOfReach(bool out);
    };

    static void Describe(auto& fields)
    {
        fields("restAhead", &TrafficRest::restAhead);
        fields("restBehind", &TrafficRest::restBehind);
        fields("probeMargin", &TrafficRest::probeMargin);
        fields("bodyReach", &TrafficRest::bodyReach);
        fields("refreshListTime", &TrafficRest::refreshListTime);
    }

    float restAhead = 250;     ///< Metres ahead of the rider along the street beyond which things rest.
    float restBehind = 100;    ///< Metres behind the rider beyond which things rest.
    float probeMargin = 30;    ///< Metres by which the car probes' distances are wider than the cars'.
    float bodyReach = 25;      ///< Metres along the street from the rider within which pedestrians' bodies are in.
    float refreshListTime = 1; ///< Seconds of scaled time between rebuilds of the list, for spawned cars.
    float currentRefreshTime = 0;
    Engine::Ref<PlayerController> rider; ///< Found at the first frame that has one.
    std::vector<Sleeper> sleepers;

    /// Rebuilds the list from the active cars, pedestrians, car probes and side-road spawners; keeps what rests.
    void RetrieveSleepers();
    /// Puts to rest, or wakes, each of them by its distance along the street from the rider at `riderZ`.
    void Rest(float riderZ);
    /// Wakes everything (a level without a rider, or the component's end).
    void WakeAll();

protected:
    void OnFrame() override;
    void OnDisabled() override;
    void OnComponentDestroyed() override;
};
