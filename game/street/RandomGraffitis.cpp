/*
 * At start, puts one picture drawn at random on the object's sprite renderer; without a renderer
 * or pictures, nothing changes.
 */
#include "game/street/RandomGraffitis.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

void RandomGraffitis::OnComponentStarted()
{
    rend = GetComponent<Engine::SpriteRenderer>();
    if (!rend || graffitis.empty())
        return;
    rend->sprite = graffitis[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(graffitis.size())))];
}
