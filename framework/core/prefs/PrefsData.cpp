#include "framework/core/prefs/PrefsData.h"

#include "engine/core/Console.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/core/log/Log.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <type_traits>

namespace Maldrek::Data
{

namespace
{
using Registry = std::map<std::string, PrefsData::IPrefsVar*, std::less<>>;

/// The live variable bound to each name. It owns none of them: a variable that is destroyed leaves it.
Engine::PerRun<Registry> sVariables;

constexpr std::string_view Tag = "PrefsData";
constexpr std::string_view RegistrationTag = "PrefsArray";

constexpr char ComponentSeparator = ':';
constexpr int SignificantDigits = 7;
constexpr int SmallestFixedExponent = -5; ///< Decimal exponents below it, or of `SignificantDigits` and up, use "E".

/// Every message of the preferences is written here.
void LogError(std::string_view tag, std::string_view message)
{
    Log::LogMsg(Log::EMsgType::eError, tag, message);
}

template <typename T>
T ZeroValue()
{
    if constexpr (std::is_same_v<T, Engine::Color>)
        return Engine::Color::Clear;
    else
        return T{};
}

// ---- Number text, with a "." whatever the locale

std::string ScientificText(const std::string& digits, int exponent)
{
    std::string text(1, digits.front());
    if (digits.size() > 1)
        text += "." + digits.substr(1);
    return text + fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
}

std::string FixedText(const std::string& digits, int exponent)
{
    if (exponent < 0)
        return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;

    const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= wholeDigits)
        return digits + std::string(wholeDigits - digits.size(), '0');
    return digits.substr(0, wholeDigits) + "." + digits.substr(wholeDigits);
}

/// The general form with at most seven significant digits: 0.1, 0.3333333, 3, 1.5E-06, 1.234568E+07.
std::string FloatText(float value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0)
        return "0";

    // The scientific form rounded to seven digits ("-1.234568e+07") gives both the digits and the exponent, so a
    // value that rounds up to the next power of ten gets the exponent of its rounded form.
    const std::string scientific = fmt::format("{:.{}e}", value, SignificantDigits - 1);
    const auto exponentStart = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + exponentStart + 1);

    std::string digits;
    for (const char character : scientific.substr(0, exponentStart))
        if (character >= '0' && character <= '9')
            digits += character;
    digits.erase(digits.find_last_not_of('0') + 1);

    const bool scientificForm = exponent < SmallestFixedExponent || exponent >= SignificantDigits;
    const std::string sign = value < 0 ? "-" : "";
    return sign + (scientificForm ? ScientificText(digits, exponent) : FixedText(digits, exponent));
}

/// Reads the whole text as a number. Anything else reads as 0, with an error.
template <typename Number>
Number ReadNumber(std::string_view text)
{
    Number number{};
    const char* first = text.data();
    const char* end = first + text.size();
    const auto [stop, error] = std::from_chars(first, end, number);
    if (error == std::errc() && stop == end)
        return number;

    LogError(Tag, fmt::format("Unable to read \"{}\" as a number [NotANumber]", text));
    return Number{};
}

/// The store gives its fallback for a key that holds another kind of value; two fallbacks tell that apart from a
/// stored value that happens to equal one of them.
std::int32_t StoredInt(std::string_view name)
{
    const auto value = Engine::Preferences::GetInt(name, 0);
    if (value == 0 && Engine::Preferences::GetInt(name, 1) == 1)
        LogError(Tag, fmt::format("Unable to read the value of {} as a number [NotANumber]", name));
    return value;
}

float StoredFloat(std::string_view name)
{
    const auto value = Engine::Preferences::GetFloat(name, 0);
    if (value == 0 && Engine::Preferences::GetFloat(name, 1) == 1)
        LogError(Tag, fmt::format("Unable to read the value of {} as a number [NotANumber]", name));
    return value;
}

// ---- Values as text

