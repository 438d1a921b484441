#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <cstdint>
#include <memory>

namespace Engine
{

enum class ImageType : std::uint8_t
{
    Simple, ///< The picture stretched over the rectangle.
    Sliced, ///< Corners kept at their size, edges and middle stretched between them.
    Filled, ///< Only a part shown, growing with the fill amount.
};

enum class FillMethod : std::uint8_t
{
    Horizontal,
    Vertical,
    Radial360, ///< A sweep round the centre, like a clock's hand.
};

/// A picture, or a plain colour, over its rectangle. Sliced, its sprite's borders (in the sprite's pixels) keep their
/// size while the rest stretches, which makes one small picture a card of any size; filled, it shows the part that
/// `fillAmount` gives, for bars and countdowns. `cornerRadius` rounds its corners, smoothly at any size and density,
/// which needs no picture at all. An override sprite, set by code, shows in place of the sprite while it is set.
class Image : public Graphic
{
public:
    static void Describe(auto& fields)
    {
        DescribeGraphic(fields);
        fields("sprite", &Image::sprite);
        fields("type", &Image::type);
        fields("border", &Image::border);
        fields("borderScale", &Image::borderScale);
        fields("fillMethod", &Image::fillMethod);
        fields("fillOrigin", &Image::fillOrigin);
        fields("fillAmount", &Image::fillAmount);
        fields("fillClockwise", &Image::fillClockwise);
        fields("preserveAspect", &Image::preserveAspect);
        fields("cornerRadius", &Image::cornerRadius);
    }

    std::shared_ptr<Sprite> sprite; ///< None: a plain rectangle of the colour.
    ImageType type = ImageType::Simple;
    Vector4 border{0, 0, 0, 0}; ///< Sliced: left, bottom, right and top borders, in the sprite's pixels.
    float borderScale = 1;      ///< Sliced: units of the canvas for each pixel of a border.
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Where a fill starts: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom, 1 right, 2 top,
    /// 3 left.
    int fillOrigin = 0;
    float fillAmount = 1;        ///< 0 to 1.
    bool fillClockwise = true;   ///< Radial fills.
    bool preserveAspect = false; ///< Simple and filled: the picture keeps its shape, centred in the rectangle.
    float cornerRadius = 0;      ///< Units.

    const std::shared_ptr<Sprite>& OverrideSprite() const { return overrideSprite; }
    void SetOverrideSprite(std::shared_ptr<Sprite> shown) { overrideSprite = std::move(shown); }
    /// The sprite that shows: the override while one is set, else the sprite.
    const Sprite* ActiveSprite() const { return overrideSprite ? overrideSprite.get() : sprite.get(); }

    void Draw(UIGeometry& geometry, const GraphicFrame& frame) override;

    // Animated: those of every graphic, and "fillAmount".
    int FindAnimatedProperty(std::string_view name) const override;
    float GetAnimatedProperty(int index) const override;
    void SetAnimatedProperty(int index, float value) override;

private:
    void DrawSliced(UIGeometry& geometry, const Engine::Rect& rect, const Engine::Rect& uv, const Color& drawn) const;
    void DrawFilled(UIGeometry& geometry, const Engine::Rect& rect, const Engine::Rect& uv, const Color& drawn) const;
    void DrawRadial(UIGeometry& geometry, const Engine::Rect& rect, const Engine::Rect& uv, const Color& drawn) const;

    std::shared_ptr<Sprite> overrideSprite;
};

} // namespace Engine
