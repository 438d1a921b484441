#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"

#include <cstdint>
#include <vector>

namespace Engine
{

class Graphic;

/// The tints a control gives its target graphic in each of its states.
struct ColorBlock
{
    static void Describe(auto& fields)
    {
        fields("normalColor", &ColorBlock::normalColor);
        fields("pressedColor", &ColorBlock::pressedColor);
        fields("disabledColor", &ColorBlock::disabledColor);
    }

    Color normalColor = Color::White;
    Color pressedColor{0.85f, 0.85f, 0.85f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

enum class SelectableTransition : std::uint8_t
{
    None,
    ColorTint, ///< The target graphic is tinted with the colour of the state.
};

/// The base of the controls that a finger uses: buttons, toggles, sliders, input fields. A control that is not
/// interactable, or that lies under a canvas group that is not, ignores the pointer but still takes its presses, so
/// that they do not fall through to what lies under it; it shows the disabled tint. While pressed, the control tints
/// its target graphic and sinks it by `sinkDepth` units (a button's face over its darker lip), and rises again when the
/// finger slides off.
class Selectable : public Component, public PointerHandler
{
public:
    static void DescribeSelectable(auto& fields)
    {
        fields("interactable", &Selectable::interactable);
        fields("transition", &Selectable::transition);
        fields("targetGraphic", &Selectable::targetGraphic);
        fields("colors", &Selectable::colors);
        fields("sinkDepth", &Selectable::sinkDepth);
    }

    bool interactable = true;
    SelectableTransition transition = SelectableTransition::ColorTint;
    Ref<Graphic> targetGraphic;
    ColorBlock colors;
    float sinkDepth = 0; ///< Units that the target graphic moves down while pressed.

    /// Interactable, and every canvas group above lets its controls be used.
    bool IsInteractable() const;
    void SetInteractable(bool on) { interactable = on; }
    /// A finger holds it down and is over it.
    bool IsPressed() const { return pressed && pointerInside; }

    /// Shows the control's state on its graphics; the UI system calls it for every enabled control each frame.
    virtual void UpdateLook();

    /// The enabled controls on active objects, in the order they were enabled.
    static std::vector<Selectable*> AllSelectables();

    bool TakesPresses() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerMove(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ShowState(const Color& tint, float sink);

    bool pressed = false;
    bool pointerInside = false;
};

} // namespace Engine
