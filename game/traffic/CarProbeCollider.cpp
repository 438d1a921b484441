/*
 * Keeps running totals of the cars seen entering and leaving a crossing at one traffic light. Each
 * frame it retires records of cars that no longer exist, adds newly seen cars from a box overlap,
 * and recomputes the totals from the list plus the retired tallies. `TrafficLight::IsTrafficOpen`
 * compares these totals between the two side roads.
 */
#include "game/traffic/CarProbeCollider.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "game/traffic/CarBehavior.h"
#include "game/traffic/TrafficLight.h"

#include <algorithm>

// `OnFrame` searches the list with this. The status is part of the identity, so one car can have a
// record for entering and another for leaving, but not two for the same way.
bool CarProbeCollider::TraversingCar::operator==(const TraversingCar& other) const
{
    return carBehavior == other.carBehavior && status == other.status;
}

void CarProbeCollider::OnComponentStarted()
{
    traversingCars.clear();
    inGoingCars = 0;
    outGoingCars = 0;
    removedInGoing = 0;
    removedOutGoing = 0;
}

std::vector<CarProbeCollider::TraversingCar> CarProbeCollider::CheckOverlap() const
{
    std::vector<TraversingCar> cars;
    const TrafficLight* light = trafficLight.Get();
    if (!light)
        return cars;

    const Engine::SceneObject& probe = Owner();
    const Engine::Vector3 center = probe.Position() + probe.Forward() * entryOffset;
    // The overlap takes half sizes: a probe scaled to 4 along an axis reaches 2 to either side of
    // the centre.
    const Engine::Vector3 halfExtents = probe.LocalScale() * 0.5f;
    const Engine::Vector3 lightForward = light->Owner().Forward();
    for (const Engine::Collider* collider :
         Engine::Physics::OverlapBox(center, halfExtents, light->Owner().LocalRotation(),
                                     Engine::LayerMask::Of(vehiclesLayer), Engine::QueryTriggers::Ignore))
    {
        CarBehavior* car = collider->Owner().GetComponentInParent<CarBehavior>();
        // Cars that obey this light have the other orientation, so an equal one marks crossing
        // traffic.
        if (!car || car->orientation == light->orientation)
            continue;
        // A car with several colliders in the box is reported once per collider.
        if (std::ranges::any_of(cars, [car](const TraversingCar& taken) { return taken.carBehavior.Get() == car; }))
            continue;
        const bool entering = Engine::Dot(car->Owner().Forward(), lightForward) > 0;
        cars.push_back({car, entering ? EnterExit::enter : EnterExit::exit});
    }
    return cars;
}

void CarProbeCollider::OnFrame()
{
    ForgetRemovedCars();
    for (const TraversingCar& seen : CheckOverlap())
        if (std::ranges::find(traversingCars, seen) == traversingCars.end())
            traversingCars.push_back(seen);
    UpdateCounts();
}

// Moves the records of destroyed cars into the tallies without changing a total: three entering
// records with one car gone become two records plus one removed, still three. Losing that one
// would upset the comparison of cars in and cars out.
void CarProbeCollider::ForgetRemovedCars()
{
    std::erase_if(traversingCars,
                  [this](const TraversingCar& record)
                  {
                      if (record.carBehavior)
                          return false;
                      (record.status == EnterExit::enter ? removedInGoing : removedOutGoing) += 1;
                      return true;
                  });
}

void CarProbeCollider::UpdateCounts()
{
    const auto count = [this](EnterExit status)
    { return static_cast<int>(std::ranges::count(traversingCars, status, &TraversingCar::status)); };
    inGoingCars = removedInGoing + count(EnterExit::enter);
    outGoingCars = removedOutGoing + count(EnterExit::exit);
}
