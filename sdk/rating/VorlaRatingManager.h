#pragma once

#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>

namespace VorlaInternal
{

/// Asks the player to rate the app after enough won games. It configures the rating-prompt package, counts
/// the games that qualify, reports each step to analytics, and hands the native dialog's answer back to the
/// package. The dialog answers to this manager's object by name ("VorlaRatingManager").
class VorlaRatingManager : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("minimumGameCountBeforeRating", &VorlaRatingManager::minimumGameCountBeforeRating);
        fields("delayAfterLaunchBeforeRatingInSeconds", &VorlaRatingManager::delayAfterLaunchBeforeRatingInSeconds);
        fields("postponeCooldownBeforeRatingInSeconds", &VorlaRatingManager::postponeCooldownBeforeRatingInSeconds);
        fields("debug_minimumGameCountBeforeRating", &VorlaRatingManager::debug_minimumGameCountBeforeRating);
        fields("debug_delayAfterLaunchBeforeRatingInSeconds",
               &VorlaRatingManager::debug_delayAfterLaunchBeforeRatingInSeconds);
        fields("debug_postponeCooldownBeforeRatingInSeconds",
               &VorlaRatingManager::debug_postponeCooldownBeforeRatingInSeconds);
        fields.Method("OnPopUpCallBack", &VorlaRatingManager::OnPopUpCallBack);
    }

    /// The name of the object that the native dialog answers, and of its method.
    static constexpr const char* dialogObjectName = "VorlaRatingManager";
    static constexpr const char* dialogMethodName = "OnPopUpCallBack";

    // Kept with the scene; the prompt's conditions come from the effective values below.
    int minimumGameCountBeforeRating = 5;
    int delayAfterLaunchBeforeRatingInSeconds = 60;
    int postponeCooldownBeforeRatingInSeconds = 86400;
    int debug_minimumGameCountBeforeRating = 1;
    int debug_delayAfterLaunchBeforeRatingInSeconds = 0;
    int debug_postponeCooldownBeforeRatingInSeconds = 60;

    /// Qualifying game ends before the first prompt.
    static int MinimumGameCountBeforeRating();
    static int DelayAfterLaunchBeforeRatingInSeconds();
    static int PostponeCooldownBeforeRatingInSeconds();

    static VorlaRatingManager* Instance();

    /// Every reported game end: a won game (or, without a level, a beaten best score) counts toward the prompt.
    void NotifyShowRatingOpportunity(bool bestScoreBeaten, bool success, int level);
    void TryToShowRatingPrompt();
    void ShowRatingPrompt();

    /// The native dialog's answer: "0" dismissed, "1" rate, "2" later.
    void OnPopUpCallBack(const std::string& message);

protected:
    void OnComponentCreated() override;
    void OnComponentDestroyed() override;

private:
    static void Initialize();

    static inline Engine::PerRun<Engine::Ref<VorlaRatingManager>> instance;
};

} // namespace VorlaInternal
