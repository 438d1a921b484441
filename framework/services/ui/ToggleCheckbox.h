#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "framework/services/ui/IToggle.h"

namespace Maldrek
{

/// A switch shown by the toolkit's own check box (the one on the same object when none is set). The check box
/// tells of every change of its value, by a finger or by the program, so the events follow whatever the box
/// shows, even after `ForceState(..., false)`.
class ToggleCheckbox : public IToggle
{
public:
    static void Describe(auto& fields)
    {
        DescribeToggle(fields);
        fields("toggle", &ToggleCheckbox::toggle);
    }

    Engine::Ref<Engine::Toggle> toggle;

    /// The check box's change of value.
    void Toggle_OnChangeState(bool state);

protected:
    void OnComponentStarted() override;
    void SetState(bool on) override;
};

} // namespace Maldrek
