/*
 * Turns its value over on a click and brings the mark in line at the next `UpdateLook`.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace Engine
{

void Toggle::SetIsOn(bool on)
{
    if (on == isOn)
        return;
    // Stored first, so listeners already read the new value.
    isOn = on;
    onValueChanged(isOn);
}

void Toggle::UpdateLook()
{
    Selectable::UpdateLook();
    if (Graphic* mark = graphic.Get(); mark && mark->Enabled() != isOn)
        mark->SetEnabled(isOn);
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    if (IsInteractable())
        SetIsOn(!isOn);
}

} // namespace Engine
