#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Vorla
{

/// One named value of an analytics event: a bool, an int, a float or a text.
class EventProperty
{
public:
    using Value = std::variant<bool, int, float, std::string>;

    EventProperty() = default;
    EventProperty(std::string name, Value value) : name(std::move(name)), value(std::move(value)) {}
    EventProperty(std::string name, const char* text) : name(std::move(name)), value(std::string(text)) {}

    std::string name;
    Value value;

    /// The value as the services read it: "True" or "False", decimal numbers, or the text itself.
    std::string ValueText() const;

    /// "[EventProperty] {name,value}".
    std::string ToString() const;

    /// The prefix, then " " and each property's text in order.
    static std::string AddToString(std::string prefix, std::span<const EventProperty> properties);

    bool operator==(const EventProperty&) const = default;
};

using EventProperties = std::vector<EventProperty>;

/// Which groups of persistent counters an event carries; flags.
enum class VorlaSnapshotFlag : std::int32_t
{
    None = 0,
    Version = 1,
    Device = 2,
    Game = 4,
    Ads = 8,
    Time = 16,
    Complete = 31,
};

constexpr VorlaSnapshotFlag operator|(VorlaSnapshotFlag left, VorlaSnapshotFlag right)
{
    return static_cast<VorlaSnapshotFlag>(static_cast<std::int32_t>(left) | static_cast<std::int32_t>(right));
}

constexpr bool HasFlag(VorlaSnapshotFlag flags, VorlaSnapshotFlag flag)
{
    return (static_cast<std::int32_t>(flags) & static_cast<std::int32_t>(flag)) != 0;
}

} // namespace Vorla
