/*
 * Fills a rectangle with randomly drawn templates by trial and error. SpawnFixedScenery clears the
 * area, places a copy, and moves it to fresh random points until its box meets no other box, or
 * gives it up. The list of spawned objects is both the record for clearing and the set of
 * obstacles that PositionValid tests against.
 */
#include "game/street/FixedSceneryArea.h"

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Schedule.h"
#include "engine/scene/Template.h"

void FixedSceneryArea::SpawnFixedScenery()
{
    DestroyFixedScenery();
    if (!availableTemplatesPreset || availableTemplatesPreset->sceneryTemplates.empty())
        return;
    const auto& templates = availableTemplatesPreset->sceneryTemplates;

    for (int i = 0; i < objectsNumber; ++i)
    {
        Engine::Vector3 position = GetSpawnPosition(spawnArea);
        const auto& drawn =
            templates[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(templates.size())))];
        if (!drawn)
            continue;
        Engine::SceneObject& placed = Engine::Instantiate(*drawn, position, drawn->LocalRotation(), &Owner());
        fixedScenerySpawnedObjetcs.emplace_back(placed);

        bool valid = PositionValid(position, placed);
        // The test above counts as the first try, so a copy gets at most 50 positions.
        for (int tries = 1; !valid && tries < MaxPlacementTries; ++tries)
        {
            position = GetSpawnPosition(spawnArea);
            valid = PositionValid(position, placed);
        }
        // Its slot stays in the list, empty, so the list still counts what was asked for.
        if (!valid)
            Engine::DestroyImmediately(placed);
    }
}

void FixedSceneryArea::DestroyFixedScenery()
{
    for (const auto& placed : fixedScenerySpawnedObjetcs)
        if (placed)
            Engine::DestroyImmediately(*placed);
    // Takes every remaining child too, listed or not, so nothing that must survive should be
    // parented to the area.
    while (Owner().ChildCount() > 0)
        Engine::DestroyImmediately(*Owner().Children().back());
    fixedScenerySpawnedObjetcs.clear();
}

Engine::Vector3 FixedSceneryArea::GetSpawnPosition(const Engine::Rect& rect) const
{
    const Engine::Vector2 point = GetPointInRect(rect);
    return {point.x, 0, point.y};
}

bool FixedSceneryArea::PositionValid(const Engine::Vector3& position, Engine::SceneObject& object) const
{
    object.SetPosition(position);
    const Engine::Bounds bounds = GetObjectBounds(object);
    // The object is already in the list when it is tested, so it has to be skipped or its own box
    // would rule it out.
    for (const auto& other : fixedScenerySpawnedObjetcs)
        if (other && other.Get() != &object && GetObjectBounds(*other).Intersects(bounds))
            return false;
    return true;
}

// With x 10 and width -40, the x drawn lies from -30 to 10.
Engine::Vector2 FixedSceneryArea::GetPointInRect(const Engine::Rect& rect)
{
    // A rectangle of negative width reaches toward -x from its x min.
    const float x = Engine::Random::Range(std::min(rect.x, rect.x + rect.width), std::max(rect.x, rect.x + rect.width));
    const float z =
        Engine::Random::Range(std::min(rect.y, rect.y + rect.height), std::max(rect.y, rect.y + rect.height));
    return {x, z};
}

Engine::Bounds FixedSceneryArea::GetObjectBounds(const Engine::SceneObject& object)
{
    // An object with no renderer keeps this zero-size box at its own position.
    Engine::Bounds bounds(object.Position(), {0, 0, 0});
    for (const auto* renderer : object.GetComponentsInChildren<Engine::Renderer>(true))
        bounds.Encapsulate(renderer->WorldBounds());
    return bounds;
}
