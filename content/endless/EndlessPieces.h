#pragma once

#include <string>
#include <vector>

namespace Content::Endless
{

// The pieces of the endless road, each a template under "templates/endless/", in the street's space (x across,
// z along, the player toward +z). A chunk's pivot is its middle, on the road's surface.
//
//     Chunk Shops                 WorldChunk: 40 m long, a 24 m road of four lanes (two each way)
//       Road                      a unit cube scaled to the road, its collider on "Road"
//       Left Sidewalk, Right Sidewalk   unit cubes one metre wide, stretched by the chunk; colliders on "Sidewalk"
//       Scenery                   the fronts, trees, lamps and props, out of the sidewalks' stretch
//       Crossing Up, Crossing Down      (the crossing chunk) two traffic lights that take turns

inline constexpr float ChunkLength = 40;   ///< Metres along z.
inline constexpr float RoadWidth = 24;     ///< Four lanes of 6 m.
inline constexpr float SidewalkWidth = 12; ///< The chunk's `sideWalkSize`.
inline constexpr float SidewalkHeight = 0.5f;

/// The chunk templates, for the road generator's `templatesRoadChunk`.
std::vector<std::string> ChunkTemplates();
/// The older car: a street car that drives with `CarBehavior_legacy`, looking ahead from "Probe" at its front.
inline constexpr const char* OlderCarTemplate = "templates/endless/OlderCar";
/// A pedestrian who walks on the spot, for `templatePasserBy`.
inline constexpr const char* PasserByTemplate = "templates/endless/PasserBy";
/// The follower's model: a little drone with four rotors, its middle at the origin.
inline constexpr const char* FriendModel = "models/endless/Friend";

/// The middles of the lanes, from the left; the two on the left carry oncoming traffic.
std::vector<float> LanePositions();
/// Where the passers-by walk, one line on each sidewalk.
std::vector<float> SidewalkLanePositions();

/// Writes the road material, the chunks, the older car, the passer-by and the follower's model.
void MakeEndlessPieces();

} // namespace Content::Endless
