/*
 * Stores raw bytes and textures in the application's save folder and loads the textures back. The
 * save methods first ask whether an existing file must stay, then build the whole content in
 * memory and hand it over in one write. Loading reads the whole file, picks a decoder by the
 * leading tag and checks sizes before touching the bytes behind them. The small helpers fix the
 * byte order, so writer and reader must change together. Failures are logged or answered with a
 * null texture.
 */
#include "framework/core/files/SaveSystem.h"

#include "engine/device/Application.h"
#include "engine/render/Texture.h"
#include "framework/core/log/Log.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <string>
#include <vector>

namespace Maldrek::Data
{

namespace
{
constexpr std::string_view Tag = "SaveSystem";

void LogError(const std::string& message)
{
    Log::LogMsg(Log::EMsgType::eError, Tag, message);
}

// Looked up on each call rather than kept, so an application must be current whenever a method
// here runs.
Engine::SaveFolder& Saves()
{
    return Engine::Application::Current()->Saves();
}

constexpr std::size_t TagSize = 4;
constexpr std::size_t RawHeaderSize = 12; ///< The tag, the width and the height.
constexpr int BitsPerByte = 8;

// Only a view, with no copy: the bytes must outlive it. The length is explicit, so a zero byte
// inside the data does not cut it short.
std::string_view AsText(std::span<const std::uint8_t> bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::span<const std::uint8_t> AsBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Shifting out the lowest byte first gives the same file on any host: the tag 0x1234 is written as
// 34 12 00 00.
void PutInt32(std::vector<std::uint8_t>& out, std::int32_t value)
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (int byte = 0; byte < 4; ++byte)
        out.push_back(static_cast<std::uint8_t>(bits >> (byte * BitsPerByte)));
}

// The bit pattern is stored, not a rounded number, so 1.0 becomes 0x3F800000 and is written as 00
// 00 80 3F.
void PutFloat(std::vector<std::uint8_t>& out, float value)
{
    PutInt32(out, std::bit_cast<std::int32_t>(value));
}

/// The little-endian int32 at `offset`; the caller has checked that the bytes are there.
std::int32_t Int32At(std::span<const std::uint8_t> data, std::size_t offset)
{
    // Each byte is widened to unsigned before its shift; a plain int could have the top byte
    // shifted into its sign bit.
    std::uint32_t bits = 0;
    for (int byte = 0; byte < 4; ++byte)
        bits |= std::uint32_t{data[offset + static_cast<std::size_t>(byte)]} << (byte * BitsPerByte);
    return std::bit_cast<std::int32_t>(bits);
}

/// A colour channel; a damaged file's NaN reads as 0, since it has no byte to become.
float ChannelAt(std::span<const std::uint8_t> data, std::size_t offset)
{
    const float channel = std::bit_cast<float>(Int32At(data, offset));
    return std::isnan(channel) ? 0 : channel;
}

void ReportDamaged(std::string_view filename, std::string_view problem)
{
    LogError(fmt::format("Unable to load texture {} [{}]", filename, problem));
}
} // namespace

bool SaveSystem::SavedFileExist(std::string_view filename)
{
    return Saves().Exists(filename);
}

void SaveSystem::SaveBytes(std::span<const std::uint8_t> data, std::string_view filename, EWriteProperty write)
{
    // Asked before any other work, so a file that stays costs no pixel copy or encoding in the
    // texture methods either.
    if (KeepsExisting(filename, write))
        return;
    Saves().WriteText(filename, AsText(data));
}

void SaveSystem::SaveTextureRaw(const Engine::Texture& texture, std::string_view filename, EWriteProperty write)
{
    if (KeepsExisting(filename, write))
        return;
    if (!texture.IsReadable())
    {
        LogError(fmt::format("Unable to save texture {} to {} The texture is not readable", texture.name, filename));
        return;
    }

    const std::vector<Engine::Color> pixels = texture.GetPixels();
    std::vector<std::uint8_t> data;
    // The exact final size: a 2 x 2 texture takes 12 + 4 * 16 = 76 bytes. The order of the writes
    // below is the format that LoadTextureRaw reads.
    data.reserve(RawHeaderSize + pixels.size() * colorSize);
    PutInt32(data, textureRawId);
    PutInt32(data, texture.Width());
    PutInt32(data, texture.Height());
    for (const Engine::Color& pixel : pixels)
    {
        PutFloat(data, pixel.r);
        PutFloat(data, pixel.g);
        PutFloat(data, pixel.b);
        PutFloat(data, pixel.a);
    }
    Saves().WriteText(filename, AsText(data));
}

void SaveSystem::SaveTextureCompressed(const Engine::Texture& texture, std::string_view filename, int quality,
                                       EWriteProperty write)
{
    if (KeepsExisting(filename, write))
        return;
    if (!texture.IsReadable())
    {
        LogError(fmt::format("Unable to save texture {} to {} The texture is not readable", texture.name, filename));
        return;
    }

    const std::vector<std::uint8_t> image = texture.EncodeToJPG(quality);
    // An empty result is the encoder's failure; writing on would leave a file that holds a tag and
    // no image.
    if (image.empty())
    {
        LogError(fmt::format("Unable to save texture {} to {} The texture is not compressible, use SaveTextureRaw "
                             "instead",
                             texture.name, filename));
        return;
    }
    std::vector<std::uint8_t> data;
    data.reserve(TagSize + image.size());
    PutInt32(data, textureCompressedId);
    data.insert(data.end(), image.begin(), image.end());
    Saves().WriteText(filename, AsText(data));
}

std::shared_ptr<Engine::Texture> SaveSystem::LoadTexture(std::string_view filename)
{
    if (!Saves().Exists(filename))
        return nullptr;
    const auto text = Saves().ReadText(filename);
    if (!text)
        return nullptr;

    // Views the characters owned by the text above, which therefore has to live until the decoder
    // returns.
    const auto data = AsBytes(*text);
    if (data.size() < TagSize)
    {
        ReportDamaged(filename, "The file is too short to be a texture");
        return nullptr;
    }
    switch (Int32At(data, 0))
    {
    case textureRawId:
        return LoadTextureRaw(data, filename);
    case textureCompressedId:
        return LoadTextureCompressed(data, filename);
    // An unknown tag means another kind of file, not a damaged one, so nothing is logged.
    default:
        return nullptr;
    }
}

std::shared_ptr<Engine::Texture> SaveSystem::LoadTextureRaw(std::span<const std::uint8_t> data,
                                                            std::string_view filename)
{
    // LoadTexture has vouched for the 4 tag bytes only; the two reads below need all 12.
    if (data.size() < RawHeaderSize)
    {
        ReportDamaged(filename, "The file ends in its header");
        return nullptr;
    }
    const std::int32_t width = Int32At(data, 4);
    const std::int32_t height = Int32At(data, 8);
    // Tested while still signed: a negative side cast to an unsigned size would become enormous.
    if (width <= 0 || height <= 0 || width > Engine::Texture::MaximumSize || height > Engine::Texture::MaximumSize)
    {
        ReportDamaged(filename, fmt::format("A texture cannot be {} x {} pixels", width, height));
        return nullptr;
    }
    // Both sides are at most the largest texture's, so the count cannot overflow.
    const std::size_t pixelCount = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The subtraction cannot wrap, because the header's length was checked above. A 2 x 2 texture
    // needs 64 bytes here; bytes beyond the last pixel are ignored.
    if (data.size() - RawHeaderSize < pixelCount * colorSize)
    {
        ReportDamaged(filename, "The file ends before its last pixel");
        return nullptr;
    }

    std::vector<Engine::Color> pixels(pixelCount);
    for (std::size_t i = 0; i < pixelCount; ++i)
    {
        // Pixel 1 starts at 12 + 16 = 28, with its alpha at 40.
        const std::size_t offset = RawHeaderSize + i * colorSize;
        pixels[i] = {ChannelAt(data, offset), ChannelAt(data, offset + 4), ChannelAt(data, offset + 8),
                     ChannelAt(data, offset + 12)};
    }
    auto texture = Engine::Texture::Create(width, height);
    texture->SetPixels(pixels);
    texture->Apply();
    return texture;
}

std::shared_ptr<Engine::Texture> SaveSystem::LoadTextureCompressed(std::span<const std::uint8_t> data,
                                                                   std::string_view filename)
{
    // This format has no width or height ahead of the image, so the texture starts as a single
    // pixel for LoadImage to fill.
    auto texture = Engine::Texture::Create(1, 1);
    if (!texture->LoadImage(data.subspan(TagSize)))
    {
        ReportDamaged(filename, "The image cannot be read");
        return nullptr;
    }
    return texture;
}

void SaveSystem::OverwriteFiles(std::string_view fileToOverwrite, std::string_view file)
{
    if (!Saves().Exists(file))
    {
        LogError(fmt::format("Unable to overwrite {} with {} [{} does not exist]", fileToOverwrite, file, file));
        return;
    }
    // A rename replaces the old file at once, so that there is never a moment without either.
    Saves().Move(file, fileToOverwrite);
}

bool SaveSystem::KeepsExisting(std::string_view filename, EWriteProperty write)
{
    // With eReplace the folder is not even asked.
    return write == EWriteProperty::eNormal && Saves().Exists(filename);
}

} // namespace Maldrek::Data
