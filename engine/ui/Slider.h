#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <cstdint>

namespace Engine
{

enum class SliderDirection : std::uint8_t
{
    LeftToRight,
    RightToLeft,
    BottomToTop,
    TopToBottom,
};

/// A bar with a value from `minValue` to `maxValue`: its fill rectangle reaches from the start to the value and its
/// handle sits on it. A finger sets the value where it presses and drags, along the handle's parent (else the fill's,
/// else the slider's own rectangle), while it is interactable. Every change of the value, by a finger or by code,
/// calls `onValueChanged`, unless it is set without notice. With whole numbers the value is rounded.
class Slider : public Selectable, public LayoutController
{
public:
    static void Describe(auto& fields)
    {
        DescribeSelectable(fields);
        fields("fillRect", &Slider::fillRect);
        fields("handleRect", &Slider::handleRect);
        fields("direction", &Slider::direction);
        fields("minValue", &Slider::minValue);
        fields("maxValue", &Slider::maxValue);
        fields("wholeNumbers", &Slider::wholeNumbers);
        fields("value", &Slider::value);
        fields("onValueChanged", &Slider::onValueChanged);
    }

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0; ///< Set through `SetValue`, which keeps it in range and tells of the change.
    Callback<float> onValueChanged;

    /// The value, kept in the range (and rounded with whole numbers).
    float Value() const;
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    /// The value as a part of the range, 0 to 1.
    float NormalizedValue() const;
    void SetNormalizedValue(float part);

    bool TakesDrags() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void ControlLayout(RectTransform& rect) override;

private:
    float Constrained(float candidate) const;
    void Set(float newValue, bool notify);
    void SetFromPointer(Vector2 screenPoint);
};

} // namespace Engine
