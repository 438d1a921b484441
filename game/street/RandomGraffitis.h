#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

/// A graffiti on a wall that shows one of its pictures, drawn at random when the level starts.
class RandomGraffitis : public Engine::Behaviour
{
public:
    static void Describe(auto& fields) { fields("graffitis", &RandomGraffitis::graffitis); }

    std::vector<std::shared_ptr<Engine::Sprite>> graffitis;
    Engine::Ref<Engine::SpriteRenderer> rend;

private:
    void OnComponentStarted() override;
};
