/*
 * Stores single integers as decimal text, one per file, through the running application's save
 * folder. Reading and writing pass the same two gates, an existing application and a plain file
 * name, before `RelativePath` builds the path. Failures are returned as the default or as false,
 * so callers need no error handling of their own.
 */
#include "sdk/prefs/VorlaFileSaver.h"

#include "engine/device/Application.h"
#include "sdk/prefs/VorlaSDKLog.h"

#include <charconv>
#include <string>

namespace VorlaInternal
{

namespace
{
/// A plain file name: no folder part, nothing that climbs out, nothing hidden.
bool IsPlainName(std::string_view name)
{
    if (name.empty() || name == "." || name == ".." || name.front() == '.')
        return false;
    // The colon is refused as well, because on Windows it can name a drive.
    return name.find_first_of("/\\:") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::string RelativePath(std::string_view fileName)
{
    return std::string(VorlaFileSaver::folderName) + "/" + std::string(fileName) +
           std::string(VorlaFileSaver::extension);
}

Engine::SaveFolder* Saves()
{
    Engine::Application* application = Engine::Application::Current();
    return application ? &application->Saves() : nullptr;
}
} // namespace

std::filesystem::path VorlaFileSaver::Folder()
{
    Engine::SaveFolder* saves = Saves();
    // Without an application this is only a relative folder name, while reading and writing give
    // up in that case.
    return saves ? saves->Path() / folderName : std::filesystem::path(folderName);
}

int VorlaFileSaver::ReadIntValue(std::string_view fileName, int defaultValue)
{
    Engine::SaveFolder* saves = Saves();
    if (!saves || !IsPlainName(fileName))
    {
        VorlaSDKLog::LogError("VorlaFileSaver : ReadIntValue : refused the file name " + std::string(fileName));
        return defaultValue;
    }
    const std::optional<std::string> text = saves->ReadText(RelativePath(fileName));
    if (!text)
        return defaultValue;

    int value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The whole text must be the number: "12" gives 12, but "12 " or "12x" gives the default, as
    // does a number outside the range of int.
    if (error != std::errc() || end != text->data() + text->size())
    {
        VorlaSDKLog::LogWarning("VorlaFileSaver : ReadIntValue : " + std::string(fileName) + " holds no integer");
        return defaultValue;
    }
    return value;
}

bool VorlaFileSaver::WriteIntValue(std::string_view fileName, int value)
{
    Engine::SaveFolder* saves = Saves();
    if (!saves || !IsPlainName(fileName))
    {
        VorlaSDKLog::LogError("VorlaFileSaver : WriteIntValue : refused the file name " + std::string(fileName));
        return false;
    }
    return saves->WriteText(RelativePath(fileName), std::to_string(value));
}

} // namespace VorlaInternal
