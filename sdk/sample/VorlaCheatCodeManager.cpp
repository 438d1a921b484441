/*
 * Codes are entered independently, so one tap can complete several and send an event for each, in
 * list order.
 */
#include "sdk/sample/VorlaCheatCodeManager.h"

#include "sdk/analytics/EventProperty.h"
#include "sdk/analytics/VorlaAnalyticsManager.h"

namespace VorlaInternal
{

void VorlaCheatCodeManager::EnterTap(int fingers)
{
    for (VorlaCheatCode& code : codes)
        if (code.Enter(fingers))
            VorlaAnalyticsManager::TrackAnalyticsEvent(executionEvent, {Vorla::EventProperty("ID", code.Id)});
}

} // namespace VorlaInternal
