#pragma once

namespace Content
{

/// Simple pieces that the level designs place until the street's own templates stand in their place. Every
/// path is under "standin/" ("templates/standin/Pole"), so that a design swaps one by changing its path:
///  - materials: "materials/standin/Road" (the road shader), "materials/standin/Sidewalk";
///  - "street/standin/RoadsTextures", with lane markings for the six layouts of one to four lanes;
///  - templates: "JunctionRoad" (a `Junction` with walls "Top Wall" and "Bottom Wall" and spawners "Top Spawner"
///    and "Bottom Spawner"), "TrafficLight", "Building0" to "Building6" (fronts facing +x, from z = 0 along +z),
///    "Pole" (its first child spans 20 m along +z to the next pole), "Trash0" and "Trash1", "Cone" (pushable),
///    "Car", "Bus", "Moto", "Pedestrian" and "Ending".
void MakeStreetStandIns();

} // namespace Content
