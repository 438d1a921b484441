/*
 * Keeps texture pixels in a shared image, decodes and encodes them with stb, and tells the card
 * copy when they change. An image is in one of two states: its pixels are in memory, or they are
 * gone and `sourceFile` names the file to decode them from again. Pixel access goes through
 * CheckReadable or CardPixels, which bring gone pixels back first. Writes then call MarkWritten,
 * which cuts the tie to the file, and reach the card copy after Apply raises the revision.
 * Textures over one image share its pixels, size, readable flag and revision.
 */
#include "engine/render/Texture.h"

#include "engine/assets/Assets.h"
#include "engine/core/Console.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GpuResources.h"

#include <fmt/format.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

namespace Engine
{

namespace
{
// Pixels are copied to and from stb as raw bytes, so Color32 has to be exactly four bytes in the
// order red, green, blue, alpha.
constexpr int BytesPerPixel = 4;
constexpr int BestJpegQuality = 100;

/// Keeps the card copy of an image until the last texture over it goes.
struct ImageHolder : Texture::Image
{
    // Image has no virtual destructor. This one still runs through a shared_ptr<Image>, because
    // the pointer was made from an ImageHolder and remembers that type. An image made as a plain
    // Image would never release its card copy.
    ~ImageHolder() { Gpu::Forget(gpuId); }
};

bool SizeIsSound(int width, int height)
{
    // The limit itself is allowed: 16384 passes and 16385 does not. At the limit on both sides, an
    // image takes 1,073,741,824 bytes, which still fits in an int.
    return width > 0 && height > 0 && width <= Texture::MaximumSize && height <= Texture::MaximumSize;
}

/// Rows from the top down, as image files keep them, from rows from the bottom up.
std::vector<std::uint8_t> TopDownBytes(const Texture::Image& image)
{
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(image.width) * image.height * BytesPerPixel);
    for (int y = 0; y < image.height; ++y)
    {
        // In an image 4 rows high, output row 0 is taken from stored row 3, and output row 3 from
        // stored row 0.
        const auto* row = &image.pixels[static_cast<std::size_t>(image.height - 1 - y) * image.width];
        std::copy_n(reinterpret_cast<const std::uint8_t*>(row), static_cast<std::size_t>(image.width) * BytesPerPixel,
                    &bytes[static_cast<std::size_t>(y) * image.width * BytesPerPixel]);
    }
    return bytes;
}

// The stb writers may call this many times for one image, so it appends; `context` is the output
// vector given to the writer.
void AppendBytes(void* context, void* data, int size)
{
    auto& out = *static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out.insert(out.end(), bytes, bytes + size);
}

/// What is wrong with an image, followed by the decoder's own short word for it when it gives one.
std::string WithReason(std::string_view what)
{
    const char* reason = stbi_failure_reason();
    return reason ? fmt::format("{} ({})", what, reason) : std::string(what);
}

/// Decodes into an image of rows from the bottom up; false when the bytes are not a sound image.
bool DecodeInto(std::span<const std::uint8_t> bytes, Texture::Image& image, std::string& failure)
{
    // stb takes the length as an int, so a larger buffer has to be refused before the cast below.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    {
        failure = "is empty or too large";
        return false;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    const int length = static_cast<int>(bytes.size());
    // This reads the header alone, so an oversized image is refused before memory is taken for its
    // pixels.
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels) || !SizeIsSound(width, height))
    {
        failure = WithReason("is not a PNG or JPEG image, or is cut short");
        if (width > 0 && height > 0 && !SizeIsSound(width, height))
            failure = fmt::format("is {} x {} pixels, more than {} a side", width, height, Texture::MaximumSize);
        return false;
    }
    // The last argument makes stb deliver four channels whatever the file holds; `channels`
    // receives the file's own count and is not used further.
    stbi_uc* decoded = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, BytesPerPixel);
    if (!decoded)
    {
        failure = WithReason("is damaged or cut short");
        return false;
    }
    // The image is first touched here, after the last check, so a failed decode leaves it as it
    // was.
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
    {
        // The decoder gives the top row first, so the rows are turned over: with a height of 4,
        // stored row 0 comes from decoded row 3.
        std::copy_n(decoded + static_cast<std::size_t>(height - 1 - y) * width * BytesPerPixel,
                    static_cast<std::size_t>(width) * BytesPerPixel,
                    reinterpret_cast<std::uint8_t*>(&image.pixels[static_cast<std::size_t>(y) * width]));
    }
    stbi_image_free(decoded);
    image.readable = true;
    ++image.revision;
    return true;
}
} // namespace

