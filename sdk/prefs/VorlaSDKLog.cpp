/*
 * Passes the SDK's messages to the engine console at three levels, with a fourth, verbose kind
 * that depends on the settings.
 */
#include "sdk/prefs/VorlaSDKLog.h"

#include "engine/core/Console.h"
#include "sdk/core/VorlaSDKSettings.h"

namespace VorlaInternal
{

void VorlaSDKLog::Log(std::string_view message)
{
    Engine::Console::Log(message);
}

void VorlaSDKLog::LogWarning(std::string_view message)
{
    Engine::Console::Warning(message);
}

void VorlaSDKLog::LogError(std::string_view message)
{
    Engine::Console::Error(message);
}

void VorlaSDKLog::Verbose(std::string_view message)
{
    const VorlaSDKSettings* settings = VorlaSDKSettings::Instance();
    // The settings are looked up on every call; while there are none, verbose lines are dropped.
    if (settings && settings->UseVerboseLogs())
        Engine::Console::Log(message);
}

} // namespace VorlaInternal
