/*
 * Saves the framework log's settings asset with logging switched on and its filters switched off.
 */
#include "content/settings/LogSettings.h"

#include "engine/assets/Assets.h"
#include "framework/core/log/DebugLogData.h"

namespace Content
{

void MakeLogSettings()
{
    DebugLogData settings;
    settings.enabled = true;
    settings.useFilters = false;
    Engine::Assets::SaveData(settings, "Debug/DebugLogData");
}

} // namespace Content