std::shared_ptr<Texture> Texture::Create(int width, int height, TextureFormat format, bool mipChain, bool linear)
{
    if (!SizeIsSound(width, height))
    {
        Console::Error(fmt::format("A texture cannot be {} x {} pixels", width, height));
        return nullptr;
    }
    auto image = std::make_shared<ImageHolder>();
    image->width = width;
    image->height = height;
    // A new texture is opaque white until something is written to it.
    image->pixels.assign(static_cast<std::size_t>(width) * height, Color32{255, 255, 255, 255});
    std::shared_ptr<Texture> texture(new Texture(image, format, mipChain, linear));
    // The id exists only once the texture does, so the image gets it afterwards. It names the card
    // copy that ImageHolder forgets at the end.
    image->gpuId = texture->Id();
    return texture;
}

std::shared_ptr<Texture> Texture::SharingImage(const Texture& other)
{
    return SharingImage(other, other.format, other.mipChain, other.linear);
}

std::shared_ptr<Texture> Texture::SharingImage(const Texture& other, TextureFormat format, bool mipChain, bool linear)
{
    // The image keeps the `gpuId` of its first texture, and its card copy lasts until the last
    // texture sharing it is gone.
    return std::shared_ptr<Texture>(new Texture(other.image, format, mipChain, linear));
}

std::shared_ptr<Texture> Texture::Decode(std::span<const std::uint8_t> bytes, std::string_view source)
{
    // The 1 x 1 texture supplies an image that already has its holder and card id; decoding then
    // replaces its size and pixels. On failure it is simply dropped.
    auto texture = Create(1, 1);
    std::string failure;
    if (!DecodeInto(bytes, *texture->image, failure))
    {
        Console::Error(fmt::format("The image {} cannot be read: it {}", source, failure));
        return nullptr;
    }
    return texture;
}

Texture::Texture(std::shared_ptr<Image> image, TextureFormat format, bool mipChain, bool linear)
    : image(std::move(image))
    , format(format)
    , mipChain(mipChain)
    , linear(linear)
{
}

Texture::Texture(const Texture& other)
    : RenderAsset(other)
    , filterMode(other.filterMode)
    , wrapMode(other.wrapMode)
    , format(other.format)
    , mipChain(other.mipChain)
    , linear(other.linear)
{
    auto copied = std::make_shared<ImageHolder>();
    // This copies the Image part with its pixels and `sourceFile`, so a copy taken while the
    // pixels are gone can still bring them back. The `gpuId` copied along must be replaced, or
    // destroying one image would forget the card copy of the other.
    static_cast<Image&>(*copied) = *other.image;
    copied->gpuId = Id();
    copied->revision = 1;
    image = std::move(copied);
}

Texture::~Texture() = default;

int Texture::Width() const
{
    return image->width;
}

int Texture::Height() const
{
    return image->height;
}

int Texture::MipmapCount() const
{
    if (!mipChain)
        return 1;
    int count = 1;
    // The longer side decides: 256 x 64 halves eight times to reach 1, which gives 9 levels. Odd
    // sides round down, so 100 goes 50, 25, 12, 6, 3, 1 and gives 7.
    for (int side = std::max(image->width, image->height); side > 1; side /= 2)
        ++count;
    return count;
}

bool Texture::IsReadable() const
{
    return image->readable;
}

bool Texture::CheckReadable(const char* operation) const
{
    if (image->readable)
    {
        // A true result also means that the pixels are in memory, so callers may index them
        // straight away.
        RestorePixels();
        return true;
    }
    Console::Error(fmt::format("The texture \"{}\" cannot {}: its pixels are no longer kept", name, operation));
    return false;
}

std::span<const Color32> Texture::CardPixels() const
{
    // The `readable` flag is not asked here, since a texture closed to reading must still be able
    // to reach the card.
    RestorePixels();
    return image->pixels;
}

void Texture::LetFilePixelsGo() const
{
    // Without a source file this is the sole copy of the pixels, so it must stay.
    if (image->sourceFile.empty() || image->pixels.empty())
        return;
    image->pixels.clear();
    // Clearing keeps the vector's capacity; this asks for the memory itself to be given back.
    image->pixels.shrink_to_fit();
}

