/*
 * Pairs a lighter mesh with the screen height at which it takes over, worked out from a distance.
 */
#include "content/shapes/Lod.h"

#include "engine/core/Maths.h"

#include <cmath>

namespace Content
{

Engine::MeshLod LodFrom(std::shared_ptr<Engine::Mesh> lighter, const Engine::Mesh& full, float metres, float scale)
{
    const float diagonal = Engine::Magnitude(full.GetBounds().Size()) * scale;
    // Half of 60 degrees has a tangent of 0.577, so this is about 0.866: one metre, seen from one
    // metre away, fills 87% of the view's height.
    const float heightPerMetre = 1 / (2 * std::tan(RideFieldOfView * Engine::Deg2Rad / 2));
    return {std::move(lighter), Engine::ScreenHeightOf(diagonal, metres, heightPerMetre)};
}

} // namespace Content
