/*
 * Copies the ride's tuning from the content folder into the data folder as text, then loads the
 * copy as RideTuning to check it. The copy has to be in place first, because Load goes by the
 * asset's path. Both failures are reported to the console and not thrown.
 */
#include "content/settings/RideTuningFile.h"

#include "engine/assets/Assets.h"
#include "engine/core/Console.h"
#include "game/rider/RideTuning.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Content
{

void CopyRideTuning()
{
    const std::filesystem::path source = std::filesystem::path(KERBSIDE_CONTENT_FOLDER) / "tuning" / "Ride.json";
    std::ifstream file(source);
    if (!file)
    {
        Engine::Console::Error(fmt::format("The ride's tuning {} cannot be read", source.string()));
        return;
    }
    std::stringstream text;
    text << file.rdbuf();

    const std::string target = std::string(RideTuning::assetPath) + ".json";
    Engine::Assets::WriteText(target, text.str());
    // Reading it back reports a field that does not fit, naming the file and the field.
    if (!Engine::Assets::Load<RideTuning>(RideTuning::assetPath))
        Engine::Console::Error(fmt::format("The ride's tuning {} does not hold ride tuning", source.string()));
}

} // namespace Content
