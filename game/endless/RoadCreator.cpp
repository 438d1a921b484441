/*
 * Works out a road part's measurements from its lane lists on each call, storing no totals, so
 * edits to the lanes show at once.
 */
#include "game/endless/RoadCreator.h"

#include <algorithm>
#include <numeric>

namespace
{
float SumOfWidths(const std::vector<RoadCreator::Lane>& lanes)
{
    // The float start value matters: an int 0 would cut the fraction off every partial sum.
    return std::accumulate(lanes.begin(), lanes.end(), 0.0f,
                           [](float sum, const RoadCreator::Lane& lane) { return sum + lane.width; });
}
} // namespace

bool RoadCreator::Lane::HaveDirection() const
{
    return laneType == ELaneType::RoadLane;
}

float RoadCreator::RoadPart::Length() const
{
    // The length field is ignored here: side roads 8 and 4 metres wide make a junction 8 long, and
    // one without side lanes has length 0.
    if (type == ERoadPartType::Junction)
        return std::max(LeftLanesWidth(), RightLanesWidth());
    return length;
}

float RoadCreator::RoadPart::Width() const
{
    return SumOfWidths(lanes);
}

float RoadCreator::RoadPart::LeftLanesWidth() const
{
    return SumOfWidths(leftLanes);
}

float RoadCreator::RoadPart::RightLanesWidth() const
{
    return SumOfWidths(rightLanes);
}

float RoadCreator::RoadPart::GetCenterOfLane(int index) const
{
    if (index < 0 || index >= LaneCount())
        return 0;
    const auto lane = lanes.begin() + index;
    const float before =
        std::accumulate(lanes.begin(), lane, 0.0f, [](float sum, const Lane& other) { return sum + other.width; });
    // Three 4-metre lanes with no offset: lane 0 gives -6 + 0 + 2 = -4.
    return xOffset - Width() / 2 + before + lane->width / 2;
}

Engine::Color RoadCreator::RoadPart::GetGUIColor() const
{
    switch (type)
    {
    case ERoadPartType::Junction:
        return {0.3f, 0.6f, 0.4f, 1};
    case ERoadPartType::Normal:
        return {0.3f, 0.8f, 0.8f, 1};
    }
    return Engine::Color::Grey;
}
