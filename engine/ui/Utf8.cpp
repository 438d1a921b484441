/*
 * Converts between UTF-8 bytes and code points. Decoding, counting and offset lookup all step
 * through the text with the same reader, so a character index, a count and a byte offset agree
 * with one another even on broken input. Encoding goes the other way and replaces the surrogates
 * and out-of-range values that decoding refuses.
 */
#include "engine/ui/Utf8.h"

namespace Engine
{

namespace
{
constexpr char32_t LastCharacter = 0x10FFFF;

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

/// Reads one character at `offset` and moves past it.
char32_t Next(std::string_view text, std::size_t& offset)
{
    const auto lead = static_cast<unsigned char>(text[offset]);
    int length = 0;
    char32_t character = 0;
    char32_t smallest = 0;
    if (lead < 0x80)
    {
        ++offset;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0)
    {
        length = 2;
        character = lead & 0x1F;
        // The smallest value that needs this many bytes. The range check further down uses it to
        // refuse overlong forms, such as C0 80 for 0.
        smallest = 0x80;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        length = 3;
        character = lead & 0x0F;
        smallest = 0x800;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        length = 4;
        character = lead & 0x07;
        smallest = 0x10000;
    }
    // A stray continuation byte or a lead of F8 and above leaves the length at 0, and a sequence
    // cut off by the end of the text would be read past it. Only one byte is skipped, so the next
    // call tries the byte after it as a lead.
    if (length == 0 || offset + static_cast<std::size_t>(length) > text.size())
    {
        ++offset;
        return ReplacementCharacter;
    }
    for (int i = 1; i < length; ++i)
    {
        const auto byte = static_cast<unsigned char>(text[offset + static_cast<std::size_t>(i)]);
        if (!IsContinuation(byte))
        {
            ++offset;
            return ReplacementCharacter;
        }
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        character = (character << 6) | (byte & 0x3F);
    }
    // Overlong forms and surrogates are not characters.
    if (character < smallest || character > LastCharacter || (character >= 0xD800 && character <= 0xDFFF))
    {
        ++offset;
        return ReplacementCharacter;
    }
    offset += static_cast<std::size_t>(length);
    return character;
}
} // namespace

std::vector<char32_t> DecodeUtf8(std::string_view text)
{
    std::vector<char32_t> characters;
    // A character takes at least one byte, so this is enough room for any text.
    characters.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();)
        characters.push_back(Next(text, offset));
    return characters;
}

void AppendUtf8(std::string& text, char32_t character)
{
    if (character > LastCharacter || (character >= 0xD800 && character <= 0xDFFF))
        character = ReplacementCharacter;
    const auto byte = [&](char32_t value) { text.push_back(static_cast<char>(value)); };
    if (character < 0x80)
        byte(character);
    else if (character < 0x800)
    {
        byte(0xC0 | (character >> 6));
        byte(0x80 | (character & 0x3F));
    }
    else if (character < 0x10000)
    {
        byte(0xE0 | (character >> 12));
        byte(0x80 | ((character >> 6) & 0x3F));
        byte(0x80 | (character & 0x3F));
    }
    else
    {
        byte(0xF0 | (character >> 18));
        byte(0x80 | ((character >> 12) & 0x3F));
        byte(0x80 | ((character >> 6) & 0x3F));
        byte(0x80 | (character & 0x3F));
    }
}

std::size_t CountUtf8(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count)
        Next(text, offset);
    return count;
}

std::size_t Utf8Offset(std::string_view text, std::size_t index)
{
    std::size_t offset = 0;
    for (std::size_t i = 0; i < index && offset < text.size(); ++i)
        Next(text, offset);
    return offset;
}

} // namespace Engine
