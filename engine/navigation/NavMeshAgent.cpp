#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/scene/SceneObject.h"

#include <DetourPathCorridor.h>
#include <fmt/format.h>

#include <array>
#include <cmath>

namespace Engine
{

namespace
{
/// Corners looked at ahead: enough to measure the rest of a path along a street.
constexpr int CornersAhead = 32;

/// Metres from its stopping point at which an agent counts as arrived. Detour's corners treat points this
/// close as reached.
constexpr float ArrivalSlack = 0.01f;

/// Metres that its object may stray from where the agent put it before it counts as moved by hand.
constexpr float MovedByHand = 0.001f;

/// Slower than this, in metres per second, an agent keeps its heading.
constexpr float TurningSpeed = 0.01f;

const float* Floats(const Vector3& v)
{
    return &v.x;
}

Vector3 ToVector(const float* v)
{
    return {v[0], v[1], v[2]};
}

Vector3 Horizontal(Vector3 v)
{
    return {v.x, 0, v.z};
}

std::string PointText(Vector3 position)
{
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z);
}
} // namespace

/// Where the agent stands on its mesh, and the corridor of polygons that it follows.
struct NavMeshAgent::Walk
{
    Walk() { corridor.init(NavigationWorld::MaximumPathPolygons); }

    int meshId = 0; ///< 0 while it is off every mesh.
    Vector3 position{0, 0, 0};
    dtPathCorridor corridor;
    bool hasPath = false;
    bool arrived = false; ///< Stopped within its stopping distance of the end.
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

    NavigationMesh* Mesh() const { return NavigationWorld::Find(meshId); }
};

NavMeshAgent::NavMeshAgent() : walk(std::make_unique<Walk>()) {}

NavMeshAgent::~NavMeshAgent() = default;

bool NavMeshAgent::SetDestination(Vector3 target)
{
    NavMeshPath path;
    CalculatePath(target, path);
    return SetPath(path);
}

bool NavMeshAgent::CalculatePath(Vector3 target, NavMeshPath& path)
{
    path.ClearCorners();
    if (!EnsureOnMesh())
        return false;
    const NavigationPoint start{walk->Mesh(), walk->corridor.getFirstPoly(), walk->position};
    NavigationWorld::FindPath(start, target, {radius, height, radius}, NavigationWorld::MakeFilter(areaMask), path);
    return path.Status() == NavMeshPathStatus::PathComplete;
}

bool NavMeshAgent::SetPath(const NavMeshPath& path)
{
    DropPath();
    if (path.Status() == NavMeshPathStatus::PathInvalid || path.Corners().empty() || !EnsureOnMesh() ||
        path.meshId != walk->meshId)
        return false;

    // A path found from elsewhere is found again from here, to the same end.
    const NavMeshPath* followed = &path;
    NavMeshPath fromHere;
    if (path.polygons.front() != walk->corridor.getFirstPoly())
    {
        const bool reached = CalculatePath(path.Corners().back(), fromHere);
        if (fromHere.Status() == NavMeshPathStatus::PathInvalid)
            return false;
        fromHere.status = reached ? path.Status() : NavMeshPathStatus::PathPartial;
        followed = &fromHere;
    }

    std::vector<dtPolyRef> polygons(followed->polygons.begin(), followed->polygons.end());
    walk->corridor.setCorridor(Floats(followed->Corners().back()), polygons.data(), static_cast<int>(polygons.size()));
    walk->hasPath = true;
    walk->status = followed->Status();
    return true;
}

void NavMeshAgent::ResetPath()
{
    DropPath();
    velocity = Vector3Zero;
}

bool NavMeshAgent::Warp(Vector3 position)
{
    if (!IsActiveAndEnabled())
        return false;
    if (!PlaceAt(position))
    {
        Console::Warning(
            fmt::format("{} cannot warp to {}: there is no navigation mesh there", Owner().Name(), PointText(position)),
            this);
        return false;
    }
    return true;
}

bool NavMeshAgent::HasPath() const
{
    return walk->hasPath && walk->Mesh();
}

NavMeshPathStatus NavMeshAgent::PathStatus() const
{
    return HasPath() ? walk->status : NavMeshPathStatus::PathInvalid;
}

Vector3 NavMeshAgent::Destination() const
{
    return HasPath() ? ToVector(walk->corridor.getTarget()) : walk->position;
}

float NavMeshAgent::RemainingDistance() const
{
    if (!HasPath())
        return 0;
    // Once it has stopped, it is where it meant to stop.
    const float remaining = MeasureRemaining();
    return walk->arrived ? std::min(remaining, stoppingDistance) : remaining;
}

struct NavMeshAgent::Corners
{
    std::array<float, std::size_t{CornersAhead} * 3> points{};
    std::array<unsigned char, CornersAhead> flags{};
    std::array<dtPolyRef, CornersAhead> polygons{};
    int count = 0;
};

float NavMeshAgent::MeasureRemaining() const
{
    Corners ahead;
    FindCorners(ahead);
    return Remaining(ahead);
}

