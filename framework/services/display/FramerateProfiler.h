#pragma once

#include "engine/core/Maths.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "framework/services/display/FrameRateColors.h"

#include <memory>
#include <vector>

namespace Maldrek
{

/// Draws the frame rate of the last `cacheSize` frames as a graph over the lower half of the screen, the
/// oldest frame at the left and the target frame rate at the top edge, with the current rate above it.
class FramerateProfiler : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("targetFPS", &FramerateProfiler::targetFPS);
        fields("cacheSize", &FramerateProfiler::cacheSize);
        fields("material", &FramerateProfiler::material);
        fields("margin", &FramerateProfiler::margin);
        fields("size", &FramerateProfiler::size);
        fields("displayColors", &FramerateProfiler::displayColors);
    }

    static constexpr float Smoothing = 0.1f; ///< The share of each frame in the smoothed frame time.
    static constexpr float Empty = -1;       ///< A cache entry that no frame has written yet.

    float targetFPS = 60;
    int cacheSize = 300; ///< Frames kept.
    int currentIndex = 0;
    std::vector<float> framerateCache; ///< A ring of frame rates, written in place.
    std::shared_ptr<Engine::Material> material;
    float deltaTime = 0;                  ///< Smoothed frame time, in seconds.
    Engine::Vector2 margin{0.02f, 0.02f}; ///< From the screen's left, right and bottom edges, as parts of it.
    float size = 0.5f;                    ///< The graph's height, as a part of the screen's.
    FrameRateColors displayColors = DefaultFrameRateColors;

    int CacheSize() const { return cacheSize; }
    void SetCacheSize(int newSize) { GenerateCache(newSize); }

    Engine::Color GetColor(float fps) const { return FrameRateColor(displayColors, targetFPS, fps); }
    /// A new ring of `newSize` empty entries that keeps the first entries of the old one.
    void GenerateCache(int newSize);
    void LoadResources();
    void RenderGraph() const;

protected:
    void OnComponentStarted() override;
    void OnFrame() override;
    void OnOverlay() override;

private:
    /// The frame rate as a height in the graph, 1 at the target.
    float Height(float fps) const { return targetFPS > 0 ? fps / targetFPS : 0; }
};

} // namespace Maldrek
