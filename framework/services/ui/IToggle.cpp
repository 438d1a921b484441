/*
 * Stores the on/off state, has a subclass hook show it, and only then raises the events, so
 * listeners already find the new state in `isOn`.
 */
#include "framework/services/ui/IToggle.h"

#include "engine/scene/SceneObject.h"

namespace Maldrek
{

void IToggle::ForceState(bool on, bool callEvents)
{
    if (!IsActiveAndEnabled())
        return;
    isOn = on;
    SetState(isOn);
    if (callEvents)
        CallEvents();
}

void IToggle::OnSwitchState(bool state)
{
    isOn = state;
    ButtonSwitched(state);
    CallEvents();
}

void IToggle::CallEvents()
{
    OnSwitch(isOn);
    if (isOn)
        OnSwitchEnabled();
    else
        OnSwitchDisabled();
}

} // namespace Maldrek
