/*
 * Gathers tricks into streaks, one per trick type, and adds their points to the total when they
 * end well. `AddTrick` feeds a streak or opens one; each frame ages the streaks, and one that
 * stays too long in its status is finished, its points added and its text faded out by a
 * `RemoveStreak` routine. Winning the level finishes the open streaks at once, while
 * `CancelAllStreaks` fades them without points and refuses new tricks for a while. `Initialize`
 * has to run before the frames do anything, and the intro has to end before tricks count.
 */
#include "game/scoring/ScoreKeeper.h"

#include "engine/core/Maths.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Schedule.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEffects.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "framework/core/scenes/SceneObjectHelper.h"
#include "game/rider/GameplayEvents.h"
#include "game/tutorial/TutorialController.h"

#include <algorithm>
#include <cmath>
#include <string>

using Maldrek::Game::GlobalGameEvents;
namespace GameEvent = Maldrek::Game::GlobalEvent;
using Maldrek::Helper::SceneObjectHelper;

namespace
{
/// Scaled seconds of the fade of a streak that was validated while riding, or cancelled by type.
constexpr float validatedFadeTime = 1;

void RemoveFinished(std::vector<std::shared_ptr<Streak>>& streaks)
{
    std::erase_if(streaks, [](const auto& streak) { return streak->status == Streak::StreakStatus::finished; });
}

void ShowText(Engine::Text* text, bool shown)
{
    if (text)
        text->SetEnabled(shown);
}
} // namespace

void ScoreKeeper::Initialize()
{
    // `RemoveStreak` routines hold a reference to the display that is rebuilt below, so they must
    // end first. A pending fail delay ends too, which is why its flag is cleared by hand.
    StopAllRoutines();
    failedRecently = false;
    levelFinished = false;
    levelStarted = false;
    tutorialController = SceneObjectHelper::FindObjectOfType<TutorialController>();

    // Without this a second call would register the handlers again; when nothing is registered it
    // does nothing.
    Unregister();
    GlobalGameEvents::RegisterEvent(GameEvent::Game::LevelWin, {this, &ScoreKeeper::Event_LevelWin});
    GlobalGameEvents::RegisterEvent(GameEvent::Game::StartLevel, {this, &ScoreKeeper::Event_StartLevel});

    streakDisplay.emplace(maxDisplayNumber, yOffset, scoreTextObject, ScoreTextObjectParent, setPosition);
    streaks.clear();
    initialized = true;

    *GameplayEvents::OnIntroFinishedEvent +=
        GameplayEvents::IntroFinishedEvent(this, &ScoreKeeper::Event_IntroFinished);
    registered = true;
    onTheRoad = false;

    if (tutorialController)
    {
        tutorialLevel = true;
        ShowText(totalScoreText.Get(), false);
    }
}

void ScoreKeeper::OnComponentDestroyed()
{
    Unregister();
}

void ScoreKeeper::Unregister()
{
    if (!registered)
        return;
    GlobalGameEvents::UnregisterEvent(GameEvent::Game::LevelWin, {this, &ScoreKeeper::Event_LevelWin});
    GlobalGameEvents::UnregisterEvent(GameEvent::Game::StartLevel, {this, &ScoreKeeper::Event_StartLevel});
    *GameplayEvents::OnIntroFinishedEvent -=
        GameplayEvents::IntroFinishedEvent(this, &ScoreKeeper::Event_IntroFinished);
    registered = false;
}

void ScoreKeeper::Event_StartLevel()
{
    levelStarted = true;
}

void ScoreKeeper::Event_IntroFinished(const Engine::RaycastHit&)
{
    onTheRoad = true;
}

// ---- Tricks

void ScoreKeeper::AddTrick(const std::shared_ptr<const ITrick>& trick)
{
    if (!trick)
        return;
    if (failedRecently || tutorialController || !onTheRoad || tutorialLevel)
        return;

    for (const auto& streak : streaks)
    {
        if (streak->type == trick->type())
        {
            streak->AddTrick(*trick);
            return;
        }
    }

    auto streak = std::make_shared<Streak>(trick->type(), trick);
    streak->AddTrick(*trick);
    streaks.push_back(streak);
    if (streakDisplay)
        streakDisplay->AddStreak(streak);
}

// ---- Each frame

void ScoreKeeper::OnFrame()
{
    if (!initialized)
        return;

    if (!onTheRoad)
    {
        ShowText(totalScoreText.Get(), false);
        return;
    }

    if (Engine::Text* total = totalScoreText.Get())
    {
        total->SetEnabled(!tutorialLevel);
        // Only the shown text is rounded; halves go to the even number by default, so 12.5 shows
        // as 12 and 13.5 as 14.
        total->text = TotalScorePrefix + std::to_string(static_cast<long long>(std::nearbyint(totalScore)));
    }

    if (levelFinished || failedRecently)
        return;
    UpdateStreaks();
    UpdateDisplay();
}

