#pragma once

#include "engine/animation/AnimatedProperties.h"
#include "engine/core/Color.h"
#include "engine/core/Maths.h"
#include "engine/scene/Component.h"

namespace Engine
{

class RectTransform;
class UIGeometry;
struct GraphicFrame;

/// The base of what the UI draws over its object's rectangle: a colour, and whether the pointer can hit it. Graphics
/// are drawn in the order of the hierarchy, parents before children, so later siblings lie on top. A control that
/// uses a graphic (a button's face) tints it to show its state, on top of the graphic's own colour.
class Graphic : public Component, public AnimatedProperties
{
public:
    static void DescribeGraphic(auto& fields)
    {
        fields("color", &Graphic::color);
        fields("raycastTarget", &Graphic::raycastTarget);
    }

    Color color = Color::White;
    bool raycastTarget = true; ///< The pointer hits it, so it takes touches and blocks what lies under it.

    RectTransform* GetRectTransform() const;

    /// The colour it is drawn with: its own times the tint of the control that shows its state through it.
    Color DrawnColor() const { return color * tint; }
    void SetTint(const Color& controlTint) { tint = controlTint; }

    /// Adds its pieces to the frame's triangles; `frame` gives its place on the screen.
    virtual void Draw(UIGeometry& geometry, const GraphicFrame& frame) = 0;

    /// Whether a point of its space (units about its pivot) hits it; by default anywhere in its rectangle.
    virtual bool HitTest(Vector2 local) const;

    // Animated: "color.r", "color.g", "color.b", "color.a" and its other name "alpha".
    int FindAnimatedProperty(std::string_view name) const override;
    float GetAnimatedProperty(int index) const override;
    void SetAnimatedProperty(int index, float value) override;

protected:
    static constexpr int GraphicPropertyCount = 4;

private:
    Color tint = Color::White;
};

} // namespace Engine
