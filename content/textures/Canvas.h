#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Maths.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Content
{

/// An image painted in code, as textures and icons are made. Positions are in pixels from the bottom left,
/// with pixel (0, 0) covering [0, 1) x [0, 1). Each shape is laid over what is there, its edges smoothed over
/// about a pixel, so nothing is jagged; colours are the palette's, with alpha.
class Canvas
{
public:
    Canvas(int width, int height, const Engine::Color& background = Engine::Color::Clear);

    int Width() const { return width; }
    int Height() const { return height; }
    /// Outside the image, the nearest edge pixel.
    Engine::Color Pixel(int x, int y) const;
    /// Row by row from the bottom, as a texture holds them.
    const std::vector<Engine::Color>& Pixels() const { return pixels; }

    Canvas& Fill(const Engine::Color& color);
    /// Replaces one pixel, as maps computed pixel by pixel (a normal map) are written; outside the image, nothing.
    Canvas& Set(int x, int y, const Engine::Color& color);
    /// From `bottom` at the bottom row to `top` at the top row.
    Canvas& VerticalGradient(const Engine::Color& bottom, const Engine::Color& top);
    /// From `inner` at `center` to `outer` at `radius` pixels and beyond.
    Canvas& RadialGradient(Engine::Vector2 center, float radius, const Engine::Color& inner,
                           const Engine::Color& outer);
    /// Bands `width` pixels wide, one every `period` pixels, turned `degrees` from upright. A period that
    /// divides the image's size repeats seamlessly across its edges.
    Canvas& Stripes(const Engine::Color& color, float width, float period, float degrees = 0);
    /// An upright line of dashes centred on column `x`: `length` pixels of paint in every `period`, the first
    /// starting at `offset`. A period that divides the height repeats seamlessly from top to bottom.
    Canvas& Dashes(const Engine::Color& color, float x, float width, float length, float period, float offset = 0);
    /// An upright line down the whole height, centred on column `x`.
    Canvas& Line(const Engine::Color& color, float x, float width);
    Canvas& RoundedRect(const Engine::Rect& rect, float radius, const Engine::Color& color);
    Canvas& Circle(Engine::Vector2 center, float radius, const Engine::Color& color);
    /// A circle's outline, `thickness` pixels wide, centred on `radius`.
    Canvas& Ring(Engine::Vector2 center, float radius, float thickness, const Engine::Color& color);
    /// A stroke with round ends.
    Canvas& Stroke(Engine::Vector2 from, Engine::Vector2 to, float thickness, const Engine::Color& color);
    /// A filled outline, either way round; where it crosses itself, the even-odd rule.
    Canvas& Polygon(std::span<const Engine::Vector2> outline, const Engine::Color& color);
    /// Soft blotches of light and shade, `strength` from 0 to 1, about `cellSize` pixels across. It repeats
    /// seamlessly across every edge; the same seed gives the same blotches.
    Canvas& SoftNoise(float strength, float cellSize, std::uint32_t seed);

private:
    /// Lays `color` over every pixel within `bounds` (in pixels), as much as `coverage` of the pixel's
    /// centre gives, from 0 to 1.
    template <typename Coverage>
    void Cover(const Engine::Rect& bounds, const Engine::Color& color, Coverage coverage);
    void Blend(int x, int y, const Engine::Color& color, float amount);

    int width;
    int height;
    std::vector<Engine::Color> pixels;
};

} // namespace Content
