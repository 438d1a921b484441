#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace Engine
{
class Texture;
}

namespace Maldrek::Data
{

/// Files in the save folder, for games that keep data in files rather than in the preference store: raw bytes,
/// and textures in two formats of our own. Names are relative to the folder, and one that would lead out of it
/// is refused. Numbers in the files are 32-bit little-endian; floats are IEEE 754 single precision.
///
/// A raw texture file is the tag `textureRawId`, the width and the height, then each pixel (rows from the bottom
/// up, each from the left) as red, green, blue and alpha floats. A compressed one is the tag
/// `textureCompressedId` and a JPEG image.
class SaveSystem
{
public:
    static constexpr int colorSize = 16;                        ///< Bytes a pixel in a raw texture file.
    static constexpr std::int32_t unknownId = 2147483647;       ///< Kept for files of no known kind.
    static constexpr std::int32_t textureCompressedId = 0x1234; ///< The tag of a compressed texture file.
    static constexpr std::int32_t textureRawId = 0x12345;       ///< The tag of a raw texture file.

    enum class EWriteProperty : std::int32_t
    {
        eReplace = 0, ///< Write even if the file exists.
        eNormal = 1,  ///< Never overwrite an existing file.
    };

    static bool SavedFileExist(std::string_view filename);

    /// Writes the bytes as the whole file, unless `write` is `eNormal` and the file exists.
    static void SaveBytes(std::span<const std::uint8_t> data, std::string_view filename, EWriteProperty write);

    /// Writes a raw texture file, unless `write` is `eNormal` and the file exists. A texture whose pixels are not
    /// kept is reported and not saved.
    static void SaveTextureRaw(const Engine::Texture& texture, std::string_view filename, EWriteProperty write);
    /// Writes a compressed texture file at a JPEG quality from 1 to 100, unless `write` is `eNormal` and the file
    /// exists. A texture whose pixels are not kept, or that cannot be encoded, is reported and not saved.
    static void SaveTextureCompressed(const Engine::Texture& texture, std::string_view filename, int quality,
                                      EWriteProperty write);
    /// The texture of a raw or compressed texture file; none when the file is missing, of another kind, or
    /// damaged (cut short, of a size that is not positive or too large, or an image that cannot be read).
    static std::shared_ptr<Engine::Texture> LoadTexture(std::string_view filename);

    /// Puts `file` in the place of `fileToOverwrite` in one step. When `file` is missing, the old file stays and
    /// the failure is reported.
    static void OverwriteFiles(std::string_view fileToOverwrite, std::string_view file);

private:
    static std::shared_ptr<Engine::Texture> LoadTextureRaw(std::span<const std::uint8_t> data,
                                                           std::string_view filename);
    static std::shared_ptr<Engine::Texture> LoadTextureCompressed(std::span<const std::uint8_t> data,
                                                                  std::string_view filename);
    /// The file exists and `write` says to keep it.
    static bool KeepsExisting(std::string_view filename, EWriteProperty write);
};

} // namespace Maldrek::Data
