#pragma once

#include <cstdint>
#include <string>

namespace Maldrek
{

/// The back-end of the analytics facade: what the game reports, handed to one analytics service. Every call
/// does nothing here; a back-end overrides the ones its service takes.
class AnalyticsHandler
{
public:
    virtual ~AnalyticsHandler() = default;

    virtual void OnGameStarted() {}
    virtual void OnGameEnded(std::int32_t score) { (void)score; }
    virtual void OnLevelStart(std::int32_t levelNumber) { (void)levelNumber; }
    virtual void OnLevelEnd(std::int32_t levelNumber, std::int32_t score, bool isFinished)
    {
        (void)levelNumber;
        (void)score;
        (void)isFinished;
    }
    virtual void CustomEvent(const std::string& eventName) { (void)eventName; }
    virtual void Initialize() {}
};

} // namespace Maldrek
