#pragma once

#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

/// Gives a car's body one texture of a list, on the body renderer's own copy of its material.
class CarTextureRandomizer : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("currentTexture", &CarTextureRandomizer::currentTexture);
        fields("availableTextures", &CarTextureRandomizer::availableTextures);
        fields("meshRenderer", &CarTextureRandomizer::meshRenderer);
        fields("randomizeOnStart", &CarTextureRandomizer::randomizeOnStart);
        fields("custumizableMaterial", &CarTextureRandomizer::custumizableMaterial);
    }

    std::shared_ptr<Engine::Texture> currentTexture;
    std::vector<std::shared_ptr<Engine::Texture>> availableTextures;
    Engine::Ref<Engine::MeshRenderer> meshRenderer;
    bool randomizeOnStart = false;
    std::shared_ptr<Engine::Material> custumizableMaterial; ///< The renderer's own material.

    /// Applies `currentTexture` again.
    void ApplyTexture();
    void ApplyTexture(std::shared_ptr<Engine::Texture> texture);
    void ApplyRandomTexture();

protected:
    void OnComponentStarted() override;
};

/// Turns a wheel about its local x axis by the distance its object moved.
class CarWheel : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("rotationSpeed", &CarWheel::rotationSpeed);
        fields("deltaPos", &CarWheel::deltaPos);
        fields("cachePos", &CarWheel::cachePos);
    }

    /// Degrees per metre moved, over 1000 and per second of the frame.
    float rotationSpeed = 1;
    Engine::Vector3 deltaPos{0, 0, 0};
    Engine::Vector3 cachePos{0, 0, 0}; ///< Where the wheel was last frame; the origin at first.

protected:
    void OnFrame() override;
};
