#include "framework/core/editor/EditorAttributes.h"

#include <algorithm>
#include <cctype>

namespace Maldrek::Editor
{

namespace
{
/// The forms the engine's colours read; anything else would read as black, where the inspector wants white.
bool IsHexColor(std::string_view text)
{
    if (text.starts_with('#'))
        text.remove_prefix(1);
    constexpr std::size_t rgb = 6;
    constexpr std::size_t rgba = 8;
    if (text.size() != rgb && text.size() != rgba)
        return false;
    return std::ranges::all_of(text, [](char digit) { return std::isxdigit(static_cast<unsigned char>(digit)) != 0; });
}
} // namespace

ColoredAttribute::ColoredAttribute(std::string_view htmlColor)
    : attributeColor(IsHexColor(htmlColor) ? Engine::Color::FromHex(htmlColor) : Engine::Color::White)
{
}

} // namespace Maldrek::Editor
