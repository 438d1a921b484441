#pragma once

#include "engine/core/Color.h"

#include <string_view>

/// Markers that the inspector reads from fields and methods. They change nothing at run time; a component
/// states them beside what they mark, as constants:
///
///     float topSpeed = 12;
///     static constexpr Maldrek::Editor::ReadOnPlayAttribute topSpeedReadOnPlay{};
namespace Maldrek::Editor
{

/// Shows the field in a colour.
struct ColoredAttribute
{
    constexpr ColoredAttribute(float red, float green, float blue) : attributeColor{red, green, blue, 1} {}
    /// From "#RRGGBB" or "#RRGGBBAA", the "#" optional; white for any other text.
    explicit ColoredAttribute(std::string_view htmlColor);

    Engine::Color attributeColor;
};

/// Offers the method as a button that calls it.
struct FunctionButtonAttribute
{
    constexpr explicit FunctionButtonAttribute(std::string_view name) : name(name) {}

    std::string_view name;
};

/// Leaves the field out of the inspector.
struct HiddenAttribute
{
};

/// Shows the field as a label, in a colour (clear by default).
struct LabelField
{
    constexpr LabelField() = default;
    constexpr LabelField(float red, float green, float blue) : PropertyColor{red, green, blue, 1} {}

    Engine::Color PropertyColor{0, 0, 0, 0};
};

/// The field cannot be changed while the game plays.
struct LockOnPlayAttribute
{
};

/// The field can only be read while the game plays.
struct ReadOnPlayAttribute
{
};

/// The field can only be read.
struct ReadOnlyAttribute
{
};

/// Shows the field's value as text.
struct ShowAsStringAttribute
{
};

} // namespace Maldrek::Editor
