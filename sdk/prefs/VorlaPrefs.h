#pragma once

#include <string>
#include <string_view>

namespace VorlaInternal
{

/// The SDK's access to the preference store: every key gets the prefix "VorlaSDK_", so that the SDK's keys
/// never meet the game's. Nothing is cached and nothing is flushed here.
class VorlaPrefs
{
public:
    static constexpr std::string_view prefix = "VorlaSDK_";

    static int GetInt(std::string_view key, int defaultValue);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static void SetString(std::string_view key, std::string_view value);
    /// True exactly when the stored integer is 1; an absent key reads as the default.
    static bool GetBool(std::string_view key, bool defaultValue);
    /// Stored as 1 or 0.
    static void SetBool(std::string_view key, bool value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    /// Removes the SDK's own keys, and leaves every other key of the store alone.
    static void DeleteAll();
};

} // namespace VorlaInternal
