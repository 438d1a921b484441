#pragma once

#include "game/scoring/Tricks.h"

#include <cstdint>
#include <memory>

namespace Engine
{
class Text;
}

/// A run of tricks of one type, gathered by the score keeper until no trick of its type comes for a while. Instant
/// tricks count up its multiplier and add their points; a continuous trick adds its points per second for each frame
/// it lasts.
class Streak
{
public:
    enum class StreakStatus : std::int32_t
    {
        displayed = 0,
        waiting = 1,
        finished = 2,
    };

    Streak(trickType type, std::shared_ptr<const ITrick> trick) : type(type), trick(std::move(trick)) {}

    trickType type;
    std::shared_ptr<const ITrick> trick; ///< The first trick of the streak: its label and kind are shown.
    int multiplier = 0;                  ///< The number of instant tricks in the streak.
    float currentScore = 0;
    StreakStatus status = StreakStatus::waiting;
    float timeSpentInCurrentStatus = 0; ///< Game seconds.
    int lastMultiplier = 0;             ///< The multiplier shown last.

    /// Takes a trick of the streak's type and restarts its time; false for a trick of another type.
    bool AddTrick(const ITrick& added);
    /// Sets `finished`, restarts the time and gives the streak's points.
    float FinishStreak();
    void ChangeStatus(StreakStatus newStatus);
    /// Writes the streak's label and points into `text`, and plays the text's shine when the multiplier changed.
    void DisplayStreak(Engine::Text& text);
};
