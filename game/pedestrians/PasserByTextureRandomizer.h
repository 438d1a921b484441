#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

/// Dresses a pedestrian in one texture of a list, on each of its skinned renderers' own copies of their material.
class PasserByTextureRandomizer : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("currentTexture", &PasserByTextureRandomizer::currentTexture);
        fields("availableTextures", &PasserByTextureRandomizer::availableTextures);
        fields("skinnedMeshRenderers", &PasserByTextureRandomizer::skinnedMeshRenderers);
        fields("randomizeOnStart", &PasserByTextureRandomizer::randomizeOnStart);
        fields("custumizableMaterial", &PasserByTextureRandomizer::custumizableMaterial);
    }

    std::shared_ptr<Engine::Texture> currentTexture;
    std::vector<std::shared_ptr<Engine::Texture>> availableTextures;
    std::vector<Engine::Ref<Engine::SkinnedMeshRenderer>> skinnedMeshRenderers;
    bool randomizeOnStart = false;
    std::shared_ptr<Engine::Material> custumizableMaterial; ///< The last renderer's own material.

    /// Applies `currentTexture` again.
    void ApplyTexture();
    /// Sets "_MainTex" on every renderer's own material.
    void ApplyTexture(std::shared_ptr<Engine::Texture> texture);
    void ApplyRandomTexture();

protected:
    void OnComponentStarted() override;
};
