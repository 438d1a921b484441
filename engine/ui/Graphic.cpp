/*
 * Supplies what graphics share: a rectangular hit test and animation of the four colour channels.
 * A property's name is turned into an index, and reads and writes go by that index, so the three
 * methods must agree on its numbering.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine
{

RectTransform* Graphic::GetRectTransform() const
{
    return GetComponent<RectTransform>();
}

// Points on the edges count as hits, and an object without a rectangle is not hit. `raycastTarget`
// is not consulted here.
bool Graphic::HitTest(Vector2 local) const
{
    const RectTransform* rect = GetRectTransform();
    if (!rect)
        return false;
    const Rect area = rect->GetRect();
    return local.x >= area.XMin() && local.x <= area.XMax() && local.y >= area.YMin() && local.y <= area.YMax();
}

int Graphic::FindAnimatedProperty(std::string_view name) const
{
    if (name == "color.r")
        return 0;
    if (name == "color.g")
        return 1;
    if (name == "color.b")
        return 2;
    if (name == "color.a" || name == "alpha")
        return 3;
    return -1;
}

float Graphic::GetAnimatedProperty(int index) const
{
    switch (index)
    {
    case 0:
        return color.r;
    case 1:
        return color.g;
    case 2:
        return color.b;
    case 3:
        return color.a;
    default:
        return 0;
    }
}

// Writes the graphic's own colour and leaves the tint alone; an unknown index changes nothing.
void Graphic::SetAnimatedProperty(int index, float value)
{
    switch (index)
    {
    case 0:
        color.r = value;
        break;
    case 1:
        color.g = value;
        break;
    case 2:
        color.b = value;
        break;
    case 3:
        color.a = value;
        break;
    default:
        break;
    }
}

} // namespace Engine
