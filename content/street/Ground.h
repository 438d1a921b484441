#pragma once

#include "engine/render/Mesh.h"

namespace Content
{

/// The measurements that the street's ground shares with what stands on it, in metres.
namespace Street
{
inline constexpr float RoadWidth = 14;
inline constexpr float SidewalkWidth = 5;
inline constexpr float KerbHeight = 0.18f;
inline constexpr float KerbWidth = 0.3f;
inline constexpr float PieceLength = 4; ///< The ground is laid in pieces this long, so that the world bends it.
/// Where the building fronts stand, either side of the road's middle.
inline constexpr float FrontLine = RoadWidth / 2 + SidewalkWidth;
} // namespace Street

/// A stretch of road `length` metres long, from z = 0 forward, centred on x = 0, its top at y = 0. Its markings come
/// from the road material's texture.
Engine::Mesh RoadSurface(float length);

/// The two sidewalks either side of the road over the same stretch, each with a kerb of lighter stone along the
/// road's edge, and a strip of the kerb's colour along the back under the buildings.
Engine::Mesh Sidewalks(float length);

} // namespace Content
