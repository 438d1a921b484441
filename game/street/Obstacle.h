#pragma once

#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

#include <string>
#include <vector>

/// One thing that the designer places in the street: a parked or moving vehicle in a lane, a prop on a
/// sidewalk, or a pedestrian. The level builder makes its instance and keeps it in `reference`.
class Obstacle
{
public:
    enum class KindOfObstacle : int
    {
        Vehicle = 0,
        PathObstacle = 1,
        Pedestrian = 2,
    };

    /// Which template list a vehicle comes from; the junctions' side roads use the same choice.
    enum class KindOfVehicle : int
    {
        Moto = 0,
        Car = 1,
        Bus = 2,
    };

    static void Describe(auto& fields)
    {
        fields("kindOfObstacle", &Obstacle::kindOfObstacle);
        fields("kindOfVehicle", &Obstacle::kindOfVehicle);
        fields("laneNumber", &Obstacle::laneNumber);
        fields("minMaxSpeed", &Obstacle::minMaxSpeed);
        fields("distanceFromEdge", &Obstacle::distanceFromEdge);
        fields("zPosition", &Obstacle::zPosition);
        fields("leftSidewalk", &Obstacle::leftSidewalk);
        fields("yRotation", &Obstacle::yRotation);
        fields("template", &Obstacle::obstacleTemplate);
        fields("crouchProbability", &Obstacle::crouchProbability);
        fields("reference", &Obstacle::reference);
    }

    KindOfObstacle kindOfObstacle = KindOfObstacle::Vehicle;
    KindOfVehicle kindOfVehicle = KindOfVehicle::Car;
    int laneNumber = 0;                  ///< The lane, counted from 0 at the left.
    Engine::Vector2 minMaxSpeed{10, 10}; ///< Metres per second, lowest and highest.
    float distanceFromEdge = 0;          ///< Metres from the kerb onto the sidewalk.
    float zPosition = 0;                 ///< Metres along the street.
    bool leftSidewalk = false;
    float yRotation = 0; ///< Degrees about y.
    /// The prop of a path obstacle (saved as "template").
    Engine::Ref<Engine::SceneObject> obstacleTemplate;
    float crouchProbability = 0; ///< Handed to a pedestrian.
    Engine::Ref<Engine::SceneObject> reference;

    void SetSceneRef(Engine::SceneObject& placed) { reference = placed; }
};

/// A named set of obstacles, so that a designer can keep the parts of a level apart.
class ObstacleGroup
{
public:
    static void Describe(auto& fields)
    {
        fields("name", &ObstacleGroup::name);
        fields("obstacles", &ObstacleGroup::obstacles);
    }

    std::string name = "NewGroup";
    std::vector<Obstacle> obstacles;
};
