/*
 * Reads and writes the settings table as lines of name, colon and value. Loading guesses a type
 * from each value's text and passes it to the override methods, so it merges into the table:
 * settings that the file does not name stay, and one held under another type is reported and keeps
 * its value. Saving writes the stored texts as they are, which is why floats are given a form that
 * cannot be taken for an integer.
 */
#include "framework/core/files/SettingsFile.h"

#include "engine/device/Application.h"
#include "framework/core/log/Log.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <string_view>

namespace Maldrek::Data
{

namespace
{
constexpr std::string_view Tag = "SettingsFile";
constexpr char Separator = ':';

void LogError(const std::string& message)
{
    Log::LogMsg(Log::EMsgType::eError, Tag, message);
}

Engine::SaveFolder& Saves()
{
    return Engine::Application::Current()->Saves();
}

/// The text without the blanks around it and without a leading '+', which the number readers do not take.
std::string_view NumberText(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    // "+12" becomes "12", but "+-5" keeps its plus and so stays text; stripped, it would read as
    // -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    return text;
}

template <typename T>
std::optional<T> ReadNumber(std::string_view text)
{
    text = NumberText(text);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12abc" is no number, and "1.5" is no integer because
    // reading stops at the point.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<int> ReadInt(std::string_view text)
{
    return ReadNumber<int>(text);
}

/// Only finite floats: "inf" and "nan" stay text.
std::optional<float> ReadFloat(std::string_view text)
{
    const auto value = ReadNumber<float>(text);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

bool HoldsLineBreak(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}
} // namespace

void SettingsFile::LoadFromFile(std::string_view pathFile)
{
    if (!Saves().Exists(pathFile))
    {
        LogError(fmt::format("Unable to load settings from {} [File not found]", pathFile));
        return;
    }

    for (const std::string& line : Saves().ReadLines(pathFile))
    {
        // The first colon splits the line, so a value may hold more of them: "a:b:c" is the name
        // "a" with the value "b:c".
        const auto colon = line.find(Separator);
        if (colon == std::string::npos)
            continue;

        const std::string name = line.substr(0, colon);
        const std::string value = line.substr(colon + 1);
        // Integers go first, since their text would also read as a float. A value too large for an
        // int, such as 3000000000, falls through to the float.
        if (const auto number = ReadInt(value))
        {
            OverrideSettingInt(name, *number);
        }
        else if (const auto real = ReadFloat(value))
        {
            OverrideSettingFloat(name, *real);
        }
        else
        {
            // Stored untrimmed: only the number readers ignore blanks around the value.
            OverrideSettingString(name, value);
        }
    }
}

void SettingsFile::SaveToFile(std::string_view pathFile) const
{
    std::string text;
    for (const auto& [name, value] : settingsValues)
    {
        // A colon in the value is fine, as loading splits at the first one. A refused setting is
        // skipped and the others are still written.
        if (name.find(Separator) != std::string::npos || HoldsLineBreak(name) || HoldsLineBreak(value.serializedValue))
        {
            LogError("Unable to save setting " + name +
                     " [Its name holds a colon or a line break, or its value a line break]");
            continue;
        }
        text += name + Separator + value.serializedValue + "\n";
    }
    Saves().WriteText(pathFile, text);
}

std::optional<std::type_index> SettingsFile::GetSettingType(std::string_view name) const
{
    const auto found = settingsValues.find(name);
    if (found == settingsValues.end())
        return std::nullopt;
    return found->second.type;
}

std::string SettingsFile::ToText(int value)
{
    return std::to_string(value);
}

std::string SettingsFile::ToText(float value)
{
    // The shortest text that reads back as the same float, kept from reading back as an integer.
    std::string text = fmt::format("{}", value);
    // 2.0 is formatted as "2", which would load as an int, so it becomes "2.0"; "2.5" is left
    // alone.
    if (ReadInt(text))
        text += ".0";
    return text;
}

void SettingsFile::ReportExisting(const std::string& name)
{
    LogError("Unable to add setting " + name + " already exist [Use override settings instead]");
}

void SettingsFile::ReportInvalidType(const std::string& name, const std::string& typeName)
{
    LogError("Unable to add setting " + name + " type not valid (" + typeName + ")");
}

void SettingsFile::ReportOtherType(const std::string& name)
{
    LogError("Unable to override setting " + name + " (not the same type)");
}

} // namespace Maldrek::Data
