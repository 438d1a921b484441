/*
 * Keeps the carrier at one of two fixed heights and slides it between them. When the intro ends,
 * the event's raycast hit tells which surface the carrier stands on, and both heights are worked
 * out from its height there. Once the level has also started, each frame probes downwards for the
 * layer of the other surface only, and a hit swaps the surface and starts the matching routine.
 * Both routines write the same height, so only one may run at a time.
 */
#include "game/rider/SidewalkClimber.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "game/rider/GameplayEvents.h"

using Maldrek::Game::GlobalGameEvents;
namespace GameEvent = Maldrek::Game::GlobalEvent;

namespace
{
constexpr float probeHeight = 1;  ///< Metres above the carrier where the downward probe starts.
constexpr float probeLength = 10; ///< Metres.

void SetHeight(Engine::SceneObject& object, float y)
{
    const Engine::Vector3 position = object.Position();
    object.SetPosition({position.x, y, position.z});
}
} // namespace

void SidewalkClimber::OnComponentStarted()
{
    GlobalGameEvents::RegisterEvent(GameEvent::Game::StartLevel, {this, &SidewalkClimber::Event_StartLevel});
    *GameplayEvents::OnIntroFinishedEvent +=
        GameplayEvents::IntroFinishedEvent(this, &SidewalkClimber::Event_IntroFinished);
}

void SidewalkClimber::OnComponentDestroyed()
{
    GlobalGameEvents::UnregisterEvent(GameEvent::Game::StartLevel, {this, &SidewalkClimber::Event_StartLevel});
    *GameplayEvents::OnIntroFinishedEvent -=
        GameplayEvents::IntroFinishedEvent(this, &SidewalkClimber::Event_IntroFinished);
}

void SidewalkClimber::Event_StartLevel()
{
    levelStarted = true;
}

void SidewalkClimber::Event_IntroFinished(const Engine::RaycastHit& hitInfo)
{
    onTheRoad = true;
    const float height = Owner().Position().y;
    // The layer decides the case: with the carrier at 1.0 and a step of 0.2, a hit on "Road" gives
    // heights of 1.0 and 1.2, while anything else, a missing collider included, counts as a
    // sidewalk and gives 0.8 and 1.0.
    const bool onRoad = hitInfo.collider && hitInfo.collider->Owner().Layer() == Engine::LayerMask::NameToLayer("Road");
    if (onRoad)
    {
        currentSurface = onSurface::road;
        yOnRoad = height;
        yOnSidewalk = yOnRoad + sidewalkHeight;
    }
    else
    {
        currentSurface = onSurface::sidewalk;
        yOnSidewalk = height;
        yOnRoad = yOnSidewalk - sidewalkHeight;
    }
}

void SidewalkClimber::OnFrame()
{
    if (!levelStarted || !onTheRoad)
        return;

    const bool onSidewalk = currentSurface == onSurface::sidewalk;
    const Engine::LayerMask other = onSidewalk ? roadLayer : sidewalkLayer;
    // Starting 1 m up lets the ray meet a surface slightly above the carrier's origin; its 10 m
    // end 9 m below it.
    const auto hit = Engine::Physics::Raycast(Owner().Position() + Engine::Vector3Up * probeHeight, Engine::Vector3Down,
                                              probeLength, other, Engine::QueryTriggers::Ignore);
    if (hit)
        MoveTo(onSidewalk ? onSurface::road : onSurface::sidewalk);
}

void SidewalkClimber::MoveTo(onSurface surface)
{
    // The old routine must stop first, or a climb and a descent would pull the height in opposite
    // ways. The surface changes at once, not on arrival, so the next frame already probes for the
    // way back.
    StopRoutine(movement);
    currentSurface = surface;
    movement = StartRoutine(surface == onSurface::sidewalk ? Climb() : Descend());
}

Engine::Routine SidewalkClimber::Climb()
{
    OnSidewalkEnter();
    while (Owner().Position().y < yOnSidewalk)
    {
        // At 2 m/s a frame of 0.02 s adds 0.04 m. A step that would reach or pass the target isn't
        // written; the exact height is set after the loop instead.
        const float y = Owner().Position().y + sidewalkClimbingSpeed * Engine::Time::DeltaTime();
        if (y >= yOnSidewalk)
            break;
        SetHeight(Owner(), y);
        co_yield Engine::NextFrame();
    }
    SetHeight(Owner(), yOnSidewalk);
}

Engine::Routine SidewalkClimber::Descend()
{
    OnSidewalkExit();
    while (Owner().Position().y > yOnRoad)
    {
        const float y = Owner().Position().y - sidewalkClimbingSpeed * Engine::Time::DeltaTime();
        if (y <= yOnRoad)
            break;
        SetHeight(Owner(), y);
        co_yield Engine::NextFrame();
    }
    SetHeight(Owner(), yOnRoad);
}
