/*
 * Moves a car straight along its forward axis and picks its speed anew each frame. A sphere cast
 * gathers what lies ahead; the hits are filtered into detections, sorted along the direction of
 * travel, and the nearest one chooses the state. That state sets `currentSpeed`, which then moves
 * the car. Orientation and cruising speed have to be in place before the start hook, which derives
 * the direction sign, the body offsets and the first speed from them.
 */
#include "game/traffic/CarBehavior.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/debug/DebugDraw.h"
#include "framework/core/graphics/Colors.h"
#include "game/rider/PlayerController.h"

#include <algorithm>

using Engine::Vector3;

namespace
{
constexpr float castHeight = 1;        ///< Metres above the car's position that the look-ahead starts.
constexpr float debugCrossSize = 0.5f; ///< Metres.
} // namespace

void CarBehavior::Initialize(float minMaxSpeed_x, float minMaxSpeed_y, Orientation direction)
{
    orientation = direction;
    speed = Engine::Random::Range(minMaxSpeed_x, minMaxSpeed_y);
}

void CarBehavior::OnComponentStarted()
{
    currentSpeed = speed;
    currentState = CreateState(CarState::freeDriving, {});

    // The road's orientation names an axis but not a way along it. The sign comes from the car's
    // own forward vector and later decides the sort order and which end of the body is the front.
    const Vector3 forward = Owner().Forward();
    const float along = orientation == Orientation::horizontal ? forward.x : forward.z;
    carMovementDirection = along > 0 ? CarMovementDirection::positive : CarMovementDirection::negative;
    MeasureBody();
}

// Finds the middles of the front and rear faces as offsets from the car's position. They are
// world-space vectors measured once at the start, so they hold only while the car keeps its
// heading. It reads `carMovementDirection`, which must be set first.
void CarBehavior::MeasureBody()
{
    // Without a body or a renderer both offsets keep their values, zero by default, and distances
    // then count from the car's position itself.
    const auto* renderer = carBody ? carBody->GetComponent<Engine::MeshRenderer>() : nullptr;
    if (!renderer)
        return;

    const Engine::Bounds bounds = renderer->WorldBounds();
    Vector3 center = bounds.center - Owner().Position();
    // The offsets stay level with the car's position, so the height of the body adds nothing to
    // braking distances.
    center.y = 0;
    const float sign = carMovementDirection == CarMovementDirection::positive ? 1.0f : -1.0f;
    const Vector3 axis = orientation == Orientation::horizontal ? Vector3{1, 0, 0} : Vector3{0, 0, 1};
    const float extent = orientation == Orientation::horizontal ? bounds.extents.x : bounds.extents.z;
    // For a horizontal car driving towards negative x, with a centre offset of 0.3 and an extent
    // of 2, the rear lies at 0.3 + 2 = 2.3 and the front at 0.3 - 2 = -1.7.
    rearOffset = center - axis * (sign * extent);
    frontOffset = center + axis * (sign * extent);
}

void CarBehavior::OnFrame()
{
    const Vector3 forward = Owner().Forward();
    const auto hits =
        Engine::Physics::SphereCastAll(Owner().Position() + Vector3{0, castHeight, 0}, detectionRadius, forward,
                                       viewDistance, checkableLayers, Engine::QueryTriggers::Ignore);
    currentState = GetState(FilterIrrelevantDetections(hits));
    RunState();

    // A last cap before the move: whatever the state did to the speed, the car does not exceed its
    // cruising speed.
    currentSpeed = std::min(currentSpeed, speed);
    Owner().SetPosition(Owner().Position() + forward * (currentSpeed * Engine::Time::DeltaTime()));
}

void CarBehavior::RunState()
{
    switch (currentState.carState)
    {
    case CarState::freeDriving:
        StateFreeDriving();
        break;
    case CarState::matchingSpeed:
        StateMatchingSpeed();
        break;
    case CarState::trafficWait:
        StateTrafficWait();
        break;
    case CarState::playerBrake:
        StatePlayerBrake();
        break;
    }
}

// Turns raw hits into detections, each placed where the car has to measure its distance to. An
// object with several colliders may appear more than once, which changes nothing, as only the
// nearest detection is used.
std::optional<std::vector<CarBehavior::Detection>>
CarBehavior::FilterIrrelevantDetections(const std::vector<Engine::RaycastHit>& hits) const
{
    if (hits.empty())
        return std::nullopt;

    const Vector3 forward = Owner().Forward();
    const Vector3 front = Front();
    std::vector<Detection> detections;
    for (const Engine::RaycastHit& hit : hits)
    {
        const Engine::Collider* collider = hit.collider.Get();
        if (!collider)
            continue;
        const Engine::SceneObject& object = collider->Owner();

        // A light and the cars that obey it carry opposite orientations: a car's orientation names
        // the axis it drives along, while a light's comes from its yaw. The dot product then drops
        // lights that face against this car's direction.
        if (TrafficLight* light = object.GetComponentInParent<TrafficLight>();
            light && light->orientation != orientation && Engine::Dot(light->Owner().Forward(), forward) > 0)
        {
            const Vector3 position = GetTrafficLightPosition(light->Owner(), orientation);
            // A closed light counts only while it is ahead of the car's front. Once the front has
            // passed it, the car drives on and clears the crossing instead of stopping in the
            // middle.
            if (Engine::Dot(position - front, forward) > 0 && !light->IsTrafficOpen())
                detections.push_back(CreateDetection(DetectionType::trafficLight, position, &light->Owner()));
        }
        // The cast can hit this car's own colliders, hence the test against `this`. The other car
        // is placed at its rear face, so that the gap is measured from bumper to bumper.
        if (const CarBehavior* car = object.GetComponentInParent<CarBehavior>();
            car && car != this && car->orientation == orientation)
            detections.push_back(
                CreateDetection(DetectionType::car, car->Owner().Position() + car->rearOffset, &car->Owner()));
        // The rider is projected onto the car's line, so standing to one side of the lane does not
        // make the distance longer.
        if (PlayerController* rider = object.GetComponentInParent<PlayerController>())
            detections.push_back(CreateDetection(
                DetectionType::player, GetTrafficLightPosition(rider->Owner(), orientation), &rider->Owner()));
    }
    if (detections.empty())
        return std::nullopt;

    // `GetState` looks only at the front element, so the order decides what the car reacts to.
    detections = OrderByPosition(std::move(detections), orientation, carMovementDirection);
    DebugDetections(detections);
    return detections;
}

