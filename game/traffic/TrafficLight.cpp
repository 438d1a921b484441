/*
 * Runs the lights of a crossing as a relay. At level start a green light begins its cycle and the
 * others show red; when a cycle reaches red, it starts the lights to its right and left.
 * `currentLight` and `elapsedTime`, written by the cycle, also tell cars whether they may go,
 * together with the car counts of the side roads' probes. `Initialize` or
 * `InitializeAsInvisibleStop` has to set the colour before the level starts.
 */
#include "game/traffic/TrafficLight.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "game/traffic/CarProbeCollider.h"

#include <cmath>

using Maldrek::Game::GlobalGameEvents;
namespace GameEvent = Maldrek::Game::GlobalEvent;

// Measures how far the yaw is from the nearest half turn, so both ways along one axis give the
// same answer. A yaw of 270 is 1.5 half turns, 90 degrees off, and thus vertical; 359 is only 1
// degree off, because it rounds up to a full turn.
TrafficLight::Orientation TrafficLight::OrientationOfYaw(float yawDegrees)
{
    const float halfTurns = std::fmod(std::abs(yawDegrees), 360.0f) / 180.0f;
    const float offHalfTurn = std::abs(halfTurns - std::round(halfTurns)) * 180.0f;
    return offHalfTurn <= orientationTolerance ? Orientation::horizontal : Orientation::vertical;
}

void TrafficLight::OnComponentCreated()
{
    orientation = OrientationOfYaw(Owner().EulerAngles().y);
}

void TrafficLight::OnComponentStarted()
{
    GlobalGameEvents::RegisterEvent(GameEvent::Game::StartLevel, {this, &TrafficLight::Event_LevelStart});
}

void TrafficLight::OnComponentDestroyed()
{
    GlobalGameEvents::UnregisterEvent(GameEvent::Game::StartLevel, {this, &TrafficLight::Event_LevelStart});
}

// A null neighbour leaves the present link alone, whereas a null `opposite` clears its link, and
// the light then never opens to traffic. The lamps are not switched here but at level start.
void TrafficLight::Initialize(const TrafficLightProperties& trafficLightProperties, TrafficLight* rightPerpendicularTl,
                              TrafficLight* leftPerpendicularTl, TrafficLight* opposite, bool startsGreen)
{
    greenLightDuration = trafficLightProperties.greenDuration;
    orangeLightDuration = trafficLightProperties.orangeDuration;
    oppositeTrafficLight = opposite;
    if (rightPerpendicularTl)
        rightPerpendicular = rightPerpendicularTl;
    if (leftPerpendicularTl)
        leftPerpendicular = leftPerpendicularTl;
    currentLight = startsGreen ? E_Lights::green : E_Lights::red;

    const KindOfTrafficLight model = trafficLightProperties.trafficLightModel;
    if (legacyVersionMeshes)
        legacyVersionMeshes->SetActive(model == KindOfTrafficLight::Legacy);
    if (smallVersionMeshes)
        smallVersionMeshes->SetActive(model == KindOfTrafficLight::Small);
    if (bigVersionMeshes)
        bigVersionMeshes->SetActive(model == KindOfTrafficLight::Big);
}

void TrafficLight::InitializeAsInvisibleStop()
{
    if (meshes)
        meshes->SetActive(false);
    // With zero durations a cycle passes through green and orange without waiting a frame, so a
    // neighbour's handover goes straight on to the next lights.
    greenLightDuration = 0;
    orangeLightDuration = 0;
    currentLight = E_Lights::red;
}

void TrafficLight::Event_LevelStart()
{
    if (currentLight == E_Lights::green)
        StartCycle();
    else
        SwitchLamps(redLights, true);
}

void TrafficLight::StartCycle()
{
    // Two neighbours may end their cycles together and both call this; the second call finds the
    // flag set and does nothing.
    if (cycling)
        return;
    // A light whose cycle ended in this very frame waits for the next one. Otherwise lights with
    // zero durations could hand over to each other endlessly within a single frame.
    const bool endedThisFrame = cycleEndFrame == Engine::Time::FrameCount();
    cycling = true;
    StartRoutine(Cycle(endedThisFrame));
}

Engine::Routine TrafficLight::Cycle(bool startNextFrame)
{
    if (startNextFrame)
        co_yield Engine::NextFrame();

    cycling = true;
    SwitchLamps(redLights, false);
    elapsedTime = 0;
    currentLight = E_Lights::green;
    SwitchLamps(greenLights, true);
    while (elapsedTime < greenLightDuration)
    {
        elapsedTime += Engine::Time::DeltaTime();
        co_yield Engine::NextFrame();
    }

    SwitchLamps(greenLights, false);
    // `ColourIsOpen` reads this time against the orange duration, so the green phase's time must
    // not carry over.
    elapsedTime = 0;
    currentLight = E_Lights::orange;
    SwitchLamps(orangeLights, true);
    while (elapsedTime < orangeLightDuration)
    {
        elapsedTime += Engine::Time::DeltaTime();
        co_yield Engine::NextFrame();
    }

    SwitchLamps(orangeLights, false);
    elapsedTime = 0;
    currentLight = E_Lights::red;
    SwitchLamps(redLights, true);
    // The flag and the frame number are settled before the neighbours start, because a neighbour
    // with zero durations may hand back to this light during these calls. With the flag still set,
    // that handover would be lost.
    cycling = false;
    cycleEndFrame = Engine::Time::FrameCount();
    if (TrafficLight* right = rightPerpendicular.Get())
        right->StartCycle();
    if (TrafficLight* left = leftPerpendicular.Get())
        left->StartCycle();
}

void TrafficLight::SwitchLamps(const LampList& lamps, bool on)
{
    for (const auto& lamp : lamps)
        if (lamp)
            lamp->SetActive(on);
}

bool TrafficLight::ColourIsOpen() const
{
    // The first half of orange still lets cars through: with 2 seconds of orange, the light closes
    // to traffic after 1.
    return currentLight == E_Lights::green ||
           (currentLight == E_Lights::orange && elapsedTime < orangeLightDuration / 2);
}

// Decides whether a car may pass. A light without an opposite one stays closed. If either side
// road is missing, the colour alone decides; with both present, the crossing must also be empty of
// side traffic.
bool TrafficLight::IsTrafficOpen() const
{
    if (!oppositeTrafficLight)
        return false;
    const TrafficLight* right = rightPerpendicular.Get();
    const TrafficLight* left = leftPerpendicular.Get();
    if (!right || !left)
        return ColourIsOpen();
    if (!ColourIsOpen())
        return false;

    // Every side-road car that entered the crossing from one side has been seen leaving on the other.
    const CarProbeCollider* rightProbe = right->carProbeCollider.Get();
    const CarProbeCollider* leftProbe = left->carProbeCollider.Get();
    // A side without a probe counts as zero both ways.
    const int rightIn = rightProbe ? rightProbe->inGoingCars : 0;
    const int rightOut = rightProbe ? rightProbe->outGoingCars : 0;
    const int leftIn = leftProbe ? leftProbe->inGoingCars : 0;
    const int leftOut = leftProbe ? leftProbe->outGoingCars : 0;
    // The totals run for the whole level, so equality matters and not their size. If 5 cars
    // entered from the right and 4 have left on the left, one is still crossing and the light
    // stays closed even on green.
    return rightIn == leftOut && leftIn == rightOut;
}
