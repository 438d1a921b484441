#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

class CarBehavior;
class TrafficLight;

/// The box in front of a traffic light that counts the cars of the light's own road entering and leaving the
/// crossing. The counts are kept for the whole level: a car is counted once for each way it was seen going.
class CarProbeCollider : public Engine::Behaviour
{
public:
    enum class EnterExit : int
    {
        enter = 0,
        exit = 1,
        none = 2,
    };

    /// One car seen in the box, going in (along the light's forward) or out.
    struct TraversingCar
    {
        static void Describe(auto& fields)
        {
            fields("carBehavior", &TraversingCar::carBehavior);
            fields("status", &TraversingCar::status);
        }

        Engine::Ref<CarBehavior> carBehavior;
        EnterExit status = EnterExit::none;

        /// The same car seen going the same way.
        bool operator==(const TraversingCar& other) const;
    };

    static void Describe(auto& fields)
    {
        fields("traversingCars", &CarProbeCollider::traversingCars);
        fields("outGoingCars", &CarProbeCollider::outGoingCars);
        fields("inGoingCars", &CarProbeCollider::inGoingCars);
        fields("entryOffset", &CarProbeCollider::entryOffset);
        fields("trafficLight", &CarProbeCollider::trafficLight);
    }

    std::vector<TraversingCar> traversingCars;
    int outGoingCars = 0;
    int inGoingCars = 0;
    float entryOffset = 0; ///< Metres the box is shifted along the probe's forward axis.
    Engine::Ref<TrafficLight> trafficLight;

    /// The cars of the other orientation than the light's that are in the box now, each once.
    std::vector<TraversingCar> CheckOverlap() const;

    /// The physics layer of the vehicles.
    static constexpr int vehiclesLayer = 10;

protected:
    void OnComponentStarted() override;
    void OnFrame() override;

private:
    void UpdateCounts();
    void ForgetRemovedCars();

    /// Cars that were counted and have since been removed from the level: their records go, so that the list
    /// does not grow for as long as the level runs, and their counts stay.
    int removedInGoing = 0;
    int removedOutGoing = 0;
};
