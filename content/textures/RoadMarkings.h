#pragma once

#include "content/textures/Canvas.h"

namespace Content
{

/// One lane's width of road, to repeat along it: worn tarmac, a solid line at each edge and dashes down the
/// middle. Its bake step writes "textures/RoadMarkings".
Canvas RoadMarkings();
void MakeRoadMarkings();

} // namespace Content
