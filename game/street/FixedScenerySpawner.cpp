/*
 * Rebuilds the scenery areas on both sides of the street and shares a random budget of objects
 * among them. SpawnAreas removes the old areas, copies the road corners, lets MakeAreas cut each
 * segment into areas, then shuffles those and fills them one by one. The corners have to be copied
 * first, because MakeAreas places its rectangles from them.
 */
#include "game/street/FixedScenerySpawner.h"

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/scene/Schedule.h"
#include "engine/scene/Template.h"
#include "game/street/WorldCreator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

void FixedScenerySpawner::RefreshCorners()
{
    if (!worldCreator)
        return;
    bottomLeftCorner = {worldCreator->roadBottomLeftCorner.x, 0, worldCreator->roadBottomLeftCorner.y};
    bottomRightCorner = {worldCreator->roadBottomRightCorner.x, 0, worldCreator->roadBottomRightCorner.y};
}

void FixedScenerySpawner::SpawnAreas()
{
    DestroySpawnAreas();
    areas.clear();
    if (!worldCreator || !fixedSceneryArea)
    {
        Engine::Console::Error("FixedScenerySpawner: worldCreator and fixedSceneryArea must both be set");
        return;
    }
    RefreshCorners();
    MakeAreas(worldCreator->leftSegments, true);
    MakeAreas(worldCreator->rightSegments, false);

    int remaining = Engine::Random::Range(maxBuildingNumber / 2, maxBuildingNumber);
    Engine::Console::Log(fmt::format("FixedScenerySpawner: {} objects to place", remaining));

    // The budget shrinks as areas are filled, so their order is shuffled; otherwise the left side,
    // made first, would tend to get the larger share. The sort looks at the random key alone.
    std::vector<std::pair<float, Engine::Ref<FixedSceneryArea>>> shuffled;
    shuffled.reserve(areas.size());
    for (const auto& area : areas)
        shuffled.emplace_back(Engine::Random::Value(), area);
    std::stable_sort(shuffled.begin(), shuffled.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    areas.clear();
    for (const auto& entry : shuffled)
        areas.push_back(entry.second);

    for (const auto& area : areas)
    {
        if (!area)
            continue;
        if (!presets.empty())
            area->availableTemplatesPreset =
                presets[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(presets.size())))];
        // With a density of 0.25 and 90 objects left, 22.5 is cut to 22; drawing 10 leaves 80 and
        // a next bound of 20.
        const int bound = static_cast<int>(std::trunc(buildingDensity * static_cast<float>(remaining)));
        area->objectsNumber = bound > 0 ? Engine::Random::Range(0, bound) : 0;
        area->SpawnFixedScenery();
        remaining -= area->objectsNumber;
    }
}

void FixedScenerySpawner::MakeAreas(const std::vector<Engine::Vector2>& segments, bool left)
{
    // Drawn once per call, so all segments of one side are cut into the same number of areas.
    const int count = Engine::Random::Range(2, 4);
    for (const Engine::Vector2& segment : segments)
    {
        const float length = segment.y - segment.x;
        float cursor = segment.x;
        for (int i = 0; i < count; ++i)
        {
            Engine::SceneObject& placed =
                Engine::Instantiate(*fixedSceneryArea, {0, 0, 0}, Engine::QuaternionIdentity, &Owner());
            auto* area = placed.GetComponent<FixedSceneryArea>();
            if (!area)
            {
                Engine::Console::Error("FixedScenerySpawner: fixedSceneryArea carries no FixedSceneryArea");
                return;
            }
            areas.emplace_back(area);
            Engine::Rect& rect = area->spawnArea;
            // A segment from 0 to 100 cut in two with an offset.y of 5 gives heights of 45: one
            // area from 5 to 50, the next from 55 to 100.
            rect.height = length / static_cast<float>(count) - offset.y;
            const float depth = Engine::Random::Range(MinAreaDepth, MaxAreaDepth);
            // On the left the width is negative, so the rectangle reaches away from the street
            // toward -x; GetPointInRect accepts that.
            rect.width = left ? -depth : depth;
            rect.x = left ? bottomLeftCorner.x - offset.x : bottomRightCorner.x + offset.x;
            rect.y = cursor + offset.y;
            cursor += offset.y + rect.height;
        }
    }
}

void FixedScenerySpawner::DestroySpawnAreas()
{
    for (const auto& area : areas)
        if (area)
            Engine::DestroyImmediately(area->Owner());
    areas.clear();
    while (Owner().ChildCount() > 0)
        Engine::DestroyImmediately(*Owner().Children().back());
}
