#pragma once

#include "engine/core/PerRun.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class DebugLogData;

namespace Engine
{
class Object;
}

namespace Maldrek
{

void StartFrameworkCore();

/// The framework's tagged log: errors, warnings and messages to the platform console, each under a tag (the
/// reporting class's name) and optionally linked to an object. The settings asset decides whether anything
/// is printed and which tags pass.
class Log
{
public:
    enum class EMsgType : std::int32_t
    {
        eError = 0,
        eWarning = 1,
        eMsg = 2,
    };

    /// Prints "<tag>msg" at the level of `type`, when logging is on and the tag passes the filters.
    static void LogMsg(EMsgType type, std::string_view tag, std::string_view msg,
                       const Engine::Object* context = nullptr);

    /// The settings asset, or none when the game has none.
    static std::shared_ptr<DebugLogData> RetrieveDebugLogData();

    // Copied from the settings asset at start; code may change them, and the next message sees it.
    static Engine::PerRun<bool> enabled;
    static Engine::PerRun<bool> outputFile;
    static Engine::PerRun<bool> useFilters;
    static Engine::PerRun<std::vector<std::string>> filters;

private:
    friend void StartFrameworkCore();

    /// Reads the settings once per run; later calls return at once.
    static void LoadDebugSetup();
    static bool PassesFilters(std::string_view tag);

    static Engine::PerRun<bool> setupLoaded;
};

} // namespace Maldrek
