#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/scoring/Streak.h"
#include "game/scoring/StreakDisplay.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine
{
class RectTransform;
class SceneObject;
class Text;
} // namespace Engine

class TutorialController;

/// Gathers the tricks that the rider's detectors report into streaks, one per trick type, and adds a streak's points
/// to the level's total once no trick of its type has come for a while. A crash loses every running streak and blocks
/// scoring for a moment; the win validates them all at once. The total is shown only; nothing stores it.
class ScoreKeeper : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("totalScore", &ScoreKeeper::totalScore);
        fields("maxDisplayNumber", &ScoreKeeper::maxDisplayNumber);
        fields("validationTime", &ScoreKeeper::validationTime);
        fields("waitingTime", &ScoreKeeper::waitingTime);
        fields("dissolveTime", &ScoreKeeper::dissolveTime);
        fields("failDelay", &ScoreKeeper::failDelay);
        fields("dissolveAnimationCurve", &ScoreKeeper::dissolveAnimationCurve);
        fields("totalScoreText", &ScoreKeeper::totalScoreText);
        fields("scoreTextObject", &ScoreKeeper::scoreTextObject);
        fields("ScoreTextObjectParent", &ScoreKeeper::ScoreTextObjectParent);
        fields("yOffset", &ScoreKeeper::yOffset);
        fields("setPosition", &ScoreKeeper::setPosition);
    }

    /// Put before the rounded total.
    static constexpr const char* TotalScorePrefix = " 总分数:  ";

    float totalScore = 0;        ///< The level's validated points.
    int maxDisplayNumber = 3;    ///< Streak texts shown at once.
    float validationTime = 1.5f; ///< Scaled seconds that a displayed streak lives without a new trick.
    float waitingTime = 3;       ///< The same for a streak that waits for a slot, or one already finished.
    float dissolveTime = 0.5f;   ///< Scaled seconds of the fade of a cancelled or win-validated streak.
    float failDelay = 1;         ///< Scaled seconds that scoring stays blocked after a crash.
    Engine::AnimationCurve dissolveAnimationCurve; ///< Over the fade's 0 to 1: the dissolve amount.
    Engine::Ref<Engine::Text> totalScoreText;
    Engine::Ref<Engine::SceneObject> scoreTextObject; ///< The template of one streak text.
    Engine::Ref<Engine::RectTransform> ScoreTextObjectParent;
    float yOffset = 0; ///< World units from one streak text to the next.
    bool setPosition = true;

    std::vector<std::shared_ptr<Streak>> streaks; ///< In creation order.
    std::optional<StreakDisplay> streakDisplay;

    bool levelFinished = false;
    bool levelStarted = false;
    bool failedRecently = false;
    /// The steering tutorial; none outside the tutorial level.
    Engine::Ref<TutorialController> tutorialController;
    bool initialized = false;
    bool onTheRoad = false; ///< The intro has finished.
    bool tutorialLevel = false;

    /// Sets the keeper up for the level; called by the level's set-up.
    void Initialize();
    /// Adds a detector's trick to the streak of its type, or opens one; ignored while scoring is blocked.
    void AddTrick(const std::shared_ptr<const ITrick>& trick);
    /// Loses every running streak's points and blocks scoring for `failDelay`; called on a hit.
    void CancelAllStreaks();
    /// Validates the streaks whose time in their status has run out.
    void UpdateStreaks();
    void UpdateDisplay();
    float GetMaxTimeInStatus(Streak::StreakStatus status) const;
    /// Takes the first streak of `type` off the display over 1 second without adding its points.
    void CancelStreak(trickType type);

    /// The frame-stepped removal of a streak's text: dissolve and shrink over `fadeTime` scaled seconds.
    Engine::Routine RemoveStreak(float fadeTime, std::shared_ptr<Streak> streak);

protected:
    void OnFrame() override;
    void OnComponentDestroyed() override;

private:
    void Event_LevelWin();
    void Event_StartLevel();
    void Event_IntroFinished(const Engine::RaycastHit& hit);
    Engine::Routine CollisionDelay();
    void Unregister();

    bool registered = false;
};
