/*
 * Creates render textures within the allowed size and holds the one that is active for reading
 * pixels.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Console.h"
#include "engine/core/PerRun.h"
#include "engine/render/Texture.h"

#include <fmt/format.h>

namespace Engine
{

namespace
{
PerRun<std::shared_ptr<RenderTexture>> sActive;
} // namespace

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int depthBits)
{
    if (width <= 0 || height <= 0 || width > Texture::MaximumSize || height > Texture::MaximumSize)
    {
        Console::Error(fmt::format("A render texture cannot be {} x {} pixels", width, height));
        return nullptr;
    }
    // The constructor is private, so `std::make_shared` could not call it.
    return std::shared_ptr<RenderTexture>(new RenderTexture(width, height, depthBits));
}

RenderTexture::RenderTexture(int width, int height, int depthBits) : width(width), height(height), depthBits(depthBits)
{
}

// The shared pointer keeps the target alive until another replaces it; null selects the screen.
void RenderTexture::SetActive(std::shared_ptr<RenderTexture> target)
{
    *sActive = std::move(target);
}

std::shared_ptr<RenderTexture> RenderTexture::Active()
{
    return *sActive;
}

} // namespace Engine
