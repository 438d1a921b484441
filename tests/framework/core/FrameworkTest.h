#pragma once

#include "framework/core/FrameworkCore.h"
#include "tests/support/EngineTest.h"

#include <string>
#include <string_view>
#include <vector>

/// A fresh headless run with the framework core's types registered. The framework's start-up steps run when
/// a test calls `StartFramework`, so that it can write the log settings first.
class FrameworkTest : public EngineTest
{
protected:
    FrameworkTest() { Maldrek::RegisterFrameworkCoreTypes(); }

    static void StartFramework() { Maldrek::StartFrameworkCore(); }

    /// Writes "Debug/DebugLogData", as the game's data would hold it.
    void WriteLogSettings(bool enabled, bool useFilters = false, const std::vector<std::string>& filters = {}) const
    {
        std::string list;
        for (const std::string& filter : filters)
            list += (list.empty() ? "\"" : ", \"") + filter + "\"";
        WriteData("Debug/DebugLogData.json", R"({"type": "DebugLogData", "fields": {"enabled": )" + Flag(enabled) +
                                                 R"(, "outputFile": false, "useFilters": )" + Flag(useFilters) +
                                                 R"(, "filters": [)" + list + "]}}");
    }

    /// Starts the framework with every log message printed.
    void StartFrameworkWithLog()
    {
        WriteLogSettings(true);
        StartFramework();
        ClearLog();
    }

private:
    static std::string Flag(bool value) { return value ? "true" : "false"; }
};
