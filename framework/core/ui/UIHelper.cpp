/*
 * Works out scroll positions and canvas scales from sizes, and hooks plain functions to button
 * clicks. Both focus overloads end in the same centring formula, the element one by passing its
 * width on. Nothing is kept between calls.
 */
#include "framework/core/ui/UIHelper.h"

#include "engine/core/Maths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace Maldrek::Helper
{

float UIHelper::GetHorizontalScrollRectOnCenterValue(const Engine::ScrollRect& scrollRect, float UIWidth,
                                                     float normalizedPosition)
{
    const float position = std::clamp(normalizedPosition, 0.0f, 1.0f);
    const Engine::RectTransform* content = scrollRect.content.Get();
    // A missing content counts as width 0, which makes the formula below give 0.5 for a non-zero
    // `UIWidth`.
    const float contentWidth = content ? content->sizeDelta.x : 0;
    const float scrollWidth = std::abs(contentWidth - UIWidth);
    if (scrollWidth == 0)
        return position;
    // Stretches the distance from the middle. With content 1000, width 200 and position 0.25, the
    // factor is 1000 / 800 - 1 = 0.25 and the result 0.25 - 0.0625 = 0.1875. The result is not
    // clamped: position 0 gives -0.125 here.
    return position + (std::abs(contentWidth) / scrollWidth - 1) * (position - 0.5f);
}

void UIHelper::FocusHorizontalScrollRectOnCenter(Engine::ScrollRect& scrollRect, float UIWidth,
                                                 float normalizedPosition)
{
    scrollRect.SetHorizontalNormalizedPosition(
        GetHorizontalScrollRectOnCenterValue(scrollRect, UIWidth, normalizedPosition));
}

void UIHelper::FocusHorizontalScrollRectOnCenter(Engine::ScrollRect& scrollRect,
                                                 const Engine::RectTransform& rectTransform, float normalizedPosition)
{
    FocusHorizontalScrollRectOnCenter(scrollRect, rectTransform.sizeDelta.x, normalizedPosition);
}

float UIHelper::GetCanvasScalerScale(float width, float height, const Engine::CanvasScaler& canvasScaler)
{
    const float match = canvasScaler.matchWidthOrHeight;
    const Engine::Vector2 reference = canvasScaler.referenceResolution;
    // A match of 0 leaves the width ratio alone, 1 the height ratio. Ratios 2 and 1 with match 0.5
    // give about 1.41.
    return std::pow(width / reference.x, 1 - match) * std::pow(height / reference.y, match);
}

void UIHelper::RegisterButtonEvent(Engine::Button* button, ButtonEvent dispatch)
{
    if (!button)
        return;
    button->onClick += [dispatch = std::move(dispatch)]
    {
        // Calling an empty `std::function` would throw, so an unset one makes the click do
        // nothing.
        if (dispatch)
            dispatch();
    };
}

} // namespace Maldrek::Helper
