#pragma once

#include "framework/services/analytics/AnalyticsHandler.h"

namespace Maldrek
{

/// The analytics facade's back-end over the publisher's SDK: level starts and ends become the SDK's game
/// starts and ends. The SDK remembers the level of the game it started, so a level end passes only the score.
class VorlaSdkAnalyticsHandler : public AnalyticsHandler
{
public:
    void OnLevelStart(std::int32_t levelNumber) override;
    void OnLevelEnd(std::int32_t levelNumber, std::int32_t score, bool isFinished) override;
};

} // namespace Maldrek
