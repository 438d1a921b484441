/*
 * Passes requests for pixels and frame counts on to one registered backend, held as a plain
 * pointer that nothing here deletes. A backend has to be set before pixels can be read, and has to
 * be removed before it is destroyed. Copying is built on reading: the block comes back into memory
 * first, and the texture is touched only once that has worked.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Console.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

#include <fmt/format.h>

namespace Engine
{

namespace
{
Graphics::Backend* sBackend = nullptr;
} // namespace

bool Graphics::ReadPixels(const RenderTexture* source, const Rect& block, std::vector<Color32>& pixels)
{
    if (!sBackend)
    {
        Console::Error("Pixels cannot be read back: nothing is drawing");
        return false;
    }
    return sBackend->ReadPixels(source, block, pixels);
}

void Graphics::CopyTexture(const RenderTexture& source, const Rect& block, Texture& destination, int destX, int destY)
{
    std::vector<Color32> pixels;
    if (!ReadPixels(&source, block, pixels))
        return;
    const int width = static_cast<int>(block.width);
    const int height = static_cast<int>(block.height);
    std::size_t next = 0; // the pixels come row by row
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            destination.SetPixel(destX + x, destY + y, pixels[next++].ToColor());
    // Applied once after the loops, so the whole block goes over together.
    destination.Apply(false);
}

FrameStats Graphics::LastFrame()
{
    return sBackend ? sBackend->LastFrame() : FrameStats{};
}

bool Graphics::Available()
{
    return sBackend != nullptr;
}

void Graphics::SetBackend(Backend* backend)
{
    sBackend = backend;
}

void Graphics::RemoveBackend(const Backend* backend)
{
    // A backend that goes away after another has taken its place must not unset the newer one.
    if (sBackend == backend)
        sBackend = nullptr;
}

} // namespace Engine
