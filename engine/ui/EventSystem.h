#pragma once

#include "engine/core/Maths.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Engine
{

class Component;
class Graphic;
class InputField;
class SceneObject;

/// One finger's doing, as a control is told of it. Positions are screen pixels from the bottom left.
struct PointerEvent
{
    int fingerId = 0;
    Vector2 position{0, 0};
    Vector2 pressPosition{0, 0};
    Vector2 delta{0, 0};           ///< Since the finger's last event.
    bool overPressedObject = true; ///< The finger is over the object it pressed, or one below it.
};

/// What a UI component does with the pointer; the event system finds it on the object that a finger touched or on
/// the nearest object above that has one. A press goes to the nearest that takes presses (a button), a drag to the
/// nearest that takes drags (a scroll view, a slider). A drag taken by another component than the press cancels the
/// press, so a finger that scrolls a list clicks none of its buttons. A click is a press let go over the object
/// pressed.
class PointerHandler
{
public:
    virtual bool TakesPresses() const { return false; }
    virtual bool TakesDrags() const { return false; }

    virtual void OnPointerDown(const PointerEvent& event) { (void)event; }
    virtual void OnPointerMove(const PointerEvent& event) { (void)event; } ///< While it holds the press.
    virtual void OnPointerUp(const PointerEvent& event) { (void)event; }
    virtual void OnPointerClick(const PointerEvent& event) { (void)event; }
    virtual void OnBeginDrag(const PointerEvent& event) { (void)event; }
    virtual void OnDrag(const PointerEvent& event) { (void)event; }
    virtual void OnEndDrag(const PointerEvent& event) { (void)event; }

protected:
    ~PointerHandler() = default;
};

/// Tells the UI where the fingers are: it hits the graphics under each finger against the canvases as laid out this
/// frame, and hands presses, drags and clicks to the controls. The UI system owns the one there is; without one, no UI
/// takes input and nothing is over the UI.
class EventSystem
{
public:
    /// The running UI system's, or none.
    static EventSystem* Current();

    /// Whether the finger is over a graphic that the pointer hits; false for a finger that is not down.
    bool IsPointerOverUI(int fingerId);
    /// Whether a screen point is over a graphic that the pointer hits.
    bool IsOverUI(Vector2 screenPoint);
    /// The graphics that the pointer hits at a screen point, the topmost first.
    std::vector<Graphic*> RaycastAll(Vector2 screenPoint);

    /// The input field that takes typing, if any.
    InputField* Focused() const;
    void SetFocused(InputField* field);

    /// How far a finger must move, in pixels, before its press becomes a drag.
    float DragThreshold() const;

    // Stepped by the UI system after each layout.
    void ProcessPointers();
    void ProcessTyping();

private:
    friend class UISystem;

    struct Pointer
    {
        int fingerId = 0;
        Vector2 pressPosition{0, 0};
        Vector2 lastPosition{0, 0};
        Ref<SceneObject> pressedObject; ///< What the finger touched first.
        Ref<Component> press;
        Ref<Component> drag;
        bool dragging = false;
        bool eligibleForClick = true;
    };

    Pointer* FindPointer(int fingerId);
    void Press(int fingerId, Vector2 position);
    void Move(Pointer& pointer, Vector2 position);
    void Release(Pointer& pointer, Vector2 position, bool canceled);
    bool IsOver(const SceneObject& object, Vector2 position);

    std::vector<Pointer> pointers;
    Ref<InputField> focused;
};

} // namespace Engine
