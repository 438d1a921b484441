/*
 * Sends pointer clicks and presses from code through the same check.
 */
#include "engine/ui/Button.h"

namespace Engine
{

void Button::Press()
{
    if (IsActiveAndEnabled() && IsInteractable())
        onClick();
}

void Button::OnPointerClick(const PointerEvent&)
{
    Press();
}

} // namespace Engine
