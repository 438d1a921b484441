/*
 * Finds the canvases to draw and works out how their units map to screen pixels. Canvases enter a
 * per-run list as they are enabled and leave it as they are disabled; `RootCanvases` filters and
 * sorts that list on each call. Sizes start from `ScreenSize`, read from the device once a frame,
 * and pass through the scaler of the outermost enabled canvas.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine
{

namespace
{
PerRun<std::vector<Ref<Canvas>>> sEnabledCanvases;

/// The screen's size as this frame found it: every rectangle's layout asks, and a desktop device asks the display.
struct ScreenCache
{
    std::int64_t frame = -1;
    Vector2 size{0, 0};
};
PerRun<ScreenCache> sScreen;

/// A screen without a device behind it, as in tools that lay out without running.
constexpr Vector2 FallbackScreen{540, 960};
} // namespace

bool Canvas::IsRoot() const
{
    // The walk starts at the parent, so the canvas does not count itself; disabled canvases above
    // are passed over.
    for (const SceneObject* object = Owner().Parent(); object; object = object->Parent())
    {
        if (const Canvas* canvas = object->GetComponent<Canvas>(); canvas && canvas->Enabled())
            return false;
    }
    return true;
}

float Canvas::ScaleFactor() const
{
    const Canvas* root = this;
    for (const SceneObject* object = Owner().Parent(); object; object = object->Parent())
    {
        // Goes on to the top instead of stopping at the first match, so the last one found, the
        // outermost, wins.
        if (const Canvas* canvas = object->GetComponent<Canvas>(); canvas && canvas->Enabled())
            root = canvas;
    }
    const CanvasScaler* scaler = root->GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFor(ScreenSize()) : 1;
}

Vector2 Canvas::Size() const
{
    // A 540x960 screen with a scale of 0.5 is 1080x1920 units.
    return ScreenSize() / ScaleFactor();
}

std::vector<Canvas*> Canvas::RootCanvases()
{
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& enabled : *sEnabledCanvases)
    {
        Canvas* canvas = enabled.Get();
        if (canvas && canvas->IsActiveAndEnabled() && canvas->IsRoot())
            roots.push_back(canvas);
    }
    // The list is in the order of enabling, so equal sorting orders fall back on creation order;
    // switching a canvas off and on does not change its place.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b)
                     {
                         return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                                                   : a->CreationSerial() < b->CreationSerial();
                     });
    return roots;
}

Vector2 Canvas::ScreenSize()
{
    Application* application = Application::Current();
    if (!application)
        return FallbackScreen;
    ScreenCache& cache = *sScreen;
    if (cache.frame != Time::FrameCount())
    {
        const ScreenInfo screen = application->GetDevice().Screen();
        // At least one pixel each way: a zero size could give a zero scale, by which `Size` would
        // divide.
        cache.size = {std::max(1, screen.width), std::max(1, screen.height)};
        cache.frame = Time::FrameCount();
    }
    return cache.size;
}

void Canvas::OnEnabled()
{
    sEnabledCanvases->push_back(this);
}

void Canvas::OnDisabled()
{
    // Also sweeps out references whose canvas is gone.
    std::erase_if(*sEnabledCanvases, [this](const Ref<Canvas>& canvas) { return !canvas || canvas.Get() == this; });
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const
{
    if (uiScaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return scaleFactor > 0 ? scaleFactor : 1;
    const float byWidth = screenSize.x / referenceResolution.x;
    const float byHeight = screenSize.y / referenceResolution.y;
    if (uiScaleMode == ScaleMode::Expand)
        return std::min(byWidth, byHeight);
    const float match = Clamp01(matchWidthOrHeight);
    // For a 1080x2400 screen and a 1080x1920 reference the ratios are 1 and 1.25: a match of 0
    // gives 1, 1 gives 1.25 and 0.5 about 1.118. `Expand` would give 1.
    return std::pow(byWidth, 1 - match) * std::pow(byHeight, match);
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object)
{
    for (const SceneObject* at = &object; at; at = at->Parent())
    {
        const CanvasGroup* group = at->GetComponent<CanvasGroup>();
        if (!group || !group->IsActiveAndEnabled())
            continue;
        if (!group->interactable)
            return false;
        // Tested after the group's own lock, so a group that ignores its parents can still refuse.
        // Inactive groups neither lock nor end the walk.
        if (group->ignoreParentGroups)
            return true;
    }
    return true;
}

} // namespace Engine
