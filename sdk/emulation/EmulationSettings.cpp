/*
 * Reads the switch afresh on each call; without settings, ads are not skipped.
 */
#include "sdk/emulation/EmulationSettings.h"

#include "sdk/core/VorlaSDKSettings.h"

namespace VorlaInternal
{

bool SkipAdsInEditor()
{
    const VorlaSDKSettings* settings = VorlaSDKSettings::Instance();
    return settings && settings->skipAdsInEditor;
}

} // namespace VorlaInternal
