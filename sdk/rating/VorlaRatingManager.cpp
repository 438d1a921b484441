/*
 * Drives the rating prompt from a reported game end to the player's answer. A qualifying game
 * raises the package's event count, then the package decides whether its conditions are met and
 * calls back to open the native dialog. The dialog's answer returns as a string to
 * OnPopUpCallBack, which passes it on to the package. One manager is registered at a time, and its
 * creation configures the package, so it has to exist before games are reported.
 */
#include "sdk/rating/VorlaRatingManager.h"

#include "engine/scene/Schedule.h"
#include "partners/device/AppIdentity.h"
#include "partners/rating/RatingPrompt.h"
#include "sdk/analytics/VorlaAnalyticsManager.h"
#include "sdk/core/VorlaSDKConfig.h"
#include "sdk/core/VorlaSDKSettings.h"
#include "sdk/prefs/VorlaSDKLog.h"
#include "sdk/privacy/VorlaAndroidPlugin.h"

namespace VorlaInternal
{

using Vorla::Android::PopUpResponse;
using Vorla::Android::VorlaAndroidPlugin;

namespace
{
constexpr int GameCountBeforeRating = 5;
constexpr int DelayBeforeRatingSeconds = 60;
constexpr int PostponeCooldownSeconds = 86400; ///< One day.

// The prompt's texts; no reject button.
constexpr const char* Title = "Like the game?";
constexpr const char* RateButton = "Rate";
constexpr const char* PostponeButton = "Later";
constexpr const char* Message = "Please take a moment to rate us.";

/// A game end without a level: the game reported none.
constexpr int NoLevel = -1;

// Gives an empty id when the settings or their base configuration are missing; the prompt is
// configured all the same.
std::string StoreId()
{
    const VorlaSDKSettings* settings = VorlaSDKSettings::Instance();
    return settings && settings->BaseConfig ? settings->BaseConfig->AppStoreId : std::string();
}
} // namespace

int VorlaRatingManager::MinimumGameCountBeforeRating()
{
    return GameCountBeforeRating;
}

int VorlaRatingManager::DelayAfterLaunchBeforeRatingInSeconds()
{
    return DelayBeforeRatingSeconds;
}

int VorlaRatingManager::PostponeCooldownBeforeRatingInSeconds()
{
    return PostponeCooldownSeconds;
}

VorlaRatingManager* VorlaRatingManager::Instance()
{
    return instance->Get();
}

void VorlaRatingManager::OnComponentCreated()
{
    // A second manager removes its own object and returns before Initialize, leaving the first one
    // registered and the package configured once.
    if (instance->Get() && instance->Get() != this)
    {
        VorlaSDKLog::LogWarning("A singleton can only be instantiated once!");
        Engine::Destroy(Owner());
        return;
    }
    *instance = this;
    Initialize();
}

void VorlaRatingManager::OnComponentDestroyed()
{
    // A duplicate being destroyed must not clear the registration of the manager that stays.
    if (instance->Get() == this)
        *instance = nullptr;
}

void VorlaRatingManager::Initialize()
{
    Partners::RatingConditions conditions;
    conditions.minimumSessionCount = 0;
    // The package's custom events are the qualifying game ends counted in TryToShowRatingPrompt.
    conditions.minimumCustomEventCount = MinimumGameCountBeforeRating();
    conditions.delayAfterInstallSeconds = DelayAfterLaunchBeforeRatingInSeconds();
    conditions.delayAfterLaunchSeconds = DelayAfterLaunchBeforeRatingInSeconds();
    conditions.postponeCooldownSeconds = PostponeCooldownBeforeRatingInSeconds();
    conditions.requiresInternetConnection = true;

    Partners::RatingTexts texts;
    texts.title = Title;
    texts.rateButton = RateButton;
    texts.rejectButton = "";
    texts.postponeButton = PostponeButton;
    texts.message = Message;
    texts.useNativeReview = true;

    Partners::RatingPrompt::Configure(conditions, texts, StoreId(), Partners::AppIdentity::BundleIdentifier());
}

void VorlaRatingManager::NotifyShowRatingOpportunity(bool bestScoreBeaten, bool success, int level)
{
    VorlaAnalyticsManager::TrackAnalyticsEvent("rating_opportunity");
    // With level -1 a beaten best score qualifies even if success is false; with level 3 only
    // success counts, even if the best score was beaten.
    const bool qualifies = level == NoLevel ? bestScoreBeaten : success;
    if (qualifies)
        TryToShowRatingPrompt();
}

void VorlaRatingManager::TryToShowRatingPrompt()
{
    // Counted before the check, so the game that just ended is already included in it.
    Partners::RatingPrompt::IncrementCustomEventCount();
    ShowRatingPrompt();
}

void VorlaRatingManager::ShowRatingPrompt()
{
    VorlaAnalyticsManager::TrackAnalyticsEvent("rating_tryShow");
    // This check only decides whether the event is sent; Show is called either way.
    if (Partners::RatingPrompt::CheckConditionsAreMet())
        VorlaAnalyticsManager::TrackAnalyticsEvent("rating_show");

    // The package checks again, counts the display and opens the dialog.
    Partners::RatingPrompt::Show(
        [](const Partners::RatingTexts& shown)
        {
            // The two names tell the dialog where to send its answer, so the method name has to
            // match the one registered in Describe.
            VorlaAndroidPlugin::ShowPopUp(shown.title, shown.message, shown.rateButton, shown.postponeButton,
                                          dialogObjectName, dialogMethodName);
        });
}

void VorlaRatingManager::OnPopUpCallBack(const std::string& message)
{
    switch (VorlaAndroidPlugin::GetPopUpResponse(message))
    {
    // Closing the dialog without a choice is treated like choosing "Later".
    case PopUpResponse::Dismiss:
    case PopUpResponse::Negative:
        Partners::RatingPrompt::PostponeAnswer();
        break;
    case PopUpResponse::Positive:
        Partners::RatingPrompt::RateAnswer();
        break;
    // An answer that cannot be recognised is neither a rating nor a postponement, so the package
    // is told nothing.
    case PopUpResponse::Undefined:
        break;
    }
}

} // namespace VorlaInternal
