#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Maths.h"
#include "engine/render/Texture.h"

#include <memory>

namespace Engine
{
class RenderTexture;
class Sprite;
} // namespace Engine

namespace Maldrek::Helper
{

/// Texture and render-target utilities: mip levels, read-back of render textures, sprites and pixel painting.
/// Positions are in pixels from the bottom left. Failures are logged and give none or paint nothing.
class GraphicsHelper
{
public:
    /// A texture of the same size over the same image as `texture`, taken as the given format, mip chain and
    /// colour space.
    static std::shared_ptr<Engine::Texture>
    CreateExternalTexture(const Engine::Texture& texture, Engine::TextureFormat format, bool mipChain, bool linear);

    static Engine::TextureFormat GetCompressedFormatARGB() { return Engine::TextureFormat::ETC2_RGBA8; }
    static Engine::TextureFormat GetCompressedFormatRGB() { return Engine::TextureFormat::ETC2_RGB; }

    /// The size of a mip level, never below 1 x 1; the level is taken modulo 32.
    static Engine::Vector2Int GetMipMapSize(const Engine::Texture& texture, int mipLevel);
    /// A new 32-bit texture holding the pixels of one mip level (with a mip chain of its own when `useMipMap`);
    /// none, after an error, for a level that the texture has not.
    static std::shared_ptr<Engine::Texture> GetMipMapTexture(const Engine::Texture& baseTexture, int mipLevel,
                                                             bool useMipMap);

    /// A new 32-bit texture without mip levels, filled by a copy of the whole render texture, or of a rectangle
    /// of it, on the graphics card.
    static std::shared_ptr<Engine::Texture>
    FetchRenderTargetFast(const std::shared_ptr<Engine::RenderTexture>& renderTexture);
    static std::shared_ptr<Engine::Texture>
    FetchRenderTargetFast(const std::shared_ptr<Engine::RenderTexture>& renderTexture, const Engine::Rect& rectToFetch);
    /// A new texture of the default format, filled by reading back the whole render texture, or a rectangle of
    /// it. The active render target is the same afterwards.
    static std::shared_ptr<Engine::Texture>
    FetchRenderTarget(const std::shared_ptr<Engine::RenderTexture>& renderTexture);
    static std::shared_ptr<Engine::Texture>
    FetchRenderTarget(const std::shared_ptr<Engine::RenderTexture>& renderTexture, const Engine::Rect& rectToFetch);

    /// A sprite over the whole texture, its pivot at the centre.
    static std::shared_ptr<Engine::Sprite> CreateSpriteOnTexture(const std::shared_ptr<Engine::Texture>& texture);

    /// Paints one cell of a grid of `pixelSampleX` x `pixelSampleY` pixels: `pixelPos` counts cells. The texture's
    /// size must be a whole number of cells, and the cell inside it; otherwise an error is logged.
    static void ChangePixelColor(Engine::Texture& texture, Engine::Vector2Int pixelPos, const Engine::Color& color,
                                 int pixelSampleX, int pixelSampleY, bool applyChanges);

    static bool IsInBounds(const Engine::Texture& texture, Engine::Vector2Int position);

    /// Sets every pixel to the colour and applies the texture.
    static void ClearTexture(Engine::Texture& texture, const Engine::Color& color);
    /// Copies the lower-left block that both textures have from `from` into `target`; `target` is not applied.
    static void CopyTexture(Engine::Texture& target, const Engine::Texture& from);
};

} // namespace Maldrek::Helper
