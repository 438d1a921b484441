/*
 * Moves streaks between a waiting list and the displayed ones, and keeps each displayed streak
 * paired with its text. A new streak enters through AddStreak; DisplayStreaks fills a freed slot
 * from the waiting list, rewrites the texts and restacks them. RemoveStreak starts a fade that
 * runs across frames, and Forget clears the streak from the lists only when the fade is over, so
 * its slot stays taken until then.
 */
#include "game/scoring/StreakDisplay.h"

#include "engine/core/Maths.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Schedule.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEffects.h"
#include "game/scoring/Streak.h"

#include <algorithm>

namespace
{
template <typename List, typename Match>
void EraseIf(List& list, Match match)
{
    list.erase(std::remove_if(list.begin(), list.end(), match), list.end());
}

/// The waiting streak of this kind that has waited longest, the first among equals; none when there is none.
std::shared_ptr<Streak> LongestWaiting(const std::vector<std::shared_ptr<Streak>>& waiting, bool instant)
{
    std::shared_ptr<Streak> found;
    for (const auto& streak : waiting)
    {
        if (streak->trick->isInstant() != instant)
            continue;
        if (!found || streak->timeSpentInCurrentStatus > found->timeSpentInCurrentStatus)
            found = streak;
    }
    return found;
}
} // namespace

StreakDisplay::StreakDisplay(int maxDisplayNumber, float yOffset, Engine::Ref<Engine::SceneObject> scoreTextObject,
                             Engine::Ref<Engine::RectTransform> displayParent, bool setPosition)
    : setPosition(setPosition)
    , displayParent(displayParent)
    , scoreTextObject(scoreTextObject)
    , yOffset(yOffset)
    , maxDisplayNumber(maxDisplayNumber)
{
}

void StreakDisplay::AddStreak(const std::shared_ptr<Streak>& streak)
{
    if (static_cast<int>(displayedStreaks.size()) < maxDisplayNumber)
        AddStreakToDisplay(streak);
    else
        AddStreakToWait(streak);
}

void StreakDisplay::AddStreakToDisplay(const std::shared_ptr<Streak>& streak)
{
    // ChangeStatus also zeroes the time, so a promoted streak starts its displayed life afresh,
    // however long it has waited.
    streak->ChangeStatus(Streak::StreakStatus::displayed);
    displayedStreaks.push_back(streak);

    Engine::Text* text = nullptr;
    if (scoreTextObject)
    {
        Engine::SceneObject* parent = displayParent ? &displayParent->Owner() : nullptr;
        Engine::SceneObject& copy = Engine::Instantiate(*scoreTextObject, parent);
        text = copy.GetComponentInChildren<Engine::Text>(true);
    }
    // An entry is added even when there is no template or no text in the copy, so displays and
    // displayedStreaks grow together.
    displays.push_back({text, streak});
}

void StreakDisplay::AddStreakToWait(const std::shared_ptr<Streak>& streak)
{
    waitingStreaks.push_back(streak);
    streak->ChangeStatus(Streak::StreakStatus::waiting);
}

std::shared_ptr<Streak> StreakDisplay::FindNextStreakToDisplay() const
{
    if (auto continuous = LongestWaiting(waitingStreaks, false))
        return continuous;
    return LongestWaiting(waitingStreaks, true);
}

void StreakDisplay::DisplayStreaks()
{
    if (displays.empty())
        return;

    // Read before anything moves: the first text anchors the column, so entry 0 keeps its height
    // and, with a yOffset of -30, entry 2 stands 60 below it.
    const float top = displays.front().text ? displays.front().text->Owner().Position().y : 0;

    // At most one streak moves up per call, so two freed slots take two calls to fill.
    if (static_cast<int>(displayedStreaks.size()) < maxDisplayNumber)
    {
        if (auto next = FindNextStreakToDisplay())
        {
            EraseIf(waitingStreaks, [&](const auto& waiting) { return waiting == next; });
            AddStreakToDisplay(next);
        }
    }

    for (std::size_t index = 0; index < displays.size(); ++index)
    {
        Engine::Text* text = displays[index].text.Get();
        // An entry without a text is skipped but still counts in the index, which leaves a gap in
        // the column.
        if (!text)
            continue;
        displays[index].streak->DisplayStreak(*text);
        if (setPosition)
        {
            Engine::SceneObject& object = text->Owner();
            object.SetPosition({object.Position().x, top + yOffset * static_cast<float>(index), 0});
        }
    }
}

const StreakDisplay::DisplayStructure* StreakDisplay::FindDisplay(const Streak& streak) const
{
    for (const DisplayStructure& display : displays)
    {
        if (display.streak.get() == &streak)
            return &display;
    }
    return nullptr;
}

// Streaks are matched by address alone. The caller should hold its own reference, as
// DissolveDisplay does through its copy of the entry, because these lists may hold the last
// others.
void StreakDisplay::Forget(const Streak& streak)
{
    const auto same = [&](const std::shared_ptr<Streak>& listed) { return listed.get() == &streak; };
    EraseIf(waitingStreaks, same);
    EraseIf(displayedStreaks, same);
    EraseIf(displays, [&](const DisplayStructure& display) { return display.streak.get() == &streak; });
}

void StreakDisplay::RemoveStreak(const std::shared_ptr<Streak>& streak, Engine::Component& runner)
{
    const DisplayStructure* display = FindDisplay(*streak);
    if (!display)
    {
        EraseIf(waitingStreaks, [&](const auto& waiting) { return waiting == streak; });
        return;
    }

    if (Engine::Text* text = display->text.Get())
    {
        if (auto* shine = text->Owner().GetComponent<Engine::ShineEffect>())
            Engine::Destroy(*shine);
        if (!text->Owner().GetComponent<Engine::DissolveEffect>())
            text->Owner().AddComponent<Engine::DissolveEffect>();
    }
    // The routine gets its own copy of the entry: display points into a vector that may reallocate
    // or shrink while the fade is still running.
    runner.StartRoutine(DissolveDisplay(*display));
}

Engine::Routine StreakDisplay::DissolveDisplay(DisplayStructure display)
{
    for (float elapsed = 0; elapsed < dissolveTimer; elapsed += Engine::Time::DeltaTime())
    {
        // The text can be destroyed elsewhere between two frames, so it is tested again after each
        // resume; the streak is still forgotten below.
        if (!display.text)
            break;
        if (auto* dissolve = display.text->Owner().GetComponent<Engine::DissolveEffect>())
            dissolve->amount = Engine::Lerp(0.0f, 1.0f, elapsed / dissolveTimer);
        co_yield Engine::NextFrame();
    }

    if (display.text)
        Engine::Destroy(display.text->Owner());
    Forget(*display.streak);
}
