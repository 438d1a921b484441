#pragma once

#include "engine/assets/DataAsset.h"

#include <string>
#include <vector>

/// The framework log's settings, read once per run from "Debug/DebugLogData" in the data folder.
class DebugLogData : public Engine::DataAsset
{
public:
    static void Describe(auto& fields)
    {
        fields("enabled", &DebugLogData::enabled);
        fields("outputFile", &DebugLogData::outputFile);
        fields("useFilters", &DebugLogData::useFilters);
        fields("filters", &DebugLogData::filters);
    }

    bool enabled = false;             ///< Print framework log messages at all.
    bool outputFile = false;          ///< Reported with the settings; no log file is written.
    bool useFilters = false;          ///< Print only the messages whose tag is in `filters`.
    std::vector<std::string> filters; ///< Tags let through when filtering, compared case by case.
};
