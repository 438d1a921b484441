#pragma once

#include "engine/EngineTypes.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/FrameworkCore.h"
#include "game/GameTypes.h"
#include "game/traffic/CarBehavior.h"
#include "game/traffic/CarProbeCollider.h"
#include "game/traffic/TrafficLight.h"
#include "tests/support/EngineTest.h"

/// Traffic lights and cars made in code, as the street's templates make them: a light with one lamp of each
/// colour, a stop line on the traffic lights' layer across the road to its left and a crossing probe there; a
/// car with a box collider on the vehicles' layer and a body renderer, 2 m wide and 4 m long.
class TrafficTest : public EngineTest
{
protected:
    TrafficTest();

    /// A light at `position` turned `yaw` degrees; its stop line and probe reach `reach` metres to its left.
    TrafficLight& MakeLight(Engine::Vector3 position, float yaw, float reach = 12);
    /// A car of the orientation that its heading gives (along z: vertical), at cruising speed.
    CarBehavior& MakeCar(Engine::Vector3 position, float yaw, float speed);

    /// Whether the lamp of that colour (the light's first) is lit.
    static bool Lit(const TrafficLight::LampList& lamps);

    static void StartLevel();
};
