#include "framework/core/files/SaveSystem.h"

#include "engine/device/Application.h"
#include "framework/core/log/Log.h"

#include <fmt/format.h>

#include <string>

namespace Maldrek::Data
{

namespace
{
constexpr std::string_view Tag = "SaveSystem";

void LogError(const std::string& message)
{
    Log::LogMsg(Log::EMsgType::eError, Tag, message);
}

Engine::SaveFolder& Saves()
{
    return Engine::Application::Current()->Saves();
}

std::string_view AsText(std::span<const std::uint8_t> bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
} // namespace

bool SaveSystem::SavedFileExist(std::string_view filename)
{
    return Saves().Exists(filename);
}

void SaveSystem::SaveBytes(std::span<const std::uint8_t> data, std::string_view filename, EWriteProperty write)
{
    if (KeepsExisting(filename, write))
        return;
    Saves().WriteText(filename, AsText(data));
}

void SaveSystem::OverwriteFiles(std::string_view fileToOverwrite, std::string_view file)
{
    if (!Saves().Exists(file))
    {
        LogError(fmt::format("Unable to overwrite {} with {} [{} does not exist]", fileToOverwrite, file, file));
        return;
    }
    // A rename replaces the old file at once, so that there is never a moment without either.
    Saves().Move(file, fileToOverwrite);
}

bool SaveSystem::KeepsExisting(std::string_view filename, EWriteProperty write)
{
    return write == EWriteProperty::eNormal && Saves().Exists(filename);
}

} // namespace Maldrek::Data
