#pragma once

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"

#include <string>
#include <vector>

namespace Content::Traffic
{

// The traffic of the street: cars, a bus and a motorbike with its rider, each a template under "templates/traffic/"
// for the level builder's vehicle lists. Every vehicle stands on its origin (the tyres touch y = 0), faces +z, and
// is sized to a 6 m lane, so that two of them side by side leave a gap that a bicycle just fits through.
//
//     Hatchback Teal             root: a box collider round the whole vehicle, layer "Obstacle", tag "Vehicule";
//                                an Animator ("animators/traffic/Vehicle": trigger "Start_Braking")
//       Body                     the body's renderer (the car's `carBody`): paint, trim and lamps, dips when braking
//       Front Left Wheel ...     one object per wheel on its axle, turning about its own x; not under the body
//
// The paint is the body material's main texture ("_MainTex", one of `PaintTextures`), so that a texture randomiser
// can repaint a car; every other colour is a vertex colour.

inline constexpr float LaneWidth = 6;   ///< The builder's `sizeOfLanes`.
inline constexpr float CarWidth = 2.6f; ///< Across the body; the mirrors stand out a little further.
inline constexpr float BusWidth = 2.9f;

/// For `templatesCar`: four body styles in several colours.
std::vector<std::string> CarTemplates();
/// For `templatesBus`.
std::vector<std::string> BusTemplates();
/// For `templatesMoto`: a motorbike with its rider.
std::vector<std::string> MotoTemplates();

/// The paints, as textures for the body material's "_MainTex": one per colour, in the order of `PaintColors`.
std::vector<std::string> PaintTextures();
const std::vector<Engine::Color>& PaintColors();

inline constexpr const char* VehicleAnimator = "animators/traffic/Vehicle";
inline constexpr const char* BrakingClip = "animations/traffic/Braking";
inline constexpr float BrakingSeconds = 0.9f;

/// Writes the textures, materials, models, the braking animation and every vehicle template.
void MakeVehicles();

} // namespace Content::Traffic
