/*
 * Paints shapes, gradients and noise into a grid of float colours held in memory, with smoothed
 * edges. Most shapes give `Cover` a bounding box and a function from a pixel's centre to its
 * coverage, which `CoverageOf` derives from a signed distance; `Cover` then passes each pixel it
 * touches to `Blend`. Gradients call `Blend` directly, while `Fill` and `Set` overwrite. The
 * drawing methods return the canvas so that calls can be chained, and their order matters, since
 * each works on what the earlier ones left in `pixels`.
 */
#include "content/textures/Canvas.h"

#include "content/paint/Palette.h"

#include <algorithm>
#include <cmath>

namespace Content
{

using Engine::Color;
using Engine::Vector2;

namespace
{
/// How far a shape's edge is smoothed, in pixels: a distance of 0 is half covered.
constexpr float EdgeWidth = 1.0f;

/// From a signed distance to an edge (negative inside) to how much of a pixel is covered.
float CoverageOf(float distance)
{
    // A distance of -0.5 or less gives 1 and 0.5 or more gives 0, so the ramp is one pixel wide,
    // centred on the edge.
    return Engine::Clamp01(0.5f - distance / EdgeWidth);
}

float DistanceToSegment(Vector2 point, Vector2 from, Vector2 to)
{
    const Vector2 along = to - from;
    // This is the squared length, which is what the projection divides by. When both ends coincide
    // it is 0, and the distance is then measured to that single point.
    const float length = Engine::Dot(along, along);
    const float t = length > 0 ? Engine::Clamp01(Engine::Dot(point - from, along) / length) : 0;
    return Engine::Distance(point, from + along * t);
}

/// A repeatable value in [0, 1] for each lattice point, from its coordinates and a seed.
float LatticeValue(int x, int y, std::uint32_t seed)
{
    // Unsigned arithmetic wraps on overflow, which the mixing relies on; the same x, y and seed
    // give the same value on every run.
    std::uint32_t h =
        seed * 0x9E3779B9u ^ static_cast<std::uint32_t>(x) * 0x85EBCA6Bu ^ static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    constexpr float largest = 4294967295.0f;
    return static_cast<float>(h) / largest;
}

/// Value noise over a lattice that wraps every `cells` points each way, smoothly between them.
float WrappedNoise(Vector2 at, int cellsX, int cellsY, std::uint32_t seed)
{
    const int x0 = Engine::FloorToInt(at.x);
    const int y0 = Engine::FloorToInt(at.y);
    const float tx = Engine::SmoothStep(0, 1, at.x - static_cast<float>(x0));
    const float ty = Engine::SmoothStep(0, 1, at.y - static_cast<float>(y0));
    // The second remainder brings negative indices into range: with 8 cells, -1 becomes 7. The
    // point past the last cell reads point 0, so opposite edges of the noise meet. Both cell
    // counts must be at least 1.
    auto value = [&](int x, int y)
    { return LatticeValue(((x % cellsX) + cellsX) % cellsX, ((y % cellsY) + cellsY) % cellsY, seed); };
    const float bottom = Engine::LerpUnclamped(value(x0, y0), value(x0 + 1, y0), tx);
    const float top = Engine::LerpUnclamped(value(x0, y0 + 1), value(x0 + 1, y0 + 1), tx);
    return Engine::LerpUnclamped(bottom, top, ty);
}
} // namespace

// Sizes below 1 become 1, so there is always a pixel to read. `this->width` is the clamped member,
// not the parameter, so the class must declare both sizes before `pixels`.
Canvas::Canvas(int width, int height, const Color& background)
    : width(std::max(width, 1))
    , height(std::max(height, 1))
    , pixels(static_cast<std::size_t>(this->width) * static_cast<std::size_t>(this->height), background)
{
}

// Coordinates outside the canvas read the nearest edge pixel.
Color Canvas::Pixel(int x, int y) const
{
    x = Engine::Clamp(x, 0, width - 1);
    y = Engine::Clamp(y, 0, height - 1);
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
}

// Does no bounds check: callers must keep x and y inside the canvas, as the loops here do.
void Canvas::Blend(int x, int y, const Color& color, float amount)
{
    Color& pixel = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    const float alpha = color.a * amount;
    if (alpha <= 0)
        return;
    // Straight alpha, laid over: the colours mix by how much each shows.
    const float under = pixel.a * (1 - alpha);
    // Half-transparent paint over a half-transparent pixel has alpha 0.5 and under 0.25, so the
    // total is 0.75 and the new colour weighs two thirds. The early return above keeps the total
    // from being 0 in the division.
    const float total = alpha + under;
    const Color mixed = (color * alpha + pixel * under) * (1 / total);
    pixel = {mixed.r, mixed.g, mixed.b, total};
}

// The box is widened by the edge width, because smoothing reaches outside the shape, then clipped
// to the canvas, which keeps `Blend` in range. A shape wholly outside leaves the loops empty.
template <typename Coverage>
void Canvas::Cover(const Engine::Rect& bounds, const Color& color, Coverage coverage)
{
    const int xMin = std::max(0, Engine::FloorToInt(bounds.XMin() - EdgeWidth));
    const int yMin = std::max(0, Engine::FloorToInt(bounds.YMin() - EdgeWidth));
    const int xMax = std::min(width, Engine::CeilToInt(bounds.XMax() + EdgeWidth));
    const int yMax = std::min(height, Engine::CeilToInt(bounds.YMax() + EdgeWidth));
    for (int y = yMin; y < yMax; ++y)
    {
        for (int x = xMin; x < xMax; ++x)
        {
            const float amount = coverage(Vector2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            if (amount > 0)
                Blend(x, y, color, amount);
        }
    }
}

Canvas& Canvas::Fill(const Color& color)
{
    std::fill(pixels.begin(), pixels.end(), color);
    return *this;
}

// Replaces the pixel, alpha included, and ignores coordinates outside the canvas.
Canvas& Canvas::Set(int x, int y, const Color& color)
{
    if (x >= 0 && y >= 0 && x < width && y < height)
        pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = color;
    return *this;
}

Canvas& Canvas::VerticalGradient(const Color& bottom, const Color& top)
{
    for (int y = 0; y < height; ++y)
    {
        // Row 0 gets the bottom colour and the last row exactly the top one: with 5 rows, t runs
        // 0, 0.25, 0.5, 0.75, 1. A single row takes the bottom colour.
        const float t = height > 1 ? static_cast<float>(y) / static_cast<float>(height - 1) : 0;
        const Color row = Engine::Lerp(bottom, top, t);
        for (int x = 0; x < width; ++x)
            Blend(x, y, row, 1);
    }
    return *this;
}

Canvas& Canvas::RadialGradient(Vector2 center, float radius, const Color& inner, const Color& outer)
{
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const Vector2 at{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // A radius of 0 or less paints the outer colour everywhere instead of dividing by
            // zero.
            const float t = radius > 0 ? Engine::Distance(at, center) / radius : 1;
            Blend(x, y, Engine::Lerp(inner, outer, t), 1);
        }
    }
    return *this;
}

Canvas& Canvas::Stripes(const Color& color, float stripeWidth, float period, float degrees)
{
    if (period <= 0)
        return *this;
    // The unit vector across the bands: 0 degrees gives upright stripes, 90 gives level ones.
    const Vector2 across{std::cos(degrees * Engine::Deg2Rad), -std::sin(degrees * Engine::Deg2Rad)};
    const Engine::Rect all{0, 0, static_cast<float>(width), static_cast<float>(height)};
    Cover(all, color,
          [&](Vector2 at)
          {
              // Bands are centred on whole periods across the image.
              const float offset = Engine::Repeat(Engine::Dot(at, across), period);
              // With period 10 and stripe width 4, an offset of 9 is 1 from the next band's
              // middle, so its distance is 1 - 2 = -1, fully covered.
              const float fromMiddle = std::min(offset, period - offset);
              return CoverageOf(fromMiddle - stripeWidth / 2);
          });
    return *this;
}

// A dash starts at y = `offset` and runs up for `length`; the pattern repeats both ways from there
// over the full height.
Canvas& Canvas::Dashes(const Color& color, float x, float lineWidth, float length, float period, float offset)
{
    if (period <= 0)
        return *this;
    const float halfLength = length / 2;
    const float halfWidth = lineWidth / 2;
    const Engine::Rect column{x - halfWidth, 0, lineWidth, static_cast<float>(height)};
    Cover(column, color,
          [&](Vector2 at)
          {
              // Measured from the middle of the nearest dash, wrapping round the period.
              const float along = Engine::Repeat(at.y - offset - halfLength, period);
              const float fromMiddle = std::min(along, period - along);
              // Each component is how far the point lies beyond the dash's side or end, negative
              // within. Only past a corner do both count, as a diagonal; otherwise the larger one
              // is the distance.
              const Vector2 outside{std::abs(at.x - x) - halfWidth, fromMiddle - halfLength};
              const float distance =
                  outside.x > 0 && outside.y > 0 ? Engine::Magnitude(outside) : std::max(outside.x, outside.y);
              return CoverageOf(distance);
          });
    return *this;
}

Canvas& Canvas::Line(const Color& color, float x, float lineWidth)
{
    const Engine::Rect column{x - lineWidth / 2, 0, lineWidth, static_cast<float>(height)};
    // Only x counts, so the line runs off both ends unsoftened. At x = 10 and width 4, pixels 8 to
    // 11 are fully covered and their neighbours not at all.
    Cover(column, color, [&](Vector2 at) { return CoverageOf(std::abs(at.x - x) - lineWidth / 2); });
    return *this;
}

Canvas& Canvas::RoundedRect(const Engine::Rect& rect, float radius, const Color& color)
{
    // A radius above half the shorter side is cut to that half, which gives fully rounded ends and
    // keeps `inner` from going negative.
    const float corner = Engine::Clamp(radius, 0.0f, std::min(rect.width, rect.height) / 2);
    const Vector2 center = rect.Center();
    const Vector2 inner = rect.Size() / 2.0f - Vector2{corner, corner};
    Cover(rect, color,
          [&](Vector2 at)
          {
              const Vector2 outside = Engine::Max(Vector2{std::abs(at.x - center.x), std::abs(at.y - center.y)} - inner,
                                                  Engine::Vector2Zero);
              // Inside the inner box `outside` is zero, and this term supplies the depth. For a 20
              // by 10 rectangle with radius 3, `inner` is (7, 2), so the centre gives 0 - 2 - 3 =
              // -5, its true distance to the edge.
              const float within =
                  std::min(std::max(std::abs(at.x - center.x) - inner.x, std::abs(at.y - center.y) - inner.y), 0.0f);
              return CoverageOf(Engine::Magnitude(outside) + within - corner);
          });
    return *this;
}

Canvas& Canvas::Circle(Vector2 center, float radius, const Color& color)
{
    const Engine::Rect box{center.x - radius, center.y - radius, 2 * radius, 2 * radius};
    Cover(box, color, [&](Vector2 at) { return CoverageOf(Engine::Distance(at, center) - radius); });
    return *this;
}

// The radius runs to the middle of the band, so half the thickness lies on each side of it.
Canvas& Canvas::Ring(Vector2 center, float radius, float thickness, const Color& color)
{
    const float outer = radius + thickness / 2;
    const Engine::Rect box{center.x - outer, center.y - outer, 2 * outer, 2 * outer};
    Cover(box, color,
          [&](Vector2 at) { return CoverageOf(std::abs(Engine::Distance(at, center) - radius) - thickness / 2); });
    return *this;
}

// Distance to the segment makes the ends round; equal end points draw a disc as wide as the
// thickness.
Canvas& Canvas::Stroke(Vector2 from, Vector2 to, float thickness, const Color& color)
{
    const float half = thickness / 2;
    const Vector2 min = Engine::Min(from, to) - Vector2{half, half};
    const Vector2 max = Engine::Max(from, to) + Vector2{half, half};
    const Engine::Rect box{min.x, min.y, max.x - min.x, max.y - min.y};
    Cover(box, color, [&](Vector2 at) { return CoverageOf(DistanceToSegment(at, from, to) - half); });
    return *this;
}

// The outline closes itself from last point to first, and may wind either way. Fewer than three
// points draw nothing.
Canvas& Canvas::Polygon(std::span<const Vector2> outline, const Color& color)
{
    if (outline.size() < 3)
        return *this;
    Vector2 min = outline.front();
    Vector2 max = outline.front();
    for (const Vector2 point : outline)
    {
        min = Engine::Min(min, point);
        max = Engine::Max(max, point);
    }
    const Engine::Rect box{min.x, min.y, max.x - min.x, max.y - min.y};
    Cover(box, color,
          [&](Vector2 at)
          {
              float nearest = Engine::Infinity;
              bool inside = false;
              for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
              {
                  const Vector2 a = outline[i];
                  const Vector2 b = outline[j];
                  nearest = std::min(nearest, DistanceToSegment(at, a, b));
                  // Each edge crossed on the way toward +x flips `inside`, so doubly enclosed
                  // areas of a self-crossing outline stay empty. The first test skips level edges,
                  // which would divide by zero, and counts a vertex shared by two edges
                  // consistently.
                  if ((a.y > at.y) != (b.y > at.y) && at.x < (b.x - a.x) * (at.y - a.y) / (b.y - a.y) + a.x)
                      inside = !inside;
              }
              return CoverageOf(inside ? -nearest : nearest);
          });
    return *this;
}

// Recolours what is already painted, so call it after the shapes it should affect.
Canvas& Canvas::SoftNoise(float strength, float cellSize, std::uint32_t seed)
{
    // Two layers, the second of half the size and half the say; whole cells fit each side, so it wraps.
    const float size = std::max(cellSize, 1.0f);
    // A width of 256 with cells of 30 gives 9 cells, each slightly narrower than asked.
    const int cellsX = std::max(1, Engine::RoundToInt(static_cast<float>(width) / size));
    const int cellsY = std::max(1, Engine::RoundToInt(static_cast<float>(height) / size));
    const Vector2 scale{static_cast<float>(cellsX) / static_cast<float>(width),
                        static_cast<float>(cellsY) / static_cast<float>(height)};
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const Vector2 at = Vector2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} * scale;
            const float coarse = WrappedNoise(at, cellsX, cellsY, seed);
            // Doubling both the position and the cell counts keeps this layer wrapping at the same
            // image edges; the other seed keeps it from echoing the first.
            const float fine = WrappedNoise(at * 2.0f, cellsX * 2, cellsY * 2, seed + 1);
            // The weighted mean lies in 0 to 1 and is spread to -1 to 1: positive lightens, the
            // rest darkens.
            const float noise = (2 * coarse + fine) / 3 * 2 - 1;
            Color& pixel =
                pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
            // Alpha is put back after the recolouring, so the noise cannot change the outline of
            // what was drawn.
            const float alpha = pixel.a;
            pixel = noise > 0 ? Palette::Lit(pixel, noise * strength) : Palette::Shaded(pixel, -noise * strength);
            pixel.a = alpha;
        }
    }
    return *this;
}

} // namespace Content
