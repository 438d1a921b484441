#pragma once

#include "engine/animation/AnimatedProperties.h"
#include "engine/core/Maths.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace Engine
{

class SceneObject;

/// A layer of UI drawn over the scene and covering the screen. The rectangles below it lay out in its units, which
/// its `CanvasScaler` maps to the screen's pixels (a unit is a pixel without one). Canvases are drawn after the scene
/// in order of `sortingOrder`, the lowest first; a canvas inside another is drawn as part of it. Its object needs a
/// `RectTransform`, which the UI system sizes to the screen; its parents, if any, should not scale it.
class Canvas : public Component
{
public:
    static void Describe(auto& fields) { fields("sortingOrder", &Canvas::sortingOrder); }

    int sortingOrder = 0;

    /// No enabled canvas above it: it covers the screen and is drawn by itself.
    bool IsRoot() const;
    /// Screen pixels per unit of this canvas: its scaler's, or its root's for a canvas inside another.
    float ScaleFactor() const;
    /// The screen in units.
    Vector2 Size() const;

    /// The enabled root canvases on active objects, in drawing order.
    static std::vector<Canvas*> RootCanvases();
    /// The screen's size in pixels, as the device gave it at the start of the frame.
    static Vector2 ScreenSize();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

enum class ScaleMode : std::uint8_t
{
    ConstantPixelSize,   ///< A unit is `scaleFactor` pixels whatever the screen.
    ScaleWithScreenSize, ///< The screen holds the reference resolution, matched by width, height or between.
    Expand, ///< The screen holds the whole reference resolution, with room to spare one way: tall, wide or landscape.
};

/// How a canvas's units map to the screen's pixels. Scaled with the screen, a layout made for the reference resolution
/// keeps its proportions on any screen: by width at a match of 0, by height at 1, and in between by the geometric mean
/// of the two ratios weighted by the match. Expanded, it takes the smaller ratio, so nothing laid out inside the
/// reference resolution leaves the screen, whatever its shape.
class CanvasScaler : public Component
{
public:
    static void Describe(auto& fields)
    {
        fields("uiScaleMode", &CanvasScaler::uiScaleMode);
        fields("scaleFactor", &CanvasScaler::scaleFactor);
        fields("referenceResolution", &CanvasScaler::referenceResolution);
        fields("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    }

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1;                   ///< Pixels per unit at a constant pixel size.
    Vector2 referenceResolution{1080, 1920}; ///< Units that a screen holds when it scales with the screen.
    float matchWidthOrHeight = 0;            ///< 0 matches the width, 1 the height.

    /// Pixels per unit on a screen of this size, in pixels.
    float ScaleFor(Vector2 screenSize) const;
};

/// Fades and locks a part of the UI: everything below its object is drawn with `alpha` times the alpha of the groups
/// above, takes no clicks unless every group above is `interactable`, and is not hit by the pointer unless every one
/// `blocksRaycasts`. A group that ignores its parents' starts afresh.
class CanvasGroup : public Component, public AnimatedProperties
{
public:
    static void Describe(auto& fields)
    {
        fields("alpha", &CanvasGroup::alpha);
        fields("interactable", &CanvasGroup::interactable);
        fields("blocksRaycasts", &CanvasGroup::blocksRaycasts);
        fields("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    }

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// Whether the groups above an object (its own included) let its controls be used.
    static bool AllowsInteraction(const SceneObject& object);

    // Animated: "alpha".
    int FindAnimatedProperty(std::string_view name) const override { return name == "alpha" ? 0 : -1; }
    float GetAnimatedProperty(int) const override { return alpha; }
    void SetAnimatedProperty(int, float value) override { alpha = value; }
};

} // namespace Engine
