/*
 * Turns event properties into text, for the services and for the log. `ValueText` picks the writer
 * by the type held in the variant, and the other two methods build on it.
 */
#include "sdk/analytics/EventProperty.h"

#include <fmt/format.h>

namespace Vorla
{

namespace
{
struct ValueWriter
{
    std::string operator()(bool value) const { return value ? "True" : "False"; }
    std::string operator()(int value) const { return std::to_string(value); }
    // The shortest text that reads back as the same float, with "." whatever the locale.
    std::string operator()(float value) const { return fmt::format("{}", value); }
    std::string operator()(const std::string& value) const { return value; }
};
} // namespace

std::string EventProperty::ValueText() const
{
    return std::visit(ValueWriter{}, value);
}

std::string EventProperty::ToString() const
{
    return "[EventProperty] {" + name + "," + ValueText() + "}";
}

// With the prefix "end" and one property "level" holding the int 3, the result is "end
// [EventProperty] {level,3}"; with no properties it is the prefix unchanged.
std::string EventProperty::AddToString(std::string prefix, std::span<const EventProperty> properties)
{
    for (const EventProperty& property : properties)
        prefix += " " + property.ToString();
    return prefix;
}

} // namespace Vorla
