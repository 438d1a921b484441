#pragma once

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"

#include <string>

namespace Content::Traffic
{

/// `templateTrafficLight`: a junction's traffic light, standing on its origin on the sidewalk with its lamps facing
/// back (-z), toward the traffic that comes up to it; the big model's arm reaches over the road toward -x.
///
///     TrafficLight                 box collider round the post, layer "TrafficLights" (the light itself goes here)
///       Meshes                     everything that is seen, hidden whole for an invisible stop
///         Legacy Version           one model per kind of light; only "Small Version" is shown until set up
///           Head                   "Red Lamp", "Orange Lamp", "Green Lamp": lit discs, all off until switched
///         Small Version            Head with its three lamps
///         Big Version              "Arm Head" over the road and "Post Head" at eye height, three lamps each
///       Car Probe                  empty, in front of the light across the road: its scale is the probe's box
///
/// The heads carry dark lenses where the lamps are, so an unlit light still reads as a light.
inline constexpr const char* TrafficLightTemplate = "templates/traffic/TrafficLight";
inline constexpr const char* RedLamp = "Red Lamp";
inline constexpr const char* OrangeLamp = "Orange Lamp";
inline constexpr const char* GreenLamp = "Green Lamp";

/// The three models' objects under "Meshes", in the order of the light kinds (legacy, small, big).
inline constexpr const char* LegacyVersion = "Legacy Version";
inline constexpr const char* SmallVersion = "Small Version";
inline constexpr const char* BigVersion = "Big Version";

/// The probe's box, in the light's own space: across a road of up to four lanes from the light's post.
inline constexpr float ProbeAcross = 24;
inline constexpr float ProbeDepth = 3;

/// The lit colours of the three lamps.
inline constexpr Engine::Color RedLampColor = Engine::Color::FromRgb24(0xFF3B30);
inline constexpr Engine::Color OrangeLampColor = Engine::Color::FromRgb24(0xFF9F1C);
inline constexpr Engine::Color GreenLampColor = Engine::Color::FromRgb24(0x3DDC84);

/// Writes the light's models, materials and template.
void MakeTrafficLights();

} // namespace Content::Traffic
