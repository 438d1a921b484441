/*
 * Builds the street pieces that traffic tests run on, straight from code. The constructor
 * registers the engine's, the framework's and the game's types before a test makes an object.
 * Tests then place lights and cars through the two Make methods, send the level's start event and
 * read the lamps through Lit.
 */
#include "tests/game/traffic/TrafficTest.h"

#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "framework/core/events/GlobalGameEvents.h"

using Engine::SceneObject;
using Engine::Vector3;

TrafficTest::TrafficTest()
{
    Engine::RegisterEngineTypes();
    Maldrek::RegisterFrameworkCoreTypes();
    RegisterGameTypes();
}

TrafficLight& TrafficTest::MakeLight(Vector3 position, float yaw, float reach)
{
    SceneObject& root = MakeObject("Light");
    root.SetPosition(position);
    root.SetEulerAngles({0, yaw, 0});
    auto& light = root.AddComponent<TrafficLight>();
    light.meshes = SceneObject::Create("Meshes", &root);
    // One lamp goes into each list, so Lit can read the front of all three. They start inactive,
    // so a lamp counts as lit only once something has switched it on.
    for (auto* lamps : {&light.greenLights, &light.orangeLights, &light.redLights})
    {
        SceneObject& lamp = SceneObject::Create("Lamp", light.meshes.Get());
        lamp.SetActive(false);
        lamps->push_back(lamp);
    }

    SceneObject& stop = SceneObject::Create("Stop Line", &root);
    stop.SetLayer(Engine::LayerMask::NameToLayer("TrafficLights"));
    auto& line = stop.AddComponent<Engine::BoxCollider>();
    // The near edge sits at the light and the far edge `reach` to its left: with 12 the centre is
    // at x = -6 and the box spans -12 to 0, from the ground up to 3 m.
    line.SetCenter({-reach / 2, 1.5f, 0});
    line.SetSize({reach, 3, 0.2f});

    SceneObject& probe = SceneObject::Create("Probe", &root);
    probe.SetLocalPosition({-reach / 2, 1.5f, 0});
    probe.SetLocalScale({reach, 4, 2});
    auto& crossing = probe.AddComponent<CarProbeCollider>();
    crossing.entryOffset = 2;
    crossing.trafficLight = light;
    light.carProbeCollider = crossing;
    return light;
}

CarBehavior& TrafficTest::MakeCar(Vector3 position, float yaw, float speed)
{
    SceneObject& root = MakeObject("Car");
    root.SetLayer(CarProbeCollider::vehiclesLayer);
    root.SetPosition(position);
    root.SetEulerAngles({0, yaw, 0});
    auto& collider = root.AddComponent<Engine::BoxCollider>();
    // Raised by half its height, so the root's position is at road level under the car. The body
    // below has the same box.
    collider.SetCenter({0, 0.75f, 0});
    collider.SetSize({2, 1.5f, 4});
    SceneObject& body = SceneObject::Create("Body", &root);
    body.SetLocalPosition({0, 0.75f, 0});
    body.SetLocalScale({2, 1.5f, 4});
    body.AddComponent<Engine::MeshRenderer>().mesh = Engine::Primitives::Cube();

    auto& car = root.AddComponent<CarBehavior>();
    car.carBody = body;
    car.viewDistance = 14;
    car.stoppedDistance = 2;
    // The cosine's size gives the axis and drops the direction: 0 and 180 degrees both give 1, so
    // vertical, while 90 gives about 0, so horizontal.
    const bool alongZ = std::abs(std::cos(yaw * Engine::Deg2Rad)) > 0.5f;
    car.Initialize(speed, speed, alongZ ? TrafficLight::Orientation::vertical : TrafficLight::Orientation::horizontal);
    return car;
}

// The list must hold a lamp, as front() of an empty one is undefined.
bool TrafficTest::Lit(const TrafficLight::LampList& lamps)
{
    return lamps.front()->ActiveSelf();
}

void TrafficTest::StartLevel()
{
    Maldrek::Game::GlobalGameEvents::DispatchEvent(Maldrek::Game::GlobalEvent::Game::StartLevel);
}
