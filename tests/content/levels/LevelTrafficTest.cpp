#include "engine/render/Camera.h"
#include "engine/render/WorldBendController.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "game/street/WorldCreator.h"
#include "game/traffic/CarBehavior.h"
#include "game/traffic/TrafficLight.h"
#include "tests/content/BakedSceneTest.h"

using namespace Engine;

/// A baked level once it has started: its lights lit and its cars on the move, seen from the ride.
class LevelTrafficTest : public BakedSceneTest
{
};

TEST_F(LevelTrafficTest, TheFirstJunctionShowsItsLightsAndItsTraffic)
{
    OpenScene("Level03");
    Maldrek::Game::GlobalGameEvents::DispatchEvent(Maldrek::Game::GlobalEvent::Game::StartLevel);
    RunSeconds(4, 0.05); // drawn frames are dear on the software renderer

    const auto lights = Scenes::FindObjectsOfType<TrafficLight>();
    ASSERT_GE(lights.size(), 3u);
    const TrafficLight* front = nullptr;
    for (const TrafficLight* light : lights)
    {
        if (light->Owner().Name() == "Spawned Front Traffic Light" &&
            (!front || light->Owner().Position().z < front->Owner().Position().z))
            front = light;
    }
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->currentLight, TrafficLight::E_Lights::green) << "the main street starts green here";
    EXPECT_FALSE(Scenes::FindObjectsOfType<CarBehavior>().empty());

    // The view is ours: the camera's own movers and the screens are put away.
    const Vector3 light = front->Owner().Position();
    Camera& camera = *Camera::Main();
    for (const auto& component : camera.Owner().Components())
        if (component.get() != &camera)
            component->SetEnabled(false);
    for (Canvas* canvas : Scenes::FindObjectsOfType<Canvas>())
        canvas->Owner().SetActive(false);
    camera.Owner().SetPosition({light.x - 6, 3.5f, light.z - 22});
    camera.Owner().SetEulerAngles({6, 8, 0});
    const auto frame = Frame();
    if (frame.empty())
        GTEST_SKIP() << "This machine gives no offscreen surface";
    Keep(frame, "Level03-junction");

    // The lit green lamp faces the rider.
    const SceneObject& lamp = *front->greenLights[1];
    ASSERT_TRUE(lamp.ActiveInHierarchy());
    const WorldBendController* bend = WorldBendController::Active();
    const Vector3 face = lamp.Position() + Vector3{0, 0, -0.05f};
    const Vector3 onScreen = camera.WorldToScreenPoint(bend ? bend->BentPosition(face) : face);
    const Color32 lit = PixelAt(frame, static_cast<int>(onScreen.x), static_cast<int>(onScreen.y));
    EXPECT_GT(lit.g, lit.r + 30) << "green, not dark: " << int(lit.r) << " " << int(lit.g) << " " << int(lit.b);

    // From above: the side road's first cars.
    camera.Owner().SetPosition({light.x - 20, 45, light.z + 8});
    camera.Owner().SetEulerAngles({90, 0, 0});
    Keep(Frame(), "Level03-junction-above");
}
