#pragma once

#include "content/shapes/Lod.h"
#include "engine/core/Color.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <vector>

namespace Content
{

/// What stands on a building's roof.
enum class Roof
{
    WaterTank, ///< A wooden tank on legs.
    Machinery, ///< A box of machinery and a vent.
    Chimneys,  ///< Two chimneys and an aerial.
};

/// What makes one building unlike its neighbours.
struct BuildingStyle
{
    float width = 10;   ///< Metres along the street.
    int floors = 3;     ///< Above the shop.
    float depth = 9;    ///< Metres back from the front.
    Engine::Color wall; ///< One of the palette's walls.
    Engine::Color awning;
    int windowsPerFloor = 3;
    Roof roof = Roof::Machinery;
    bool shopSign = false;  ///< A sign board over the shop, in the awning's colour, instead of the stripes.
    bool balconies = false; ///< Small balconies under the middle window of each floor.
};

/// The styles of the street's buildings, each different from the ones beside it.
const std::vector<BuildingStyle>& BuildingStyles();

/// A building standing on its origin with its front to the camera (-z), the front's foot on z = 0: a shop front of
/// glass under a striped awning or a sign board, floors of framed windows (each a quad) with sills, a cornice along
/// the front and something on the roof. Nothing reaches past its sides, so that a row of them closes up.
/// From afar (`Detail::Far`) it is the same to a pixel in about a third of the triangles.
Engine::Mesh Building(const BuildingStyle& style, Detail detail = Detail::Near);

/// Metres from the ground to the top of the cornice.
float BuildingHeight(const BuildingStyle& style);

/// What a building casts its shadow with: its block, cornice, awning or sign, balconies and what stands on the roof,
/// without the windows, sills and trim that a shadow map is too coarse to show: about a sixth of the triangles.
Engine::Mesh BuildingCaster(const BuildingStyle& style);

/// Writes "models/Building0", "models/FarBuilding0" and "models/BuildingCaster0" and on, one of each for each
/// style.
void MakeBuildings();

} // namespace Content
