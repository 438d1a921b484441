/*
 * Reads JSON text into a tree of Data values, looks things up in it and writes it back as text.
 * ParseJson runs a JsonReader over the text: Value picks a method by the next character, and
 * Object and Array call Value again for what they hold. These methods share one position and the
 * first error noted, which ParseJson reports by line and column. Lookups on a finished tree never
 * fail: a wrong kind or a missing entry gives a fallback, an empty container or a null value.
 * ToJson walks the tree recursively through Write.
 */
#include "engine/core/Data.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <vector>

namespace Engine
{

namespace
{
const Data& Null()
{
    // One shared null, so that the lookups can return a reference when there is nothing to refer
    // to, and lookups can be chained through missing members.
    static const Data null;
    return null;
}

/// Reads JSON text straight into a tree of values. The data folder's scenes are a few megabytes of it, read at
/// every level's load, so this reads them in one pass without a tree of its own in between. Strict JSON, as
/// RFC 8259 has it, in UTF-8; nesting is limited so that no file can exhaust the stack.
class JsonReader
{
public:
    // Keeps a view, so the text must outlive the reader. The position is never rewound to the
    // start, so each reader serves one Read.
    explicit JsonReader(std::string_view text) : text(text) {}

    std::optional<Data> Read()
    {
        Data value;
        SkipSpace();
        if (!Value(value, 0))
            return std::nullopt;
        SkipSpace();
        // Anything but white space after the first value is an error, so "1 2" is refused.
        if (at < text.size())
            return Fail("expected the end of the text");
        return value;
    }

    std::size_t ErrorAt() const { return errorAt; }
    const std::string& Error() const { return error; }

private:
    // The outermost container counts as depth 1, so 512 nested brackets are read and the 513th
    // fails. Raising it raises the stack needed, as each level adds a call of Value and one of
    // Object or Array.
    static constexpr int MaxDepth = 512;

    std::nullopt_t Fail(std::string what)
    {
        // Keeps the first error and its position; a later call cannot replace them.
        if (error.empty())
        {
            error = std::move(what);
            errorAt = at;
        }
        return std::nullopt;
    }
    // The same as Fail for the methods that return bool, so that they can note the error and leave
    // in one statement.
    bool Failed(std::string what)
    {
        Fail(std::move(what));
        return false;
    }

    void SkipSpace()
    {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t'))
            ++at;
    }

    bool Literal(std::string_view word)
    {
        // Compares just the word's own length. In "truex" the word matches, and the stray 'x' is
        // refused by whoever reads on from there.
        if (text.substr(at, word.size()) != word)
            return Failed("expected a value");
        at += word.size();
        return true;
    }

    // Expects `at` on the value's first character, with white space already skipped, and leaves it
    // just past the value. On failure `value` may already have been changed; Read then returns
    // nothing.
    bool Value(Data& value, int depth)
    {
        if (at >= text.size())
            return Failed("expected a value, found the end of the text");
        switch (text[at])
        {
        case '{':
            return Object(value, depth + 1);
        case '[':
            return Array(value, depth + 1);
        case '"':
        {
            std::string string;
            if (!String(string))
                return false;
            value = Data(std::move(string));
            return true;
        }
        case 't':
            value = Data(true);
            return Literal("true");
        case 'f':
            value = Data(false);
            return Literal("false");
        case 'n':
            value = Data();
            return Literal("null");
        default:
            // Any other character is tried as a number, so a stray one such as the ']' in "[1,]"
            // is reported by Number as "expected a value".
            return Number(value);
        }
    }

    // An object's members and an array's items are gathered on a stack shared by every level of nesting, and moved
    // into a container of their exact size once the closing bracket is read: one allocation each, where growing the
    // container member by member took several and moved what it held each time.
    bool Object(Data& value, int depth)
    {
        if (depth > MaxDepth)
            return Failed("nested too deeply");
        ++at;
        SkipSpace();
        // The empty object is handled apart, because the loop insists on a member's name, also
        // after a comma. That is what refuses a trailing comma.
        if (at < text.size() && text[at] == '}')
        {
            ++at;
            value = Data::MakeObject();
            return true;
        }
        // Members from this index on belong to this object; those below belong to objects still
        // open around it. In {"a":1,"b":{"c":2}} the inner object starts at 1, takes "c" away, and
        // the outer one then adds "b" at that place.
        const std::size_t first = members.size();
        while (true)
        {
            SkipSpace();
            if (at >= text.size() || text[at] != '"')
                return Failed("expected a member's name in quotes");
            std::string key;
            if (!String(key))
                return false;
            SkipSpace();
            if (at >= text.size() || text[at] != ':')
                return Failed("expected ':' after a member's name");
            ++at;
            SkipSpace();
            Data member;
            if (!Value(member, depth))
                return false;
            // Added after its value is read, by which time nested objects have cut the stack back
            // to where they found it. The members from `first` on are then this object's alone.
            AddMember(first, std::move(key), std::move(member));
            SkipSpace();
            if (at < text.size() && text[at] == ',')
            {
                ++at;
                continue;
            }
            if (at < text.size() && text[at] == '}')
            {
                ++at;
                Data::Members gathered;
                gathered.reserve(members.size() - first);
                std::move(members.begin() + static_cast<std::ptrdiff_t>(first), members.end(),
                          std::back_inserter(gathered));
                // Drops the emptied entries, so that the enclosing object finds its own members on
                // top again.
                members.resize(first);
                value = Data::MakeObject(std::move(gathered));
                return true;
            }
            return Failed("expected ',' or '}' after a member");
        }
    }

