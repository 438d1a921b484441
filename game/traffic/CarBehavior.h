#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Curve.h"
#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "game/traffic/TrafficLight.h"

#include <optional>
#include <vector>

namespace Engine
{
class Animator;
class SceneObject;
} // namespace Engine

/// A traffic car: it drives straight along its lane at a speed drawn from a range, looks ahead with a sphere
/// cast, and slows down along a braking-distance curve for the car ahead, for a closed traffic light ahead and
/// for the rider. Braking for the rider plays the brake animation and raises `OnBrake`, once in the car's life.
class CarBehavior : public Engine::Behaviour
{
public:
    /// The sign of the car's forward axis along its road's axis.
    enum class CarMovementDirection : int
    {
        positive = 0,
        negative = 1,
    };

    enum class CarState : int
    {
        freeDriving = 0,
        matchingSpeed = 1,
        trafficWait = 2,
        playerBrake = 3,
    };

    enum class DetectionType : int
    {
        car = 0,
        perpendicularCar = 1,
        trafficLight = 2,
        player = 3,
        none = 4,
    };

    /// Something the look-ahead found, and the point on the car's line where it counts.
    struct Detection
    {
        static void Describe(auto& fields)
        {
            fields("type", &Detection::type);
            fields("position", &Detection::position);
            fields("detectedObject", &Detection::detectedObject);
        }

        DetectionType type = DetectionType::none;
        Engine::Vector3 position{0, 0, 0};
        Engine::Ref<Engine::SceneObject> detectedObject;
    };

    /// What the car does this frame, and the detection that decided it.
    struct State
    {
        static void Describe(auto& fields)
        {
            fields("carState", &State::carState);
            fields("detection", &State::detection);
        }

        CarState carState = CarState::freeDriving;
        Detection detection;
    };

    using CarEvent = Engine::Callback<>;
    using Orientation = TrafficLight::Orientation;

    static void Describe(auto& fields)
    {
        fields("debug", &CarBehavior::debug);
        fields("OnBrake", &CarBehavior::OnBrake);
        fields("speed", &CarBehavior::speed);
        fields("animator", &CarBehavior::animator);
        fields("viewDistance", &CarBehavior::viewDistance);
        fields("stoppedDistance", &CarBehavior::stoppedDistance);
        fields("brakingDistanceScaling", &CarBehavior::brakingDistanceScaling);
        fields("checkableLayers", &CarBehavior::checkableLayers);
        fields("carBody", &CarBehavior::carBody);
        fields("detectionRadius", &CarBehavior::detectionRadius);
        fields("currentSpeed", &CarBehavior::currentSpeed);
        fields("rearOffset", &CarBehavior::rearOffset);
        fields("frontOffset", &CarBehavior::frontOffset);
        fields("stoppingPos", &CarBehavior::stoppingPos);
        fields("frontCar", &CarBehavior::frontCar);
        fields("trafficLight", &CarBehavior::trafficLight);
        fields("orientation", &CarBehavior::orientation);
        fields("carMovementDirection", &CarBehavior::carMovementDirection);
        fields("currentState", &CarBehavior::currentState);
        fields("currentDetection", &CarBehavior::currentDetection);
        fields("braking", &CarBehavior::braking);
    }

    /// The trigger of the car's animator that plays the brake.
    static constexpr const char* brakeTrigger = "Start_Braking";
    /// Above this speed, in metres per second, braking for the rider shows and is heard.
    static constexpr float visibleBrakeSpeed = 3.5f;
    /// Metres per second squared of free driving back up to speed.
    static constexpr float acceleration = 2;

    bool debug = false;
    CarEvent OnBrake; ///< Raised when the car starts braking for the rider.
    float speed = 0;  ///< Cruising speed, metres per second; drawn by `Initialize`.
    Engine::Ref<Engine::Animator> animator;
    float viewDistance = 15;   ///< Metres the car looks ahead.
    float stoppedDistance = 3; ///< Metres from the car's front at which the braking curve reaches its end.
    /// From 0 (at `viewDistance`) to 1 (at `stoppedDistance`): how much of the speed is taken away.
    Engine::AnimationCurve brakingDistanceScaling = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    /// What the look-ahead sees: the vehicles, the traffic lights, the rider and the bicycle.
    Engine::LayerMask checkableLayers = Engine::LayerMask::GetMask({"Obstacle", "TrafficLights", "Player", "Bike"});
    Engine::Ref<Engine::SceneObject> carBody; ///< Carries the body's mesh renderer.
    float detectionRadius = 1;                ///< Metres; the radius of the look-ahead sphere.
    float currentSpeed = 0;                   ///< Metres per second.
    Engine::Vector3 rearOffset{0, 0, 0};      ///< From the car's position to the middle of its rear face.
    Engine::Vector3 frontOffset{0, 0, 0};     ///< From the car's position to the middle of its front face.
    Engine::Vector3 stoppingPos{0, 0, 0};
    Engine::Ref<CarBehavior> frontCar;
    Engine::Ref<TrafficLight> trafficLight;
    Orientation orientation = Orientation::vertical;
    CarMovementDirection carMovementDirection = CarMovementDirection::positive;
    State currentState;
    Detection currentDetection;
    bool braking = false;

    /// Takes the road's orientation and draws the cruising speed from the range; called before the start hook.
    void Initialize(float minMaxSpeed_x, float minMaxSpeed_y, Orientation direction);

    /// The detections that matter of a sphere cast's hits, nearest ahead first; none when there are none.
    std::optional<std::vector<Detection>> FilterIrrelevantDetections(const std::vector<Engine::RaycastHit>& hits) const;
    static std::vector<Detection> OrderByPosition(std::vector<Detection> detections, Orientation orientation,
                                                  CarMovementDirection carMovementDirection);
    /// A target's place on the car's line: its x (horizontal cars) or z (vertical cars), the rest the car's.
    Engine::Vector3 GetTrafficLightPosition(const Engine::SceneObject& target, Orientation orientation) const;
    static State GetState(const std::optional<std::vector<Detection>>& relevantDetections);
    static Detection CreateDetection(DetectionType type, Engine::Vector3 position, Engine::SceneObject* object);
    static State CreateState(CarState carState, const Detection& detection);
    static void DebugDetections(const std::vector<Detection>& detections);

    void StateFreeDriving();
    void StateMatchingSpeed();
    void StateTrafficWait();
    void StatePlayerBrake();

protected:
    void OnComponentStarted() override;
    void OnFrame() override;

private:
    void MeasureBody();
    void RunState();
    /// The speed by the braking curve for the distance from the car's front to the deciding detection.
    void BrakeByDistance();
    Engine::Vector3 Front() const;
};
