#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace Maldrek
{

/// The base of an on/off switch. A user's switch shows the new state through `ButtonSwitched`, the program's
/// through `SetState`, and both can raise the three events: `OnSwitch` with the new state, then
/// `OnSwitchEnabled` or `OnSwitchDisabled`. Subclasses decide how the state looks.
class IToggle : public Engine::Behaviour
{
public:
    using ToggleButtonEvent = Engine::Callback<bool>;
    using SwitchButtonEvent = Engine::Callback<>;

    static void Describe(auto& fields) { DescribeToggle(fields); }

    static void DescribeToggle(auto& fields)
    {
        fields("OnSwitch", &IToggle::OnSwitch);
        fields("OnSwitchEnabled", &IToggle::OnSwitchEnabled);
        fields("OnSwitchDisabled", &IToggle::OnSwitchDisabled);
        fields("isOn", &IToggle::isOn);
    }

    ToggleButtonEvent OnSwitch;         ///< The new state, on every switch.
    SwitchButtonEvent OnSwitchEnabled;  ///< The new state is on.
    SwitchButtonEvent OnSwitchDisabled; ///< The new state is off.
    bool isOn = false;

    bool IsOn() const { return isOn; }

    /// Sets the state from the program and shows it, raising the events when asked; nothing at all while the
    /// component is not active and enabled.
    void ForceState(bool on, bool callEvents);
    /// Sets the state as a user's switch would: shown through `ButtonSwitched`, with the events.
    void OnSwitchState(bool state);
    void CallEvents();

    void AddSwitchListener(const ToggleButtonEvent& listener) { OnSwitch += listener; }
    void RemoveSwitchListener(const ToggleButtonEvent& listener) { OnSwitch -= listener; }
    void AddSwitchEnabledListener(const SwitchButtonEvent& listener) { OnSwitchEnabled += listener; }
    void RemoveSwitchEnabledListener(const SwitchButtonEvent& listener) { OnSwitchEnabled -= listener; }
    void AddSwitchDisabledListener(const SwitchButtonEvent& listener) { OnSwitchDisabled += listener; }
    void RemoveSwitchDisabledListener(const SwitchButtonEvent& listener) { OnSwitchDisabled -= listener; }

protected:
    /// The user switched it: show the new state.
    virtual void ButtonSwitched(bool on) { (void)on; }
    /// The program set it: show the state.
    virtual void SetState(bool on) { (void)on; }
};

} // namespace Maldrek
