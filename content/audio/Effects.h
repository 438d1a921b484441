#pragma once

#include "content/sound/Sound.h"

namespace Content::Effects
{

// The game's sound effects, each shaped by envelopes and filters and kept short. A `variant` gives another take of
// a frequently heard sound: another pitch, timing and grain of the same gesture.

Sound TownAmbience(); ///< A quiet loop of far traffic, a breeze of the city and the odd bird.

Sound MenuClick(int variant); ///< A soft rounded tock.
Sound PanelEnter();           ///< A quick rising puff.
Sound PanelLeave();           ///< The same, falling.
Sound UnlockGauge();          ///< A run of bright ticks climbing as the gauge fills.
Sound Unlocking();            ///< A sparkling chord of bells.

Sound Dodge(int variant); ///< A whoosh past something.
Sound OpeningSweep();     ///< A rising breath as the filters open.
Sound ClosingSweep();     ///< A falling one as everything slows.

Sound WheelFront();          ///< A looping tyre roll.
Sound WheelBack();           ///< A looping freewheel: fine ticks over the tyre.
Sound KerbUp(int variant);   ///< Up onto the sidewalk: a bump and a rattle.
Sound KerbDown(int variant); ///< Down off it: a drop and a clank.

Sound HitBuilding(int variant);
Sound HitCarHard(int variant);
Sound HonkLong(int variant);
Sound HitCarSoft(int variant);
Sound HonkShort(int variant);
Sound HitGround(int variant);
Sound HitPasserBy(int variant);
Sound HitPole(int variant);
Sound HitPushable(int variant);
Sound HitFixed(int variant);

Sound CarEngine(int variant); ///< A looping idle rumble.
Sound CarBrake(int variant);  ///< A squeal and a hiss of air.

} // namespace Content::Effects
