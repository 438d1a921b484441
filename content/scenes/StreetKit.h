#pragma once

namespace Content
{

/// Writes "StreetKit": the street's templates laid out as the level builder lays them, on a road of three lanes
/// with a side road on the left, the finish ahead and the intro runway behind, seen from where the ride camera
/// follows a rider; for looking at the pieces together.
void MakeStreetKit();

} // namespace Content
