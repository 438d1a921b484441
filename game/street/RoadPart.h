#pragma once

#include "engine/core/Maths.h"
#include "game/street/Obstacle.h"
#include "game/traffic/TrafficLightProperties.h"

/// One piece of the street in the level builder's list: a stretch of road, or a junction with side roads.
class RoadPart
{
public:
    enum class TypeOfPart : int
    {
        Road = 0,
        Junction = 1,
    };

    static void Describe(auto& fields)
    {
        fields("typeOfPart", &RoadPart::typeOfPart);
        fields("roadLenght", &RoadPart::roadLenght);
        fields("openOnTheLeft", &RoadPart::openOnTheLeft);
        fields("openOnTheRight", &RoadPart::openOnTheRight);
        fields("leftSideBottomSpawn", &RoadPart::leftSideBottomSpawn);
        fields("leftSideTopSpawn", &RoadPart::leftSideTopSpawn);
        fields("rightSideBottomSpawn", &RoadPart::rightSideBottomSpawn);
        fields("rightSideTopSpawn", &RoadPart::rightSideTopSpawn);
        fields("kindOfVehicle", &RoadPart::kindOfVehicle);
        fields("spaceBetweenVehicles", &RoadPart::spaceBetweenVehicles);
        fields("vehicleMinMaxSpeed", &RoadPart::vehicleMinMaxSpeed);
        fields("trafficLights", &RoadPart::trafficLights);
        fields("mainTrafficStartGreen", &RoadPart::mainTrafficStartGreen);
        fields("mainTrafficLights", &RoadPart::mainTrafficLights);
        fields("sideTrafficLights", &RoadPart::sideTrafficLights);
        fields("isEnding", &RoadPart::isEnding);
    }

    TypeOfPart typeOfPart = TypeOfPart::Road;
    float roadLenght = 0; ///< Metres along z of a road; a junction is always the builder's `junctionWidth`.
    bool openOnTheLeft = false;
    bool openOnTheRight = false;
    bool leftSideBottomSpawn = false;
    bool leftSideTopSpawn = false;
    bool rightSideBottomSpawn = false;
    bool rightSideTopSpawn = false;
    Obstacle::KindOfVehicle kindOfVehicle = Obstacle::KindOfVehicle::Moto;
    float spaceBetweenVehicles = 0;             ///< Metres between the side roads' cars.
    Engine::Vector2 vehicleMinMaxSpeed{10, 10}; ///< Metres per second of the side roads' cars.
    bool trafficLights = true;                  ///< Off: the main lights are hidden permanent stops.
    bool mainTrafficStartGreen = true;
    TrafficLightProperties mainTrafficLights{8, 2};
    TrafficLightProperties sideTrafficLights{8, 2};
    bool isEnding = false; ///< The ending part that the builder appends itself.
};
