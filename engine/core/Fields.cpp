/*
 * Words the errors met while loading, and holds the kind checks that loaders run before they
 * assign a value. A failed check reports through the context and gives false; the loader then
 * skips its assignment.
 */
#include "engine/core/Fields.h"

#include "engine/core/Console.h"

#include <fmt/format.h>

namespace Engine
{

void LoadContext::Error(std::string_view what)
{
    std::string field;
    for (const std::string& part : fieldPath)
    {
        // An index joins without a dot, so the parts "lamps", "[2]" and "colour" read as
        // lamps[2].colour.
        if (!field.empty() && part.front() != '[')
            field += '.';
        field += part;
    }
    std::string where = file.empty() ? std::string("(no file)") : file;
    if (!object.empty())
        where += fmt::format(", object '{}'", object);
    // The dot stands only between a type and a field that are both known; with one of them missing
    // the other is written alone.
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
    // `Items` is empty for a value that is not an array, so the loop is skipped and `sound` stays
    // false from the test above.
    for (const Data& item : saved.Items())
        sound = sound && item.IsNumber();
    if (!sound)
        context.Error(fmt::format("expected a list of {} numbers", count));
    return sound;
}

bool Detail::ExpectInts(const Data& saved, int count, LoadContext& context)
{
    bool sound = saved.IsArray() && saved.Size() == static_cast<std::size_t>(count);
    // Stricter than `ExpectFloats`: a Float item is refused even when its value is whole.
    for (const Data& item : saved.Items())
        sound = sound && item.IsInt();
    if (!sound)
        context.Error(fmt::format("expected a list of {} whole numbers", count));
    return sound;
}

} // namespace Engine
