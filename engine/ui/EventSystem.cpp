/*
 * Turns the frame's touches into presses, moves, drags and clicks on UI components, and passes
 * typing to the focused input field. ProcessPointers hands each touch to Press, Move or Release,
 * which share the list of held pointers. A press picks its handlers once, searching from the
 * topmost graphic under the finger up through its parents, and the finger's later events go to
 * those same handlers. Handlers may change the scene while they run, so the code copies what it
 * needs before calling them and looks a pointer up again afterwards.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Console.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UISystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

namespace Engine
{

namespace
{
/// A press becomes a drag past this many pixels at the density of a phone's first screens (160 dots an inch).
constexpr float DragPixels = 10;
constexpr float ReferenceDotsPerInch = 160;

enum class Handles
{
    Presses,
    Drags,
};

/// The nearest enabled component at or above the object that takes presses, or drags.
Component* FindHandler(const SceneObject& object, Handles kind)
{
    // The search starts at the touched object itself, so its own components win over a parent's;
    // on one object the first match in component order wins.
    for (const SceneObject* at = &object; at; at = at->Parent())
    {
        for (const auto& owned : at->Components())
        {
            // PointerHandler is no base of Component, so this casts across to a second base and
            // gives null for a component that handles no pointer events.
            auto* handler = dynamic_cast<PointerHandler*>(owned.get());
            if (!handler || !owned->IsActiveAndEnabled() || owned->IsBeingDestroyed())
                continue;
            if (kind == Handles::Presses ? handler->TakesPresses() : handler->TakesDrags())
                return owned.get();
        }
    }
    return nullptr;
}

/// Tells a component of an event, if it still takes them; a failure is logged and the frame goes on.
template <typename Tell>
void Dispatch(const Ref<Component>& target, const char* what, Tell&& tell)
{
    // Resolved at the moment of the call, because an earlier handler may have disabled the target.
    // A press without a handler ends here too, so callers dispatch without checks of their own.
    Component* component = target.Get();
    auto* handler = dynamic_cast<PointerHandler*>(component);
    if (!handler || !component->IsActiveAndEnabled())
        return;
    try
    {
        tell(*handler);
    }
    catch (const std::exception& failure)
    {
        Console::Error(fmt::format("{} of {} failed: {}", what, component->DisplayName(), failure.what()), component);
    }
}
} // namespace

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 screenPoint)
{
    // Hits are tested against the rectangles, so a stale layout has to be redone before the walk.
    if (UISystem* system = UISystem::Current())
        system->LayOutIfStale();
    std::vector<Graphic*> hits;
    // The unnamed argument says whether the graphic is drawn. It is ignored here, so a mask's
    // hidden graphic can still be hit.
    auto visit = [&](Graphic& graphic, const Walk::State& state, bool)
    {
        if (!graphic.raycastTarget || !state.blocksRaycasts)
            return;
        // The clip is in screen pixels, so it is compared with the screen point before that is
        // converted into the graphic's own space.
        if (state.clip && !state.clip->Contains(screenPoint))
            return;
        const RectTransform* rect = graphic.GetRectTransform();
        const auto local = rect ? rect->ScreenToLocal(screenPoint) : std::nullopt;
        if (local && graphic.HitTest(*local))
            hits.push_back(&graphic);
    };
    Walk::Canvases(visit);
    // The walk goes in drawing order, where later graphics cover earlier ones. Press and IsOver
    // rely on the topmost being at the front.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

bool EventSystem::IsOverUI(Vector2 screenPoint)
{
    return !RaycastAll(screenPoint).empty();
}

bool EventSystem::IsPointerOverUI(int fingerId)
{
    for (const Touch& touch : Input::Touches())
        if (touch.fingerId == fingerId)
            return IsOverUI(touch.position);
    return false;
}

InputField* EventSystem::Focused() const
{
    return focused.Get();
}

void EventSystem::SetFocused(InputField* field)
{
    InputField* previous = focused.Get();
    if (previous == field)
        return;
    // Changed before either field is told, so a callback that asks for the focused field sees the
    // new one, and a nested call with that same field returns at once.
    focused = field;
    if (previous)
        previous->OnFocusLost();
    if (field)
        field->OnFocusGained();
}

// Scales with the screen's density but never drops below DragPixels: 320 dots an inch give 10 * 2
// = 20 pixels, while 96 still give 10. Without an application the reference density applies, which
// also gives 10.
float EventSystem::DragThreshold() const
{
    Application* application = Application::Current();
    const float dotsPerInch = application ? application->GetDevice().Screen().dotsPerInch : ReferenceDotsPerInch;
    return DragPixels * std::max(1.0f, dotsPerInch / ReferenceDotsPerInch);
}

EventSystem::Pointer* EventSystem::FindPointer(int fingerId)
{
    // The result points into the vector, so it holds only until an entry is added or erased.
    const auto found = std::find_if(pointers.begin(), pointers.end(),
                                    [fingerId](const Pointer& pointer) { return pointer.fingerId == fingerId; });
    return found == pointers.end() ? nullptr : &*found;
}

bool EventSystem::IsOver(const SceneObject& object, Vector2 position)
{
    // Only the topmost hit counts: an object covered by another's graphic at this point is not
    // under the finger. A hit on a child counts for the object, so a button's label stands for the
    // button.
    const auto hits = RaycastAll(position);
    if (hits.empty())
        return false;
    const SceneObject& top = hits.front()->Owner();
    return &top == &object || top.IsChildOf(object);
}

void EventSystem::ProcessPointers()
{
    // Handlers may open panels and make objects; the frame's touches are copied first.
    const std::vector<Touch> touches = Input::Touches();
    for (const Touch& touch : touches)
    {
        switch (touch.phase)
        {
        case TouchPhase::Began:
            // A new touch under an id that is still held cancels the old press first; otherwise
            // the list would hold two entries for one finger.
            if (Pointer* stale = FindPointer(touch.fingerId))
                Release(*stale, touch.position, true);
            Press(touch.fingerId, touch.position);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (Pointer* pointer = FindPointer(touch.fingerId))
                Move(*pointer, touch.position);
            break;
        case TouchPhase::Ended:
            // A tap quicker than a frame arrives as an end alone.
            if (!FindPointer(touch.fingerId))
                Press(touch.fingerId, touch.position);
            // Looked up afresh because Press may just have added the entry.
            if (Pointer* pointer = FindPointer(touch.fingerId))
                Release(*pointer, touch.position, false);
            break;
        case TouchPhase::Canceled:
            if (Pointer* pointer = FindPointer(touch.fingerId))
                Release(*pointer, touch.position, true);
            break;
        }
    }
    // A finger that is gone without a word (the device let go of everything) lets go of what it held.
    for (std::size_t i = pointers.size(); i-- > 0;)
    {
        // The loop runs from the back, so the entry that Release erases does not shift those still
        // to be visited.
        const int fingerId = pointers[i].fingerId;
        const bool present = std::any_of(touches.begin(), touches.end(),
                                         [fingerId](const Touch& touch) { return touch.fingerId == fingerId; });
        if (!present)
            Release(pointers[i], pointers[i].lastPosition, true);
    }
}

void EventSystem::Press(int fingerId, Vector2 position)
{
    Pointer pointer;
    pointer.fingerId = fingerId;
    pointer.pressPosition = position;
    pointer.lastPosition = position;
    const auto hits = RaycastAll(position);
    if (!hits.empty())
    {
        SceneObject& touched = hits.front()->Owner();
        // Both searches start from the same object but may end on different components: a finger
        // on a button inside a scroll view can press the button and keep the view ready for a
        // drag.
        pointer.press = FindHandler(touched, Handles::Presses);
        pointer.drag = FindHandler(touched, Handles::Drags);
        // With no press handler the touched object itself is remembered, so that overPressedObject
        // still has something to compare with.
        pointer.pressedObject = pointer.press ? &pointer.press->Owner() : &touched;
    }
    // Touching anything but the focused field takes the keyboard from it.
    if (InputField* field = focused.Get(); field && pointer.press.Get() != field)
        SetFocused(nullptr);

    // Copied before the entry is moved into the list, since `pointer` must not be read after that.
    const Ref<Component> press = pointer.press;
    const Ref<Component> drag = pointer.drag;
    pointers.push_back(std::move(pointer));

    const PointerEvent event{fingerId, position, position, {0, 0}, true};
    Dispatch(press, "Pressing", [&](PointerHandler& handler) { handler.OnPointerDown(event); });
    if (drag != press)
        Dispatch(drag, "Pressing", [&](PointerHandler& handler) { handler.OnPointerDown(event); });
}

void EventSystem::Move(Pointer& pointer, Vector2 position)
{
    const int fingerId = pointer.fingerId;
    const SceneObject* pressedObject = pointer.pressedObject.Get();
    // The delta is taken from lastPosition, so this has to come before lastPosition is updated.
    PointerEvent event{fingerId, position, pointer.pressPosition, position - pointer.lastPosition, true};
    event.overPressedObject = pressedObject && IsOver(*pressedObject, position);
    pointer.lastPosition = position;

    const Ref<Component> press = pointer.press;
    const Ref<Component> drag = pointer.drag;
    Dispatch(press, "Moving", [&](PointerHandler& handler) { handler.OnPointerMove(event); });

    // The reference passed in may no longer be valid once a handler has run, so the entry is found
    // again by its id.
    Pointer* current = FindPointer(fingerId);
    if (!current)
        return;
    // Measured straight from the press point, not summed along the path: with a threshold of 10, a
    // steady 3 pixels a frame starts the drag on the fourth frame, at 12, while trembling in place
    // never does.
    if (drag && !current->dragging && Distance(position, current->pressPosition) >= DragThreshold())
    {
        current->dragging = true;
        if (press != drag)
        {
            // The drag belongs to another control than the press, which lets go without a click.
            current->press = nullptr;
            current->eligibleForClick = false;
            Dispatch(press, "Letting go", [&](PointerHandler& handler) { handler.OnPointerUp(event); });
        }
        Dispatch(drag, "Starting a drag", [&](PointerHandler& handler) { handler.OnBeginDrag(event); });
    }
    // The frame that starts a drag also sends its first OnDrag, unless the pointer went away in
    // OnBeginDrag.
    if (Pointer* dragging = FindPointer(fingerId); dragging && dragging->dragging)
        Dispatch(drag, "Dragging", [&](PointerHandler& handler) { handler.OnDrag(event); });
}

void EventSystem::Release(Pointer& pointer, Vector2 position, bool canceled)
{
    // The reference may name an entry of the list, so it is copied before the erase; the finger is
    // then no longer held when the handlers run.
    const Pointer released = pointer;
    std::erase_if(pointers, [&](const Pointer& held) { return held.fingerId == released.fingerId; });

    const SceneObject* pressedObject = released.pressedObject.Get();
    PointerEvent event{released.fingerId, position, released.pressPosition, position - released.lastPosition, true};
    event.overPressedObject = pressedObject && IsOver(*pressedObject, position);
    Dispatch(released.press, "Letting go", [&](PointerHandler& handler) { handler.OnPointerUp(event); });
    // The click follows OnPointerUp and needs the finger to be over the pressed object. When one
    // component holds both press and drag, it stays eligible, so a drag let go over it also
    // clicks.
    if (!canceled && released.eligibleForClick && event.overPressedObject)
        Dispatch(released.press, "Clicking", [&](PointerHandler& handler) { handler.OnPointerClick(event); });
    if (released.dragging)
        Dispatch(released.drag, "Ending a drag", [&](PointerHandler& handler) { handler.OnEndDrag(event); });
}

void EventSystem::ProcessTyping()
{
    InputField* field = focused.Get();
    if (!field)
        return;
    // A disabled field gives up the focus instead of reading, and hears of it through OnFocusLost.
    if (!field->IsActiveAndEnabled())
    {
        SetFocused(nullptr);
        return;
    }
    try
    {
        field->ReadTyping();
    }
    catch (const std::exception& failure)
    {
        Console::Error(fmt::format("Typing into {} failed: {}", field->DisplayName(), failure.what()), field);
    }
}

} // namespace Engine
