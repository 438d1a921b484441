#pragma once

#include "engine/core/Color.h"
#include "engine/core/Maths.h"
#include "engine/core/PerRun.h"
#include "framework/core/FrameworkCore.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Maldrek::Data
{

/// Named, typed variables over the platform's preference store. Each variable is bound to one key, its name: it
/// loads the saved value when the key exists and its default otherwise, and its owner writes it back with `Apply`
/// (no flush) or `Save` (flush). At most one live variable holds a name at a time; `Release` frees it.
///
/// Stored values: `int` and `bool` as store integers (1 and 0), `float` as a store float, text as it is, and
/// `long`, vectors and colours as text ("12", "x:y", "x:y:z", "r:g:b:a"). An array or a list is one text with
/// `cellArraySeparator` after every cell, the last one included. Numbers are written with a "." whatever the
/// locale; a stored number that cannot be read gives 0, and an error.
///
/// Main thread only.
class PrefsData
{
public:
    /// Off: nothing is read from or written to the store, though `Save` still flushes it. On again in every run.
    static inline Engine::PerRun<bool> saveInPreferenceStore{[] { return true; }};
    static constexpr std::string_view cellArraySeparator = "|";

    /// One named, typed variable. A variable is not copied: the registry knows it by its address.
    class IPrefsVar
    {
    public:
        /// A variable that still holds its name frees it.
        virtual ~IPrefsVar();

        IPrefsVar(const IPrefsVar&) = delete;
        IPrefsVar& operator=(const IPrefsVar&) = delete;

        const std::string& VarName() const { return name; }
        const std::type_info& VarType() const { return *type; }

        /// Writes the value under the name without flushing, when `saveInPreferenceStore` is on. It does so even
        /// when the variable is not registered.
        virtual void Apply() = 0;
        /// `Apply`, then flushes the store.
        void Save();
        /// Frees the name in the registry, whichever variable holds it; the value stays and can still be written.
        void Release();

    protected:
        /// Registers the variable under its name, unless a live variable holds the name already.
        IPrefsVar(std::string name, const std::type_info& type);

        /// Whether this very variable holds its name; when not, logs why it keeps its zero value.
        bool CanLoad() const;

    private:
        std::string name;
        const std::type_info* type;
    };

    /// One value of `T`.
    template <typename T>
    class PrefsVar : public IPrefsVar
    {
    public:
        T value;

        void Apply() override;

    protected:
        PrefsVar(std::string varName, const T& defaultValue);
    };

    /// An array of `T`, which may be absent. Written while absent, it stores the empty text, which loads back as an
    /// empty array.
    template <typename T>
    class PrefsArray : public IPrefsVar
    {
    public:
        std::optional<std::vector<T>> array;

        void Apply() override;

    protected:
        PrefsArray(std::string ArrayName, const std::optional<std::vector<T>>& defaultValue);
    };

    /// A list of `T`, always present. Stored as an array is, so the two can read each other's keys.
    template <typename T>
    class PrefsList : public IPrefsVar
    {
    public:
        std::vector<T> list;

        void Apply() override;

    protected:
        PrefsList(std::string ArrayName, const std::optional<std::vector<T>>& defaultValue);
    };

    /// Saves every registered variable, then flushes once more.
    static void SaveAll();

private:
    friend void Maldrek::StartFrameworkCore();

    /// The start-up step, before the first scene: the registry exists from then on.
    static void LoadData();

    static void RegisterVariable(IPrefsVar& variable);
    static void UnbindVariable(const IPrefsVar& variable);
    static bool IsRegistered(const IPrefsVar& variable);
    static bool HaveSavedValue(std::string_view name);
    static void SaveStore();

    template <typename T>
    static void ApplyValue(std::string_view name, const T& value);
    template <typename T>
    static void ApplyArray(std::string_view name, const std::vector<T>& array);

    template <typename T>
    static void SaveValuePrefs(std::string_view name, const T& value);
    template <typename T>
    static T LoadValuePrefs(std::string_view name);
    template <typename T>
    static void SaveArrayPrefs(std::string_view name, const std::vector<T>& array);
    template <typename T>
    static std::vector<T> LoadArrayPrefs(std::string_view name);
    /// The text of a `long`, a vector or a colour; "null" for any other `T`.
    template <typename T>
    static std::string Serialize(const T& value);
    /// The value of such a text; the zero value for any other `T`, or for a vector or colour with the wrong number
    /// of components.
    template <typename T>
    static T Deserialize(std::string_view serialized);
};

// The generic variables' members are built in PrefsData.cpp, once for each of the eight value types below.

// ---- One value

class PrefsBool final : public PrefsData::PrefsVar<bool>
{
public:
    PrefsBool(std::string varName, bool defaultValue) : PrefsVar(std::move(varName), defaultValue) {}
};

class PrefsInt final : public PrefsData::PrefsVar<std::int32_t>
{
public:
    PrefsInt(std::string varName, std::int32_t defaultValue) : PrefsVar(std::move(varName), defaultValue) {}
};

class PrefsLong final : public PrefsData::PrefsVar<std::int64_t>
{
public:
    PrefsLong(std::string varName, std::int64_t defaultValue) : PrefsVar(std::move(varName), defaultValue) {}
};

class PrefsString final : public PrefsData::PrefsVar<std::string>
{
public:
    PrefsString(std::string varName, const std::string& defaultValue) : PrefsVar(std::move(varName), defaultValue) {}
};

class PrefsFloat final : public PrefsData::PrefsVar<float>
{
public:
    PrefsFloat(std::string varName, float defaultValue) : PrefsVar(std::move(varName), defaultValue) {}
};

class PrefsVector2 final : public PrefsData::PrefsVar<Engine::Vector2>
{
public:
    PrefsVector2(std::string varName, Engine::Vector2 defaultValue) : PrefsVar(std::move(varName), defaultValue) {}
};

class PrefsVector3 final : public PrefsData::PrefsVar<Engine::Vector3>
{
public:
    PrefsVector3(std::string varName, Engine::Vector3 defaultValue) : PrefsVar(std::move(varName), defaultValue) {}
};

class PrefsColor final : public PrefsData::PrefsVar<Engine::Color>
{
public:
    PrefsColor(std::string varName, Engine::Color defaultValue) : PrefsVar(std::move(varName), defaultValue) {}
};

// ---- Arrays, which may be absent; a default of none leaves them absent

class PrefsArrayBool final : public PrefsData::PrefsArray<bool>
{
public:
    PrefsArrayBool(std::string ArrayName, const std::optional<std::vector<bool>>& defaultValue)
        : PrefsArray(std::move(ArrayName), defaultValue)
    {
    }
};

class PrefsArrayInt final : public PrefsData::PrefsArray<std::int32_t>
{
public:
    PrefsArrayInt(std::string ArrayName, const std::optional<std::vector<std::int32_t>>& defaultValue)
        : PrefsArray(std::move(ArrayName), defaultValue)
    {
    }
};

class PrefsArrayLong final : public PrefsData::PrefsArray<std::int64_t>
{
public:
    PrefsArrayLong(std::string ArrayName, const std::optional<std::vector<std::int64_t>>& defaultValue)
        : PrefsArray(std::move(ArrayName), defaultValue)
    {
    }
};

class PrefsArrayString final : public PrefsData::PrefsArray<std::string>
{
public:
    PrefsArrayString(std::string ArrayName, const std::optional<std::vector<std::string>>& defaultValue)
        : PrefsArray(std::move(ArrayName), defaultValue)
    {
    }
};

class PrefsArrayFloat final : public PrefsData::PrefsArray<float>
{
public:
    PrefsArrayFloat(std::string ArrayName, const std::optional<std::vector<float>>& defaultValue)
        : PrefsArray(std::move(ArrayName), defaultValue)
    {
    }
};

class PrefsArrayVector2 final : public PrefsData::PrefsArray<Engine::Vector2>
{
public:
    PrefsArrayVector2(std::string ArrayName, const std::optional<std::vector<Engine::Vector2>>& defaultValue)
        : PrefsArray(std::move(ArrayName), defaultValue)
    {
    }
};

class PrefsArrayVector3 final : public PrefsData::PrefsArray<Engine::Vector3>
{
public:
    PrefsArrayVector3(std::string ArrayName, const std::optional<std::vector<Engine::Vector3>>& defaultValue)
        : PrefsArray(std::move(ArrayName), defaultValue)
    {
    }
};

class PrefsArrayColor final : public PrefsData::PrefsArray<Engine::Color>
{
public:
    PrefsArrayColor(std::string ArrayName, const std::optional<std::vector<Engine::Color>>& defaultValue)
        : PrefsArray(std::move(ArrayName), defaultValue)
    {
    }
};

// ---- Lists, always present; a default of none gives an empty list

class PrefsListBool final : public PrefsData::PrefsList<bool>
{
public:
    PrefsListBool(std::string ArrayName, const std::optional<std::vector<bool>>& defaultValue)
        : PrefsList(std::move(ArrayName), defaultValue)
    {
    }
};

class PrefsListInt final : public PrefsData::PrefsList<std::int32_t>
{
public:
    PrefsListInt(std::string ArrayName, const std::optional<std::vector<std::int32_t>>& defaultValue)
        : PrefsList(std::move(ArrayName), defaultValue)
    {
    }
};

class PrefsListLong final : public PrefsData::PrefsList<std::int64_t>
{
public:
    PrefsListLong(std::string ArrayName, const std::optional<std::vector<std::int64_t>>& defaultValue)
        : PrefsList(std::move(ArrayName), defaultValue)
    {
    }
};

class PrefsListString final : public PrefsData::PrefsList<std::string>
{
public:
    PrefsListString(std::string ArrayName, const std::optional<std::vector<std::string>>& defaultValue)
        : PrefsList(std::move(ArrayName), defaultValue)
    {
    }
};

class PrefsListFloat final : public PrefsData::PrefsList<float>
{
public:
    PrefsListFloat(std::string ArrayName, const std::optional<std::vector<float>>& defaultValue)
        : PrefsList(std::move(ArrayName), defaultValue)
    {
    }
};

class PrefsListVector2 final : public PrefsData::PrefsList<Engine::Vector2>
{
public:
    PrefsListVector2(std::string ArrayName, const std::optional<std::vector<Engine::Vector2>>& defaultValue)
        : PrefsList(std::move(ArrayName), defaultValue)
    {
    }
};

class PrefsListVector3 final : public PrefsData::PrefsList<Engine::Vector3>
{
public:
    PrefsListVector3(std::string ArrayName, const std::optional<std::vector<Engine::Vector3>>& defaultValue)
        : PrefsList(std::move(ArrayName), defaultValue)
    {
    }
};

class PrefsListColor final : public PrefsData::PrefsList<Engine::Color>
{
public:
    PrefsListColor(std::string ArrayName, const std::optional<std::vector<Engine::Color>>& defaultValue)
        : PrefsList(std::move(ArrayName), defaultValue)
    {
    }
};

} // namespace Maldrek::Data
