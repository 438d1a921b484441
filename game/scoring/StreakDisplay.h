#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

#include <memory>
#include <vector>

namespace Engine
{
class Component;
class RectTransform;
class SceneObject;
class Text;
} // namespace Engine
class Streak;

/// The column of running streaks under a UI parent, one text each: at most `maxDisplayNumber` at once, the others
/// waiting for a free slot. A continuous streak gets a freed slot before an instant one, and among them the one that
/// has waited longest.
class StreakDisplay
{
public:
    /// One displayed streak and its text.
    struct DisplayStructure
    {
        Engine::Ref<Engine::Text> text;
        std::shared_ptr<Streak> streak;
    };

    StreakDisplay(int maxDisplayNumber, float yOffset, Engine::Ref<Engine::SceneObject> scoreTextObject,
                  Engine::Ref<Engine::RectTransform> displayParent, bool setPosition);

    std::vector<DisplayStructure> displays; ///< In the order shown, top first.
    std::vector<std::shared_ptr<Streak>> displayedStreaks;
    std::vector<std::shared_ptr<Streak>> waitingStreaks;
    float dissolveTimer = 1; ///< Scaled seconds of the fade of `RemoveStreak`.
    bool setPosition = false;
    Engine::Ref<Engine::RectTransform> displayParent;
    Engine::Ref<Engine::SceneObject> scoreTextObject; ///< The template of one text.
    float yOffset = 0;                                ///< World units from one text to the next.
    int maxDisplayNumber = 0;

    /// Shows a new streak at once when a slot is free, else puts it on the waiting list.
    void AddStreak(const std::shared_ptr<Streak>& streak);
    void AddStreakToDisplay(const std::shared_ptr<Streak>& streak);
    void AddStreakToWait(const std::shared_ptr<Streak>& streak);
    /// The waiting streak to show next: the continuous one that waited longest, else the instant one; none when
    /// nothing waits.
    std::shared_ptr<Streak> FindNextStreakToDisplay() const;
    /// Promotes one waiting streak when a slot is free, writes every displayed text and stacks them.
    void DisplayStreaks();

    /// Takes a streak off the display with a linear fade over `dissolveTimer`, run on `runner`. The score keeper
    /// has its own removal; this one is kept for other callers.
    void RemoveStreak(const std::shared_ptr<Streak>& streak, Engine::Component& runner);
    Engine::Routine DissolveDisplay(DisplayStructure display);

    /// The entry of a displayed streak; none when it has no text.
    const DisplayStructure* FindDisplay(const Streak& streak) const;
    /// Takes a streak and its entry off the lists (a waiting one off the waiting list).
    void Forget(const Streak& streak);
};
