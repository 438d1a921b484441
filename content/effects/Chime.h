#pragma once

#include "content/sound/Sound.h"

namespace Content
{

/// A bright two-note chime, as for points won: a small bell struck on E6 and then on B6, ringing out. Its bake
/// step writes "sounds/Chime".
Sound Chime();
void MakeChime();

} // namespace Content