void Texture::RestorePixels() const
{
    if (image->sourceFile.empty() || !image->pixels.empty())
        return;
    // The same file decodes to the same pixels, so the card copy and the revision stay as they are.
    const auto bytes = Assets::ReadBytes(image->sourceFile);
    // Decoding into a separate image keeps the revision that DecodeInto raises away from the
    // shared one.
    Image decoded;
    // This text stands when the file gives no bytes; DecodeInto replaces it when the decoding
    // fails.
    std::string failure = "cannot be read";
    if (bytes && DecodeInto(*bytes, decoded, failure))
    {
        // Width and height stayed in use while the pixels were gone, so pixels of another size
        // cannot take their place.
        if (decoded.width == image->width && decoded.height == image->height)
        {
            image->pixels = std::move(decoded.pixels);
            return;
        }
        failure = "has changed its size";
    }
    Console::Error(
        fmt::format("The texture \"{}\" cannot read its pixels again: {} {}", name, image->sourceFile, failure));
    // Forgetting the file stops later calls from trying and logging again. The white fill keeps
    // the rule that the pixel count is width times height, on which the indexing elsewhere relies.
    image->sourceFile.clear();
    image->pixels.assign(static_cast<std::size_t>(image->width) * image->height, Color32{255, 255, 255, 255});
}

void Texture::MarkWritten()
{
    // The order matters: restoring needs `sourceFile`, which the next line clears. Once it is
    // empty, LetFilePixelsGo leaves the pixels alone, so an edit cannot be lost to a fresh decode
    // of the file.
    RestorePixels();
    image->sourceFile.clear();
}

bool Texture::LoadImage(std::span<const std::uint8_t> bytes)
{
    std::string failure;
    Image decoded;
    if (!DecodeInto(bytes, decoded, failure))
    {
        Console::Error(fmt::format("The texture \"{}\" cannot load the image: it {}", name, failure));
        return false;
    }
    // The fields are taken over one by one so that `gpuId` stays and the revision keeps counting
    // up from its old value. Textures sharing this image change size along with it.
    image->width = decoded.width;
    image->height = decoded.height;
    image->pixels = std::move(decoded.pixels);
    image->sourceFile.clear();
    // New pixels make the texture readable again, even after Apply had closed it.
    image->readable = true;
    ++image->revision;
    return true;
}

Color Texture::GetPixel(int x, int y) const
{
    if (!CheckReadable("be read"))
        return Color::Black;
    // With a width of 4, x = -3 reads column 0 and x = 9 reads column 3.
    x = std::clamp(x, 0, image->width - 1);
    y = std::clamp(y, 0, image->height - 1);
    return image->pixels[static_cast<std::size_t>(y) * image->width + x].ToColor();
}

void Texture::SetPixel(int x, int y, const Color& color)
{
    // The range is checked before MarkWritten, so a write outside the texture does not cut its tie
    // to the file.
    if (!CheckReadable("be written") || x < 0 || y < 0 || x >= image->width || y >= image->height)
        return;
    MarkWritten();
    image->pixels[static_cast<std::size_t>(y) * image->width + x] = color.ToColor32();
}

std::vector<Color> Texture::GetPixels(int mipLevel) const
{
    // Without a mip chain MipmapCount is 1, so level 0 is the one level that can be asked for.
    if (!CheckReadable("be read") || mipLevel < 0 || mipLevel >= MipmapCount())
        return {};
    // Each pixel of a level is the mean of the block of the full image that it covers.
    const int width = std::max(1, image->width >> mipLevel);
    const int height = std::max(1, image->height >> mipLevel);
    // For level 2 of an 8 x 2 image, the width is 2 and the height is held at 1, so each result is
    // the mean of a block of 4 x 2 pixels.
    const int blockWidth = image->width / width;
    const int blockHeight = image->height / height;
    std::vector<Color> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            // Alpha starts at 0 as well, because it is averaged like the colours.
            Color sum{0, 0, 0, 0};
            for (int by = 0; by < blockHeight; ++by)
            {
                for (int bx = 0; bx < blockWidth; ++bx)
                {
                    sum = sum + image
                                    ->pixels[static_cast<std::size_t>(y * blockHeight + by) * image->width +
                                             static_cast<std::size_t>(x * blockWidth + bx)]
                                    .ToColor();
                }
            }
            pixels[static_cast<std::size_t>(y) * width + x] =
                sum * (1.0f / static_cast<float>(blockWidth * blockHeight));
        }
    }
    return pixels;
}

std::vector<Color32> Texture::GetPixels32() const
{
    if (!CheckReadable("be read"))
        return {};
    return image->pixels;
}

void Texture::SetPixels(std::span<const Color> pixels)
{
    if (!CheckReadable("be written"))
        return;
    MarkWritten();
    if (pixels.size() != image->pixels.size())
    {
        Console::Error(
            fmt::format("The texture \"{}\" takes {} pixels, not {}", name, image->pixels.size(), pixels.size()));
        return;
    }
    std::transform(pixels.begin(), pixels.end(), image->pixels.begin(), [](const Color& c) { return c.ToColor32(); });
}

