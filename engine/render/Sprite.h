#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/RenderAsset.h"
#include "engine/render/Texture.h"

#include <memory>

namespace Engine
{

/// A rectangle of a texture, shown as a flat picture in the world or by the UI. Its pivot, in parts of the
/// rectangle from its bottom left, is the point that sits on its object's position.
class Sprite : public RenderAsset
{
public:
    /// None, after an error, without a texture or for a rectangle that is not inside it.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, const Rect& rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
    /// Over the whole texture, pivot at the centre.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    const Rect& GetRect() const { return rect; }
    Vector2 Pivot() const { return pivot; }
    float PixelsPerUnit() const { return pixelsPerUnit; }

    /// The size in world units, and the box round the sprite about its pivot, in its object's space.
    Vector2 WorldSize() const;
    Bounds LocalBounds() const;
    /// The rectangle in texture coordinates (0 to 1, from the bottom left).
    Rect UVRect() const;

private:
    Sprite(std::shared_ptr<Texture> texture, const Rect& rect, Vector2 pivot, float pixelsPerUnit);

    std::shared_ptr<Texture> texture;
    Rect rect;
    Vector2 pivot;
    float pixelsPerUnit;
};

/// Loads the texture at the path and makes a sprite over all of it.
std::shared_ptr<Sprite> LoadSpriteAsset(const std::string& path);

} // namespace Engine