    /// A name given twice keeps its first place and takes the later value.
    void AddMember(std::size_t first, std::string key, Data member)
    {
        // A linear search among this object's members: the cost of reading an object grows with
        // the square of its member count. Starting at `first` lets an enclosing object use the
        // same name.
        for (std::size_t i = first; i < members.size(); ++i)
        {
            if (members[i].first == key)
            {
                members[i].second = std::move(member);
                return;
            }
        }
        members.emplace_back(std::move(key), std::move(member));
    }

    bool Array(Data& value, int depth)
    {
        if (depth > MaxDepth)
            return Failed("nested too deeply");
        ++at;
        SkipSpace();
        if (at < text.size() && text[at] == ']')
        {
            ++at;
            value = Data::MakeArray();
            return true;
        }
        // Works as in Object, with `items` as the shared stack: this array owns the entries from
        // here up and must remove them before returning successfully.
        const std::size_t first = items.size();
        while (true)
        {
            SkipSpace();
            Data item;
            if (!Value(item, depth))
                return false;
            items.push_back(std::move(item));
            SkipSpace();
            if (at < text.size() && text[at] == ',')
            {
                ++at;
                continue;
            }
            if (at < text.size() && text[at] == ']')
            {
                ++at;
                Data::Array gathered;
                gathered.reserve(items.size() - first);
                std::move(items.begin() + static_cast<std::ptrdiff_t>(first), items.end(),
                          std::back_inserter(gathered));
                items.resize(first);
                value = Data(std::move(gathered));
                return true;
            }
            return Failed("expected ',' or ']' after an item");
        }
    }

