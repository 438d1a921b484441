#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// Stands for a byte sequence that is not UTF-8.
inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// The characters of a UTF-8 text; a broken sequence gives one replacement character per bad byte.
std::vector<char32_t> DecodeUtf8(std::string_view text);

/// Appends a character in UTF-8; one outside Unicode appends the replacement character.
void AppendUtf8(std::string& text, char32_t character);

/// How many characters a UTF-8 text holds, counted as `DecodeUtf8` counts them.
std::size_t CountUtf8(std::string_view text);

/// The byte offset of the character at `index`; the text's size for an index at or past its end.
std::size_t Utf8Offset(std::string_view text, std::size_t index);

} // namespace Engine
