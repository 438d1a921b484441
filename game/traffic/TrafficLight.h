#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/traffic/TrafficLightProperties.h"

#include <cstdint>
#include <vector>

namespace Engine
{
class SceneObject;
}
class CarProbeCollider;

/// A traffic light of a junction, or the red one over the finish. At `StartLevel` the lights that start green
/// run a green, orange and red cycle by scaled time; a light that turns red starts the cycles of its two
/// perpendicular lights, so that the main street and the side roads take turns. Cars ask `IsTrafficOpen`
/// before they enter the junction, and the crossing probes of the side lights keep a main-street light closed
/// while side-road cars are still crossing (and the other way round).
class TrafficLight : public Engine::Behaviour
{
public:
    enum class E_Lights : int // NOLINT(readability-identifier-naming)
    {
        green = 0,
        orange = 1,
        red = 2,
    };

    /// Main-street lights (turned 0 or 180 degrees) are horizontal, side-road lights vertical. Cars carry the
    /// same type: main-street cars are vertical, side-road cars horizontal.
    enum class Orientation : int
    {
        vertical = 0,
        horizontal = 1,
    };

    using KindOfTrafficLight = ::KindOfTrafficLight;

    static void Describe(auto& fields)
    {
        fields("rightPerpendicular", &TrafficLight::rightPerpendicular);
        fields("leftPerpendicular", &TrafficLight::leftPerpendicular);
        fields("greenLights", &TrafficLight::greenLights);
        fields("orangeLights", &TrafficLight::orangeLights);
        fields("redLights", &TrafficLight::redLights);
        fields("meshes", &TrafficLight::meshes);
        fields("carProbeCollider", &TrafficLight::carProbeCollider);
        fields("oppositeTrafficLight", &TrafficLight::oppositeTrafficLight);
        fields("greenLightDuration", &TrafficLight::greenLightDuration);
        fields("orangeLightDuration", &TrafficLight::orangeLightDuration);
        fields("open", &TrafficLight::open);
        fields("debug", &TrafficLight::debug);
        fields("currentLight", &TrafficLight::currentLight);
        fields("orientation", &TrafficLight::orientation);
        fields("legacyVersionMeshes", &TrafficLight::legacyVersionMeshes);
        fields("smallVersionMeshes", &TrafficLight::smallVersionMeshes);
        fields("bigVersionMeshes", &TrafficLight::bigVersionMeshes);
        fields("cycling", &TrafficLight::cycling);
        fields("elapsedTime", &TrafficLight::elapsedTime);
        fields.Method("StartCycle", &TrafficLight::StartCycle);
    }

    using LampList = std::vector<Engine::Ref<Engine::SceneObject>>;

    Engine::Ref<TrafficLight> rightPerpendicular; ///< The side light to the right, seen along this one's forward.
    Engine::Ref<TrafficLight> leftPerpendicular;
    LampList greenLights;
    LampList orangeLights;
    LampList redLights;
    Engine::Ref<Engine::SceneObject> meshes; ///< Everything visible of the light.
    Engine::Ref<CarProbeCollider> carProbeCollider;
    Engine::Ref<TrafficLight> oppositeTrafficLight; ///< Across the junction on the same road.
    float greenLightDuration = 4;                   ///< Seconds of scaled time.
    float orangeLightDuration = 2;                  ///< Seconds of scaled time.
    bool open = false;
    bool debug = false;
    E_Lights currentLight = E_Lights::green;
    Orientation orientation = Orientation::vertical;
    Engine::Ref<Engine::SceneObject> legacyVersionMeshes;
    Engine::Ref<Engine::SceneObject> smallVersionMeshes;
    Engine::Ref<Engine::SceneObject> bigVersionMeshes;
    bool cycling = false;
    float elapsedTime = 0; ///< Seconds in the current colour.

    /// Takes the durations and the model, the partner lights (a missing perpendicular keeps the one it had)
    /// and the first colour.
    void Initialize(const TrafficLightProperties& trafficLightProperties, TrafficLight* rightPerpendicularTl,
                    TrafficLight* leftPerpendicularTl, TrafficLight* opposite, bool startsGreen);
    /// A hidden light that is always red and never opens.
    void InitializeAsInvisibleStop();
    /// Whether a car may enter the junction past this light.
    bool IsTrafficOpen() const;
    /// Starts a green, orange, red cycle unless one is running.
    void StartCycle();

    /// How far from 0 or 180 degrees a yaw may be, in degrees, and still count as a main-street light: the
    /// yaw of a turned object reads back with rounding.
    static constexpr float orientationTolerance = 0.01f;
    static Orientation OrientationOfYaw(float yawDegrees);

protected:
    void OnComponentCreated() override;
    void OnComponentStarted() override;
    void OnComponentDestroyed() override;

private:
    void Event_LevelStart();
    Engine::Routine Cycle(bool startNextFrame);
    static void SwitchLamps(const LampList& lamps, bool on);
    bool ColourIsOpen() const;

    /// The frame in which the last cycle ended: a cycle asked for again in that frame starts in the next one,
    /// so that lights of zero durations that start each other take turns frame by frame instead of without
    /// end inside one call.
    std::int64_t cycleEndFrame = -1;
};
