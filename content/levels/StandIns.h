#pragma once

namespace Content
{

/// Simple pieces that the level designs place until the street's own traffic lights, vehicles and pedestrians
/// exist. Every path is under "standin/" ("templates/standin/Car"), so that a design swaps one by changing its
/// path: "TrafficLight", "Car", "Bus", "Moto" (on the "Obstacle" layer, standing on their origin) and
/// "Pedestrian" (on "PasserBy").
void MakeStreetStandIns();

} // namespace Content