// Sorts by the coordinate along the road, ascending for positive travel and descending for
// negative. A vertical car at z 20 driving towards negative z meets detections at 7 and 12 in the
// order 12, 7. Equal coordinates keep the order of the hits.
std::vector<CarBehavior::Detection> CarBehavior::OrderByPosition(std::vector<Detection> detections,
                                                                 Orientation orientation,
                                                                 CarMovementDirection carMovementDirection)
{
    const bool horizontal = orientation == Orientation::horizontal;
    const bool ascending = carMovementDirection == CarMovementDirection::positive;
    std::ranges::stable_sort(detections,
                             [horizontal, ascending](const Detection& a, const Detection& b)
                             {
                                 const float keyA = horizontal ? a.position.x : a.position.z;
                                 const float keyB = horizontal ? b.position.x : b.position.z;
                                 return ascending ? keyA < keyB : keyA > keyB;
                             });
    return detections;
}

// Serves lights and the rider alike. For a vertical car at (2, 0, 10), a target at (5, 3, 30)
// becomes (2, 0, 30): only the distance along the road is left.
Vector3 CarBehavior::GetTrafficLightPosition(const Engine::SceneObject& target, Orientation orientation) const
{
    const Vector3 car = Owner().Position();
    const Vector3 other = target.Position();
    if (orientation == Orientation::horizontal)
        return {other.x, car.y, car.z};
    return {car.x, car.y, other.z};
}

// Lets the nearest detection alone choose the state. A closed light beyond a nearer car is ignored
// until that car no longer comes first.
CarBehavior::State CarBehavior::GetState(const std::optional<std::vector<Detection>>& relevantDetections)
{
    if (!relevantDetections || relevantDetections->empty())
        return CreateState(CarState::freeDriving, {});

    const Detection& first = relevantDetections->front();
    switch (first.type)
    {
    case DetectionType::player:
        return CreateState(CarState::playerBrake, first);
    case DetectionType::trafficLight:
        return CreateState(CarState::trafficWait, first);
    case DetectionType::car:
        return CreateState(CarState::matchingSpeed, first);
    // `perpendicularCar` and `none` have no reaction of their own and leave the car driving
    // freely.
    default:
        return CreateState(CarState::freeDriving, {});
    }
}

CarBehavior::Detection CarBehavior::CreateDetection(DetectionType type, Vector3 position, Engine::SceneObject* object)
{
    return {type, position, object};
}

CarBehavior::State CarBehavior::CreateState(CarState carState, const Detection& detection)
{
    return {carState, detection};
}

// Marks just the detection that decides the state, with a colour for its type.
void CarBehavior::DebugDetections(const std::vector<Detection>& detections)
{
    if (detections.empty())
        return;

    const Detection& first = detections.front();
    Engine::Color colour = Engine::Color::White;
    if (first.type == DetectionType::car)
        colour = Engine::Color::Yellow;
    else if (first.type == DetectionType::trafficLight)
        colour = Engine::Color::Red;
    else if (first.type == DetectionType::player)
        colour = Maldrek::Utils::Colors::DarkGreen;
    Maldrek::SceneDebug::Draw3DCross(first.position, debugCrossSize, colour);
}

void CarBehavior::StateFreeDriving()
{
    // Speed returns gradually here, unlike in the braking states: from standstill to 8 metres per
    // second takes 4 seconds.
    if (currentSpeed < speed)
        currentSpeed += acceleration * Engine::Time::DeltaTime();
    // The last step can overshoot the cruising speed by part of a frame's gain, which is cut off
    // here.
    currentSpeed = std::min(currentSpeed, speed);
}

void CarBehavior::StateMatchingSpeed()
{
    // The speed of the car ahead is never read. Matching comes from the gap: as it shrinks the
    // curve takes away more speed, and as it widens it gives some back.
    BrakeByDistance();
}

void CarBehavior::StateTrafficWait()
{
    BrakeByDistance();
}

void CarBehavior::StatePlayerBrake()
{
    // This runs before `BrakeByDistance`, so it compares the speed left by the previous frame. A
    // car too slow at first keeps the flag clear and can still show the brake on a later frame.
    if (!braking && currentSpeed > visibleBrakeSpeed)
    {
        braking = true;
        if (animator)
            animator->SetTrigger(brakeTrigger);
        OnBrake();
    }
    BrakeByDistance();
}

// Sets the speed directly from the distance, as a share of the cruising speed and not of the
// current one, so repeated frames do not compound the braking. With the default distances and
// linear curve, 9 metres gives t = (9 - 15) / (3 - 15) = 0.5, and a cruising speed of 10 becomes
// 5.
void CarBehavior::BrakeByDistance()
{
    const float distance = Engine::Distance(Front(), currentState.detection.position);
    const float t = Engine::InverseLerp(viewDistance, stoppedDistance, distance);
    currentSpeed = Engine::Lerp(speed, 0.0f, brakingDistanceScaling.Evaluate(t));
}

Vector3 CarBehavior::Front() const
{
    return Owner().Position() + frontOffset;
}
