/*
 * Checks a texture rectangle once, when a sprite is created, and from then on derives world size,
 * local box and texture coordinates from it without further checks.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Console.h"

#include <fmt/format.h>

namespace Engine
{

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, const Rect& rect, Vector2 pivot,
                                       float pixelsPerUnit)
{
    // Edges may touch the border: on a 64 x 64 texture, x 32 with width 32 passes, while x 40 with
    // width 32 ends at 72 and is refused.
    const bool inside = texture && rect.width > 0 && rect.height > 0 && rect.x >= 0 && rect.y >= 0 &&
                        rect.XMax() <= static_cast<float>(texture->Width()) &&
                        rect.YMax() <= static_cast<float>(texture->Height());
    if (!inside || pixelsPerUnit <= 0)
    {
        Console::Error(fmt::format("A sprite needs a texture and a rectangle inside it, and a positive size: {}",
                                   texture ? "the rectangle is outside the texture" : "there is no texture"));
        return nullptr;
    }
    return std::shared_ptr<Sprite>(new Sprite(std::move(texture), rect, pivot, pixelsPerUnit));
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture)
{
    // Handing on the null lets the other overload log the error; reading the size below needs a
    // texture.
    if (!texture)
        return Create(nullptr, Rect{});
    const Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return Create(std::move(texture), whole);
}

Sprite::Sprite(std::shared_ptr<Texture> texture, const Rect& rect, Vector2 pivot, float pixelsPerUnit)
    : texture(std::move(texture))
    , rect(rect)
    , pivot(pivot)
    , pixelsPerUnit(pixelsPerUnit)
{
    // The parameter of the same name has been moved from, so the member must be read through
    // `this`.
    name = this->texture->name;
}

Vector2 Sprite::WorldSize() const
{
    return rect.Size() / pixelsPerUnit;
}

Bounds Sprite::LocalBounds() const
{
    const Vector2 size = WorldSize();
    // At 100 pixels per unit, 200 x 100 pixels with a centred pivot measure 2 x 1 and run from
    // (-1, -0.5) to (1, 0.5).
    const Vector2 min = -pivot * size;
    return Bounds::FromMinMax({min.x, min.y, 0}, {min.x + size.x, min.y + size.y, 0});
}

Rect Sprite::UVRect() const
{
    const auto width = static_cast<float>(texture->Width());
    const auto height = static_cast<float>(texture->Height());
    return {rect.x / width, rect.y / height, rect.width / width, rect.height / height};
}

std::shared_ptr<Sprite> LoadSpriteAsset(const std::string& path)
{
    auto texture = Assets::Load<Texture>(path);
    if (!texture)
        return nullptr;
    auto sprite = Sprite::Create(std::move(texture));
    if (sprite)
        sprite->SetAssetPath(path);
    return sprite;
}

} // namespace Engine
