#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine
{

/// A tree of plain values, the shape of a JSON document: what scenes, templates and data assets are saved as.
/// Members of an object keep their order, so saved files read in the order the fields were described.
class Data
{
public:
    enum class Kind
    {
        Null,
        Bool,
        Int,
        Float,
        String,
        Array,
        Object,
    };

    using Array = std::vector<Data>;
    using Members = std::vector<std::pair<std::string, Data>>;

    Data() = default;
    Data(std::nullptr_t) {}
    Data(bool value) : value(value) {}
    Data(int value) : value(std::int64_t{value}) {}
    Data(std::int64_t value) : value(value) {}
    Data(std::uint32_t value) : value(std::int64_t{value}) {}
    Data(float value) : value(double{value}) {}
    Data(double value) : value(value) {}
    Data(const char* value) : value(std::string(value)) {}
    Data(std::string value) : value(std::move(value)) {}
    Data(Array value) : value(std::move(value)) {}

    static Data MakeObject() { return Data(Members{}); }
    /// An object of these members, in their order; each name should stand once.
    static Data MakeObject(Members members) { return Data(std::move(members)); }
    static Data MakeArray() { return Data(Array{}); }

    Kind GetKind() const { return static_cast<Kind>(value.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsNumber() const { return GetKind() == Kind::Int || GetKind() == Kind::Float; }
    bool IsInt() const { return GetKind() == Kind::Int; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    /// Each reader gives the fallback when the value is of another kind; numbers convert between themselves.
    bool AsBool(bool fallback = false) const;
    std::int64_t AsInt(std::int64_t fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    float AsFloat(float fallback = 0) const { return static_cast<float>(AsDouble(fallback)); }
    const std::string& AsString() const; ///< The empty text when this is not a text.

    const Array& Items() const;    ///< Empty when this is not an array.
    const Members& Fields() const; ///< Empty when this is not an object.
    std::size_t Size() const;      ///< Items of an array or members of an object.

    const Data* Find(std::string_view key) const;       ///< A member, or none.
    const Data& operator[](std::string_view key) const; ///< A member, or null.
    const Data& operator[](std::size_t index) const;    ///< An item, or null.

    /// Sets a member, turning this into an object first when it is not one.
    Data& Set(std::string key, Data member);
    /// Appends an item, turning this into an array first when it is not one.
    Data& Append(Data item);

    bool operator==(const Data&) const = default;

    static const char* KindName(Kind kind);

private:
    Data(Members members) : value(std::move(members)) {}

    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Members> value;
};

/// Parses JSON text. On failure gives none and sets `error` to "line L, column C: what was expected".
std::optional<Data> ParseJson(std::string_view text, std::string* error = nullptr);

/// Writes JSON text: indented by four spaces when `pretty`, on one line otherwise.
std::string ToJson(const Data& data, bool pretty = true);

} // namespace Engine