void Texture::SetPixels32(std::span<const Color32> pixels)
{
    if (!CheckReadable("be written"))
        return;
    MarkWritten();
    if (pixels.size() != image->pixels.size())
    {
        Console::Error(
            fmt::format("The texture \"{}\" takes {} pixels, not {}", name, image->pixels.size(), pixels.size()));
        return;
    }
    std::copy(pixels.begin(), pixels.end(), image->pixels.begin());
}

void Texture::SetPixelBlock(int x, int y, int blockWidth, int blockHeight, std::span<const Color> pixels)
{
    // The signs are tested first, since a negative side would turn into a huge number in the cast.
    // More pixels than the block needs are accepted, and the rest are ignored.
    if (blockWidth < 0 || blockHeight < 0 || pixels.size() < static_cast<std::size_t>(blockWidth) * blockHeight)
    {
        Console::Error(fmt::format("The texture \"{}\" was given too few pixels for a block", name));
        return;
    }
    // SetPixel does the clipping: for a block 3 wide at x = -1, column 0 is dropped and columns 1
    // and 2 land on x = 0 and 1.
    for (int row = 0; row < blockHeight; ++row)
        for (int column = 0; column < blockWidth; ++column)
            SetPixel(x + column, y + row, pixels[static_cast<std::size_t>(row) * blockWidth + column]);
}

void Texture::Apply(bool updateMipmaps, bool makeNoLongerReadable)
{
    (void)updateMipmaps; // The card copy always rebuilds its mip chain from the pixels.
    // The setters leave the revision alone, so a run of writes counts as one change, made known
    // here.
    ++image->revision;
    MarkChanged();
    // The pixels stay in memory for the card copy to be made from; only reading them is refused.
    if (makeNoLongerReadable)
        image->readable = false;
}

void Texture::ReadPixels(const Rect& source, int destX, int destY)
{
    std::vector<Color32> pixels;
    // Readability is tested first, so a refused texture costs no read from the render target.
    if (!CheckReadable("be written") || !Graphics::ReadPixels(RenderTexture::Active().get(), source, pixels))
        return;
    const int width = static_cast<int>(source.width);
    const int height = static_cast<int>(source.height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            SetPixel(destX + x, destY + y, pixels[static_cast<std::size_t>(y) * width + x].ToColor());
}

std::vector<std::uint8_t> Texture::EncodeToPNG() const
{
    if (!CheckReadable("be encoded"))
        return {};
    std::vector<std::uint8_t> out;
    const auto bytes = TopDownBytes(*image);
    // The rows are packed without padding, so the stride is the width times four bytes.
    stbi_write_png_to_func(AppendBytes, &out, image->width, image->height, BytesPerPixel, bytes.data(),
                           image->width * BytesPerPixel);
    return out;
}

std::vector<std::uint8_t> Texture::EncodeToJPG(int quality) const
{
    if (!CheckReadable("be encoded"))
        return {};
    std::vector<std::uint8_t> out;
    const auto bytes = TopDownBytes(*image);
    // Quality is held between 1 and 100, so 0 becomes 1 and 150 becomes 100. JPEG has no alpha, so
    // that channel is lost.
    stbi_write_jpg_to_func(AppendBytes, &out, image->width, image->height, BytesPerPixel, bytes.data(),
                           std::clamp(quality, 1, BestJpegQuality));
    return out;
}

std::shared_ptr<Texture> LoadTextureAsset(const std::string& path)
{
    // The first file that exists settles the result: when the .png is there but cannot be decoded,
    // the .jpg is not tried.
    for (const char* extension : {".png", ".jpg"})
    {
        const std::string file = path + extension;
        if (!Assets::Exists(file))
            continue;
        const auto bytes = Assets::ReadBytes(file);
        auto texture = bytes ? Texture::Decode(*bytes, file) : nullptr;
        if (texture)
        {
            // "icons/coin" gives the name "coin". Without a slash, npos + 1 wraps to 0 and the
            // whole path is the name.
            texture->name = path.substr(path.find_last_of('/') + 1);
            texture->SetAssetPath(path);
            // This has to be set after decoding and before LetFilePixelsGo, which does nothing
            // while the file is unnamed.
            texture->image->sourceFile = file;
            // Checked whole, it waits for its first upload to be decoded again: a street's data holds outfits,
            // icons and pictures that a ride never shows.
            texture->LetFilePixelsGo();
        }
        return texture;
    }
    Console::Error(fmt::format("The texture {} is missing: there is no {}.png or {}.jpg", path, path, path));
    return nullptr;
}

} // namespace Engine
