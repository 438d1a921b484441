/*
 * Keeps a toggle's handles and background colour in step with its value, through the toggle's
 * change event and a refresh on enabling. It also runs a pop-up that destroys itself when its OK
 * button is clicked.
 */
#include "sdk/privacy/VorlaToggleVisual.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Schedule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace VorlaInternal
{

void VorlaToggleVisual::OnComponentCreated()
{
    toggle = GetComponent<Engine::Toggle>();
    if (toggle)
        toggle->onValueChanged.Add(this, &VorlaToggleVisual::Apply);
}

void VorlaToggleVisual::OnEnabled()
{
    // Creation only subscribes and draws nothing, so the current value is applied here.
    if (toggle)
        Apply(toggle->IsOn());
}

void VorlaToggleVisual::OnComponentDestroyed()
{
    // Takes back the subscription made at creation, so the toggle keeps no callback to a destroyed
    // component.
    if (toggle)
        toggle->onValueChanged.Remove(this, &VorlaToggleVisual::Apply);
}

void VorlaToggleVisual::Apply(bool on)
{
    if (onHandle)
        onHandle->SetActive(on);
    if (offHandle)
        offHandle->SetActive(!on);
    if (background)
        background->color = on ? onColor : offColor;
}

void PreIOSIDFATrackingPopUp::OnComponentCreated()
{
    if (okButton)
        okButton->onClick.Add(this, &PreIOSIDFATrackingPopUp::Dismiss);
}

void PreIOSIDFATrackingPopUp::Dismiss()
{
    Engine::Destroy(Owner());
}

} // namespace VorlaInternal
