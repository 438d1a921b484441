#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/MeshLod.h"

#include <memory>

namespace Content
{

/// How closely a model is made: for the view near the camera, or for afar, where what is thinner than a pixel
/// goes, round things have fewer sides and trim is only its front.
enum class Detail
{
    Near,
    /// A little way off: near's sides, but what is round and a few pixels across (a head) has fewer faces.
    Middle,
    Far,
    /// Further still, where a pixel is some ten centimetres: what is half a pixel thick goes, round things are square.
    Distant,
    Shadow, ///< For the shadow map alone, whose texels are coarser than the view's pixels: the outline, barely round.
};

/// The ride's camera sees 60 degrees from top to bottom.
inline constexpr float RideFieldOfView = 60;

/// A lighter mesh that takes over from `full` (the renderer's own, `scale` times as large in the world) once it is
/// `metres` from the ride's camera. The shadow map takes its lighter meshes as the view would some 60 m away.
Engine::MeshLod LodFrom(std::shared_ptr<Engine::Mesh> lighter, const Engine::Mesh& full, float metres, float scale = 1);

} // namespace Content
