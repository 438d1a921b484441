#pragma once

#include <functional>

namespace Engine
{
class Button;
class CanvasScaler;
class RectTransform;
class ScrollRect;
} // namespace Engine

namespace Maldrek::Helper
{

/// Centring in horizontal scroll views, the scale of a canvas scaler, and buttons that call a plain function.
class UIHelper
{
public:
    /// What a button calls when it is clicked.
    using ButtonEvent = std::function<void()>;

    /// The horizontal normalised position that centres an item of width `UIWidth` found at `normalizedPosition`
    /// (clamped to 0 .. 1) of the content, which is as wide as its size delta. Content exactly one item wide has
    /// nothing to correct, and keeps the position.
    static float GetHorizontalScrollRectOnCenterValue(const Engine::ScrollRect& scrollRect, float UIWidth,
                                                      float normalizedPosition);
    /// Scrolls so that the item is centred.
    static void FocusHorizontalScrollRectOnCenter(Engine::ScrollRect& scrollRect, float UIWidth,
                                                  float normalizedPosition);
    /// The same for an item as wide as the element's size delta.
    static void FocusHorizontalScrollRectOnCenter(Engine::ScrollRect& scrollRect,
                                                  const Engine::RectTransform& rectTransform, float normalizedPosition);

    /// The scaler's factor on a screen of this size: its width and height ratios to the reference resolution,
    /// weighted by the width-or-height match.
    static float GetCanvasScalerScale(float width, float height, const Engine::CanvasScaler& canvasScaler);

    /// Adds to the button's clicks a call of `dispatch`, when it is set; a missing button is ignored.
    static void RegisterButtonEvent(Engine::Button* button, ButtonEvent dispatch);
};

} // namespace Maldrek::Helper
