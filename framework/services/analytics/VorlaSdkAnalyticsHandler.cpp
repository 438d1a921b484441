/*
 * Forwards level starts and ends to the static notifications of the publisher's SDK, and keeps no
 * state of its own.
 */
#include "framework/services/analytics/VorlaSdkAnalyticsHandler.h"

#include "sdk/facade/VorlaSDK.h"

namespace Maldrek
{

void VorlaSdkAnalyticsHandler::OnLevelStart(std::int32_t levelNumber)
{
    Vorla::VorlaSDK::NotifyGameStart(levelNumber);
}

void VorlaSdkAnalyticsHandler::OnLevelEnd(std::int32_t, std::int32_t score, bool isFinished)
{
    Vorla::VorlaSDK::NotifyGameEnd(score, isFinished);
}

} // namespace Maldrek
