#pragma once

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <vector>

namespace Content
{

/// What makes one building unlike its neighbours.
struct BuildingStyle
{
    float width = 10;   ///< Metres along the street.
    int floors = 3;     ///< Above the shop.
    float depth = 9;    ///< Metres back from the front.
    Engine::Color wall; ///< One of the palette's walls.
    Engine::Color awning;
    int windowsPerFloor = 3;
    bool waterTank = false; ///< On the roof, else a box of machinery.
};

/// The styles of the street's buildings, each different from the ones beside it.
const std::vector<BuildingStyle>& BuildingStyles();

/// A building standing on its origin with its front to the camera (-z), the front's foot on z = 0: a shop front of
/// glass under a striped awning, floors of windows (each a quad), a cornice and something on the roof.
Engine::Mesh Building(const BuildingStyle& style);

/// Writes "models/Building0" and on, one for each style.
void MakeBuildings();

} // namespace Content
