/*
 * Keeps a ring of smoothed frame rates and draws it as a line graph with guides and labels. The
 * start hook sizes the ring, the frame hook writes one rate into it, and the overlay hook only
 * reads. `currentIndex` marks the newest entry, so the entry after it is the oldest. Graph lines
 * are placed in parts of the screen, labels in pixels.
 */
#include "framework/services/display/FramerateProfiler.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Overlay.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "framework/core/containers/ArrayHelper.h"
#include "framework/core/log/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace Maldrek
{

namespace
{
constexpr const char* Tag = "FramerateProfiler";
constexpr const char* GraphShader = "Unlit"; ///< Plain colour, without light.
constexpr const char* FallbackShader = "Standard";
constexpr float RateBand = 2.0f / 25;  ///< The current rate's label, as a part of the screen's height.
constexpr float GuideLabel = 0.05f;    ///< The guides' labels, as a part of the screen's height.
constexpr float UpperGuide = 2.0f / 3; ///< The two guides, as parts of the graph's height and of the target.
constexpr float LowerGuide = 1.0f / 3;

std::string Rate(float fps)
{
    return fmt::format("{:.0f}", fps);
}
} // namespace

void FramerateProfiler::OnComponentStarted()
{
    GenerateCache(cacheSize);
    LoadResources();
}

void FramerateProfiler::GenerateCache(int newSize)
{
    // A negative size becomes 0, which gives an empty ring that OnFrame and the graph's loop both
    // skip.
    cacheSize = std::max(0, newSize);
    std::vector<float> cache(static_cast<std::size_t>(cacheSize));
    Helper::ArrayHelper::Populate(cache, Empty);
    // Entries are kept by position, not by age: shrinking from 300 to 100 keeps slots 0 to 99. The
    // smaller of the two sizes bounds the copy, so it neither reads nor writes past an end.
    std::copy_n(framerateCache.begin(), std::min(framerateCache.size(), cache.size()), cache.begin());
    framerateCache = std::move(cache);
    // A shorter ring can leave the index past its end.
    if (currentIndex >= cacheSize)
        currentIndex = 0;
}

void FramerateProfiler::LoadResources()
{
    std::string shader = GraphShader;
    if (!Engine::Shader::Find(shader))
    {
        Log::LogMsg(Log::EMsgType::eWarning, Tag, "Unable to find shader " + shader);
        shader = FallbackShader;
    }
    material = std::make_shared<Engine::Material>(shader);
}

void FramerateProfiler::OnFrame()
{
    deltaTime += (Engine::Time::DeltaTime() - deltaTime) * Smoothing;
    // An empty ring has nowhere to write.
    if (cacheSize <= 0 || framerateCache.size() != static_cast<std::size_t>(cacheSize))
        return;
    // Advances before writing, so the index rests on the newest entry between frames; the first
    // rate ever written goes to slot 1, not slot 0.
    currentIndex = (currentIndex + 1) % cacheSize;
    framerateCache[static_cast<std::size_t>(currentIndex)] = FramesPerSecond(deltaTime);
}

void FramerateProfiler::OnOverlay()
{
    RenderGraph();
}

void FramerateProfiler::RenderGraph() const
{
    using Engine::Overlay;
    using Engine::Vector2;

    const float left = margin.x;
    const float width = 1 - 2 * margin.x;
    const float bottom = margin.y;
    const float right = left + width;
    const float top = bottom + size;
    auto at = [&](float across, float up) { return Vector2{left + across * width, bottom + up * size}; };

    Overlay::Line({left, bottom}, {right, bottom}, Engine::Color::White);
    Overlay::Line({right, bottom}, {right, top}, Engine::Color::White);
    Overlay::Line({right, top}, {left, top}, Engine::Color::White);
    Overlay::Line({left, top}, {left, bottom}, Engine::Color::White);
    Overlay::Line(at(0, UpperGuide), at(1, UpperGuide), Engine::Color::White);
    Overlay::Line(at(0, LowerGuide), at(1, LowerGuide), Engine::Color::White);

    const std::size_t count = framerateCache.size();
    // With 4 entries and the index at 2, entry(1) is slot 3, the oldest, and entry(4) wraps to
    // slot 2, the newest.
    const auto entry = [&](int i) { return framerateCache[static_cast<std::size_t>(i + currentIndex) % count]; };
    // Starts at 1 because each segment joins entry i to entry i + 1. Fewer than two entries draw
    // nothing, so the remainder by `count` is never taken with 0. An entry still Empty has height
    // -1/60 at a target of 60, just under the bottom line.
    for (int i = 1; i < static_cast<int>(count); ++i)
    {
        const float across = static_cast<float>(count);
        Overlay::Line(at(static_cast<float>(i - 1) / across, Height(entry(i))),
                      at(static_cast<float>(i) / across, Height(entry(i + 1))), Engine::Color::Red);
    }

    const Vector2 screen = Engine::Canvas::ScreenSize();
    const float fps = FramesPerSecond(deltaTime);
    const float band = screen.y * RateBand;
    Overlay::Label({0, screen.y - band, screen.x, band}, Rate(fps),
                   {static_cast<int>(band), Engine::TextAnchor::UpperRight, GetColor(fps)});

    // The guides' values, each at the right end of its line.
    const float labelHeight = screen.y * GuideLabel;
    const Engine::LabelStyle guide{static_cast<int>(labelHeight), Engine::TextAnchor::MiddleRight,
                                   Engine::Color::White};
    for (const float share : {1.0f, UpperGuide, LowerGuide})
    {
        // On a screen 1000 pixels high the upper guide lies at (0.02 + 2/3 * 0.5) * 1000 = 353;
        // its label is 50 high, so it spans 328 to 378 and reads 40 for a target of 60.
        const float y = (bottom + share * size) * screen.y;
        Overlay::Label({0, y - labelHeight / 2, right * screen.x, labelHeight}, Rate(targetFPS * share), guide);
    }
}

} // namespace Maldrek
