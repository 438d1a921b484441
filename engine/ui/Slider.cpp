/*
 * Keeps a number within a range and ties it to a place along a track, in both directions. A
 * finger's point becomes a part from 0 to 1, then a value through `SetNormalizedValue`, and ends
 * in `Set`, which stores it and tells of a change. Layout goes the other way: `ControlLayout`
 * turns the value back into anchors of the fill and the handle.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/SceneObject.h"

#include <cmath>

namespace Engine
{

namespace
{
bool IsVertical(SliderDirection direction)
{
    return direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
}

bool IsReversed(SliderDirection direction)
{
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}
} // namespace

float Slider::Constrained(float candidate) const
{
    // The ends may be given in either order: from 10 to 0 the value is still clamped to 0 through
    // 10, while part 0 stands for 10.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    float kept = Clamp(candidate, low, high);
    if (wholeNumbers)
        kept = Round(kept);
    return kept;
}

float Slider::Value() const
{
    return Constrained(value);
}

void Slider::SetValue(float newValue)
{
    Set(newValue, true);
}

void Slider::SetValueWithoutNotify(float newValue)
{
    Set(newValue, false);
}

void Slider::Set(float newValue, bool notify)
{
    const float kept = Constrained(newValue);
    // Compared with the constrained old value, not the raw field: if `value` holds 5 in a range of
    // 0 to 1, setting 1 stores 1 but counts as no change.
    const bool changed = kept != Value();
    // Stored before the callback, so a listener that asks for `Value` gets the new one.
    value = kept;
    if (changed && notify)
        onValueChanged(kept);
}

float Slider::NormalizedValue() const
{
    // A range without length would make the division below meaningless.
    if (Approximately(minValue, maxValue))
        return 0;
    return InverseLerp(minValue, maxValue, Value());
}

void Slider::SetNormalizedValue(float part)
{
    SetValue(LerpUnclamped(minValue, maxValue, Clamp01(part)));
}

void Slider::OnPointerDown(const PointerEvent& event)
{
    Selectable::OnPointerDown(event);
    if (IsInteractable())
        SetFromPointer(event.position);
}

void Slider::OnDrag(const PointerEvent& event)
{
    if (IsInteractable())
        SetFromPointer(event.position);
}

void Slider::SetFromPointer(Vector2 screenPoint)
{
    const RectTransform* track = nullptr;
    if (RectTransform* handle = handleRect.Get())
        track = handle->ParentRect();
    if (!track)
        if (RectTransform* fill = fillRect.Get())
            track = fill->ParentRect();
    if (!track)
        track = GetComponent<RectTransform>();
    if (!track)
        return;
    const auto local = track->ScreenToLocal(screenPoint);
    if (!local)
        return;
    const Rect area = track->GetRect();
    const int axis = IsVertical(direction) ? 1 : 0;
    const float length = axis == 0 ? area.width : area.height;
    if (length <= 0)
        return;
    // With the area starting at -50 and 200 long, a point at 0 gives 50 / 200 = 0.25, or 0.75 when
    // reversed.
    float part = Clamp01(((*local)[axis] - area.Position()[axis]) / length);
    if (IsReversed(direction))
        part = 1 - part;
    SetNormalizedValue(part);
}

void Slider::ControlLayout(RectTransform&)
{
    const int axis = IsVertical(direction) ? 1 : 0;
    const float part = NormalizedValue();
    if (RectTransform* fill = fillRect.Get())
    {
        // At part 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed. The anchors across
        // the axis are left alone.
        fill->anchorMin[axis] = IsReversed(direction) ? 1 - part : 0;
        fill->anchorMax[axis] = IsReversed(direction) ? 1 : part;
    }
    if (RectTransform* handle = handleRect.Get())
    {
        const float at = IsReversed(direction) ? 1 - part : part;
        handle->anchorMin[axis] = at;
        handle->anchorMax[axis] = at;
    }
}

} // namespace Engine
