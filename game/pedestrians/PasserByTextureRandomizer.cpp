/*
 * Dresses the renderers in a random or a given texture; both ways end in the overload that writes
 * the materials and remembers the choice.
 */
#include "game/pedestrians/PasserByTextureRandomizer.h"

#include "engine/core/Random.h"

void PasserByTextureRandomizer::OnComponentStarted()
{
    if (randomizeOnStart)
        ApplyRandomTexture();
}

void PasserByTextureRandomizer::ApplyRandomTexture()
{
    if (availableTextures.empty())
        return;
    ApplyTexture(availableTextures[static_cast<std::size_t>(
        Engine::Random::Range(0, static_cast<int>(availableTextures.size())))]);
}

void PasserByTextureRandomizer::ApplyTexture()
{
    // The argument is a copy, so the overload can move it back into currentTexture.
    ApplyTexture(currentTexture);
}

void PasserByTextureRandomizer::ApplyTexture(std::shared_ptr<Engine::Texture> texture)
{
    for (const auto& renderer : skinnedMeshRenderers)
    {
        if (!renderer)
            continue;
        custumizableMaterial = renderer->OwnMaterial();
        if (custumizableMaterial)
            custumizableMaterial->SetMainTexture(texture);
    }
    // Moved only after the loop, as each renderer needs the pointer.
    currentTexture = std::move(texture);
}