    static int HexDigit(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // Reads four digits, the highest first: "00e9" gives 14 * 16 + 9 = 233. On failure `at` stays
    // on the offending character, which becomes the error's position.
    bool Hex4(std::uint32_t& unit)
    {
        unit = 0;
        for (int i = 0; i < 4; ++i, ++at)
        {
            const int digit = at < text.size() ? HexDigit(text[at]) : -1;
            if (digit < 0)
                return Failed("expected four hexadecimal digits after \\u");
            unit = unit * 16 + static_cast<std::uint32_t>(digit);
        }
        return true;
    }

    // Splits a code point into a lead byte and groups of six bits. 0xE9 takes two bytes: 0xC0 | 3
    // = 0xC3 and 0x80 | 0x29 = 0xA9. Escape rejects lone surrogates before calling, so none is
    // encoded here.
    static void AppendUtf8(std::string& out, std::uint32_t code)
    {
        if (code < 0x80)
            out += static_cast<char>(code);
        else if (code < 0x800)
        {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
        else if (code < 0x10000)
        {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
        else
        {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    /// The length of the well-formed UTF-8 sequence at `at`, or 0.
    std::size_t Utf8Length() const
    {
        const auto byte = [this](std::size_t i) { return static_cast<unsigned char>(text[i]); };
        const unsigned char lead = byte(at);
        std::size_t length = 0;
        std::uint32_t low = 0x80;
        std::uint32_t high = 0xBF;
        // Lead bytes 0xC0 and 0xC1 could only begin overlong forms, and those above 0xF4 would
        // pass U+10FFFF, so they keep length 0, as does a stray continuation byte.
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF)
        {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            // After 0xED a second byte above 0x9F would encode a surrogate, U+D800 to U+DFFF;
            // after 0xF4 one above 0x8F would pass U+10FFFF.
            high = lead == 0xED ? 0x9F : 0xBF;
        }
        else if (lead >= 0xF0 && lead <= 0xF4)
        {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        }
        // Must come before the bytes are read, since a sequence cut short by the end of the text
        // would be read past it.
        if (length == 0 || at + length > text.size())
            return 0;
        // The second byte's range rules out overlong forms and surrogates; the others are plain continuations.
        if (byte(at + 1) < low || byte(at + 1) > high)
            return 0;
        for (std::size_t i = 2; i < length; ++i)
            if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
                return 0;
        return length;
    }

    /// Printable ASCII other than the quote and the backslash, which a text holds as it stands.
    static bool Plain(char c)
    {
        // Built at compile time, so that testing a character is one table lookup. The index goes
        // through unsigned char, because a plain char from 0x80 up may be negative.
        static constexpr auto plain = []
        {
            std::array<bool, 256> table{};
            for (int i = 0x20; i < 0x80; ++i)
                table[static_cast<std::size_t>(i)] = i != '"' && i != '\\';
            return table;
        }();
        return plain[static_cast<unsigned char>(c)];
    }

    // Called with `at` on the opening quote and leaves it after the closing one. The decoded text
    // is appended to `out`, so callers pass an empty string.
    bool String(std::string& out)
    {
        ++at;
        while (true)
        {
            // Plain characters are copied in runs.
            const std::size_t run = at;
            while (at < text.size() && Plain(text[at]))
                ++at;
            out.append(text.substr(run, at - run));
            if (at >= text.size())
                return Failed("expected '\"' to end a text, found the end of the text");
            const auto c = static_cast<unsigned char>(text[at]);
            if (c == '"')
            {
                ++at;
                return true;
            }
            if (c < 0x20)
                return Failed("a control character must be escaped in a text");
            if (c >= 0x80)
            {
                const std::size_t length = Utf8Length();
                if (length == 0)
                    return Failed("a text holds bytes that are not UTF-8");
                out.append(text.substr(at, length));
                at += length;
                continue;
            }
            // Plain characters, the quote, control characters and bytes from 0x80 up are dealt
            // with above, which leaves the backslash.
            if (!Escape(out))
                return false;
        }
    }

    bool Escape(std::string& out)
    {
        ++at;
        if (at >= text.size())
            return Failed("expected an escaped character, found the end of the text");
        const char c = text[at++];
        switch (c)
        {
        case '"':
        case '\\':
        case '/':
            out += c;
            return true;
        case 'b':
            out += '\b';
            return true;
        case 'f':
            out += '\f';
            return true;
        case 'n':
            out += '\n';
            return true;
        case 'r':
            out += '\r';
            return true;
        case 't':
            out += '\t';
            return true;
        case 'u':
            break;
        default:
            // Steps back so that the error points at the unknown character rather than the one
            // after it.
            --at;
            return Failed("expected an escaped character after \\");
        }
        std::uint32_t unit = 0;
        if (!Hex4(unit))
            return false;
        // A low surrogate is consumed together with its high one below, so one met here has no
        // partner.
        if (unit >= 0xDC00 && unit <= 0xDFFF)
            return Failed("a low surrogate without a high one before it");
        if (unit >= 0xD800 && unit <= 0xDBFF)
        {
            std::uint32_t second = 0;
            if (text.substr(at, 2) != "\\u")
                return Failed("a high surrogate must be followed by a low one");
            at += 2;
            if (!Hex4(second))
                return false;
            if (second < 0xDC00 || second > 0xDFFF)
                return Failed("a high surrogate must be followed by a low one");
            unit = 0x10000 + ((unit - 0xD800) << 10) + (second - 0xDC00);
        }
        AppendUtf8(out, unit);
        return true;
    }

    // Checks the grammar by hand first, because from_chars accepts forms that JSON forbids, such
    // as leading zeros. The conversion then has to use up exactly the characters from `start` to
    // `at`.
    bool Number(Data& value)
    {
        const std::size_t start = at;
        const auto digits = [this]
        {
            const std::size_t from = at;
            while (at < text.size() && text[at] >= '0' && text[at] <= '9')
                ++at;
            return at - from;
        };
        if (at < text.size() && text[at] == '-')
            ++at;
        const std::size_t whole = at;
        const std::size_t wholeDigits = digits();
        if (wholeDigits == 0)
        {
            // Back to the start, so that for a lone '-' the error points at the sign.
            at = start;
            return Failed("expected a value");
        }
        if (wholeDigits > 1 && text[whole] == '0')
        {
            at = whole + 1;
            return Failed("a number cannot begin with 0");
        }
        bool integral = true;
        if (at < text.size() && text[at] == '.')
        {
            ++at;
            // A point or an exponent makes the value a float even when it is whole: 1 is read as
            // an integer, but 1.0 and 1e2 are floats.
            integral = false;
            if (digits() == 0)
                return Failed("expected a digit after the decimal point");
        }
        if (at < text.size() && (text[at] == 'e' || text[at] == 'E'))
        {
            ++at;
            integral = false;
            if (at < text.size() && (text[at] == '+' || text[at] == '-'))
                ++at;
            if (digits() == 0)
                return Failed("expected a digit in the exponent");
        }
        const char* first = text.data() + start;
        const char* last = text.data() + at;
        if (integral)
        {
            std::int64_t number = 0;
            if (const auto read = std::from_chars(first, last, number); read.ec == std::errc{} && read.ptr == last)
            {
                value = Data(number);
                return true;
            }
            // Past the signed range a count still wraps as an unsigned one would; beyond that it is a float.
            std::uint64_t large = 0;
            if (const auto read = std::from_chars(first, last, large); read.ec == std::errc{} && read.ptr == last)
            {
                // 18446744073709551615 is stored as -1 and gives the same 64 bits when cast back
                // to unsigned. A negative number below the signed range fails this read too, as
                // from_chars takes no minus sign for an unsigned type, and goes on as a float.
                value = Data(static_cast<std::int64_t>(large));
                return true;
            }
        }
        double number = 0;
        const auto read = std::from_chars(first, last, number);
        if (read.ec == std::errc::result_out_of_range)
            return Failed("a number out of range");
        if (read.ec != std::errc{} || read.ptr != last)
            return Failed("expected a number");
        value = Data(number);
        return true;
    }

    std::string_view text;
    std::size_t at = 0;
    std::size_t errorAt = 0;
    std::string error;
    std::vector<std::pair<std::string, Data>> members; ///< Of the objects being read, innermost last.
    std::vector<Data> items;                           ///< Of the arrays being read, innermost last.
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
        {
            ++column;
        }
    }
    return {line, column};
}
} // namespace

bool Data::AsBool(bool fallback) const
{
    // No conversion: a number or a text gives the fallback, even 0 or "true".
    const auto* flag = std::get_if<bool>(&value);
    return flag ? *flag : fallback;
}

std::int64_t Data::AsInt(std::int64_t fallback) const
{
    // Integers are tried first and returned exactly; going through double would lose digits above
    // 2^53. A float loses its fraction, so 2.9 gives 2.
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
    // Static, because the function returns a reference and a local empty text would be gone by
    // then. Items and Fields do the same.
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
    // Fields is empty for anything but an object, so a text, a number or null has size 0.
    return Fields().size();
}

// Goes through the members in order, so a lookup in a large object costs time in step with its
// size. The pointer refers into this value and may dangle once Set adds a member.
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
    // A value of another kind is discarded and replaced by an empty object, which also makes the
    // std::get below certain to succeed.
    if (!IsObject())
        value = Members{};
    auto& members = std::get<Members>(value);
    for (auto& [name, existing] : members)
    {
        if (name == key)
        {
            // The member keeps its place in the order, as a repeated name does in the reader, so a
            // saved file does not get reshuffled.
            existing = std::move(member);
            return existing;
        }
    }
    members.emplace_back(std::move(key), std::move(member));
    // The reference holds until the next new member, which may move all of them to larger storage.
    return members.back().second;
}

Data& Data::Append(Data item)
{
    // As in Set, another kind is thrown away first, so a null value becomes a list on its first
    // Append. The returned reference may dangle after the next one.
    if (!IsArray())
        value = Array{};
    auto& items = std::get<Array>(value);
    items.push_back(std::move(item));
    return items.back();
}

// Wording meant to fit into a sentence, hence the articles.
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
    JsonReader reader(text);
    auto data = reader.Read();
    // `error` may be null, and is left untouched on success. The position is worked out here,
    // after a failure, so that reading itself need not count lines.
    if (!data && error)
    {
        const auto [line, column] = LineAndColumn(text, reader.ErrorAt());
        *error = fmt::format("line {}, column {}: {}", line, column, reader.Error());
    }
    return data;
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
    // JSON has no infinity or NaN. The value comes back as null, for which AsDouble gives its
    // fallback.
    if (!std::isfinite(value))
    {
        out += "null";
        return;
    }
    // A value that a float holds exactly (every float field's) is written in the fewest digits that give that
    // float back, rather than the seventeen that give its double.
    const auto single = static_cast<float>(value);
    // The float nearest 0.1 is 0.10000000149011612 as a double; it survives the trip through float
    // and is written as 0.1.
    std::string text = static_cast<double>(single) == value ? fmt::format("{}", single) : fmt::format("{}", value);
    // Without this a value such as 3 could be written with digits alone, which Number would read
    // back as an integer.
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
            // `level` is the depth of the line about to begin, at four spaces each. In compact
            // output the whole step does nothing.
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
        // An empty list counts as inline too, and comes out as []. One nested list or object is
        // enough to put every item on its own line.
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
        // The closing brace goes back to the object's own depth; an empty object stays {} on one
        // line. With `pretty`, {"p":[1,2]} takes three lines, the middle one holding "p": [1, 2].
        if (!members.empty())
            newLine(depth);
        out += '}';
        return;
    }
    }
}
} // namespace

// Starts at depth 0 and adds no line break at the end.
std::string ToJson(const Data& data, bool pretty)
{
    std::string out;
    Write(out, data, pretty, 0);
    return out;
}

} // namespace Engine
