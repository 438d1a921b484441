#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace Partners
{

/// When the rating prompt may appear.
struct RatingConditions
{
    int minimumSessionCount = 0;
    int minimumCustomEventCount = 0;
    double delayAfterInstallSeconds = 0;
    double delayAfterLaunchSeconds = 0;
    double postponeCooldownSeconds = 86400;
    bool requiresInternetConnection = true;
};

/// What the prompt says; an empty button text leaves that button out.
struct RatingTexts
{
    std::string title;
    std::string message;
    std::string rateButton;
    std::string rejectButton;
    std::string postponeButton;
    bool useNativeReview = true;
};

/// The rating-prompt package: it keeps its statistics in the preference store (under "RatingPrompt_"), checks
/// its display conditions against the wall clock and the network, shows the dialog through the opener it is
/// given, and takes the player's answer: rate opens the store page and ends the prompt for good, postpone
/// starts the cooldown, reject ends it too. `Start` counts a session; call it once per launch.
class RatingPrompt
{
public:
    static constexpr const char* keyPrefix = "RatingPrompt_";

    /// Reads the statistics, counts this launch and notes its time (and the install time on the first one).
    static void Start();
    static void Configure(RatingConditions conditions, RatingTexts texts, std::string storeId, std::string bundleId);

    static const RatingConditions& Conditions();
    static const RatingTexts& Texts();
    /// The store page that rating opens, built from the store and bundle ids.
    static std::string StorePage();

    static void IncrementCustomEventCount();
    static int CustomEventCount();
    static int SessionCount();
    static int DisplayCount();

    /// Every condition holds now.
    static bool CheckConditionsAreMet();
    /// When the conditions hold: counts the display and calls `openDialog` with the texts. Gives whether
    /// it did.
    static bool Show(const std::function<void(const RatingTexts&)>& openDialog);

    static void RateAnswer();
    static void PostponeAnswer();
    static void RejectAnswer();
    static bool Rated();
    static bool Rejected();

    /// Forgets every statistic: the next `Start` is a first launch.
    static void ResetStatistics();
};

} // namespace Partners
