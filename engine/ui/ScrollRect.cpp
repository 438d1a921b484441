/*
 * Scrolls content by changing its `anchoredPosition`, which the next layout turns into a
 * transform. A drag sets the position directly from the pointer, and `Step` meanwhile measures its
 * speed; after the release, `Step` uses that speed to glide, or springs the content back. `Bounds`
 * supplies the geometry for all of this, and `OffsetFor` turns it into the correction that brings
 * the content back to its limits. `Step` is also where changes are reported, so drags, glides and
 * positions set by code reach `onValueChanged` the same way.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/PerRun.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{
// Filled and emptied by `OnEnabled` and `OnDisabled`; `AllScrollRects` reads it.
PerRun<std::vector<Ref<ScrollRect>>> sEnabledScrollRects;

/// Offsets below this, in units, count as none.
constexpr float Slack = 0.001f;
/// A glide slower than this, in units a second, stops.
constexpr float StoppedSpeed = 1;
/// How quickly the speed of a drag follows the finger, per second.
constexpr float VelocityFollow = 10;

/// How far content dragged `overStretch` units past its edge goes: less and less, never past a viewport's size.
float RubberDelta(float overStretch, float viewSize)
{
    constexpr float pull = 0.55f;
    // The result nears `viewSize` but never reaches it: with a view of 100, a stretch of 100 gives
    // about 35.5. The sign of the stretch is kept.
    return (1 - 1 / (std::abs(overStretch) * pull / viewSize + 1)) * viewSize * Sign(overStretch);
}

Rect Union(const Rect& a, const Rect& b)
{
    const float left = std::min(a.XMin(), b.XMin());
    const float bottom = std::min(a.YMin(), b.YMin());
    return {left, bottom, std::max(a.XMax(), b.XMax()) - left, std::max(a.YMax(), b.YMax()) - bottom};
}
} // namespace

RectTransform* ScrollRect::Viewport() const
{
    if (RectTransform* given = viewport.Get())
        return given;
    return GetComponent<RectTransform>();
}

// Gives false when the viewport or the content is missing, and the rectangles must not be used
// then. A true result also tells callers that `content` is set.
bool ScrollRect::Bounds(Rect& view, Rect& extent) const
{
    const RectTransform* window = Viewport();
    const RectTransform* moved = content.Get();
    if (!window || !moved)
        return false;
    view = window->GetRect();
    // The content's pivot in the viewport's space, from its settings as they are now, so a drag sees its own moves.
    const Vector2 pivotAt = view.Position() +
                            view.Size() * (moved->anchorMin + (moved->anchorMax - moved->anchorMin) * moved->pivot) +
                            moved->anchoredPosition;
    const Rect own = moved->GetRect();
    extent = {pivotAt.x + own.x, pivotAt.y + own.y, own.width, own.height};
    for (const SceneObject* child : moved->Owner().Children())
    {
        const RectTransform* cell = child->GetComponent<RectTransform>();
        // Hidden or dying children would otherwise keep room in the extent that nothing fills.
        if (!cell || !child->ActiveSelf() || child->IsBeingDestroyed())
            continue;
        const Rect area = cell->GetRect();
        const Vector2 scale{child->LocalScale().x, child->LocalScale().y};
        const Vector2 at = pivotAt + Vector2{child->LocalPosition().x, child->LocalPosition().y};
        extent = Union(extent,
                       {at.x + area.x * scale.x, at.y + area.y * scale.y, area.width * scale.x, area.height * scale.y});
    }
    // Content smaller than the viewport counts as filling it, held where its pivot says.
    for (int axis = 0; axis < 2; ++axis)
    {
        const float excess = view.Size()[axis] - extent.Size()[axis];
        if (excess <= 0)
            continue;
        // The extent grows away from the pivot. In a view from -200 to 200, content from 100 to
        // 200 with pivot 1 has its centre moved from 150 to 0, so it fills the view exactly and
        // rests at the top.
        const float centre = extent.Center()[axis] - excess * (moved->pivot[axis] - 0.5f);
        if (axis == 0)
            extent = {centre - view.width / 2, extent.y, view.width, extent.height};
        else
            extent = {extent.x, centre - view.height / 2, extent.width, view.height};
    }
    return true;
}

Vector2 ScrollRect::OffsetFor(Vector2 delta) const
{
    Vector2 offset{0, 0};
    Rect view;
    Rect extent;
    if (movementType == MovementType::Unrestricted || !Bounds(view, extent))
        return offset;
    const std::array<bool, 2> moves{horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis)
    {
        if (!moves[static_cast<std::size_t>(axis)])
            continue;
        const float low = extent.Position()[axis] + delta[axis];
        const float high = low + extent.Size()[axis];
        const float toLow = view.Position()[axis] - low;
        const float toHigh = view.Position()[axis] + view.Size()[axis] - high;
        // A gap has opened at the low end: in a view from 0 to 100, content starting at 20 needs
        // -20. Since `Bounds` makes the extent at least as large as the view, both ends can't be
        // open at once.
        if (toLow < -Slack)
            offset[axis] = toLow;
        else if (toHigh > Slack)
            offset[axis] = toHigh;
    }
    return offset;
}

float ScrollRect::NormalizedAlong(int axis)
{
    Rect view;
    Rect extent;
    if (!Bounds(view, extent))
        return 0;
    const float hidden = extent.Size()[axis] - view.Size()[axis];
    // With nothing hidden there is no range to divide by, so the answer is just one end or the
    // other.
    if (hidden <= Slack)
        return view.Position()[axis] > extent.Position()[axis] + Slack ? 1.0f : 0.0f;
    // With a view from 0 to 100 and content from -50 to 250, 200 units are hidden and the position
    // is 50 / 200 = 0.25.
    return (view.Position()[axis] - extent.Position()[axis]) / hidden;
}

void ScrollRect::SetNormalizedAlong(int axis, float position)
{
    Rect view;
    Rect extent;
    if (!Bounds(view, extent))
        return;
    const float hidden = extent.Size()[axis] - view.Size()[axis];
    // The reverse of `NormalizedAlong`: in that example, 0.5 wants the low edge at -100, which
    // moves the content by -50.
    const float wantedLow = view.Position()[axis] - position * hidden;
    Vector2 anchored = content->anchoredPosition;
    anchored[axis] += wantedLow - extent.Position()[axis];
    if (std::abs(anchored[axis] - content->anchoredPosition[axis]) > Slack)
    {
        content->anchoredPosition = anchored;
        // A glide still under way would carry the content off the position just set.
        velocity[axis] = 0;
    }
}

Vector2 ScrollRect::NormalizedPosition()
{
    return {NormalizedAlong(0), NormalizedAlong(1)};
}

float ScrollRect::HorizontalNormalizedPosition()
{
    return NormalizedAlong(0);
}

void ScrollRect::SetHorizontalNormalizedPosition(float position)
{
    SetNormalizedAlong(0, position);
}

void ScrollRect::MoveContentTo(Vector2 position)
{
    // Needs `content` to be set; callers check it. A locked axis keeps its present value whatever
    // was asked.
    RectTransform& moved = *content;
    if (!horizontal)
        position.x = moved.anchoredPosition.x;
    if (!vertical)
        position.y = moved.anchoredPosition.y;
    moved.anchoredPosition = position;
}

void ScrollRect::Step(float seconds)
{
    RectTransform* moved = content.Get();
    if (!moved || seconds <= 0)
        return;
    Rect view;
    Rect extent;
    if (!Bounds(view, extent))
        return;

    const Vector2 offset = OffsetFor({0, 0});
    // During a drag `OnDrag` owns the position, so gliding and springing wait for the release.
    if (!dragging && (offset != Vector2Zero || velocity != Vector2Zero))
    {
        Vector2 position = moved->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis)
        {
            // The spring works with `inertia` off too, and starts from the speed the content
            // already has.
            if (movementType == MovementType::Elastic && offset[axis] != 0)
            {
                float speed = velocity[axis];
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, Infinity, seconds);
                velocity[axis] = std::abs(speed) < StoppedSpeed ? 0 : speed;
            }
            else if (inertia)
            {
                // Raising to the power of the time makes the slowdown independent of the frame
                // rate: at 0.135, a speed of 1000 falls to about 367 after half a second and 135
                // after one.
                velocity[axis] *= std::pow(decelerationRate, seconds);
                if (std::abs(velocity[axis]) < StoppedSpeed)
                    velocity[axis] = 0;
                position[axis] += velocity[axis] * seconds;
            }
            else
            {
                velocity[axis] = 0;
            }
        }
        if (movementType == MovementType::Clamped)
            position += OffsetFor(position - moved->anchoredPosition);
        MoveContentTo(position);
    }

    if (!hasPrevious)
    {
        // The first step only notes where the content is, so its starting place counts neither as
        // movement nor as a change.
        previousPosition = moved->anchoredPosition;
        hasPrevious = true;
    }
    if (dragging && inertia)
    {
        const Vector2 dragVelocity = (moved->anchoredPosition - previousPosition) / seconds;
        // At 60 frames a second the speed goes a sixth of the way to the newest reading each step,
        // which evens out jerks. The cap at 1 stops frames over 0.1 seconds from overshooting.
        velocity = LerpUnclamped(velocity, dragVelocity, std::min(1.0f, seconds * VelocityFollow));
    }
    if (moved->anchoredPosition != previousPosition)
    {
        // Updated after the drag speed has used the old value and before the handler runs, so a
        // move made by the handler is reported by the next step.
        previousPosition = moved->anchoredPosition;
        onValueChanged(NormalizedPosition());
    }
}

std::vector<ScrollRect*> ScrollRect::AllScrollRects()
{
    // A separate list, so handlers that enable or disable scroll views don't alter the one the
    // caller is walking.
    std::vector<ScrollRect*> all;
    for (const Ref<ScrollRect>& enabled : *sEnabledScrollRects)
    {
        if (ScrollRect* scroll = enabled.Get(); scroll && scroll->IsActiveAndEnabled())
            all.push_back(scroll);
    }
    return all;
}

void ScrollRect::OnPointerDown(const PointerEvent&)
{
    velocity = {0, 0};
}

void ScrollRect::OnBeginDrag(const PointerEvent& event)
{
    const RectTransform* window = Viewport();
    if (!window || !content)
        return;
    const auto local = window->ScreenToLocal(event.position);
    if (!local)
        return;
    // The whole drag is measured from these two starting points, so rounding doesn't build up from
    // event to event.
    pointerStart = *local;
    contentStart = content->anchoredPosition;
    dragging = true;
}

void ScrollRect::OnDrag(const PointerEvent& event)
{
    const RectTransform* window = Viewport();
    if (!dragging || !window || !content)
        return;
    const auto local = window->ScreenToLocal(event.position);
    if (!local)
        return;
    Vector2 position = contentStart + (*local - pointerStart);
    const Vector2 offset = OffsetFor(position - content->anchoredPosition);
    position += offset;
    if (movementType == MovementType::Elastic)
    {
        const Vector2 viewSize = window->Size();
        for (int axis = 0; axis < 2; ++axis)
        {
            if (offset[axis] != 0)
                position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
        }
    }
    MoveContentTo(position);
}

void ScrollRect::OnEndDrag(const PointerEvent&)
{
    // The speed stays as it is, for `Step` to glide on with.
    dragging = false;
}

void ScrollRect::OnEnabled()
{
    sEnabledScrollRects->push_back(this);
}

void ScrollRect::OnDisabled()
{
    std::erase_if(*sEnabledScrollRects,
                  [this](const Ref<ScrollRect>& scroll) { return !scroll || scroll.Get() == this; });
    // Disabling can interrupt a drag or a glide, and neither should resume when the view is
    // enabled again.
    dragging = false;
    velocity = {0, 0};
}

} // namespace Engine
