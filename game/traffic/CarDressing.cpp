/*
 * Varies the look of a car: one component puts a texture on the body's material, the other turns a
 * wheel according to how far it moved since the previous frame.
 */
#include "game/traffic/CarDressing.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace
{
/// The turn's scale: `rotationSpeed` is given per thousand.
constexpr float wheelTurnScale = 1000;
} // namespace

void CarTextureRandomizer::OnComponentStarted()
{
    if (randomizeOnStart)
        ApplyRandomTexture();
}

void CarTextureRandomizer::ApplyRandomTexture()
{
    if (availableTextures.empty())
        return;
    // With three textures the call is Range(0, 3), so a valid index depends on the upper bound
    // being left out. An empty list has already returned.
    ApplyTexture(availableTextures[static_cast<std::size_t>(
        Engine::Random::Range(0, static_cast<int>(availableTextures.size())))]);
}

void CarTextureRandomizer::ApplyTexture()
{
    ApplyTexture(currentTexture);
}

void CarTextureRandomizer::ApplyTexture(std::shared_ptr<Engine::Texture> texture)
{
    Engine::MeshRenderer* renderer = meshRenderer.Get();
    if (!renderer)
        return;
    // The texture goes on the renderer's own material, so other cars keep theirs.
    custumizableMaterial = renderer->OwnMaterial();
    currentTexture = texture;
    if (custumizableMaterial)
        custumizableMaterial->SetMainTexture(std::move(texture));
}

void CarWheel::OnFrame()
{
    const Engine::Vector3 position = Owner().Position();
    deltaPos = cachePos - position;
    cachePos = position;
    // A wheel that moved 0.1 metres in a 0.02 s frame at `rotationSpeed` 1 turns 0.1 * 1 * 1000 *
    // 0.02 = 2 degrees. The magnitude has no sign, so moving backwards turns it the same way.
    Owner().Rotate({Engine::Magnitude(deltaPos) * rotationSpeed * wheelTurnScale * Engine::Time::DeltaTime(), 0, 0});
}
