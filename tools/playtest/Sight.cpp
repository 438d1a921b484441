#include "tools/playtest/Sight.h"

#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "game/rider/BikeController.h"
#include "game/rider/PlayerController.h"
#include "game/street/WorldCreator.h"
#include "game/tutorial/TutorialController.h"

#include <algorithm>
#include <cmath>

namespace Playtest
{

namespace
{
constexpr float LaneWidthSeen = 6;     ///< Metres between the markings of a street without a builder's layout.
constexpr float FlatHeight = 0.25f;    ///< Lower than this lies on the street: markings, litter, covers.
constexpr float OverheadHeight = 2.2f; ///< Higher than this from its lowest point, a rider passes under it.
constexpr float RoadGlance = 10;       ///< Metres ahead over which the road's edges are looked for.
constexpr float KerbSide = 1;          ///< What stands this far beyond a kerb still counts as in the way.

struct Interval
{
    float left;
    float right;
};

/// The road's pieces around the rider, joined where they touch; the stretch under the rider, or nearest to it.
bool RoadAround(float x, float z, Interval& road)
{
    const int roadLayer = Engine::LayerMask::NameToLayer("Road");
    std::vector<Interval> pieces;
    for (const Engine::Renderer* renderer : Engine::Renderer::EnabledRenderers())
    {
        if (renderer->Owner().Layer() != roadLayer)
            continue;
        const Engine::Bounds box = renderer->WorldBounds();
        if (box.Max().z < z || box.Min().z > z + RoadGlance)
            continue;
        pieces.push_back({box.Min().x, box.Max().x});
    }
    if (pieces.empty())
        return false;

    std::sort(pieces.begin(), pieces.end(), [](const Interval& a, const Interval& b) { return a.left < b.left; });
    std::vector<Interval> joined{pieces.front()};
    for (const Interval& piece : pieces)
    {
        if (piece.left <= joined.back().right)
            joined.back().right = std::max(joined.back().right, piece.right);
        else
            joined.push_back(piece);
    }
    const auto distance = [x](const Interval& stretch)
    { return std::max({stretch.left - x, x - stretch.right, 0.0f}); };
    road = *std::min_element(joined.begin(), joined.end(),
                             [&](const Interval& a, const Interval& b) { return distance(a) < distance(b); });
    return true;
}
} // namespace

float SeenLean(Engine::Vector3 bicycleForward)
{
    return Engine::Rad2Deg * std::atan2(bicycleForward.x, bicycleForward.y);
}

Glimpse Eyes::Look(double time, float reach)
{
    Glimpse glimpse;
    glimpse.time = time;
    if (!rider || !bicycle || !rider->ActiveInHierarchy())
        FindTheRider();
    if (!rider || !bicycle)
        return glimpse;

    glimpse.riderSeen = true;
    glimpse.riderX = rider->Position().x;
    glimpse.riderZ = rider->Position().z;
    glimpse.lean = SeenLean(bicycle->Forward());
    LookAtTheRoad(glimpse);
    if (glimpse.roadSeen)
        LookAhead(glimpse, reach);
    return glimpse;
}

void Eyes::FindTheRider()
{
    // A player knows their own rider on the screen; which object draws it is all that is taken from the scene.
    rider = nullptr;
    bicycle = nullptr;
    if (const auto* controller = Engine::Scenes::FindObjectOfType<PlayerController>())
        rider = &controller->Owner();
    if (const auto* bike = Engine::Scenes::FindObjectOfType<BikeController>())
        bicycle = &bike->Owner();
    street = Engine::Scenes::FindObjectOfType<WorldCreator>();
    lesson = Engine::Scenes::FindObjectOfType<TutorialController>();
}

void Eyes::LookAtTheRoad(Glimpse& glimpse)
{
    // The lane markings are painted from the builder's layout, so a street that has one is read from it.
    if (const WorldCreator* builder = street.Get(); builder && !builder->lanes.empty())
    {
        glimpse.roadSeen = true;
        glimpse.roadLeft = builder->xLeftEdge;
        glimpse.roadRight = builder->xLeftEdge + builder->RoadWidth();
        glimpse.laneCount = static_cast<int>(builder->lanes.size());
        for (const auto& lane : builder->lanes)
            glimpse.oncoming.push_back(lane.direction.z < 0);
        glimpse.walkLeft = glimpse.roadLeft - builder->leftSidewalkSize;
        glimpse.walkRight = glimpse.roadRight + builder->rightSidewalkSize;
        return;
    }

    Interval road{};
    if (!RoadAround(glimpse.riderX, glimpse.riderZ, road))
        return;
    glimpse.roadSeen = true;
    glimpse.roadLeft = road.left;
    glimpse.roadRight = road.right;
    glimpse.walkLeft = road.left;
    glimpse.walkRight = road.right;
    glimpse.laneCount = std::max(1, static_cast<int>(std::lround((road.right - road.left) / LaneWidthSeen)));
}

void Eyes::LookAhead(Glimpse& glimpse, float reach) const
{
    const int roadLayer = Engine::LayerMask::NameToLayer("Road");
    const int sidewalkLayer = Engine::LayerMask::NameToLayer("Sidewalk");
    const Engine::Camera* camera = Engine::Camera::Main();
    for (const Engine::Renderer* renderer : Engine::Renderer::EnabledRenderers())
    {
        const Engine::SceneObject& object = renderer->Owner();
        if (object.Layer() == roadLayer || object.Layer() == sidewalkLayer || object.IsChildOf(*rider))
            continue;
        const Engine::Bounds box = renderer->WorldBounds();
        const Engine::Vector3 low = box.Min();
        const Engine::Vector3 high = box.Max();
        if (high.z < glimpse.riderZ || low.z > glimpse.riderZ + reach)
            continue;
        if (high.y - low.y < FlatHeight || low.y > OverheadHeight)
            continue;
        if (high.x < std::min(glimpse.walkLeft, glimpse.roadLeft - KerbSide) ||
            low.x > std::max(glimpse.walkRight, glimpse.roadRight + KerbSide))
            continue;
        // What spans the whole road (a gate, the sky) is ridden through, not round.
        if (low.x <= glimpse.roadLeft && high.x >= glimpse.roadRight)
            continue;
        if (camera && camera->WorldToScreenPoint(box.center).z <= 0)
            continue;
        glimpse.obstacles.push_back({low.x, high.x, low.z, high.z});
    }
}

std::optional<Engine::Vector2> Eyes::LessonHand() const
{
    const TutorialController* lesson = this->lesson.Get();
    if (!lesson || !lesson->uiHand || !lesson->uiHand->ActiveInHierarchy())
        return std::nullopt;
    const auto* hand = lesson->uiHand->GetComponent<Engine::RectTransform>();
    if (!hand)
        return std::nullopt;
    // The fingertip is the hand's pivot.
    const std::array<Engine::Vector2, 4> corners = hand->ScreenCorners();
    return corners[0] + (corners[1] - corners[0]) * hand->pivot.x + (corners[3] - corners[0]) * hand->pivot.y;
}

} // namespace Playtest
