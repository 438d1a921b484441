#pragma once

#include "engine/render/RenderAsset.h"

#include <memory>

namespace Engine
{

/// A surface that a camera can draw into instead of the screen, and that can be read back.
class RenderTexture : public RenderAsset
{
public:
    /// None, after an error, for a size that is not positive or is too large.
    static std::shared_ptr<RenderTexture> Create(int width, int height, int depthBits = 24);

    int Width() const { return width; }
    int Height() const { return height; }

    /// The render target that reading pixels reads: a render texture, or none for the screen.
    static void SetActive(std::shared_ptr<RenderTexture> target);
    static std::shared_ptr<RenderTexture> Active();

private:
    RenderTexture(int width, int height, int depthBits);

    int width;
    int height;
    int depthBits;
};

} // namespace Engine
