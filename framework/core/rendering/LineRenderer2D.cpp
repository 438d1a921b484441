#include "framework/core/rendering/LineRenderer2D.h"

namespace Maldrek::Rendering
{

namespace
{
constexpr std::size_t FewestPositions = 2;
}

std::vector<LineRenderer2D::Segment> LineRenderer2D::Segments(Engine::Vector2 screenSize) const
{
    std::vector<Segment> segments;
    if (positions.size() < FewestPositions)
        return segments;

    for (std::size_t i = 1; i < positions.size(); ++i)
        segments.push_back({Normalised(positions[i - 1], screenSize), Normalised(positions[i], screenSize)});
    if (loop)
        segments.push_back({Normalised(positions.back(), screenSize), Normalised(positions.front(), screenSize)});
    return segments;
}

Engine::Vector2 LineRenderer2D::Normalised(Engine::Vector2 position, Engine::Vector2 screenSize) const
{
    if (worldSpace == EWorldSpace::eScreenSize)
        return position / screenSize;
    return position;
}

} // namespace Maldrek::Rendering