void ScoreKeeper::UpdateStreaks()
{
    float validated = 0;
    for (const auto& streak : streaks)
    {
        streak->timeSpentInCurrentStatus += Engine::Time::DeltaTime();
        if (streak->timeSpentInCurrentStatus <= GetMaxTimeInStatus(streak->status))
            continue;
        // Streaks leave the list only after the loop, since erasing within it would break the
        // iteration.
        validated += streak->FinishStreak();
        StartRoutine(RemoveStreak(validatedFadeTime, streak));
    }
    RemoveFinished(streaks);
    totalScore += validated;
}

void ScoreKeeper::UpdateDisplay()
{
    if (streakDisplay)
        streakDisplay->DisplayStreaks();
}

float ScoreKeeper::GetMaxTimeInStatus(Streak::StreakStatus status) const
{
    return status == Streak::StreakStatus::displayed ? validationTime : waitingTime;
}

// ---- Endings of streaks

void ScoreKeeper::CancelAllStreaks()
{
    // `FinishStreak` isn't called on this path, so the points of these streaks aren't added to the
    // total.
    StartRoutine(CollisionDelay());
    for (const auto& streak : streaks)
        StartRoutine(RemoveStreak(dissolveTime, streak));
    streaks.clear();
}

Engine::Routine ScoreKeeper::CollisionDelay()
{
    failedRecently = true;
    // A delay of zero or less skips the loop and clears the flag at once.
    for (float elapsed = 0; elapsed < failDelay; elapsed += Engine::Time::DeltaTime())
        co_yield Engine::NextFrame();
    failedRecently = false;
}

void ScoreKeeper::CancelStreak(trickType type)
{
    const auto found =
        std::find_if(streaks.begin(), streaks.end(), [&](const auto& streak) { return streak->type == type; });
    if (found != streaks.end())
        StartRoutine(RemoveStreak(validatedFadeTime, *found));
}

void ScoreKeeper::Event_LevelWin()
{
    // Open streaks are paid whatever time they have left. While this flag is set `OnFrame` returns
    // before `UpdateStreaks`, so none is paid there as well.
    levelFinished = true;
    float validated = 0;
    for (const auto& streak : streaks)
    {
        validated += streak->FinishStreak();
        StartRoutine(RemoveStreak(dissolveTime, streak));
    }
    RemoveFinished(streaks);
    totalScore += validated;
}

// The streak is taken by value because the routine runs on over later frames, when the caller's
// list may have dropped it.
Engine::Routine ScoreKeeper::RemoveStreak(float fadeTime, std::shared_ptr<Streak> streak)
{
    if (!streakDisplay)
        co_return;
    StreakDisplay& display = *streakDisplay;

    const StreakDisplay::DisplayStructure* entry = display.FindDisplay(*streak);
    if (!entry)
    {
        display.Forget(*streak);
        co_return;
    }

    // After the yields only this checked reference is used, not `entry`, as the display's records
    // can change between frames.
    const Engine::Ref<Engine::Text> text = entry->text;
    if (text)
    {
        if (auto* shine = text->Owner().GetComponent<Engine::ShineEffect>())
            Engine::Destroy(*shine);
    }
    co_yield Engine::NextFrame();

    if (!text)
    {
        display.Forget(*streak);
        co_return;
    }
    // A dissolve effect already there is taken to mean that another call is fading this text, so
    // the ending is left to that one.
    if (text->Owner().GetComponent<Engine::DissolveEffect>())
        co_return;
    auto& dissolve = text->Owner().AddComponent<Engine::DissolveEffect>();
    const Engine::Ref<Engine::DissolveEffect> fade = dissolve;
    const Engine::Vector3 scale = text->Owner().LocalScale();

    // At 0.25 s of a 1 s fade, progress is 0.25 and the text is at three quarters of its first
    // scale. A fade time of zero skips the loop, so the division never meets it.
    for (float elapsed = 0; elapsed < fadeTime; elapsed += Engine::Time::DeltaTime())
    {
        if (!text)
            break;
        const float progress = elapsed / fadeTime;
        if (fade)
            fade->amount = Engine::Clamp01(dissolveAnimationCurve.Evaluate(progress));
        text->Owner().SetLocalScale(Engine::LerpUnclamped(scale, Engine::Vector3{0, 0, 0}, progress));
        text->SetLayoutDirty();
        co_yield Engine::NextFrame();
    }

    if (text)
        Engine::Destroy(text->Owner());
    display.Forget(*streak);
}
