/*
 * Turns the bytes of a baked mesh into base64 text for the saved scene and back again. Saving
 * encodes them; loading checks that the saved value is a string, decodes the whole text and only
 * then replaces the bytes, so a refused text leaves the mesh as it was. An empty mesh saves as
 * empty text, which loads as an empty mesh.
 */
#include "engine/navigation/NavMeshData.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

namespace
{
constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t NotInAlphabet = 0xff;

// Inverts `Alphabet` into a table indexed by character code: 'A' gives 0, 'a' 26 and '/' 63. Other
// characters, '=' among them, keep `NotInAlphabet`.
std::array<std::uint8_t, 256> MakeDigitValues()
{
    std::array<std::uint8_t, 256> values{};
    values.fill(NotInAlphabet);
    for (std::size_t i = 0; i < Alphabet.size(); ++i)
        values[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::uint8_t>(i);
    return values;
}

/// Base64 with padding, as RFC 4648 writes it.
std::string EncodeBase64(const std::vector<std::uint8_t>& bytes)
{
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3)
    {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = std::uint32_t{bytes[i]} << 16;
        if (count > 1)
            group |= std::uint32_t{bytes[i + 1]} << 8;
        if (count > 2)
            group |= bytes[i + 2];
        // A group of n bytes fills n + 1 digits and '=' takes the rest: the single byte 0xff gives
        // the digits 63 and 48, so "/w==".
        for (std::size_t digit = 0; digit < 4; ++digit)
            text += digit <= count ? Alphabet[(group >> (18 - 6 * digit)) & 0x3f] : '=';
    }
    return text;
}

/// None for text that is not padded base64.
std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text)
{
    static const std::array<std::uint8_t, 256> digitValues = MakeDigitValues();
    if (text.size() % 4 != 0)
        return std::nullopt;

    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4)
    {
        const bool last = i + 4 == text.size();
        // Only the last group may be padded; an '=' anywhere else is looked up as a digit and
        // refused, as in "ab=c", where one padding is counted but the third character is still
        // read.
        const std::size_t padding = last ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
        std::uint32_t group = 0;
        for (std::size_t digit = 0; digit < 4; ++digit)
        {
            const std::uint8_t value =
                digit < 4 - padding ? digitValues[static_cast<unsigned char>(text[i + digit])] : std::uint8_t{0};
            if (value == NotInAlphabet)
                return std::nullopt;
            group = group << 6 | value;
        }
        for (std::size_t byte = 0; byte < 3 - padding; ++byte)
            bytes.push_back(static_cast<std::uint8_t>(group >> (16 - 8 * byte)));
    }
    return bytes;
}
} // namespace

Data ValueTraits<NavMeshData>::Save(const NavMeshData& data, SaveContext&)
{
    return Data(EncodeBase64(data.bytes));
}

void ValueTraits<NavMeshData>::Load(const Data& saved, NavMeshData& data, LoadContext& context)
{
    if (!Detail::ExpectKind(saved, Data::Kind::String, context))
        return;
    auto bytes = DecodeBase64(saved.AsString());
    if (!bytes)
    {
        context.Error("expected the baked navigation mesh as base64 text");
        return;
    }
    data.bytes = std::move(*bytes);
}

} // namespace Engine
