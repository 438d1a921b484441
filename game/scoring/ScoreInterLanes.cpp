/*
 * Runs a three-state machine on whether both side rays meet a vehicle. Each frame first refreshes
 * `betweenTwoCars`, then lets the handler of the current state act on it. Outside, unbroken time
 * between vehicles builds up until it passes the detection duration; in the gap, the trick is sent
 * each frame. Losing a vehicle leads to a grace state that sends none and either returns to the
 * gap or times out. These moves go through `ChangeState`, which raises the events.
 */
#include "game/scoring/ScoreInterLanes.h"

#include "engine/core/Color.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "engine/scene/SceneObject.h"
#include "game/scoring/ScoreKeeper.h"

#include <cmath>

namespace
{
constexpr Engine::LayerMask vehicleMask = Engine::LayerMask::Of(ScoreInterLanes::VehicleLayer);

/// The side ray meets a vehicle within its length.
bool MeetsVehicle(const Engine::Vector3& origin, const Engine::Vector3& direction, float length)
{
    const auto hit = Engine::Physics::Raycast(origin, direction, length, vehicleMask, Engine::QueryTriggers::Ignore);
    // The layer alone isn't enough: the object hit must carry the vehicle tag as well.
    return hit && hit->collider && hit->collider->Owner().CompareTag(ScoreInterLanes::VehicleTag);
}
} // namespace

void ScoreInterLanes::OnComponentStarted()
{
    scoreKeeper = GetComponent<ScoreKeeper>();
    // A restart in the middle of a gap still raises the stop event, so listeners that heard the
    // start aren't left waiting for it.
    if (currentState != interLaneState::outsideLane)
    {
        OnInterLaneStop();
        currentState = interLaneState::outsideLane;
    }
    betweenTwoCars = false;
    timeSpentInInterLane = 0;
    timeSpentInTolerance = 0;
    interlaneTrick = std::make_shared<TrickInterlane>(scorePerSecond);
}

void ScoreInterLanes::OnFrame()
{
    betweenTwoCars = InterlaneDetection();
    UpdateState(currentState);
}

float ScoreInterLanes::GetInterlaneToleranceSpent() const
{
    // Without a grace time any time out of the gap has used it all.
    if (raycastDetectionTolerance <= 0)
        return timeSpentInTolerance > 0 ? 1.0f : 0.0f;
    return timeSpentInTolerance / raycastDetectionTolerance;
}

Engine::Vector3 ScoreInterLanes::RayOrigin() const
{
    return Owner().Position() + Engine::Vector3{0, raycastOriginOffsetY, raycastOriginOffsetZ};
}

bool ScoreInterLanes::InterlaneDetection() const
{
    const Engine::Vector3 origin = RayOrigin();
    // The second ray is cast only when the first has met a vehicle.
    return MeetsVehicle(origin, Engine::Vector3Right, raycastDistance) &&
           MeetsVehicle(origin, -Engine::Vector3Right, raycastDistance);
}

void ScoreInterLanes::UpdateState(interLaneState state)
{
    switch (state)
    {
    case interLaneState::interlane:
        InterLaneState();
        break;
    case interLaneState::interlaneTolerance:
        InterlaneTolerance();
        break;
    case interLaneState::outsideLane:
        OutsideLane();
        break;
    }
}

void ScoreInterLanes::ChangeState(interLaneState newState)
{
    if (newState == currentState)
        return;
    // Moves between the gap and its grace state raise neither event, so listeners hear one
    // unbroken pass. Both events come before `currentState` changes, so a listener that reads it
    // still sees the old state.
    if (newState == interLaneState::outsideLane)
        OnInterLaneStop();
    if (currentState == interLaneState::outsideLane)
        OnInterlaneStart();
    currentState = newState;
}

void ScoreInterLanes::OutsideLane()
{
    if (!betweenTwoCars)
    {
        // One frame without both vehicles drops the time gathered, so short passes don't add up.
        timeSpentInInterLane = 0;
        return;
    }

    timeSpentInInterLane += Engine::Time::DeltaTime();
    if (timeSpentInInterLane > raycastDetectionDuration)
        ChangeState(interLaneState::interlane);
}

void ScoreInterLanes::InterLaneState()
{
    if (!betweenTwoCars)
    {
        ChangeState(interLaneState::interlaneTolerance);
        return;
    }

    if (scoreKeeper)
        scoreKeeper->AddTrick(interlaneTrick);
}

void ScoreInterLanes::InterlaneTolerance()
{
    // Coming back after 0.2 s of a 0.5 s grace clears the count, so the next loss has the full
    // time again.
    timeSpentInTolerance += Engine::Time::DeltaTime();
    if (timeSpentInTolerance > raycastDetectionTolerance)
    {
        ChangeState(interLaneState::outsideLane);
        timeSpentInInterLane = 0;
        timeSpentInTolerance = 0;
    }

    if (betweenTwoCars)
    {
        timeSpentInTolerance = 0;
        ChangeState(interLaneState::interlane);
    }
}

void ScoreInterLanes::OnOverlay()
{
    if (!showDetection)
        return;
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera)
        return;

    const auto toScreen = [&](const Engine::Vector3& world)
    {
        const Engine::Vector3 viewport = camera->WorldToViewportPoint(world);
        return Engine::Vector2{viewport.x, viewport.y};
    };
    const Engine::Vector3 origin = RayOrigin();
    const Engine::Color rayColor = betweenTwoCars ? Engine::Color::Red : Engine::Color::White;
    for (const Engine::Vector3 side : {Engine::Vector3Right, -Engine::Vector3Right})
        Engine::Overlay::Line(toScreen(origin), toScreen(origin + side * raycastDistance), rayColor);

    // The origin, as a small ring of its radius seen across the screen.
    constexpr float originRadius = 0.1f;
    constexpr int ringSegments = 12;
    const Engine::Color lime{0.5f, 1, 0, 1};
    for (int segment = 0; segment < ringSegments; ++segment)
    {
        // Twelve chords of 30 degrees close the circle, the last ending at a full turn; the ring
        // stands in the world's x-y plane.
        const float from = 2 * Engine::Pi * static_cast<float>(segment) / ringSegments;
        const float to = 2 * Engine::Pi * static_cast<float>(segment + 1) / ringSegments;
        const auto point = [&](float angle)
        { return origin + Engine::Vector3{std::cos(angle), std::sin(angle), 0} * originRadius; };
        Engine::Overlay::Line(toScreen(point(from)), toScreen(point(to)), lime);
    }
}
