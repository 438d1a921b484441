#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine
{
class SceneObject;
}

/// One piece of the endless road: a chunk template whose pivot is its middle. At creation it measures its road
/// and stretches its two sidewalks out from the road's edges to `sideWalkSize`, so that one sidewalk model fits
/// any road.
class WorldChunk : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("chunkLenght", &WorldChunk::chunkLenght);
        fields("sideWalkSize", &WorldChunk::sideWalkSize);
        fields("road", &WorldChunk::road);
        fields("leftSidewalk", &WorldChunk::leftSidewalk);
        fields("rightSidewalk", &WorldChunk::rightSidewalk);
        fields("roadBounds", &WorldChunk::roadBounds);
        fields("leftSidewalkBounds", &WorldChunk::leftSidewalkBounds);
        fields("rightSidewalkBounds", &WorldChunk::rightSidewalkBounds);
    }

    float chunkLenght = 40;                         ///< Metres along z; the pivot is at the middle.
    float sideWalkSize = 12;                        ///< Metres across of each sidewalk.
    Engine::Ref<Engine::SceneObject> road;          ///< Carries the road's box collider.
    Engine::Ref<Engine::SceneObject> leftSidewalk;  ///< A model one metre wide about its middle.
    Engine::Ref<Engine::SceneObject> rightSidewalk; ///< As the left one.
    Engine::Bounds roadBounds;                      ///< The road's collider in world space, measured at creation.
    Engine::Bounds leftSidewalkBounds;
    Engine::Bounds rightSidewalkBounds;

protected:
    void OnComponentCreated() override;

private:
    void FitSidewalk(Engine::SceneObject& sidewalk, float x) const;
};
