#pragma once

#include "content/shapes/Lod.h"
#include "engine/core/Maths.h"
#include "engine/render/Mesh.h"

#include <string>
#include <vector>

namespace Content::People
{

// The flock of computer-controlled riders: the rider on the bicycle in other colours, for the flock's boid
// templates. Each stands on its origin facing +z:
//
//     Flock Rider Violet      box collider on layer "Boid" (17) and a kinematic body, on the root itself, so that a
//                             boid finds its neighbours and never itself; the boid's components go here
//       Bicycle               "templates/Bicycle" without its physics; the crank turns with the distance ridden
//         ...Crank            PedalCrankAI; the pedals stay level (PedalController)
//         ...HandleBar        the boid's `handleBar`
//         ...RiderMount/Rider "templates/Rider" seated, without its ragdoll; the legs follow the pedals
//                             (InverseKinematics toward "Right Knee Pole" and "Left Knee Pole" ahead of the frame)

/// The flock's light parts, built as the bicycle's own: a wheel about its axle (x), with slot 0 the tyre and slot 1
/// three spokes and the hub; the chain ring and both crank arms about the spindle; the stem, a flat bar and the
/// grips about the head tube's top.
/// From afar (`Detail::Far`), the wheel is its tyre alone, or with `hub` its tyre and hub. The saddle is its outline
/// and post, a pedal (+1 the right, -1 the left) its platform.
Engine::Mesh LightWheel(Detail detail = Detail::Near, bool hub = false);
Engine::Mesh LightSaddle();
Engine::Mesh LightPedal(float side);
/// The shadow of the flock's frame and tyres, in the frame's space.
Engine::Mesh BicycleCaster();
Engine::Mesh LightCrank();
Engine::Mesh LightHandlebar();

/// For the flock's spawner and placement.
std::vector<std::string> FlockTemplates();

/// Writes the riders' materials and the flock's templates. Needs the bicycle and the rider.
void MakeFlock();

/// Puts a flock of `riders` into the active level scene: a "Flock" root that the intro runway moves, holding the
/// riders, and the "Flock Target" they follow at `offset` from the player's rider. Needs the level's play.
void PlaceFlock(int riders, Engine::Vector3 offset);

} // namespace Content::People
