/*
 * Keeps a switch in step with a check box: SetState only writes to the box, and the box's change
 * event then updates isOn and raises the events.
 */
#include "framework/services/ui/ToggleCheckbox.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Toggle.h"

namespace Maldrek
{

void ToggleCheckbox::OnComponentStarted()
{
    if (!toggle)
        toggle = GetComponent<Engine::Toggle>();
    if (toggle)
        toggle->onValueChanged += {this, &ToggleCheckbox::Toggle_OnChangeState};
}

void ToggleCheckbox::Toggle_OnChangeState(bool state)
{
    isOn = state;
    ButtonSwitched(state);
    CallEvents();
}

void ToggleCheckbox::SetState(bool on)
{
    if (toggle)
        toggle->SetIsOn(on);
}

} // namespace Maldrek
