#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/RenderAsset.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// How a texture's pixels are meant to be kept. Every format is held as four bytes a pixel here; the
/// compressed ones are named so that code that asks for them gets a texture all the same.
enum class TextureFormat : std::uint8_t
{
    RGB24 = 3,
    RGBA32 = 4,
    ARGB32 = 5,
    ETC2_RGB = 45,
    ETC2_RGBA8 = 47,
};

enum class FilterMode : std::uint8_t
{
    Point,
    Bilinear,
    Trilinear,
};

enum class TextureWrapMode : std::uint8_t
{
    Repeat,
    Clamp,
};

/// An image for materials and sprites: pixels kept in memory, rows from the bottom up, and a copy on the
/// graphics card that follows them after `Apply`. Loaded from PNG or JPEG files of the data folder. The pixels of
/// a loaded texture that nothing has changed go once the card has them, and are decoded from its file again when
/// anything asks for them, so that a street's textures are not held twice.
class Texture : public RenderAsset
{
public:
    /// The largest side a texture may have, in pixels.
    static constexpr int MaximumSize = 16384;

    /// None, after an error, for a size that is not positive or is too large.
    static std::shared_ptr<Texture> Create(int width, int height, TextureFormat format = TextureFormat::RGBA32,
                                           bool mipChain = true, bool linear = false);
    /// A texture over the same image as `other`: a change through either shows in both.
    static std::shared_ptr<Texture> SharingImage(const Texture& other);
    /// The same, taken as another format, mip chain and colour space.
    static std::shared_ptr<Texture> SharingImage(const Texture& other, TextureFormat format, bool mipChain,
                                                 bool linear);
    /// Reads a PNG or JPEG image; none, after an error naming `source`, when it is damaged or cut short.
    static std::shared_ptr<Texture> Decode(std::span<const std::uint8_t> bytes, std::string_view source);

    Texture(const Texture& other);
    Texture& operator=(const Texture&) = delete;
    ~Texture() override;

    int Width() const;
    int Height() const;
    TextureFormat Format() const { return format; }
    bool Linear() const { return linear; }
    /// 1 without a mip chain; otherwise down to a 1 x 1 level.
    int MipmapCount() const;
    /// False once `Apply` was told to let the pixels go.
    bool IsReadable() const;

    /// Replaces the size and the pixels with a decoded PNG or JPEG image; false (nothing changed) on failure.
    bool LoadImage(std::span<const std::uint8_t> bytes);

    /// Outside the texture, the nearest edge pixel.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    /// The pixels of a mip level, which is computed from the full image; empty for a level that is not there.
    std::vector<Color> GetPixels(int mipLevel = 0) const;
    std::vector<Color32> GetPixels32() const;
    /// Takes exactly width x height pixels; anything else is refused with an error.
    void SetPixels(std::span<const Color> pixels);
    void SetPixels32(std::span<const Color32> pixels);
    /// Fills a block; parts outside the texture are left out.
    void SetPixelBlock(int x, int y, int blockWidth, int blockHeight, std::span<const Color> pixels);

    /// Sends the pixels to the graphics card; with `makeNoLongerReadable` the memory copy goes.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);

    /// Copies a block of the active render target (a render texture, or the screen) to (destX, destY).
    void ReadPixels(const Rect& source, int destX, int destY);

    /// Empty, after an error, for a texture that is not readable.
    std::vector<std::uint8_t> EncodeToPNG() const;
    std::vector<std::uint8_t> EncodeToJPG(int quality = 75) const;

    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    /// The pixels and size, shared by textures over one image. Used by the drawing system.
    struct Image
    {
        int width = 0;
        int height = 0;
        std::vector<Color32> pixels;
        bool readable = true;
        std::uint64_t revision = 1;
        std::uint64_t gpuId = 0; ///< The id of the texture that first held it, whose card copy it uses.
        /// The data folder's file that the pixels were decoded from, while nothing has changed them; empty
        /// otherwise. Such pixels may go (`pixels` empty) and come back from the file.
        std::string sourceFile;
    };
    /// The image's size and card bookkeeping; its pixels may have gone to its file (see `CardPixels`).
    const Image& GetImage() const { return *image; }
    /// The pixels to hand to a card, decoded from the file again if they had gone.
    std::span<const Color32> CardPixels() const;
    /// Called once a card holds the pixels: lets them go if they are still those of the texture's file.
    void LetFilePixelsGo() const;

private:
    friend std::shared_ptr<Texture> LoadTextureAsset(const std::string& path);

    Texture(std::shared_ptr<Image> image, TextureFormat format, bool mipChain, bool linear);
    bool CheckReadable(const char* operation) const;
    /// Brings back pixels that went to their file (see `LetFilePixelsGo`).
    void RestorePixels() const;
    /// Before a write: the pixels are the texture's own from now on.
    void MarkWritten();

    std::shared_ptr<Image> image;
    TextureFormat format = TextureFormat::RGBA32;
    bool mipChain = true;
    bool linear = false;
};

/// Loads "path.png", or else "path.jpg", from the data folder.
std::shared_ptr<Texture> LoadTextureAsset(const std::string& path);

} // namespace Engine
