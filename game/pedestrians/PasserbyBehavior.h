#pragma once

#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/physics/Contact.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Engine
{
class Animator;
class NavMeshAgent;
class SceneObject;
} // namespace Engine
namespace Maldrek
{
class RiggedBodyPart;
class RiggedCharacter;
} // namespace Maldrek

/// A pedestrian of the sidewalks: it walks to a point straight ahead on the navigation mesh and back again, waits
/// at traffic lights that give the cars the way, stops for the rider and ducks or hops out of its way once, and
/// falls as a ragdoll when the bicycle hits it.
class PasserbyBehavior : public Engine::Behaviour
{
public:
    enum class PasserByState : int
    {
        WaitingForTrafficLight = 0, ///< Nothing enters it: the lights act on the walking speed.
        BrakeForPlayer = 1,
        WalkFree = 2,
    };

    static void Describe(auto& fields)
    {
        fields("obstaclesLayerMask", &PasserbyBehavior::obstaclesLayerMask);
        fields("playerLayers", &PasserbyBehavior::playerLayers);
        fields("animator", &PasserbyBehavior::animator);
        fields("checkDistance", &PasserbyBehavior::checkDistance);
        fields("destinationMaxDistance", &PasserbyBehavior::destinationMaxDistance);
        fields("dodgeLenght", &PasserbyBehavior::dodgeLenght);
        fields("chancesOfcrouch", &PasserbyBehavior::chancesOfcrouch);
        fields("passerByCurrentState", &PasserbyBehavior::passerByCurrentState);
    }

    /// Added to a hit's relative velocity when the bicycle throws a pedestrian, metres per second; shared by all.
    static Engine::Vector3& ImpactAdded();

    Engine::LayerMask obstaclesLayerMask;   ///< What the look ahead sees: the rider and the traffic lights.
    Engine::LayerMask playerLayers;         ///< The layers that count as the rider.
    Engine::Ref<Engine::Animator> animator; ///< The body's, on a child object.
    float checkDistance = 15;               ///< Metres of the look ahead.
    Engine::Ref<Engine::NavMeshAgent> navMeshAgent;
    float originalSpeed = 0;           ///< The agent's walking speed, read at set-up.
    float destinationMaxDistance = 50; ///< Metres: the farthest destination tried ahead.
    Engine::Vector3 destination{0, 0, 0};
    Engine::Ref<Engine::SceneObject> detectedPlayer; ///< The rider once seen; never cleared.
    float dodgeLenght = 2;                           ///< Metres of the sideways dodge.
    Engine::Ref<Maldrek::RiggedCharacter> ragdoll;
    Engine::Vector3 originalAnimLocalOffSet{0, 0, 0}; ///< The body's local position before a dodge.
    float chancesOfcrouch = 0.25f;                    ///< Probability of ducking instead of dodging.
    bool levelStarted = false;
    PasserByState passerByCurrentState = PasserByState::WalkFree;

    /// Finds the ragdoll and the agent, and follows the contacts of every body part.
    void Initialize();
    /// Sets `chancesOfcrouch`.
    void DefineProperties(float probaCrouch);
    void CheckCollision(Maldrek::RiggedBodyPart& part, const Engine::Contact& collision);
    void CheckForward();
    /// Tries the origin, then points straight ahead from `destinationMaxDistance` metres down to 2, and walks
    /// the last path found.
    void GenerateDestination();
    void ChangePasserByState(PasserByState newState);
    void WaitForTrafficLight();
    void BrakeForPlayer();
    void WalkFree();
    /// Moves the agent to where the dodge left the body, and the body back onto the agent.
    void CorrectPosition();
    Engine::Routine DodgeRoutine(Engine::Ref<Engine::SceneObject> player);

protected:
    void OnEnabled() override;
    void OnFrame() override;
    void OnComponentDestroyed() override;

private:
    void Unsubscribe();
    Engine::SceneObject* Body() const;
    /// Tries the sides in turn; false when no place to dodge to was found, leaving `side` at the last one chosen.
    bool FindDodgeSide(Engine::Vector3& side) const;
};
