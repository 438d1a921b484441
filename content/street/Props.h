#pragma once

#include "content/shapes/Lod.h"
#include "engine/core/Color.h"
#include "engine/render/Mesh.h"

namespace Content
{

// The street's smaller pieces. Each stands on its origin (its lowest point at y = 0) unless it says otherwise;
// the bake step of the street's templates writes them under "models/street/".

/// A fire hydrant: a red-orange barrel on a flange, a domed cap and two outlets.
Engine::Mesh Hydrant();

/// A litter bin: a teal drum with a darker band, a lid and a slot.
Engine::Mesh Bin();

/// A traffic cone: orange, with two cream bands, on a square foot.
Engine::Mesh Cone();

/// Litter left on the sidewalk, each about a metre across: bin bags, cardboard boxes, and cans with papers.
Engine::Mesh TrashBags();
Engine::Mesh CardboardBoxes();
Engine::Mesh CansAndPapers();

/// A round street tree: a trunk and a crown of low-poly balls, over a square pit of soil flush with the walk.
Engine::Mesh RoundTree();
/// A tall tree of stacked cones.
Engine::Mesh TallTree();
/// A square pit of soil round a tree, a hair above the walk.
Engine::Mesh TreePit();

/// An electric pole: a wooden mast with a cross-arm of three insulators at `PoleWireHeight`, a transformer
/// drum and a step plate. The cross-arm runs across the street (x).
Engine::Mesh ElectricPole(Detail detail = Detail::Near);
/// The three wires from this pole's insulators to the next pole's, `PoleSpan` metres on along +z, sagging
/// between them; scaled along z to reach a pole at another distance.
Engine::Mesh PoleWires(Detail detail = Detail::Near);
inline constexpr float PoleWireHeight = 7.2f;
inline constexpr float PoleSpan = 20; ///< Metres from one pole to the next, as the wires are modelled.

/// A block of the city far away, seen over the haze at the end of a side road or behind the rows: a box of
/// `width` x `height` x `depth` with bands of windows on its front (-z) and sides and a roof edge. Cheap.
Engine::Mesh FarBlock(float width, float height, float depth, const Engine::Color& wall);

/// The finish over a road `roadWidth` metres wide: two posts on the sidewalks either side, a banner across
/// the road with a chequered band, and a chequered line on the road itself. The line is at z = 0.
Engine::Mesh FinishGate(float roadWidth);
/// Where the finish's posts stand from the road's middle, for a road that wide.
float FinishPostX(float roadWidth);
/// The top of the finish's banner.
inline constexpr float FinishBannerTop = 7.4f;

/// A traffic light's head on its own: an ink box with three hoods. The lamps are not part of it.
Engine::Mesh TrafficLightHead();
/// One lamp of a traffic light, a disc facing back (-z), `LampRadius` across.
Engine::Mesh TrafficLamp(const Engine::Color& color);
inline constexpr float LampRadius = 0.16f;
/// Heights of the red, orange and green lamps' centres above the head's foot.
inline constexpr float RedLampY = 0.95f;
inline constexpr float OrangeLampY = 0.6f;
inline constexpr float GreenLampY = 0.25f;

/// The backdrop: a ball of radius 1 seen from inside, the sky's blue at the top fading to the haze at the
/// horizon and below.
Engine::Mesh BackdropSphere();
/// A soft round shadow of radius 1 on the ground, darkest in the middle.
Engine::Mesh GroundShadow();

/// The intro runway's pieces, `length` metres along +z: a road one metre wide (it is scaled to the road's
/// width) with its top at y = 0, and a sidewalk one metre wide reaching from its origin toward +x (mirror it
/// toward `side` x (1 for the right, -1 for the left), `height` high, with a kerb stone along its inner edge
/// (x = 0). Both are laid in 4 m pieces, so that the world bends them.
Engine::Mesh RunwayRoad(float length);
Engine::Mesh RunwaySidewalk(float length, float height, float side);

} // namespace Content
