#pragma once

#include "engine/core/TypeName.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace Maldrek::Data
{

/// A table of named settings, each an integer, a float or a text, kept in a text file of the save folder: one
/// setting a line, its name, a colon and its value. A value's type is read from its text: an integer when it
/// reads as a 32-bit integer, else a float when it reads as one, else text. The file holds no types, so a text
/// that reads as a number comes back as that number.
class SettingsFile
{
public:
    /// One setting: its value as text, and the type it was given.
    struct ValueType
    {
        std::string serializedValue;
        std::type_index type;
    };

    /// Adds a setting of type int, float or text (anything that reads as a string view). A name that is there
    /// already, or another type, is refused with an error.
    template <typename T>
    void AddSetting(const std::string& name, const T& value)
    {
        if (settingsValues.contains(name))
        {
            ReportExisting(name);
        }
        else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>)
        {
            settingsValues.emplace(name, ValueType{ToText(value), typeid(T)});
        }
        else if constexpr (std::is_convertible_v<const T&, std::string_view>)
        {
            settingsValues.emplace(name, ValueType{std::string(std::string_view(value)), typeid(std::string)});
        }
        else
        {
            ReportInvalidType(name, Engine::ShortTypeName<T>());
        }
    }

    /// Adds the setting when it is absent, or replaces its value; a setting of another type is refused with an
    /// error and left as it is.
    template <typename T>
    void OverrideSetting(const std::string& name, const T& value)
    {
        const auto found = settingsValues.find(name);
        if (found == settingsValues.end())
        {
            AddSetting(name, value);
        }
        else if (found->second.type != TypeOf<T>())
        {
            ReportOtherType(name);
        }
        else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>)
        {
            found->second.serializedValue = ToText(value);
        }
        else if constexpr (std::is_convertible_v<const T&, std::string_view>)
        {
            found->second.serializedValue = std::string(std::string_view(value));
        }
    }

    void OverrideSettingInt(const std::string& name, int value) { OverrideSetting(name, value); }
    void OverrideSettingFloat(const std::string& name, float value) { OverrideSetting(name, value); }
    void OverrideSettingString(const std::string& name, const std::string& value) { OverrideSetting(name, value); }

    /// Reads the file of the save folder line by line: a line without ':' is skipped, and a later line of a name
    /// overrides an earlier one of the same type. A missing file is reported and changes nothing.
    void LoadFromFile(std::string_view pathFile);
    /// Writes every setting as a line that `LoadFromFile` reads back, replacing the file. A setting that one line
    /// cannot hold (a name with ':' or a line break, a value with a line break) is left out with an error.
    void SaveToFile(std::string_view pathFile) const;

    /// The type the setting was given, or none when there is no such setting.
    std::optional<std::type_index> GetSettingType(std::string_view name) const;

    std::map<std::string, ValueType, std::less<>> settingsValues;

private:
    template <typename T>
    static std::type_index TypeOf()
    {
        if constexpr (std::is_convertible_v<const T&, std::string_view>)
        {
            return typeid(std::string);
        }
        else
        {
            return typeid(T);
        }
    }

    static std::string ToText(int value);
    static std::string ToText(float value);

    static void ReportExisting(const std::string& name);
    static void ReportInvalidType(const std::string& name, const std::string& typeName);
    static void ReportOtherType(const std::string& name);
};

} // namespace Maldrek::Data
