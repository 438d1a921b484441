#include "engine/core/Fields.h"

#include "engine/core/Console.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace Engine
{

void LoadContext::Error(std::string_view what)
{
    std::string field;
    for (const std::string& part : fieldPath)
    {
        if (!field.empty() && part.front() != '[')
            field += '.';
        field += part;
    }
    std::string where = file.empty() ? std::string("(no file)") : file;
    if (!object.empty())
        where += fmt::format(", object '{}'", object);
    if (!typeName.empty() || !field.empty())
        where += fmt::format(", {}{}{}", typeName, typeName.empty() || field.empty() ? "" : ".", field);
    Console::Error(fmt::format("{}: {}", where, what));
    ++errors;
}

bool Detail::ExpectKind(const Data& saved, Data::Kind kind, LoadContext& context)
{
    if (saved.GetKind() == kind)
        return true;
    context.Error(fmt::format("expected {}, found {}", Data::KindName(kind), Data::KindName(saved.GetKind())));
    return false;
}

bool Detail::ExpectNumber(const Data& saved, LoadContext& context)
{
    if (saved.IsNumber())
        return true;
    context.Error(fmt::format("expected a number, found {}", Data::KindName(saved.GetKind())));
    return false;
}

bool Detail::ExpectFloats(const Data& saved, std::size_t count, LoadContext& context)
{
    bool sound = saved.IsArray() && saved.Size() == count;
    for (const Data& item : saved.Items())
        sound = sound && item.IsNumber();
    if (!sound)
        context.Error(fmt::format("expected a list of {} numbers", count));
    return sound;
}

std::string Detail::IndexName(std::size_t index)
{
    return fmt::format("[{}]", index);
}

Data ValueTraits<Color>::Save(const Color& value, SaveContext&)
{
    Data saved = Data::MakeArray();
    for (const float channel : {value.r, value.g, value.b, value.a})
        saved.Append(Data(static_cast<double>(channel)));
    return saved;
}

void ValueTraits<Color>::Load(const Data& saved, Color& value, LoadContext& context)
{
    if (saved.IsString())
    {
        const std::string& hex = saved.AsString();
        const bool sound = (hex.size() == 7 || hex.size() == 9) && hex.front() == '#' &&
                           std::all_of(hex.begin() + 1, hex.end(), [](char c) { return std::isxdigit(c) != 0; });
        if (sound)
            value = Color::FromHex(hex);
        else
            context.Error("expected a colour as \"#RRGGBB\" or \"#RRGGBBAA\"");
        return;
    }
    const bool opaque = saved.IsArray() && saved.Size() == 3;
    if (!Detail::ExpectFloats(saved, opaque ? 3 : 4, context))
        return;
    value = {saved[0].AsFloat(), saved[1].AsFloat(), saved[2].AsFloat(), opaque ? 1.0f : saved[3].AsFloat()};
}

} // namespace Engine
