#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/Selectable.h"

namespace Engine
{

/// A control that calls `onClick` when a finger presses it and lets go over it, while it is interactable. Scene files
/// wire `onClick` to methods by name.
class Button : public Selectable
{
public:
    static void Describe(auto& fields)
    {
        DescribeSelectable(fields);
        fields("onClick", &Button::onClick);
    }

    Callback<> onClick;

    /// Clicks it from code, as a finger would: nothing while it is not interactable.
    void Press();

    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace Engine
