#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/Selectable.h"

namespace Engine
{

class Graphic;

/// An on/off switch: a click turns it over, and every change of its value, by a click or by code, calls
/// `onValueChanged` with the new value. Its `graphic` (a check mark) shows while it is on.
class Toggle : public Selectable
{
public:
    static void Describe(auto& fields)
    {
        DescribeSelectable(fields);
        fields("isOn", &Toggle::isOn);
        fields("graphic", &Toggle::graphic);
        fields("onValueChanged", &Toggle::onValueChanged);
    }

    bool isOn = false; ///< Set through `SetIsOn`, which tells of the change.
    Ref<Graphic> graphic;
    Callback<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    /// Changes the value and tells of it; setting the value it has does nothing.
    void SetIsOn(bool on);
    /// Changes the value without telling anyone.
    void SetIsOnWithoutNotify(bool on) { isOn = on; }

    void UpdateLook() override;
    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace Engine
