/*
 * Keeps one streak's points, count and clock, and writes them into a text. AddTrick feeds the sums
 * that DisplayStreak later reads, and both an accepted trick and a status change set the clock
 * back to zero.
 */
#include "game/scoring/Streak.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEffects.h"

#include <cmath>
#include <string>

namespace
{
/// Points as the screen shows them: the nearest whole number, a half to the even neighbour.
std::string ShownPoints(float points)
{
    return std::to_string(static_cast<long long>(std::nearbyint(points)));
}
} // namespace

bool Streak::AddTrick(const ITrick& added)
{
    if (added.type() != type)
        return false;

    timeSpentInCurrentStatus = 0;
    if (added.isInstant())
    {
        multiplier += 1;
        currentScore += added.score();
    }
    else
    {
        currentScore += added.score() * Engine::Time::DeltaTime();
    }
    return true;
}

float Streak::FinishStreak()
{
    ChangeStatus(StreakStatus::finished);
    return currentScore;
}

void Streak::ChangeStatus(StreakStatus newStatus)
{
    status = newStatus;
    timeSpentInCurrentStatus = 0;
}

void Streak::DisplayStreak(Engine::Text& text)
{
    // An instant streak shows the points of its first trick beside the count: three tricks of 50
    // read as 50 x3, while currentScore holds 150. A continuous one shows its running sum.
    const float points = trick->isInstant() ? trick->score() : currentScore;
    std::string shown = trick->label() + " " + ShownPoints(points);
    if (multiplier > 1)
        shown += " x" + std::to_string(multiplier);
    text.text = shown;

    if (multiplier != lastMultiplier)
    {
        if (auto* shine = text.Owner().GetComponent<Engine::ShineEffect>())
            shine->Play();
    }
    lastMultiplier = multiplier;
}
