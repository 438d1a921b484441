/*
 * Draws a strip of joined lines on the engine's overlay. The start hook makes sure there is a
 * material, and the overlay hook then reads the current screen size, turns the positions into
 * normalised segments and draws them. Segments are rebuilt at each overlay call, so changed
 * positions or a resized screen need no notification.
 */
#include "framework/core/rendering/LineRenderer2D.h"

#include "engine/device/Application.h"
#include "engine/render/Overlay.h"
#include "engine/render/Shader.h"
#include "framework/core/log/Log.h"

#include <string>

namespace Maldrek::Rendering
{

namespace
{
constexpr std::size_t FewestPositions = 2;
constexpr const char* Tag = "UILineRenderer";
constexpr const char* LineShader = "Unlit"; ///< Plain colour, without light.
constexpr const char* FallbackShader = "Standard";

Engine::Vector2 ScreenSize()
{
    Engine::Application* application = Engine::Application::Current();
    // Without an application the size is 1 by 1, so the later division leaves positions unchanged.
    if (!application)
        return {1, 1};
    const Engine::ScreenInfo screen = application->GetDevice().Screen();
    return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}
} // namespace

void LineRenderer2D::OnComponentStarted()
{
    if (material)
        return;
    std::string shader = LineShader;
    if (!Engine::Shader::Find(shader))
    {
        Log::LogMsg(Log::EMsgType::eWarning, Tag, "Unable to find shader " + shader);
        shader = FallbackShader;
    }
    material = std::make_shared<Engine::Material>(shader);
}

void LineRenderer2D::OnOverlay()
{
    // The material only decides whether to draw; the line itself receives just the colour.
    if (!material)
        return;
    for (const Segment& segment : Segments(ScreenSize()))
        Engine::Overlay::Line(segment.start, segment.end, color);
}

std::vector<LineRenderer2D::Segment> LineRenderer2D::Segments(Engine::Vector2 screenSize) const
{
    std::vector<Segment> segments;
    if (positions.size() < FewestPositions)
        return segments;

    for (std::size_t i = 1; i < positions.size(); ++i)
        segments.push_back({Normalised(positions[i - 1], screenSize), Normalised(positions[i], screenSize)});
    // Three positions give two segments, and this adds a third from the last back to the first.
    if (loop)
        segments.push_back({Normalised(positions.back(), screenSize), Normalised(positions.front(), screenSize)});
    return segments;
}

Engine::Vector2 LineRenderer2D::Normalised(Engine::Vector2 position, Engine::Vector2 screenSize) const
{
    // On a 1920 by 1080 screen, pixel (960, 540) becomes (0.5, 0.5).
    if (worldSpace == EWorldSpace::eScreenSize)
        return position / screenSize;
    return position;
}

} // namespace Maldrek::Rendering
