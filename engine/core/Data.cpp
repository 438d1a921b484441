#include "engine/core/Data.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine
{

namespace
{
using Json = nlohmann::ordered_json;

const Data& Null()
{
    static const Data null;
    return null;
}

Data FromJson(const Json& json)
{
    switch (json.type())
    {
    case Json::value_t::boolean:
        return Data(json.get<bool>());
    case Json::value_t::number_integer:
        return Data(json.get<std::int64_t>());
    case Json::value_t::number_unsigned:
        return Data(static_cast<std::int64_t>(json.get<std::uint64_t>()));
    case Json::value_t::number_float:
        return Data(json.get<double>());
    case Json::value_t::string:
        return Data(json.get<std::string>());
    case Json::value_t::array:
    {
        Data array = Data::MakeArray();
        for (const auto& item : json)
            array.Append(FromJson(item));
        return array;
    }
    case Json::value_t::object:
    {
        Data object = Data::MakeObject();
        for (const auto& [key, member] : json.items())
            object.Set(key, FromJson(member));
        return object;
    }
    default:
        return Data();
    }
}

Json ToJsonValue(const Data& data)
{
    switch (data.GetKind())
    {
    case Data::Kind::Bool:
        return data.AsBool();
    case Data::Kind::Int:
        return data.AsInt();
    case Data::Kind::Float:
        return data.AsDouble();
    case Data::Kind::String:
        return data.AsString();
    case Data::Kind::Array:
    {
        Json array = Json::array();
        for (const auto& item : data.Items())
            array.push_back(ToJsonValue(item));
        return array;
    }
    case Data::Kind::Object:
    {
        Json object = Json::object();
        for (const auto& [key, member] : data.Fields())
            object[key] = ToJsonValue(member);
        return object;
    }
    case Data::Kind::Null:
        break;
    }
    return nullptr;
}

/// Turns a byte offset into a line and column, both counted from 1.
std::pair<std::size_t, std::size_t> LineAndColumn(std::string_view text, std::size_t offset)
{
    offset = std::min(offset, text.size());
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < offset; ++i)
    {
        if (text[i] == '\n')
        {
            ++line;
            column = 1;
        }
        else
            ++column;
    }
    return {line, column};
}
} // namespace

bool Data::AsBool(bool fallback) const
{
    const auto* flag = std::get_if<bool>(&value);
    return flag ? *flag : fallback;
}

std::int64_t Data::AsInt(std::int64_t fallback) const
{
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return *integer;
    if (const auto* real = std::get_if<double>(&value))
        return static_cast<std::int64_t>(*real);
    return fallback;
}

double Data::AsDouble(double fallback) const
{
    if (const auto* real = std::get_if<double>(&value))
        return *real;
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return static_cast<double>(*integer);
    return fallback;
}

const std::string& Data::AsString() const
{
    static const std::string empty;
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : empty;
}

const Data::Array& Data::Items() const
{
    static const Array empty;
    const auto* items = std::get_if<Array>(&value);
    return items ? *items : empty;
}

const Data::Members& Data::Fields() const
{
    static const Members empty;
    const auto* members = std::get_if<Members>(&value);
    return members ? *members : empty;
}

std::size_t Data::Size() const
{
    if (IsArray())
        return Items().size();
    return Fields().size();
}

const Data* Data::Find(std::string_view key) const
{
    for (const auto& [name, member] : Fields())
        if (name == key)
            return &member;
    return nullptr;
}

const Data& Data::operator[](std::string_view key) const
{
    const Data* member = Find(key);
    return member ? *member : Null();
}

const Data& Data::operator[](std::size_t index) const
{
    const auto& items = Items();
    return index < items.size() ? items[index] : Null();
}

Data& Data::Set(std::string key, Data member)
{
    if (!IsObject())
        value = Members{};
    auto& members = std::get<Members>(value);
    for (auto& [name, existing] : members)
    {
        if (name == key)
        {
            existing = std::move(member);
            return existing;
        }
    }
    members.emplace_back(std::move(key), std::move(member));
    return members.back().second;
}

Data& Data::Append(Data item)
{
    if (!IsArray())
        value = Array{};
    auto& items = std::get<Array>(value);
    items.push_back(std::move(item));
    return items.back();
}

const char* Data::KindName(Kind kind)
{
    switch (kind)
    {
    case Kind::Null:
        return "null";
    case Kind::Bool:
        return "a true or false";
    case Kind::Int:
        return "a whole number";
    case Kind::Float:
        return "a number";
    case Kind::String:
        return "a text";
    case Kind::Array:
        return "a list";
    case Kind::Object:
        return "an object";
    }
    return "a value";
}

std::optional<Data> ParseJson(std::string_view text, std::string* error)
{
    try
    {
        return FromJson(Json::parse(text.begin(), text.end()));
    }
    catch (const Json::parse_error& failure)
    {
        if (error)
        {
            const auto [line, column] = LineAndColumn(text, failure.byte > 0 ? failure.byte - 1 : 0);
            std::string what = failure.what();
            // The library's text begins with its own error code, which means nothing to a reader of the file.
            const auto detail = what.find("error: ");
            if (detail != std::string::npos)
                what = what.substr(detail + 7);
            *error = fmt::format("line {}, column {}: {}", line, column, what);
        }
        return std::nullopt;
    }
}

std::string ToJson(const Data& data, bool pretty)
{
    return ToJsonValue(data).dump(pretty ? 4 : -1);
}

} // namespace Engine
