/*
 * Smooths the frame time each frame and draws a label whose text and colour both come from that
 * value. Logging takes the raw frame time instead, joins a full batch into one line and starts
 * over.
 */
#include "framework/services/display/FPSCounter.h"

#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/render/Overlay.h"
#include "engine/ui/Canvas.h"

#include <fmt/format.h>

#include <string>

namespace Maldrek
{

namespace
{
constexpr float BandOfHeight = 2.0f / 100; ///< The label's height, as a part of the screen's.
} // namespace

void FPSCounter::OnFrame()
{
    // The average starts at 0: a first frame of 20 ms gives 2 ms, so the label opens near 500 fps
    // and settles over the following frames.
    deltaTime += (Engine::Time::DeltaTime() - deltaTime) * Smoothing;
    if (!logFrameTimes)
        return;

    // Unscaled, so slowed game time does not distort the log.
    frameTimes.push_back(static_cast<int>(Engine::Time::UnscaledDeltaTime() * 1000));
    if (static_cast<int>(frameTimes.size()) < numberOfFramesToLog)
        return;
    std::string line = "FRAMETIMES - ";
    for (const int milliseconds : frameTimes)
        line += std::to_string(milliseconds) + " | ";
    Engine::Console::Log(line);
    frameTimes.clear();
}

std::string FPSCounter::Text() const
{
    return fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, FramesPerSecond(deltaTime));
}

void FPSCounter::OnOverlay()
{
    const Engine::Vector2 screen = Engine::Canvas::ScreenSize();
    const float band = screen.y * BandOfHeight;
    Engine::LabelStyle style;
    style.fontSize = static_cast<int>(band);
    style.alignment = Engine::TextAnchor::UpperLeft;
    style.color = GetColor(FramesPerSecond(deltaTime));
    Engine::Overlay::Label({0, screen.y - band, screen.x, band}, Text(), style);
}

} // namespace Maldrek
