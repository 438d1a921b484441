#pragma once

#include <string>
#include <vector>

namespace Content
{

// The pieces that the level builder places, each a template under "templates/street/", with the materials and the
// road textures that go with them. Every template stands on its origin (its lowest point at y = 0), in the
// builder's space: x across the street, z along it, the rider riding toward +z. What the builder needs of each
// (anchors, object names, colliders and layers) is said where its path is named.
namespace StreetKit
{

// Materials.
inline constexpr const char* PaintedMaterial = "materials/street/Painted";   ///< Vertex colours, lit.
inline constexpr const char* GlowMaterial = "materials/street/Glow";         ///< Vertex colours, unlit: lamps.
inline constexpr const char* RoadMaterial = "materials/street/Road";         ///< The builder's `defaultRoadMaterial`.
inline constexpr const char* SidewalkMaterial = "materials/street/Sidewalk"; ///< `sidewalksMaterial`: paving, kerbs.
inline constexpr const char* BackdropMaterial = "materials/street/Backdrop"; ///< Unlit, without shadows.
inline constexpr const char* ShadowMaterial = "materials/street/Shadow";     ///< Blended by the vertex alpha.
/// The builder's `roadsTextures`: the six layouts' lines and normal maps, one texture in each list.
inline constexpr const char* RoadsTexturesAsset = "street/RoadsTextures";
/// A cube of edge 1 about its centre, with the engine's own faces and texture coordinates, for the road and
/// sidewalk units.
inline constexpr const char* UnitCubeModel = "models/street/UnitCube";

/// Buildings, for `buildingsTemplates` and `introBuildingTemplates`: the front's foot at the origin, the front
/// facing +x (the road, for a row on the left), the body reaching back to -x and along +z from 0 to its length.
/// The root has no renderer; its child "Model" has the renderer and a box collider round the body (layer
/// "Default"), and some have a "Graffiti" sprite beside the shop.
std::vector<std::string> BuildingTemplates();

/// `templatePole`: the mast stands on the origin. Its first child, "Wires", holds the wires that run from its
/// insulators along +z to the next pole's, modelled 20 m long (the builder scales it by span / 20); its second,
/// "Pole", the mast and its collider.
inline constexpr const char* PoleTemplate = "templates/street/ElectricPole";

/// Trees, lamps, benches, hydrants, bins and cones for the placed obstacles (`Obstacle.template`), each with a
/// collider on the "PushableObstacle" layer on its child "Model" (trees and lamps on "Default").
std::vector<std::string> PropTemplates();
/// Litter for `trashTemplates`: small, without colliders, happy to be mirrored.
std::vector<std::string> TrashTemplates();
/// A graffiti decal, a sprite facing -z on its child "Sprite", for `RandomGraffitis` (whose sprites are
/// `GraffitiSprites()`).
inline constexpr const char* GraffitiTemplate = "templates/street/Graffiti";
std::vector<std::string> GraffitiSprites();
/// Blocks of the city seen far away, for the scenery presets and the ends of side roads; front to -z.
std::vector<std::string> FarSceneryTemplates();

/// `templateJunctionRoad`: a side road that leaves the main road's left edge (the origin) toward -x, as wide
/// along z as a junction (24 m, with 5 m of sidewalk at each side). Children: "Road" (its surface and markings,
/// with a "Road" layer collider), "Sidewalks" ("Sidewalk" layer colliders), "Top Wall" (the row of fronts along
/// +z) and "Bottom Wall" (along -z), which `PlaceWalls` moves along x, "Far Scenery" closing the view at its end,
/// and the empty objects "Top Spawner" and "Bottom Spawner" in its two lanes near the far end, facing the main
/// road (+x), for the `VehicleSpawner`s.
inline constexpr const char* JunctionRoadTemplate = "templates/street/JunctionRoad";
inline constexpr float JunctionRoadLength = 110; ///< Metres from the main road to the far scenery.

/// `templateEnd`, one for each road width (1 to 4 lanes of 6 m): placed at the start of the ending part, with a
/// finish gate at `FinishLineZ` and, on its banner, "Ending Traffic Light" (the head, with "Meshes" holding
/// "Red Lamp", "Orange Lamp" and "Green Lamp"). "Finish" carries a trigger box across the whole street and,
/// below it, "Ending Point" on the line. A row of far blocks closes the street beyond the ending part.
std::string EndingTemplate(int lanes);
inline constexpr float FinishLineZ = 40;

/// `templateIntroChunk`: 20 m of runway from the origin along +z, on no "Road" or "Sidewalk" layer. "Road" (one
/// metre wide: the generator scales it to the road's width) holds "Road Unit 1" to "Road Unit 5" for
/// `roadUnits`; "Left Sidewalk" and "Right Sidewalk" are one metre wide, reaching out from their origins.
inline constexpr const char* IntroChunkTemplate = "templates/street/IntroChunk";
inline constexpr float IntroChunkLength = 20;

/// The backdrop around the rider's start: "Background Sphere" (radius 1, scaled to 30 m), "Background Shadow"
/// on the ground under the rider, and "Additional Light", a directional light for the menu and end views.
inline constexpr const char* BackdropTemplate = "templates/street/Backdrop";

/// The sidewalk height that the runway and the side roads are made for: the builder's `sidewalksHeight`.
inline constexpr float SidewalkHeight = 0.5f;

/// Writes the materials, the road textures' asset, the models and every template above.
void MakeStreetTemplates();

} // namespace StreetKit

} // namespace Content
