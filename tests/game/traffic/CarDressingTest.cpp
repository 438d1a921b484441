/*
 * Checks two cosmetic parts of a car, its paint and its wheels, without any traffic around them.
 * The paint component draws a texture in its first frame and puts it on a material copied for that
 * one renderer, so cars that share a material can differ in colour. The wheel component compares
 * its position with that of the frame before and turns by the distance between them.
 */
#include "game/traffic/CarDressing.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "tests/game/traffic/TrafficTest.h"

#include <set>

using Engine::SceneObject;

class CarDressingTest : public TrafficTest
{
};

TEST_F(CarDressingTest, APaintGoesOnTheBodysOwnMaterialOnly)
{
    auto shared = std::make_shared<Engine::Material>("Standard");
    std::vector<Engine::MeshRenderer*> bodies;
    std::vector<CarTextureRandomizer*> paints;
    const std::vector<std::shared_ptr<Engine::Texture>> textures{Engine::Texture::Create(2, 2),
                                                                 Engine::Texture::Create(2, 2)};
    // Twelve cars make a one-sided draw unlikely: with even, independent draws, all twelve get the
    // same one of two textures in 2 of 4096 cases.
    for (int i = 0; i < 12; ++i)
    {
        SceneObject& car = MakeObject("Car");
        auto& body = car.AddComponent<Engine::MeshRenderer>();
        body.mesh = Engine::Primitives::Cube();
        body.sharedMaterials = {shared};
        auto& paint = car.AddComponent<CarTextureRandomizer>();
        paint.meshRenderer = body;
        paint.availableTextures = textures;
        // Has to be set before the first frame, which is when the paint is drawn.
        paint.randomizeOnStart = true;
        bodies.push_back(&body);
        paints.push_back(&paint);
    }
    RunFrame();

    std::set<const Engine::Texture*> used;
    for (std::size_t i = 0; i < bodies.size(); ++i)
    {
        ASSERT_NE(paints[i]->custumizableMaterial, nullptr);
        EXPECT_NE(paints[i]->custumizableMaterial, shared) << "its own copy";
        EXPECT_EQ(paints[i]->custumizableMaterial->GetMainTexture(), paints[i]->currentTexture);
        used.insert(paints[i]->currentTexture.get());
    }
    EXPECT_EQ(used.size(), 2u) << "both paints drawn among twelve cars";
    // The shared material began without a texture and must still have none, or one car's paint
    // would show on all that use it.
    EXPECT_EQ(shared->GetMainTexture(), nullptr);

    paints[0]->currentTexture = textures[1];
    // Writing currentTexture changes nothing on the body by itself; ApplyTexture carries it over
    // to the renderer's own material.
    paints[0]->ApplyTexture();
    EXPECT_EQ(bodies[0]->OwnMaterial()->GetMainTexture(), textures[1]);
}

TEST_F(CarDressingTest, AWheelTurnsByTheDistanceItMoved)
{
    SceneObject& wheel = MakeObject("Wheel");
    wheel.SetPosition({0, 0.3f, 1});
    auto& turning = wheel.AddComponent<CarWheel>();
    // The turn in degrees is the distance times this speed times the frame's length in
    // milliseconds. For the first frame that is about 1.044 × 2 × 16.67, or 34.8 degrees.
    turning.rotationSpeed = 2;
    RunFrame();
    // The first frame counts from the origin.
    EXPECT_NEAR(wheel.LocalEulerAngles().x, Engine::Magnitude(Engine::Vector3{0, 0.3f, 1}) * 2 * 1000 / 60, 0.05f);

    const float before = wheel.LocalEulerAngles().x;
    wheel.SetPosition(wheel.Position() + Engine::Vector3{0, 0, 0.01f});
    RunFrame();
    // One centimetre gives 0.01 × 2 × 16.67, about 0.33 degrees. DeltaAngle keeps the difference
    // right if the angle wraps round at 360.
    EXPECT_NEAR(Engine::DeltaAngle(before, wheel.LocalEulerAngles().x), 0.01f * 2 * 1000 / 60, 0.01f);
    const float still = wheel.LocalEulerAngles().x;
    RunFrame();
    EXPECT_NEAR(wheel.LocalEulerAngles().x, still, 1e-4f) << "standing, it does not turn";
}
