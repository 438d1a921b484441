/*
 * Keeps the SDK's values in the engine's preference store under a prefix of their own. Each
 * accessor takes a bare key, and `Prefixed` turns it into the stored one just before the store is
 * called, so a bare key reaches the same entry whichever accessor is used. Booleans have no stored
 * form of their own and go through the integer pair.
 */
#include "sdk/prefs/VorlaPrefs.h"

#include "engine/storage/PreferenceStore.h"

#include <array>

namespace VorlaInternal
{

namespace
{
// "BestScore" becomes "VorlaSDK_BestScore". Callers pass the bare key: one that already carries
// the prefix would get it twice and name another entry.
std::string Prefixed(std::string_view key)
{
    return std::string(VorlaPrefs::prefix).append(key);
}

/// Every key the SDK has ever written, in the order `DeleteAll` removes them.
constexpr std::array<std::string_view, 20> sdkKeys{"BestScore",
                                                   "UseVerboseLogs",
                                                   "FirstInstallAppVersion",
                                                   "FirstInstallVorlaVersion",
                                                   "TotalGameCount",
                                                   "TotalSessionCount",
                                                   "TotalBannerCount",
                                                   "TotalInterstitialCount",
                                                   "TotalRewardedCount",
                                                   "TotalGameTime",
                                                   "TotalApplicationTime",
                                                   "TotalRealTime",
                                                   "AnalyticsEnabled",
                                                   "AdsEnabled",
                                                   "AgeEnabled",
                                                   "HasBeenWelcomed_1.0",
                                                   "EventIndex",
                                                   "IsConversionValueSend",
                                                   "InstallDate",
                                                   "CohortIndex"};
} // namespace

int VorlaPrefs::GetInt(std::string_view key, int defaultValue)
{
    return Engine::Preferences::GetInt(Prefixed(key), defaultValue);
}

void VorlaPrefs::SetInt(std::string_view key, int value)
{
    Engine::Preferences::SetInt(Prefixed(key), value);
}

float VorlaPrefs::GetFloat(std::string_view key, float defaultValue)
{
    return Engine::Preferences::GetFloat(Prefixed(key), defaultValue);
}

void VorlaPrefs::SetFloat(std::string_view key, float value)
{
    Engine::Preferences::SetFloat(Prefixed(key), value);
}

std::string VorlaPrefs::GetString(std::string_view key, std::string_view defaultValue)
{
    return Engine::Preferences::GetString(Prefixed(key), defaultValue);
}

void VorlaPrefs::SetString(std::string_view key, std::string_view value)
{
    Engine::Preferences::SetString(Prefixed(key), value);
}

bool VorlaPrefs::GetBool(std::string_view key, bool defaultValue)
{
    // The default travels as 1 or 0, so an absent key comes back as given. A stored 2 gives false
    // even when the default is true.
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void VorlaPrefs::SetBool(std::string_view key, bool value)
{
    SetInt(key, value ? 1 : 0);
}

bool VorlaPrefs::HasKey(std::string_view key)
{
    return Engine::Preferences::HasKey(Prefixed(key));
}

void VorlaPrefs::DeleteKey(std::string_view key)
{
    Engine::Preferences::DeleteKey(Prefixed(key));
}

void VorlaPrefs::DeleteAll()
{
    // The store is not searched by prefix, so a new SDK key has to be added to `sdkKeys` or it
    // survives this call. The list holds bare keys because `DeleteKey` adds the prefix.
    for (const std::string_view key : sdkKeys)
        DeleteKey(key);
}

} // namespace VorlaInternal