/// Every piece between separators, empty ones kept: the empty text is one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (auto stop = text.find(separator); stop != std::string_view::npos; stop = text.find(separator, start))
    {
        pieces.push_back(text.substr(start, stop - start));
        start = stop + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string ComponentsText(std::initializer_list<float> components)
{
    std::string text;
    for (const float component : components)
    {
        if (!text.empty())
            text += ComponentSeparator;
        text += FloatText(component);
    }
    return text;
}

/// The components of a vector or a colour, or none when the text has another number of them.
template <std::size_t Count>
std::optional<std::array<float, Count>> ReadComponents(std::string_view text)
{
    const auto pieces = Split(text, ComponentSeparator);
    if (pieces.size() != Count)
        return std::nullopt;

    std::array<float, Count> components{};
    for (std::size_t i = 0; i < Count; ++i)
        components[i] = ReadNumber<float>(pieces[i]);
    return components;
}

/// The text of one value, as a cell of an array holds it.
template <typename T>
std::string TextOf(const T& value)
{
    if constexpr (std::is_same_v<T, bool>)
        return value ? "1" : "0";
    else if constexpr (std::is_same_v<T, std::string>)
        return value;
    else if constexpr (std::is_same_v<T, float>)
        return FloatText(value);
    else if constexpr (std::is_integral_v<T>)
        return fmt::format("{}", value);
    else if constexpr (std::is_same_v<T, Engine::Vector2>)
        return ComponentsText({value.x, value.y});
    else if constexpr (std::is_same_v<T, Engine::Vector3>)
        return ComponentsText({value.x, value.y, value.z});
    else
        return ComponentsText({value.r, value.g, value.b, value.a});
}

/// The value of one cell's text.
template <typename T>
T ValueOf(std::string_view text)
{
    if constexpr (std::is_same_v<T, bool>)
        return ReadNumber<std::int32_t>(text) != 0;
    else if constexpr (std::is_same_v<T, std::string>)
        return std::string(text);
    else if constexpr (std::is_arithmetic_v<T>)
        return ReadNumber<T>(text);
    else if constexpr (std::is_same_v<T, Engine::Vector2>)
    {
        const auto components = ReadComponents<2>(text);
        return components ? Engine::Vector2{(*components)[0], (*components)[1]} : ZeroValue<T>();
    }
    else if constexpr (std::is_same_v<T, Engine::Vector3>)
    {
        const auto components = ReadComponents<3>(text);
        return components ? Engine::Vector3{(*components)[0], (*components)[1], (*components)[2]} : ZeroValue<T>();
    }
    else
    {
        const auto components = ReadComponents<4>(text);
        return components ? Engine::Color{(*components)[0], (*components)[1], (*components)[2], (*components)[3]}
                          : ZeroValue<T>();
    }
}

/// The types whose values are kept in the store as text of their own.
template <typename T>
constexpr bool HasTextForm = std::is_same_v<T, std::int64_t> || std::is_same_v<T, Engine::Vector2> ||
                             std::is_same_v<T, Engine::Vector3> || std::is_same_v<T, Engine::Color>;

} // namespace

// ---- Variables

PrefsData::IPrefsVar::IPrefsVar(std::string name, const std::type_info& type) : name(std::move(name)), type(&type)
{
    RegisterVariable(*this);
}

PrefsData::IPrefsVar::~IPrefsVar()
{
    // The registry must never hold a variable that is gone, so one that still holds its name frees it.
    if (IsRegistered(*this))
        sVariables->erase(name);
}

void PrefsData::IPrefsVar::Save()
{
    Apply();
    SaveStore();
}

void PrefsData::IPrefsVar::Release()
{
    UnbindVariable(*this);
}

bool PrefsData::IPrefsVar::CanLoad() const
{
    if (IsRegistered(*this))
        return true;

    LogError(RegistrationTag, "Unable to load/create prefs array " + name + " already registered");
    return false;
}

template <typename T>
PrefsData::PrefsVar<T>::PrefsVar(std::string varName, const T& defaultValue)
    : IPrefsVar(std::move(varName), typeid(T))
    , value(ZeroValue<T>())
{
    if (!CanLoad())
        return;

    value = HaveSavedValue(VarName()) ? LoadValuePrefs<T>(VarName()) : defaultValue;
}

template <typename T>
void PrefsData::PrefsVar<T>::Apply()
{
    ApplyValue(VarName(), value);
}

template <typename T>
PrefsData::PrefsArray<T>::PrefsArray(std::string ArrayName, const std::optional<std::vector<T>>& defaultValue)
    : IPrefsVar(std::move(ArrayName), typeid(T))
{
    if (!CanLoad())
        return;

    if (HaveSavedValue(VarName()))
        array = LoadArrayPrefs<T>(VarName());
    else
        array = defaultValue;
}

template <typename T>
void PrefsData::PrefsArray<T>::Apply()
{
    // An absent array is written as the empty text, which loads back as an empty array.
    if (array)
        ApplyArray(VarName(), *array);
    else
        ApplyArray(VarName(), std::vector<T>());
}

template <typename T>
PrefsData::PrefsList<T>::PrefsList(std::string ArrayName, const std::optional<std::vector<T>>& defaultValue)
    : IPrefsVar(std::move(ArrayName), typeid(T))
{
    if (!CanLoad())
        return;

    if (HaveSavedValue(VarName()))
        list = LoadArrayPrefs<T>(VarName());
    else if (defaultValue)
        list = *defaultValue;
}

template <typename T>
void PrefsData::PrefsList<T>::Apply()
{
    ApplyArray(VarName(), list);
}

// ---- The registry

void PrefsData::SaveAll()
{
    for (const auto& [name, variable] : *sVariables)
        variable->Save();

    if (*saveInPreferenceStore)
        SaveStore();
}

void PrefsData::LoadData()
{
    // The registry is state of the run: it exists, empty, from the moment the Application starts.
}

void PrefsData::RegisterVariable(IPrefsVar& variable)
{
    const bool added = sVariables->try_emplace(variable.VarName(), &variable).second;
    if (!added)
        LogError(Tag, "There is already a variable named " + variable.VarName());
}