void NavMeshAgent::FindCorners(Corners& ahead) const
{
    const dtQueryFilter filter = NavigationWorld::MakeFilter(areaMask);
    ahead.count = walk->corridor.findCorners(ahead.points.data(), ahead.flags.data(), ahead.polygons.data(),
                                             CornersAhead, walk->Mesh()->query.get(), &filter);
}

float NavMeshAgent::Remaining(const Corners& ahead) const
{
    float remaining = 0;
    Vector3 from = walk->position;
    for (int i = 0; i < ahead.count; ++i)
    {
        const Vector3 corner = ToVector(&ahead.points[static_cast<std::size_t>(i) * 3]);
        remaining += Distance(from, corner);
        from = corner;
    }
    if (ahead.count == 0 || !(ahead.flags[static_cast<std::size_t>(ahead.count) - 1] & DT_STRAIGHTPATH_END))
        remaining += Distance(from, ToVector(walk->corridor.getTarget()));
    return remaining;
}

bool NavMeshAgent::IsOnNavMesh() const
{
    return walk->Mesh() != nullptr;
}

void NavMeshAgent::OnEnabled()
{
    warnedOffMesh = false;
}

void NavMeshAgent::OnDisabled()
{
    LeaveMesh();
}

void NavMeshAgent::OnFrame()
{
    if (!EnsureOnMesh())
        return;
    Follow(Time::DeltaTime());
}

bool NavMeshAgent::EnsureOnMesh()
{
    if (walk->Mesh() && Distance(Owner().Position(), walk->position) <= MovedByHand)
        return true;

    // Its mesh went away, or its object was moved by hand: it starts again from where the object is now.
    const bool hadPath = HasPath();
    const Vector3 target = Destination();
    LeaveMesh();
    if (!IsActiveAndEnabled())
        return false;
    if (PlaceAt(Owner().Position()))
    {
        if (hadPath)
            SetDestination(target);
        return true;
    }
    if (!warnedOffMesh)
    {
        Console::Warning(fmt::format("{} is not on a navigation mesh at {}: its agent stays where it is",
                                     Owner().Name(), PointText(Owner().Position())),
                         this);
    }
    warnedOffMesh = true;
    return false;
}

bool NavMeshAgent::PlaceAt(Vector3 position)
{
    const auto point =
        NavigationWorld::FindNearest(position, {radius, height, radius}, NavigationWorld::MakeFilter(areaMask));
    if (!point)
        return false;
    walk->meshId = point->mesh->id;
    walk->position = point->position;
    walk->corridor.reset(point->polygon, Floats(point->position));
    ResetPath();
    warnedOffMesh = false;
    Owner().SetPosition(point->position);
    return true;
}

void NavMeshAgent::DropPath()
{
    walk->hasPath = false;
    walk->arrived = false;
    walk->status = NavMeshPathStatus::PathInvalid;
    if (walk->Mesh())
        walk->corridor.reset(walk->corridor.getFirstPoly(), Floats(walk->position));
}

void NavMeshAgent::LeaveMesh()
{
    ResetPath();
    walk->meshId = 0;
}

void NavMeshAgent::Follow(float deltaTime)
{
    if (!walk->hasPath)
    {
        velocity = Vector3Zero;
        return;
    }
    if (deltaTime <= 0)
        return;

    NavigationMesh& mesh = *walk->Mesh();
    const dtQueryFilter filter = NavigationWorld::MakeFilter(areaMask);
    // One look ahead both steers, toward the first corner, and measures what is left to walk.
    Corners ahead;
    FindCorners(ahead);
    const float toStop = Remaining(ahead) - stoppingDistance;
    walk->arrived = ahead.count == 0 || toStop <= ArrivalSlack;
    if (walk->arrived)
    {
        velocity = Vector3Zero;
        return;
    }

    // Speed up toward the next corner, and brake in time to stop at the end.
    const Vector3 heading = Normalized(Horizontal(ToVector(ahead.points.data()) - walk->position));
    const float wanted = isStopped ? 0 : std::min(speed, std::sqrt(2 * acceleration * toStop));
    const Vector3 moving = MoveTowards(Horizontal(velocity), heading * wanted, acceleration * deltaTime);
    const float step = std::min(Magnitude(moving) * deltaTime, toStop);
    if (step <= 0)
    {
        velocity = Vector3Zero;
        return;
    }

    const Vector3 from = walk->position;
    walk->corridor.movePosition(Floats(from + Normalized(moving) * step), mesh.query.get(), &filter);
    walk->position = ToVector(walk->corridor.getPos());
    velocity = (walk->position - from) / deltaTime;
    Owner().SetPosition(walk->position);
    FaceTheWayItGoes(deltaTime);
}

void NavMeshAgent::FaceTheWayItGoes(float deltaTime)
{
    const Vector3 going = Horizontal(velocity);
    if (Magnitude(going) < TurningSpeed)
        return;
    Owner().SetRotation(RotateTowards(Owner().Rotation(), LookRotation(going), angularSpeed * deltaTime));
}

} // namespace Engine
