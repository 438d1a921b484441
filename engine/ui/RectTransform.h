#pragma once

#include "engine/animation/AnimatedProperties.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

#include <array>
#include <optional>
#include <string>

namespace Engine
{

class Canvas;
class SceneObject;

/// The rectangle of a UI object inside its parent's, in the units of its canvas. Each edge is tied to a point of the
/// parent's rectangle: `anchorMin` and `anchorMax` give those points as parts of the parent's size, so anchors that
/// differ stretch the rectangle with its parent. `sizeDelta` is the size beyond what the anchors span, `pivot` the
/// point of the rectangle (as parts of its size) that sits `anchoredPosition` away from where the anchors put it;
/// scaling and turning the object happen about the pivot.
///
/// The UI system lays rectangles out each frame, parents first, and keeps the object's transform in step: its local
/// position becomes the pivot's place in the parent's space, so that the world position of a UI object is its pivot
/// in screen pixels. Moving the object's transform by code moves `anchoredPosition` with it at the next layout.
class RectTransform : public Component, public AnimatedProperties
{
public:
    static void Describe(auto& fields)
    {
        fields("anchorMin", &RectTransform::anchorMin);
        fields("anchorMax", &RectTransform::anchorMax);
        fields("pivot", &RectTransform::pivot);
        fields("anchoredPosition", &RectTransform::anchoredPosition);
        fields("sizeDelta", &RectTransform::sizeDelta);
    }

    /// Makes a UI object with a rectangle, under `parent` (or at the top of the active scene).
    static RectTransform& Create(std::string name, SceneObject* parent = nullptr);

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0}; ///< Units.
    Vector2 sizeDelta{100, 100};    ///< Units.

    /// The rectangle in its own space, whose origin is the pivot, from its settings and its parents' as they are now.
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }

    /// The rectangle of the parent object, if it has one.
    RectTransform* ParentRect() const;
    /// The outermost canvas above it (itself included), which draws it; none outside any canvas.
    Canvas* RootCanvas() const;

    // The edges as offsets from their anchors.
    Vector2 OffsetMin() const; ///< From the lower-left anchor to the lower-left corner.
    Vector2 OffsetMax() const; ///< From the upper-right anchor to the upper-right corner.
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);
    /// Ties the edges to the parent's edges: anchors at its corners and all four offsets 0.
    void StretchToParent();

    /// The corners on the screen, in pixels, as the last layout placed them: counter-clockwise from the bottom left.
    std::array<Vector2, 4> ScreenCorners() const;
    /// The box round the corners on the screen.
    Rect ScreenRect() const;
    /// A screen point in this rectangle's space; none when the rectangle is squashed flat.
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint) const;

    /// Moves the rectangle and what it holds by `offset` units without changing its anchored position, as a pressed
    /// button sinks.
    void SetDisplacement(Vector2 offset) { displacement = offset; }

    // Animated: "anchoredPosition.x", "anchoredPosition.y", "sizeDelta.x", "sizeDelta.y", and the anchors'
    // "anchorMin.x", "anchorMin.y", "anchorMax.x", "anchorMax.y".
    int FindAnimatedProperty(std::string_view name) const override;
    float GetAnimatedProperty(int index) const override;
    void SetAnimatedProperty(int index, float value) override;

    // Used by the UI system's layout.
    /// Places the rectangle in its parent's, whose rectangle is `parentRect`, and moves the object's transform there;
    /// gives its own rectangle.
    Rect Place(const Rect& parentRect);
    /// Places a canvas's rectangle over the screen: `size` units at `pixelsPerUnit`, centred on `screenCentre`.
    Rect PlaceAsCanvas(Vector2 size, Vector2 screenCentre, float pixelsPerUnit);

private:
    Vector2 SizeIn(Vector2 parentSize) const;
    template <typename Self>
    static auto* Property(Self& self, int index);

    Vector2 displacement{0, 0};
    Vector2 placedPosition{0, 0}; ///< The local position the last layout wrote.
    bool placed = false;
};

/// A component that places the rectangles below it before they lay out their own children: a grid placing its
/// cells, a slider sizing its fill. The UI system calls it for each layout of its object's rectangle.
class LayoutController
{
public:
    virtual void ControlLayout(RectTransform& rect) = 0;

protected:
    ~LayoutController() = default;
};

} // namespace Engine
