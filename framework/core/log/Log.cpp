/*
 * Loads the log settings on the first message and decides for each message whether it reaches the
 * console. LogMsg runs the once-per-run loading step, tests the enabled flag and the tag filter,
 * and only then formats the text and picks the console level. The settings live in static per-run
 * fields.
 */
#include "framework/core/log/Log.h"

#include "engine/assets/Assets.h"
#include "engine/core/Console.h"
#include "framework/core/log/DebugLogData.h"

#include <fmt/format.h>

#include <algorithm>

namespace Maldrek
{

namespace
{
constexpr std::string_view DebugLogDataPath = "Debug/DebugLogData";

const char* FlagText(bool flag)
{
    return flag ? "True" : "False";
}

std::string DescribeSetup()
{
    std::string report = std::string("Enabled:") + FlagText(*Log::enabled) +
                         ", outputFile:" + FlagText(*Log::outputFile) + ", useFilters:" + FlagText(*Log::useFilters);
    if (!*Log::useFilters)
        return report;
    report += "\nFilters:";
    for (const std::string& filter : *Log::filters)
        report += filter + " ";
    return report;
}
} // namespace

Engine::PerRun<bool> Log::enabled;
Engine::PerRun<bool> Log::outputFile;
Engine::PerRun<bool> Log::useFilters;
Engine::PerRun<std::vector<std::string>> Log::filters;
Engine::PerRun<bool> Log::setupLoaded;

void Log::LogMsg(EMsgType type, std::string_view tag, std::string_view msg, const Engine::Object* context)
{
    LoadDebugSetup();
    if (!*enabled || !PassesFilters(tag))
        return;

    const std::string text = fmt::format("<{}>{}", tag, msg);
    switch (type)
    {
    case EMsgType::eError:
        Engine::Console::Error(text, context);
        break;
    case EMsgType::eWarning:
        Engine::Console::Warning(text, context);
        break;
    case EMsgType::eMsg:
        Engine::Console::Log(text, context);
        break;
    }
}

bool Log::PassesFilters(std::string_view tag)
{
    // Filtering with an empty list lets every tag through.
    if (!*useFilters || filters->empty())
        return true;
    // Whole tags are compared, case included: a filter of Graphics does not let GraphicsHelper
    // through.
    return std::find(filters->begin(), filters->end(), tag) != filters->end();
}

std::shared_ptr<DebugLogData> Log::RetrieveDebugLogData()
{
    // Asked first, so that a game without the asset is told so by the set-up line alone.
    if (!Engine::Assets::Exists(std::string(DebugLogDataPath) + ".json"))
        return nullptr;
    return Engine::Assets::Load<DebugLogData>(DebugLogDataPath);
}

// Reports straight to the console because LogMsg calls this method and setupLoaded stays unset
// until the end, so going through LogMsg would recurse without limit. These lines therefore do not
// depend on the enabled flag.
void Log::LoadDebugSetup()
{
    if (*setupLoaded)
        return;

    const auto data = RetrieveDebugLogData();
    Engine::Console::Log("[Log]Load debug data");
    if (data)
    {
        Engine::Console::Log("[Log]Debug data loaded");
        *enabled = data->enabled;
        *outputFile = data->outputFile;
        *useFilters = data->useFilters;
        *filters = data->filters;
        // DescribeSetup reads the static fields, so it has to follow the copies above.
        Engine::Console::Log("[Log]Debug data :" + DescribeSetup());
    }
    else
    {
        // This path also ends with setupLoaded set, so the lookup is not repeated for each
        // message.
        Engine::Console::Log("[Log]Unable to load debug log data");
    }
    *setupLoaded = true;
}

} // namespace Maldrek
