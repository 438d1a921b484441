#pragma once

// Private to engine/ui: the walk over every canvas that drawing and hitting share, so that the pointer hits exactly
// what is drawn where it is drawn.

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <optional>

namespace Engine::Walk
{

/// What the objects above a graphic pass down to it.
struct State
{
    float alpha = 1;            ///< Of the canvas groups.
    bool blocksRaycasts = true; ///< Every group lets the pointer hit.
    std::optional<Rect> clip;   ///< The masks' screen rectangles, intersected.
    float pixelsPerUnit = 1;
};

inline Rect Intersect(const Rect& a, const Rect& b)
{
    const float left = std::max(a.XMin(), b.XMin());
    const float bottom = std::max(a.YMin(), b.YMin());
    const float right = std::min(a.XMax(), b.XMax());
    const float top = std::min(a.YMax(), b.YMax());
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

/// Visits the enabled graphics of an object and of every active object below it that has a rectangle, in drawing
/// order: `visit(graphic, state, shown)`, where `shown` is false for a mask's graphic that is not drawn.
template <typename Visit>
void Object(SceneObject& object, State state, Visit& visit)
{
    // An object that goes at the end of the frame is already gone from the screen.
    if (!object.ActiveInHierarchy() || object.IsBeingDestroyed())
        return;
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect)
        return;
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->IsActiveAndEnabled())
    {
        state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
        state.blocksRaycasts =
            group->ignoreParentGroups ? group->blocksRaycasts : state.blocksRaycasts && group->blocksRaycasts;
    }
    const Mask* mask = object.GetComponent<Mask>();
    if (mask && !mask->IsActiveAndEnabled())
        mask = nullptr;
    for (Graphic* graphic : object.GetComponents<Graphic>())
        if (graphic->IsActiveAndEnabled())
            visit(*graphic, state, !mask || mask->showMaskGraphic);
    if (mask)
    {
        const Rect area = rect->ScreenRect();
        state.clip = state.clip ? Intersect(*state.clip, area) : area;
    }
    for (SceneObject* child : object.Children())
        Object(*child, state, visit);
}

/// Visits every root canvas, in drawing order.
template <typename Visit>
void Canvases(Visit& visit)
{
    for (Canvas* canvas : Canvas::RootCanvases())
    {
        State state;
        state.pixelsPerUnit = canvas->ScaleFactor();
        Object(canvas->Owner(), state, visit);
    }
}

} // namespace Engine::Walk
