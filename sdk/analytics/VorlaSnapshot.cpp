/*
 * Keeps the SDK's lifetime counters in its preferences and turns copies of them into event
 * properties. The static accessors go to the preferences on each call, while TakeSnaphshot copies
 * the values into fields that stay as they were when the counters move on. Both property methods
 * work from those fields, apart from the versions, so a snapshot that was never taken reports
 * zeros. Two snapshots taken at different moments can be subtracted to get what happened between
 * them.
 */
#include "sdk/analytics/VorlaSnapshot.h"

#include "partners/device/AppIdentity.h"
#include "sdk/analytics/VorlaAnalyticsManager.h"
#include "sdk/facade/VorlaSDK.h"
#include "sdk/prefs/VorlaPrefs.h"

namespace VorlaInternal
{

using Vorla::EventProperties;
using Vorla::VorlaSnapshotFlag;

namespace
{
// The stored values are found again by these exact names. Renaming one would make its getter fall
// back to the default on a device that already holds a value.
constexpr const char* FirstInstallAppVersionKey = "FirstInstallAppVersion";
constexpr const char* FirstInstallVorlaVersionKey = "FirstInstallVorlaVersion";
constexpr const char* GameCountKey = "TotalGameCount";
constexpr const char* SessionCountKey = "TotalSessionCount";
constexpr const char* BannerCountKey = "TotalBannerCount";
constexpr const char* InterstitialCountKey = "TotalInterstitialCount";
constexpr const char* RewardedCountKey = "TotalRewardedCount";
constexpr const char* GameTimeKey = "TotalGameTime";
} // namespace

VorlaSnapshot::VorlaSnapshot(bool take)
{
    if (take)
        TakeSnaphshot();
}

void VorlaSnapshot::TakeSnaphshot()
{
    // The level is the one value here that does not come from the preferences: it is asked of the
    // live analytics manager. A taken snapshot can therefore hold -1, while an untaken one holds
    // 0.
    levelIndex = LevelIndex();
    gameCount = GameCount();
    sessionCount = SessionCount();
    totalBanner = TotalBanner();
    totalInterstitial = TotalInterstitial();
    totalRewarded = TotalRewarded();
    totalGameTime = TotalGameTime();
}

EventProperties VorlaSnapshot::GetProperties(VorlaSnapshotFlag flags) const
{
    EventProperties properties;
    // Each group is tested on its own, so combined flags append their groups one after another,
    // and flags that match no group give an empty list.
    if (HasFlag(flags, VorlaSnapshotFlag::Version))
    {
        // The versions are read now, not when the snapshot was taken.
        properties.emplace_back("vorlasdk_version", CurrentInstallVorlaVersion());
        properties.emplace_back("first_vorlasdk_version", FirstInstallVorlaVersion());
        properties.emplace_back("app_version", CurrentInstallAppVersion());
        properties.emplace_back("first_app_version", FirstInstallAppVersion());
    }
    if (HasFlag(flags, VorlaSnapshotFlag::Game))
    {
        properties.emplace_back("level_index", levelIndex);
        properties.emplace_back("game_count", gameCount);
        properties.emplace_back("session_count", sessionCount);
    }
    if (HasFlag(flags, VorlaSnapshotFlag::Ads))
    {
        properties.emplace_back("total_banner", totalBanner);
        properties.emplace_back("total_interstitial", totalInterstitial);
        properties.emplace_back("total_rewarded", totalRewarded);
    }
    if (HasFlag(flags, VorlaSnapshotFlag::Time))
        properties.emplace_back("total_game_time", totalGameTime);
    return properties;
}

// If the start snapshot held 12 banners and this one holds 15, "game_banner" is 3. Both snapshots
// must have been taken: a start left at its zeros would give the lifetime total, 15, instead.
EventProperties VorlaSnapshot::GetDifferentialProperties(const VorlaSnapshot& start) const
{
    return {
        {"game_banner", totalBanner - start.totalBanner},
        {"game_interstitial", totalInterstitial - start.totalInterstitial},
        {"game_rewarded", totalRewarded - start.totalRewarded},
    };
}

std::string VorlaSnapshot::FirstInstallAppVersion()
{
    // Until a version has been stored the event carries the text "undefined" rather than an empty
    // string.
    return VorlaPrefs::GetString(FirstInstallAppVersionKey, Undefined);
}

void VorlaSnapshot::SetFirstInstallAppVersion(const std::string& version)
{
    VorlaPrefs::SetString(FirstInstallAppVersionKey, version);
}

std::string VorlaSnapshot::FirstInstallVorlaVersion()
{
    return VorlaPrefs::GetString(FirstInstallVorlaVersionKey, Undefined);
}

void VorlaSnapshot::SetFirstInstallVorlaVersion(const std::string& version)
{
    VorlaPrefs::SetString(FirstInstallVorlaVersionKey, version);
}

std::string VorlaSnapshot::CurrentInstallAppVersion()
{
    return Partners::AppIdentity::Version();
}

std::string VorlaSnapshot::CurrentInstallVorlaVersion()
{
    return Vorla::VorlaSDK::version;
}

int VorlaSnapshot::LevelIndex()
{
    // The manager may not exist, so the pointer is tested and -1 stands for no level.
    const VorlaAnalyticsManager* manager = VorlaAnalyticsManager::Instance();
    return manager ? manager->CurrentLevel() : -1;
}

int VorlaSnapshot::GameCount()
{
    // A counter that was never written reads as 0, so the first run needs no set-up. The other
    // counters follow the same rule.
    return VorlaPrefs::GetInt(GameCountKey, 0);
}

void VorlaSnapshot::SetGameCount(int count)
{
    // The setters replace the stored total and add nothing themselves. To count one more game a
    // caller reads first, as in SetGameCount(GameCount() + 1).
    VorlaPrefs::SetInt(GameCountKey, count);
}

int VorlaSnapshot::SessionCount()
{
    return VorlaPrefs::GetInt(SessionCountKey, 0);
}

void VorlaSnapshot::SetSessionCount(int count)
{
    VorlaPrefs::SetInt(SessionCountKey, count);
}

int VorlaSnapshot::TotalBanner()
{
    return VorlaPrefs::GetInt(BannerCountKey, 0);
}

void VorlaSnapshot::SetTotalBanner(int count)
{
    VorlaPrefs::SetInt(BannerCountKey, count);
}

int VorlaSnapshot::TotalInterstitial()
{
    return VorlaPrefs::GetInt(InterstitialCountKey, 0);
}

void VorlaSnapshot::SetTotalInterstitial(int count)
{
    VorlaPrefs::SetInt(InterstitialCountKey, count);
}

int VorlaSnapshot::TotalRewarded()
{
    return VorlaPrefs::GetInt(RewardedCountKey, 0);
}

void VorlaSnapshot::SetTotalRewarded(int count)
{
    VorlaPrefs::SetInt(RewardedCountKey, count);
}

float VorlaSnapshot::TotalGameTime()
{
    return VorlaPrefs::GetFloat(GameTimeKey, 0);
}

void VorlaSnapshot::SetTotalGameTime(float seconds)
{
    VorlaPrefs::SetFloat(GameTimeKey, seconds);
}

} // namespace VorlaInternal
