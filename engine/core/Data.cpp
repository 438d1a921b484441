#include "engine/core/Data.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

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

/// Builds the tree as the parser reads, without the library's own tree in between: a level's scene is some
/// hundred thousand values, and copying them once more took as long as reading them.
class DataBuilder
{
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    bool null() { return Put(Data()); }
    bool boolean(bool value) { return Put(Data(value)); }
    bool number_integer(number_integer_t value) { return Put(Data(std::int64_t{value})); }
    bool number_unsigned(number_unsigned_t value) { return Put(Data(static_cast<std::int64_t>(value))); }
    bool number_float(number_float_t value, const string_t&) { return Put(Data(value)); }
    bool string(string_t& value) { return Put(Data(std::move(value))); }
    bool binary(binary_t&) { return Put(Data()); }

    bool start_object(std::size_t)
    {
        open.push_back({Data::MakeObject(), std::move(pendingKey)});
        return true;
    }
    bool key(string_t& name)
    {
        pendingKey = std::move(name);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t)
    {
        open.push_back({Data::MakeArray(), std::move(pendingKey)});
        return true;
    }
    bool end_array() { return Close(); }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& failure)
    {
        errorAt = position;
        error = failure.what();
        return false;
    }

    Data result;
    std::size_t errorAt = 0;
    std::string error;

private:
    /// An object or array being read, with the member name it goes under in the one around it.
    struct Open
    {
        Data value;
        std::string key;
    };

    bool Put(Data value)
    {
        if (open.empty())
            result = std::move(value);
        else if (open.back().value.IsArray())
            open.back().value.Append(std::move(value));
        else
            open.back().value.Set(std::move(pendingKey), std::move(value));
        return true;
    }
    bool Close()
    {
        Open done = std::move(open.back());
        open.pop_back();
        pendingKey = std::move(done.key);
        return Put(std::move(done.value));
    }

    std::vector<Open> open;
    std::string pendingKey;
};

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
    DataBuilder builder;
    if (Json::sax_parse(text.begin(), text.end(), &builder))
        return std::move(builder.result);
    if (error)
    {
        const auto [line, column] = LineAndColumn(text, builder.errorAt > 0 ? builder.errorAt - 1 : 0);
        std::string what = builder.error;
        // The library's text begins with its own error code, which means nothing to a reader of the file.
        const auto detail = what.find("error: ");
        if (detail != std::string::npos)
            what = what.substr(detail + 7);
        *error = fmt::format("line {}, column {}: {}", line, column, what);
    }
    return std::nullopt;
}

namespace
{
void WriteString(std::string& out, const std::string& text)
{
    out += '"';
    for (const char c : text)
    {
        switch (c)
        {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                out += fmt::format("\\u{:04x}", static_cast<unsigned>(c));
            else
                out += c;
        }
    }
    out += '"';
}

/// The shortest text that reads back as the same double, always with a point or an exponent, so that a
/// number saved as a float loads as one.
void WriteFloat(std::string& out, double value)
{
    if (!std::isfinite(value))
    {
        out += "null";
        return;
    }
    std::string text = fmt::format("{}", value);
    if (text.find_first_of(".e") == std::string::npos)
        text += ".0";
    out += text;
}

bool IsScalar(const Data& data)
{
    return !data.IsArray() && !data.IsObject();
}

/// Writes objects one member to a line, and lists of plain values on one line, which keeps vectors short.
void Write(std::string& out, const Data& data, bool pretty, int depth)
{
    const auto newLine = [&](int level)
    {
        if (pretty)
        {
            out += '\n';
            out.append(static_cast<std::size_t>(level) * 4, ' ');
        }
    };
    switch (data.GetKind())
    {
    case Data::Kind::Null:
        out += "null";
        return;
    case Data::Kind::Bool:
        out += data.AsBool() ? "true" : "false";
        return;
    case Data::Kind::Int:
        out += std::to_string(data.AsInt());
        return;
    case Data::Kind::Float:
        WriteFloat(out, data.AsDouble());
        return;
    case Data::Kind::String:
        WriteString(out, data.AsString());
        return;
    case Data::Kind::Array:
    {
        const auto& items = data.Items();
        const bool inline_ = std::all_of(items.begin(), items.end(), IsScalar);
        out += '[';
        for (std::size_t i = 0; i < items.size(); ++i)
        {
            if (i > 0)
                out += inline_ && pretty ? ", " : ",";
            if (!inline_)
                newLine(depth + 1);
            Write(out, items[i], pretty, depth + 1);
        }
        if (!inline_ && !items.empty())
            newLine(depth);
        out += ']';
        return;
    }
    case Data::Kind::Object:
    {
        const auto& members = data.Fields();
        out += '{';
        for (std::size_t i = 0; i < members.size(); ++i)
        {
            if (i > 0)
                out += ',';
            newLine(depth + 1);
            WriteString(out, members[i].first);
            out += pretty ? ": " : ":";
            Write(out, members[i].second, pretty, depth + 1);
        }
        if (!members.empty())
            newLine(depth);
        out += '}';
        return;
    }
    }
}
} // namespace

std::string ToJson(const Data& data, bool pretty)
{
    std::string out;
    Write(out, data, pretty, 0);
    return out;
}

} // namespace Engine
