#pragma once

#include "engine/core/Maths.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Engine
{

/// Walks its object over the navigation mesh: it follows the corners of its path, speeding up and braking
/// within its acceleration, and turns its object to face the way it goes. It moves in the frame's update.
/// It finds the mesh under its object when it is first needed; an object moved by hand takes the agent with
/// it, and its path is found again from there. An agent that is not on a mesh says so once, and stays where
/// it is until a mesh appears under it.
class NavMeshAgent : public Component
{
public:
    static void Describe(auto& fields)
    {
        fields("speed", &NavMeshAgent::speed);
        fields("angularSpeed", &NavMeshAgent::angularSpeed);
        fields("acceleration", &NavMeshAgent::acceleration);
        fields("stoppingDistance", &NavMeshAgent::stoppingDistance);
        fields("radius", &NavMeshAgent::radius);
        fields("height", &NavMeshAgent::height);
        fields("areaMask", &NavMeshAgent::areaMask);
    }

    NavMeshAgent();
    ~NavMeshAgent() override;

    float speed = 3.5f;         ///< The top speed, in metres per second.
    float angularSpeed = 120;   ///< How fast it turns to face the way it goes, in degrees per second.
    float acceleration = 8;     ///< In metres per second squared, speeding up and braking alike.
    float stoppingDistance = 0; ///< It stops this many metres short of the end of its path.
    float radius = 0.5f;        ///< Metres: it finds the mesh this far to its side.
    float height = 2;           ///< Metres: it finds the mesh this far above or below its feet.
    int areaMask = AllAreas;    ///< The areas it walks on.

    /// Brakes to a stop where it is, keeping its path; clearing it walks on.
    bool isStopped = false;

    /// Finds a path to `target` and sets off along it. True when it has a path to walk: a partial one, to the
    /// reachable point nearest to the target, counts (see `PathStatus`).
    bool SetDestination(Vector3 target);
    /// Finds a path from where it stands; true only when the path reaches the target (as `NavMesh::CalculatePath`).
    bool CalculatePath(Vector3 target, NavMeshPath& path);
    /// Follows a path found before; false, leaving it without a path, for an invalid one.
    bool SetPath(const NavMeshPath& path);
    /// Drops its path; it stops at once.
    void ResetPath();
    /// Moves it at once to the mesh's nearest point to `position`, without a path. False, leaving it where it
    /// was, when there is no mesh there.
    bool Warp(Vector3 position);

    bool HasPath() const;
    NavMeshPathStatus PathStatus() const;
    /// The end of its path, or where it stands without one.
    Vector3 Destination() const;
    /// Metres along its path to the end; 0 without a path.
    float RemainingDistance() const;
    /// Metres per second, as it moved in the last frame.
    Vector3 Velocity() const { return velocity; }
    bool IsOnNavMesh() const;

private:
    struct Walk;
    struct Corners; ///< The corners of its path ahead, as Detour gives them.

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    float MeasureRemaining() const; ///< Along the path, on a mesh.
    void FindCorners(Corners& ahead) const;
    float Remaining(const Corners& ahead) const; ///< From where it stands, past these corners to the end.
    bool EnsureOnMesh();
    bool PlaceAt(Vector3 position);
    void DropPath();
    void LeaveMesh();
    void Follow(float deltaTime);
    void FaceTheWayItGoes(float deltaTime);

    std::unique_ptr<Walk> walk;
    Vector3 velocity{0, 0, 0};
    bool warnedOffMesh = false;
};

} // namespace Engine
