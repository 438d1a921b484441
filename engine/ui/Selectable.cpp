/*
 * Turns the pointer's calls into a tint and a shift of the control's target graphic. The pointer
 * methods only record flags; nothing shows until `UpdateLook` reads them, so a press and release
 * between two looks leaves no mark. Enabling and disabling keep up a list shared by the controls
 * of a run, from which `AllSelectables` answers.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/PerRun.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine
{

namespace
{
PerRun<std::vector<Ref<Selectable>>> sEnabledSelectables;
} // namespace

bool Selectable::IsInteractable() const
{
    return interactable && CanvasGroup::AllowsInteraction(Owner());
}

void Selectable::UpdateLook()
{
    if (!IsInteractable())
    {
        ShowState(colors.disabledColor, 0);
        return;
    }
    if (IsPressed())
        ShowState(colors.pressedColor, sinkDepth);
    else
        ShowState(colors.normalColor, 0);
}

void Selectable::ShowState(const Color& tint, float sink)
{
    Graphic* graphic = targetGraphic.Get();
    if (!graphic)
        return;
    graphic->SetTint(transition == SelectableTransition::ColorTint ? tint : Color::White);
    if (RectTransform* rect = graphic->GetRectTransform())
        rect->SetDisplacement({0, -sink});
}

std::vector<Selectable*> Selectable::AllSelectables()
{
    // A fresh list, so a control that is enabled or disabled while a caller walks it does not
    // disturb the walk.
    std::vector<Selectable*> all;
    for (const Ref<Selectable>& enabled : *sEnabledSelectables)
        if (Selectable* selectable = enabled.Get(); selectable && selectable->IsActiveAndEnabled())
            all.push_back(selectable);
    return all;
}

void Selectable::OnPointerDown(const PointerEvent&)
{
    pressed = true;
    pointerInside = true;
}

void Selectable::OnPointerMove(const PointerEvent& event)
{
    pointerInside = event.overPressedObject;
}

void Selectable::OnPointerUp(const PointerEvent&)
{
    pressed = false;
    pointerInside = false;
}

void Selectable::OnEnabled()
{
    sEnabledSelectables->push_back(this);
}

void Selectable::OnDisabled()
{
    // References that have gone empty are dropped along with this one.
    std::erase_if(*sEnabledSelectables,
                  [this](const Ref<Selectable>& selectable) { return !selectable || selectable.Get() == this; });
    pressed = false;
    pointerInside = false;
    // The frame's `UpdateLook` passes over disabled controls, so a control disabled while pressed
    // has to rise here.
    ShowState(Color::White, 0);
}

} // namespace Engine
