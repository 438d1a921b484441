#include "engine/storage/PreferenceStore.h"

#include "engine/core/Console.h"
#include "engine/core/PerRun.h"
#include "engine/storage/Disk.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <variant>

namespace Engine
{

namespace
{
namespace fs = std::filesystem;

using Value = std::variant<std::int32_t, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

constexpr const char* fileName = "prefs.json";

/// What a scratch sets aside, to put back when it ends.
struct BeforeScratch
{
    fs::path folder;
    Values values;
    bool dirty = false;
};

struct Store
{
    fs::path folder; ///< Empty while the store lives in memory only, and during a scratch.
    Values values;
    bool dirty = false;
    DiskFailureReports flushReports;
    std::optional<BeforeScratch> beforeScratch;
    int scratchDepth = 0;
};

PerRun<Store> sStore;

fs::path FileIn(const fs::path& folder, std::string_view suffix = "")
{
    return folder / (std::string(fileName) + std::string(suffix));
}

std::string Quoted(std::string_view text)
{
    // Bytes that are not UTF-8 are written as U+FFFD rather than failing the whole flush.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool ReadsBackAs(const std::string& text, float value)
{
    // The loader reads a double and narrows it, which for a few floats lands on the neighbour of the shortest text.
    double read = 0;
    std::from_chars(text.data(), text.data() + text.size(), read);
    return static_cast<float>(read) == value;
}

/// The shortest text that loads back as exactly `value`, always with a point or an exponent so that it loads as a
/// float and not as an integer.
std::string FloatText(float value)
{
    constexpr int exactDigits = std::numeric_limits<float>::max_digits10;

    std::string text = fmt::format("{}", value);
    if (!ReadsBackAs(text, value))
        text = fmt::format("{:.{}g}", value, exactDigits);
    if (text.find_first_of(".e") == std::string::npos)
        text += ".0";
    return text;
}

std::string ValueText(const Value& value)
{
    if (const auto* integer = std::get_if<std::int32_t>(&value))
        return std::to_string(*integer);
    if (const auto* number = std::get_if<float>(&value))
        return FloatText(*number);
    return Quoted(std::get<std::string>(value));
}

/// One flat object, one key to a line, keys sorted, so that the file reads well and compares well.
std::string FileText(const Values& values)
{
    if (values.empty())
        return "{}\n";

    std::string text = "{\n";
    for (const auto& [key, value] : values)
    {
        if (text.size() > 2)
            text += ",\n";
        text += fmt::format("    {}: {}", Quoted(key), ValueText(value));
    }
    return text + "\n}\n";
}

struct Loaded
{
    Values values;
    std::string problem; ///< What is wrong with the file; empty when it is sound.
};

std::optional<Value> IntegerValue(const nlohmann::json& json)
{
    constexpr std::int64_t smallest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t largest = std::numeric_limits<std::int32_t>::max();

    // Checked apart, as an unsigned number past the signed 64-bit range would wrap.
    if (json.is_number_unsigned() && json.get<std::uint64_t>() > std::uint64_t{largest})
        return std::nullopt;

    const auto integer = json.get<std::int64_t>();
    if (integer < smallest || integer > largest)
        return std::nullopt;
    return static_cast<std::int32_t>(integer);
}

std::optional<Value> FloatValue(const nlohmann::json& json)
{
    // Halfway between the largest float and the next power of two: a double below it rounds to a finite float.
    constexpr double floatLimit = 0x1.ffffffp+127;

    const auto number = json.get<double>();
    if (!(std::abs(number) < floatLimit))
        return std::nullopt;
    return static_cast<float>(number);
}

std::optional<Value> ToValue(const nlohmann::json& json)
{
    if (json.is_number_integer())
        return IntegerValue(json);
    if (json.is_number_float())
        return FloatValue(json);
    if (json.is_string())
        return json.get<std::string>();
    return std::nullopt;
}

std::string KindOf(const nlohmann::json& json)
{
    return fmt::format("a JSON {}", json.type_name());
}

std::string ProblemWith(const nlohmann::json& value)
{
    return value.is_number() ? "a number out of the 32-bit range" : KindOf(value);
}

Loaded Parse(const std::string& text)
{
    nlohmann::json document;
    try
    {
        document = nlohmann::json::parse(text);
    }
    catch (const nlohmann::json::parse_error& error)
    {
        return {{}, fmt::format("it is not JSON: {}", error.what())};
    }

    if (!document.is_object())
        return {{}, fmt::format("it holds {} where one object was expected", KindOf(document))};

    Loaded loaded;
    for (const auto& [key, json] : document.items())
    {
        auto value = ToValue(json);
        if (!value)
            return {{}, fmt::format("\"{}\" holds {}, not an integer, a float or a text", key, ProblemWith(json))};
        loaded.values.emplace(key, std::move(*value));
    }
    return loaded;
}

/// Reads and checks one file. A missing file is sound and empty.
Loaded Load(const fs::path& file)
{
    std::error_code error;
    const auto text = Disk::ReadWhole(file, error);
    if (error)
        return {{}, fmt::format("it cannot be read: {}", error.message())};
    if (!text)
        return {};
    return Parse(*text);
}

/// Moves the damaged file aside, where it stays for whoever wants to look at it; says what became of it.
std::string SetAside(const fs::path& file)
{
    std::error_code error;
    fs::rename(file, FileIn(sStore->folder, ".damaged"), error);
    if (error)
        return fmt::format("could not be set aside ({})", error.message());
    return fmt::format("was kept as {}.damaged", fileName);
}

/// The backup's values when it is sound; `outcome` says what the store starts from.
std::optional<Values> LoadBackup(std::string& outcome)
{
    const auto backup = FileIn(sStore->folder, ".bak");
    if (!fs::exists(backup))
    {
        outcome = "the preferences start empty, as there is no backup";
        return std::nullopt;
    }

    auto loaded = Load(backup);
    if (!loaded.problem.empty())
    {
        outcome = fmt::format("the preferences start empty, as the backup is damaged too ({})", loaded.problem);
        return std::nullopt;
    }

    outcome = fmt::format("the preferences were restored from {}.bak", fileName);
    return std::move(loaded.values);
}

void RecoverFrom(const std::string& problem)
{
    const auto file = FileIn(sStore->folder);
    const auto setAside = SetAside(file);
    std::string outcome;
    auto backup = LoadBackup(outcome);
    Console::Warning(fmt::format("The preference file {} is damaged: {}. It {}, and {}.", file.string(), problem,
                                 setAside, outcome));
    if (!backup)
        return;

    // Written at once, so that the file is whole again even if the game never changes a value.
    sStore->values = std::move(*backup);
    sStore->dirty = true;
    Preferences::Save();
}

void ReportFlushFailure(const DiskError& error)
{
    if (!sStore->flushReports.IsNew(error))
        return;

    Console::Error(fmt::format("Could not save the preferences to {}: {} failed ({}). They are kept in memory, and "
                               "saving is tried again later.",
                               FileIn(sStore->folder).string(), Disk::Describe(error.step), error.reason.message()));
}

template <typename T>
void Set(std::string_view key, T value)
{
    const auto found = sStore->values.find(key);
    if (found != sStore->values.end() && found->second == Value(value))
        return;

    sStore->values.insert_or_assign(std::string(key), Value(std::move(value)));
    sStore->dirty = true;
}

template <typename T>
const T* Find(std::string_view key)
{
    const auto found = sStore->values.find(key);
    return found == sStore->values.end() ? nullptr : std::get_if<T>(&found->second);
}
} // namespace

void Preferences::Open(const fs::path& folder)
{
    Close();
    *sStore = Store{};
    sStore->folder = folder;
    if (folder.empty())
        return;

    std::error_code ignored;
    fs::create_directories(folder, ignored);

    auto loaded = Load(FileIn(folder));
    if (!loaded.problem.empty())
        return RecoverFrom(loaded.problem);
    sStore->values = std::move(loaded.values);
}

void Preferences::Close()
{
    if (InScratch())
    {
        sStore->scratchDepth = 1;
        EndScratch();
    }
    Save();
    sStore->folder.clear();
}

void Preferences::BeginScratch()
{
    if (sStore->scratchDepth++ > 0)
        return;

    // What the game changed before the scratch is its own, and is written first.
    Save();
    sStore->beforeScratch = BeforeScratch{sStore->folder, sStore->values, sStore->dirty};
    sStore->folder.clear();
}

void Preferences::EndScratch()
{
    if (sStore->scratchDepth == 0)
        return;

    --sStore->scratchDepth;
    std::optional<BeforeScratch>& saved = sStore->beforeScratch;
    if (sStore->scratchDepth > 0 || !saved)
        return;

    BeforeScratch& before = *saved;
    sStore->folder = std::move(before.folder);
    sStore->values = std::move(before.values);
    sStore->dirty = before.dirty;
    sStore->beforeScratch.reset();
}

bool Preferences::InScratch()
{
    return sStore->scratchDepth > 0;
}

void Preferences::SetInt(std::string_view key, std::int32_t value)
{
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value)
{
    if (!std::isfinite(value))
    {
        Console::Error(fmt::format("Refused to keep {} under the preference \"{}\": only finite floats can be saved.",
                                   value, key));
        return;
    }
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    Set(key, std::string(value));
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t fallback)
{
    const auto* integer = Find<std::int32_t>(key);
    return integer ? *integer : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback)
{
    if (const auto* number = Find<float>(key))
        return *number;
    if (const auto* integer = Find<std::int32_t>(key))
        return static_cast<float>(*integer);
    return fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback)
{
    const auto* text = Find<std::string>(key);
    return text ? *text : std::string(fallback);
}

bool Preferences::HasKey(std::string_view key)
{
    return sStore->values.contains(key);
}

void Preferences::DeleteKey(std::string_view key)
{
    const auto found = sStore->values.find(key);
    if (found == sStore->values.end())
        return;

    sStore->values.erase(found);
    sStore->dirty = true;
}

void Preferences::DeleteAll()
{
    if (sStore->values.empty())
        return;

    sStore->values.clear();
    sStore->dirty = true;
}

bool Preferences::Save()
{
    if (!sStore->dirty)
        return true;
    if (sStore->folder.empty())
        return false;

    const auto& folder = sStore->folder;
    const auto error =
        Disk::WriteSafely({FileIn(folder), FileIn(folder, ".tmp"), FileIn(folder, ".bak")}, FileText(sStore->values));
    if (error)
    {
        ReportFlushFailure(error);
        return false;
    }

    sStore->flushReports.Clear();
    sStore->dirty = false;
    return true;
}

bool Preferences::IsDirty()
{
    return sStore->dirty;
}

} // namespace Engine