void PrefsData::UnbindVariable(const IPrefsVar& variable)
{
    if (sVariables->erase(variable.VarName()) == 0)
        LogError(Tag, "Unable to release the variable " + variable.VarName() + "[NotBinded]");
}

bool PrefsData::IsRegistered(const IPrefsVar& variable)
{
    const auto entry = sVariables->find(variable.VarName());
    return entry != sVariables->end() && entry->second == &variable;
}

bool PrefsData::HaveSavedValue(std::string_view name)
{
    return *saveInPreferenceStore && Engine::Preferences::HasKey(name);
}

void PrefsData::SaveStore()
{
    // A flush that fails is reported by the store itself, which tries again on the next one.
    Engine::Preferences::Save();
}

template <typename T>
void PrefsData::ApplyValue(std::string_view name, const T& value)
{
    if (*saveInPreferenceStore)
        SaveValuePrefs(name, value);
}

template <typename T>
void PrefsData::ApplyArray(std::string_view name, const std::vector<T>& array)
{
    if (*saveInPreferenceStore)
        SaveArrayPrefs(name, array);
}

// ---- Stored-value encoding

template <typename T>
void PrefsData::SaveValuePrefs(std::string_view name, const T& value)
{
    if constexpr (std::is_same_v<T, bool>)
        Engine::Preferences::SetInt(name, value ? 1 : 0);
    else if constexpr (std::is_same_v<T, std::int32_t>)
        Engine::Preferences::SetInt(name, value);
    else if constexpr (std::is_same_v<T, float>)
        Engine::Preferences::SetFloat(name, value);
    else if constexpr (std::is_same_v<T, std::string>)
        Engine::Preferences::SetString(name, value);
    else
        Engine::Preferences::SetString(name, Serialize(value));
}

template <typename T>
T PrefsData::LoadValuePrefs(std::string_view name)
{
    if constexpr (std::is_same_v<T, bool>)
        return StoredInt(name) != 0;
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return StoredInt(name);
    else if constexpr (std::is_same_v<T, float>)
        return StoredFloat(name);
    else if constexpr (std::is_same_v<T, std::string>)
        return Engine::Preferences::GetString(name);
    else
        return Deserialize<T>(Engine::Preferences::GetString(name));
}

template <typename T>
void PrefsData::SaveArrayPrefs(std::string_view name, const std::vector<T>& array)
{
    std::string text;
    for (const auto& cell : array)
    {
        text += TextOf<T>(cell);
        text += cellArraySeparator;
    }
    Engine::Preferences::SetString(name, text);
}

template <typename T>
std::vector<T> PrefsData::LoadArrayPrefs(std::string_view name)
{
    const std::string text = Engine::Preferences::GetString(name);

    // Every cell is followed by a separator, which leaves one empty piece at the end; only that one is dropped.
    auto pieces = Split(text, cellArraySeparator.front());
    if (pieces.back().empty())
        pieces.pop_back();

    std::vector<T> array;
    array.reserve(pieces.size());
    for (const auto piece : pieces)
        array.push_back(ValueOf<T>(piece));
    return array;
}

template <typename T>
std::string PrefsData::Serialize(const T& value)
{
    if constexpr (HasTextForm<T>)
        return TextOf(value);
    else
        return "null";
}

template <typename T>
T PrefsData::Deserialize(std::string_view serialized)
{
    if constexpr (HasTextForm<T>)
        return ValueOf<T>(serialized);
    else
        return ZeroValue<T>();
}

template class PrefsData::PrefsVar<bool>;
template class PrefsData::PrefsVar<std::int32_t>;
template class PrefsData::PrefsVar<std::int64_t>;
template class PrefsData::PrefsVar<std::string>;
template class PrefsData::PrefsVar<float>;
template class PrefsData::PrefsVar<Engine::Vector2>;
template class PrefsData::PrefsVar<Engine::Vector3>;
template class PrefsData::PrefsVar<Engine::Color>;

template class PrefsData::PrefsArray<bool>;
template class PrefsData::PrefsArray<std::int32_t>;
template class PrefsData::PrefsArray<std::int64_t>;
template class PrefsData::PrefsArray<std::string>;
template class PrefsData::PrefsArray<float>;
template class PrefsData::PrefsArray<Engine::Vector2>;
template class PrefsData::PrefsArray<Engine::Vector3>;
template class PrefsData::PrefsArray<Engine::Color>;

template class PrefsData::PrefsList<bool>;
template class PrefsData::PrefsList<std::int32_t>;
template class PrefsData::PrefsList<std::int64_t>;
template class PrefsData::PrefsList<std::string>;
template class PrefsData::PrefsList<float>;
template class PrefsData::PrefsList<Engine::Vector2>;
template class PrefsData::PrefsList<Engine::Vector3>;
template class PrefsData::PrefsList<Engine::Color>;

} // namespace Maldrek::Data
