#pragma once

#include "sdk/analytics/EventProperty.h"

#include <string>
#include <vector>

namespace VorlaInternal
{

/// The persistent counters of the SDK at one moment, and the event properties made from them. The static
/// accessors read and write the SDK's preferences directly; a snapshot keeps the values it took.
class VorlaSnapshot
{
public:
    /// With `take`, the counters are read at once; without, they stay 0.
    explicit VorlaSnapshot(bool take = false);

    void TakeSnaphshot();

    /// The groups chosen by `flags`, in the order version, device (none), game, ads, time.
    Vorla::EventProperties GetProperties(Vorla::VorlaSnapshotFlag flags) const;
    /// "game_banner", "game_interstitial", "game_rewarded": this snapshot's totals less `start`'s.
    Vorla::EventProperties GetDifferentialProperties(const VorlaSnapshot& start) const;

    static std::string FirstInstallAppVersion();
    static void SetFirstInstallAppVersion(const std::string& version);
    static std::string FirstInstallVorlaVersion();
    static void SetFirstInstallVorlaVersion(const std::string& version);
    static std::string CurrentInstallAppVersion();
    static std::string CurrentInstallVorlaVersion();
    /// The level of the game in progress, as the analytics manager knows it; -1 without one.
    static int LevelIndex();
    static int GameCount();
    static void SetGameCount(int count);
    static int SessionCount();
    static void SetSessionCount(int count);
    static int TotalBanner();
    static void SetTotalBanner(int count);
    static int TotalInterstitial();
    static void SetTotalInterstitial(int count);
    static int TotalRewarded();
    static void SetTotalRewarded(int count);
    static float TotalGameTime(); ///< Seconds.
    static void SetTotalGameTime(float seconds);

    /// The first-install versions' value before the first session stores them.
    static constexpr const char* Undefined = "undefined";

    int levelIndex = 0;
    int gameCount = 0;
    int sessionCount = 0;
    int totalBanner = 0;
    int totalInterstitial = 0;
    int totalRewarded = 0;
    float totalGameTime = 0; ///< Seconds.
};

/// An event kept to be sent later, with its own copy of the properties.
struct VorlaStoredEvent
{
    std::string name;
    Vorla::EventProperties properties;
};

} // namespace VorlaInternal
