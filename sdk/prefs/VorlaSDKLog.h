#pragma once

#include <string_view>

namespace VorlaInternal
{

/// The SDK's log. Lines are printed unchanged through the platform console; callers join class, operation
/// and detail with " : ". Verbose lines are printed only when `VorlaSDKSettings::UseVerboseLogs` allows it,
/// which a shipped build never does.
class VorlaSDKLog
{
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Verbose(std::string_view message);
};

} // namespace VorlaInternal
