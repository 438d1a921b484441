#pragma once

namespace Content
{

/// The player of every level: the rider seated on the bicycle, with the ride's components on the bicycle's
/// objects. The rider's object is the bicycle's "Carrier" (input, controller, kerb climber, velocity); "Bike"
/// leans (`BikeController`); under it "Heading" turns toward the travel (`BikeDirection`) and carries the frame and
/// the rider; the crank, the pedals, the chest and the abdomen are posed, and four limbs reach for the grips and
/// the pedals.
inline constexpr const char* PlayerTemplate = "templates/Player";

/// Writes `PlayerTemplate` from "templates/Bicycle" and "templates/Rider".
void MakePlayerTemplate();

} // namespace Content
