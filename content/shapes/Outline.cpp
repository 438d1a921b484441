#include "content/shapes/Outline.h"

#include <algorithm>
#include <cstddef>

namespace Content
{

using Engine::Vector2;

namespace
{
/// Positive when a, b, c turn anticlockwise.
float Turn(Vector2 a, Vector2 b, Vector2 c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool InsideTriangle(Vector2 point, Vector2 a, Vector2 b, Vector2 c)
{
    return Turn(a, b, point) >= 0 && Turn(b, c, point) >= 0 && Turn(c, a, point) >= 0;
}

/// Whether the corner at `i` of what remains is an ear: convex, with no other corner inside it.
bool IsEar(std::span<const Vector2> outline, const std::vector<std::uint32_t>& remaining, std::size_t i)
{
    const std::uint32_t a = remaining[(i + remaining.size() - 1) % remaining.size()];
    const std::uint32_t b = remaining[i];
    const std::uint32_t c = remaining[(i + 1) % remaining.size()];
    if (Turn(outline[a], outline[b], outline[c]) <= 0)
        return false;
    return std::none_of(
        remaining.begin(), remaining.end(), [&](std::uint32_t k)
        { return k != a && k != b && k != c && InsideTriangle(outline[k], outline[a], outline[b], outline[c]); });
}
} // namespace

float SignedArea(std::span<const Vector2> outline)
{
    float twice = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
    {
        const Vector2 a = outline[i];
        const Vector2 b = outline[(i + 1) % outline.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

std::vector<std::uint32_t> Triangulate(std::span<const Vector2> outline)
{
    std::vector<std::uint32_t> remaining(outline.size());
    for (std::uint32_t i = 0; i < remaining.size(); ++i)
        remaining[i] = i;

    // Clip one ear at a time until a triangle is left.
    std::vector<std::uint32_t> triangles;
    while (remaining.size() > 3)
    {
        std::size_t ear = 0;
        while (ear < remaining.size() && !IsEar(outline, remaining, ear))
            ++ear;
        // Only an outline that crosses itself has no ear; what is left is fanned, as good as it gets.
        if (ear == remaining.size())
            break;
        triangles.insert(triangles.end(), {remaining[(ear + remaining.size() - 1) % remaining.size()], remaining[ear],
                                           remaining[(ear + 1) % remaining.size()]});
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    for (std::size_t i = 1; i + 1 < remaining.size(); ++i)
        triangles.insert(triangles.end(), {remaining[0], remaining[i], remaining[i + 1]});
    return triangles;
}

} // namespace Content
