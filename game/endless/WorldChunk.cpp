/*
 * Measures the road's collider once, at creation, and sets each assigned sidewalk flush against
 * its edge.
 */
#include "game/endless/WorldChunk.h"

#include "engine/core/Console.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

void WorldChunk::OnComponentCreated()
{
    const auto* box = road ? road->GetComponent<Engine::BoxCollider>() : nullptr;
    if (!box)
    {
        Engine::Console::Warning(Owner().Name() + " has no road with a box collider to fit its sidewalks to", this);
        return;
    }

    roadBounds = box->WorldBounds();
    // For a road from x = -7 to 7 and 12-metre sidewalks, the left middle is -13, spanning -19 to
    // -7.
    if (leftSidewalk)
        FitSidewalk(*leftSidewalk, roadBounds.Min().x - sideWalkSize / 2);
    if (rightSidewalk)
        FitSidewalk(*rightSidewalk, roadBounds.Max().x + sideWalkSize / 2);
}

void WorldChunk::FitSidewalk(Engine::SceneObject& sidewalk, float x) const
{
    // Only x changes, so the model keeps its own height and length.
    Engine::Vector3 scale = sidewalk.LocalScale();
    scale.x = sideWalkSize;
    sidewalk.SetLocalScale(scale);

    Engine::Vector3 position = sidewalk.Position();
    position.x = x;
    sidewalk.SetPosition(position);
}
