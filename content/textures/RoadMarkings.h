#pragma once

#include "content/textures/Canvas.h"

#include <array>
#include <string>

namespace Content
{

/// One lane's width of road, to repeat along it: worn tarmac, a solid line at each edge and dashes down the
/// middle. Its bake step writes "textures/RoadMarkings".
Canvas RoadMarkings();

/// The lane layouts that the street's road is painted for, read from the left: "Down" lanes run toward the
/// player, "Up" lanes away.
enum class LaneLayout
{
    OneWay,             ///< One lane.
    TwoWay,             ///< Two lanes running the same way.
    TwoWayOpposite,     ///< Two lanes, one each way.
    ThreeWayDownDownUp, ///< Three lanes, the middle one running with the left one.
    ThreeWayDownUpUp,   ///< Three lanes, the middle one running with the right one.
    FourWay,            ///< Four lanes, two each way.
};

inline constexpr std::array<LaneLayout, 6> LaneLayouts{
    LaneLayout::OneWay,           LaneLayout::TwoWay,  LaneLayout::TwoWayOpposite, LaneLayout::ThreeWayDownDownUp,
    LaneLayout::ThreeWayDownUpUp, LaneLayout::FourWay,
};

int LaneCount(LaneLayout layout);

/// "OneWay", "TwoWayOpposite", ...: how the layout's textures are named.
std::string LayoutName(LaneLayout layout);

/// The paint on the road for a layout, across the whole road (u from the left edge to the right) and as far along
/// it as the road is wide, since the road material lays one texture over `_planeScale` metres each way. Clear
/// where the tarmac shows, with faint patches of wear: cream edge lines, cream dashes between lanes that run the
/// same way, and a double line of sun yellow where the traffic turns round. It repeats seamlessly along the road.
Canvas RoadLines(LaneLayout layout);

/// The normal map of `RoadLines`: raised paint with a rounded edge, over a fine grain of tarmac. Flat is
/// (0.5, 0.5, 1); x is across the road, y along it.
Canvas RoadLinesNormal(LaneLayout layout);

/// The top of a sidewalk unit and its kerb, as a unit cube of the street shows it: across the sidewalk (u) a band
/// of kerb stone at each edge, between them paving slabs with joints, and one joint along the unit's front edge
/// (v = 0), so that units laid one metre apart make a pavement. On the cube's sides the same image reads as kerb
/// stones a metre long.
Canvas SidewalkPaving();

/// Writes "textures/RoadMarkings", and for each layout "textures/street/Road<Layout>" and
/// "textures/street/Road<Layout>Normal", and "textures/street/SidewalkPaving".
void MakeRoadMarkings();

/// The path of a layout's lines or of its normal map.
std::string RoadLinesPath(LaneLayout layout);
std::string RoadNormalPath(LaneLayout layout);
inline constexpr const char* SidewalkPavingPath = "textures/street/SidewalkPaving";

} // namespace Content
