/*
 * Extracts mip levels, reads render textures back into ordinary textures and paints pixels,
 * keeping no state of its own between calls. Each whole-target fetch checks its pointer, builds a
 * full-size rectangle and hands over to the rectangle overload, which checks again because it can
 * also be called directly. The read-back fetch borrows the global active render target and puts it
 * back. Rejected arguments go to the framework log, and the caller sees a null pointer or an
 * unchanged texture.
 */
#include "framework/core/graphics/GraphicsHelper.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "framework/core/log/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Maldrek::Helper
{

namespace
{
constexpr int ShiftMask = 31; ///< A shift count is taken modulo 32, as the hardware takes it.

// The log settings can mute this message, so a null result may reach the caller with nothing
// printed.
void LogError(std::string_view tag, const std::string& message)
{
    Log::LogMsg(Log::EMsgType::eError, tag, message);
}

Engine::Rect WholeOf(const Engine::RenderTexture& renderTexture)
{
    return {0, 0, static_cast<float>(renderTexture.Width()), static_cast<float>(renderTexture.Height())};
}

// Truncates towards zero, so a rectangle 63.9 wide gives a texture 63 pixels wide.
int Pixels(float length)
{
    return static_cast<int>(length);
}

bool Missing(const std::shared_ptr<Engine::RenderTexture>& renderTexture)
{
    if (renderTexture)
        return false;
    LogError("GraphicsHelper", "Unable to fetch the render target [None was given]");
    return true;
}
} // namespace

std::shared_ptr<Engine::Texture> GraphicsHelper::CreateExternalTexture(const Engine::Texture& texture,
                                                                       Engine::TextureFormat format, bool mipChain,
                                                                       bool linear)
{
    return Engine::Texture::SharingImage(texture, format, mipChain, linear);
}

Engine::Vector2Int GraphicsHelper::GetMipMapSize(const Engine::Texture& texture, int mipLevel)
{
    // Shifting an int by a negative count or by 32 and more is undefined, so the level is masked
    // first: 33 becomes 1. A 256 x 64 texture at level 7 shifts to 2 and 0, which max raises to 2
    // x 1.
    const int shift = mipLevel & ShiftMask;
    return {std::max(1, texture.Width() >> shift), std::max(1, texture.Height() >> shift)};
}

std::shared_ptr<Engine::Texture> GraphicsHelper::GetMipMapTexture(const Engine::Texture& baseTexture, int mipLevel,
                                                                  bool useMipMap)
{
    // Must come before GetMipMapSize, which would wrap level 32 round to level 0 instead of
    // refusing it.
    if (mipLevel < 0 || mipLevel >= baseTexture.MipmapCount())
    {
        LogError("GraphicsHelper", fmt::format("Unable to retrieve mip level {} [Texture MipMap Count : {}", mipLevel,
                                               baseTexture.MipmapCount()));
        return nullptr;
    }
    const std::vector<Engine::Color> pixels = baseTexture.GetPixels(mipLevel);
    if (pixels.empty())
        return nullptr;

    const Engine::Vector2Int size = GetMipMapSize(baseTexture, mipLevel);
    auto texture = Engine::Texture::Create(size.x, size.y, Engine::TextureFormat::ARGB32, useMipMap);
    texture->SetPixels(pixels);
    texture->Apply();
    return texture;
}

std::shared_ptr<Engine::Texture>
GraphicsHelper::FetchRenderTargetFast(const std::shared_ptr<Engine::RenderTexture>& renderTexture)
{
    if (Missing(renderTexture))
        return nullptr;
    return FetchRenderTargetFast(renderTexture, WholeOf(*renderTexture));
}

std::shared_ptr<Engine::Texture>
GraphicsHelper::FetchRenderTargetFast(const std::shared_ptr<Engine::RenderTexture>& renderTexture,
                                      const Engine::Rect& rectToFetch)
{
    if (Missing(renderTexture))
        return nullptr;
    auto texture = Engine::Texture::Create(Pixels(rectToFetch.width), Pixels(rectToFetch.height),
                                           Engine::TextureFormat::ARGB32, false);
    if (texture)
        Engine::Graphics::CopyTexture(*renderTexture, rectToFetch, *texture, 0, 0);
    return texture;
}

std::shared_ptr<Engine::Texture>
GraphicsHelper::FetchRenderTarget(const std::shared_ptr<Engine::RenderTexture>& renderTexture)
{
    if (Missing(renderTexture))
        return nullptr;
    return FetchRenderTarget(renderTexture, WholeOf(*renderTexture));
}

std::shared_ptr<Engine::Texture>
GraphicsHelper::FetchRenderTarget(const std::shared_ptr<Engine::RenderTexture>& renderTexture,
                                  const Engine::Rect& rectToFetch)
{
    if (Missing(renderTexture))
        return nullptr;
    // Created before the active target is switched, so the early return below leaves that global
    // state untouched.
    auto texture = Engine::Texture::Create(Pixels(rectToFetch.width), Pixels(rectToFetch.height));
    if (!texture)
        return nullptr;

    // ReadPixels takes no source argument, which is why the render texture is made active around
    // it and the previous target restored.
    const auto previous = Engine::RenderTexture::Active();
    Engine::RenderTexture::SetActive(renderTexture);
    texture->ReadPixels(rectToFetch, 0, 0);
    texture->Apply();
    Engine::RenderTexture::SetActive(previous);
    return texture;
}

std::shared_ptr<Engine::Sprite> GraphicsHelper::CreateSpriteOnTexture(const std::shared_ptr<Engine::Texture>& texture)
{
    return Engine::Sprite::Create(texture);
}

// On an 8 x 8 texture with 4 x 4 cells, cell (1, 0) has its corner at (4, 0) and fills x 4 to 7
// and y 0 to 3. Passing false for applyChanges lets a caller paint many cells and apply once.
void GraphicsHelper::ChangePixelColor(Engine::Texture& texture, Engine::Vector2Int pixelPos, const Engine::Color& color,
                                      int pixelSampleX, int pixelSampleY, bool applyChanges)
{
    const int width = texture.Width();
    const int height = texture.Height();
    // The tests for less than 1 run first, so the remainders never divide by zero.
    if (pixelSampleX < 1 || pixelSampleY < 1 || width % pixelSampleX != 0 || height % pixelSampleY != 0)
    {
        LogError("GraphicsUtils",
                 fmt::format("Error on sampling size for the texture {}Samples : [{}, {}] : Size :({},{})",
                             texture.name, pixelSampleX, pixelSampleY, width, height));
        return;
    }

    // Counted wide, so that a far cell cannot wrap round into the texture.
    const std::int64_t cornerX = std::int64_t{pixelSampleX} * pixelPos.x;
    const std::int64_t cornerY = std::int64_t{pixelSampleY} * pixelPos.y;
    // Testing the corner alone is enough: the size is a whole number of cells, so a corner inside
    // the texture leaves room for the full cell. In a width of 8 with 4-pixel cells, the last
    // corner is 4.
    if (cornerX < 0 || cornerY < 0 || cornerX >= width || cornerY >= height)
    {
        LogError("GraphicsUtils",
                 fmt::format("Out of bounds position : ({}, {}) for the texture: {}", cornerX, cornerY, texture.name));
        return;
    }

    const int left = static_cast<int>(cornerX);
    const int bottom = static_cast<int>(cornerY);
    for (int x = left; x < left + pixelSampleX; ++x)
    {
        for (int y = bottom; y < bottom + pixelSampleY; ++y)
            texture.SetPixel(x, y, color);
    }
    if (applyChanges)
        texture.Apply();
}

bool GraphicsHelper::IsInBounds(const Engine::Texture& texture, Engine::Vector2Int position)
{
    return position.x >= 0 && position.x < texture.Width() && position.y >= 0 && position.y < texture.Height();
}

void GraphicsHelper::ClearTexture(Engine::Texture& texture, const Engine::Color& color)
{
    // One factor is widened before multiplying, so the product is computed in size_t and not in
    // int.
    const std::vector<Engine::Color> pixels(static_cast<std::size_t>(texture.Width()) * texture.Height(), color);
    texture.SetPixels(pixels);
    texture.Apply();
}

// Copying 64 x 32 into 32 x 64 touches a 32 x 32 block; the rest of the target keeps its pixels.
void GraphicsHelper::CopyTexture(Engine::Texture& target, const Engine::Texture& from)
{
    const int width = std::min(target.Width(), from.Width());
    const int height = std::min(target.Height(), from.Height());
    for (int x = 0; x < width; ++x)
    {
        for (int y = 0; y < height; ++y)
            target.SetPixel(x, y, from.GetPixel(x, y));
    }
}

} // namespace Maldrek::Helper
