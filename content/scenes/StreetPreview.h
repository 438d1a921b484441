#pragma once

namespace Content
{

/// "StreetPreview": a short stretch of street seen from the ride, under a title card and one coral button that
/// turns the time of day from morning to noon to dusk. It shows the street's pieces and the UI's vocabulary together.
void MakeStreetPreview();

} // namespace Content
