#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <vector>

namespace Engine
{

enum class MovementType : std::uint8_t
{
    Unrestricted, ///< The content goes wherever it is dragged.
    Elastic,      ///< It may be dragged past its edges, against a growing pull, and springs back when let go.
    Clamped,      ///< It never leaves the viewport's edges.
};

/// A window onto content larger than itself: a finger drags the content (a child of the viewport) along the allowed
/// axes, and when let go it glides on and slows down. The content's extent is its own rectangle and those of its
/// children, so a grid that runs past its rectangle scrolls whole. The normalised position along an axis is 0 with the
/// content's left (bottom) edge at the viewport's and 1 with its right (top) edge there. It moves in real time.
class ScrollRect : public Component, public PointerHandler
{
public:
    static void Describe(auto& fields)
    {
        fields("content", &ScrollRect::content);
        fields("viewport", &ScrollRect::viewport);
        fields("horizontal", &ScrollRect::horizontal);
        fields("vertical", &ScrollRect::vertical);
        fields("movementType", &ScrollRect::movementType);
        fields("elasticity", &ScrollRect::elasticity);
        fields("inertia", &ScrollRect::inertia);
        fields("decelerationRate", &ScrollRect::decelerationRate);
        fields("onValueChanged", &ScrollRect::onValueChanged);
    }

    Ref<RectTransform> content;
    Ref<RectTransform> viewport; ///< None: its own rectangle.
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f; ///< Seconds that an elastic spring back takes, about.
    bool inertia = true;
    float decelerationRate = 0.135f; ///< The part of its speed that the content keeps after a second.
    Callback<Vector2> onValueChanged;

    Vector2 NormalizedPosition();
    float HorizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float position);

    /// Units per second that the content moves at.
    Vector2 Velocity() const { return velocity; }

    /// Glides, springs back and clamps; the UI system calls it for every enabled scroll view each frame.
    void Step(float seconds);
    static std::vector<ScrollRect*> AllScrollRects();

    bool TakesDrags() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    RectTransform* Viewport() const;
    /// The viewport's rectangle and the content's extent, both in the viewport's space.
    bool Bounds(Rect& view, Rect& extent) const;
    /// How far the content must move to be inside its limits after moving by `delta`.
    Vector2 OffsetFor(Vector2 delta) const;
    float NormalizedAlong(int axis);
    void SetNormalizedAlong(int axis, float position);
    void MoveContentTo(Vector2 position);

    Vector2 velocity{0, 0};
    Vector2 pointerStart{0, 0};
    Vector2 contentStart{0, 0};
    Vector2 previousPosition{0, 0};
    bool dragging = false;
    bool hasPrevious = false;
};

} // namespace Engine
