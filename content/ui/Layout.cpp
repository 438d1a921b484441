/*
 * Creates the rectangles that the screens are built from, as a canvas at the root and children in
 * three manners: a fixed size at an anchor, a fill with margins, or a strip across the width. The
 * helpers return the new rectangle by reference, so that calls can be nested.
 */
#include "content/ui/Layout.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/services/display/SafeArea.h"

namespace Content::Ui
{

Engine::RectTransform& MakeCanvas(std::string name, int sortingOrder)
{
    Engine::RectTransform& rect = Engine::RectTransform::Create(std::move(name));
    auto& scaler = rect.Owner().AddComponent<Engine::CanvasScaler>();
    scaler.uiScaleMode = Engine::ScaleMode::Expand;
    scaler.referenceResolution = ReferenceResolution;
    rect.Owner().AddComponent<Engine::Canvas>().sortingOrder = sortingOrder;
    return rect;
}

Engine::RectTransform& SafeArea(Engine::RectTransform& canvas)
{
    // The device's own safe area (a notch, rounded corners, a gesture bar) first, then our margins and the banner
    // inside it.
    Engine::RectTransform& device = Stretch(canvas, "Device Safe Area");
    device.Owner().AddComponent<Maldrek::SafeArea>();
    // A separate child holds our margins, so they add to whatever the outer rectangle leaves free.
    // The bottom one also makes room for the banner.
    return Stretch(device, "SafeArea", {ScreenMargin, ScreenMargin + BannerHeight, ScreenMargin, ScreenMargin});
}

Engine::RectTransform& Place(Engine::RectTransform& parent, std::string name, Engine::Vector2 anchor,
                             Engine::Vector2 size, Engine::Vector2 offset)
{
    Engine::RectTransform& rect = Engine::RectTransform::Create(std::move(name), &parent.Owner());
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    // With one point as both anchors and pivot, the size is absolute and the offset runs from that
    // point of the parent to the same point of the child. At the top right, {-14, -14} lies inside
    // and {20, 20} overhangs.
    rect.pivot = anchor;
    rect.sizeDelta = size;
    rect.anchoredPosition = offset;
    return rect;
}

Engine::RectTransform& Stretch(Engine::RectTransform& parent, std::string name, Margins margins)
{
    Engine::RectTransform& rect = Engine::RectTransform::Create(std::move(name), &parent.Owner());
    rect.StretchToParent();
    rect.SetOffsetMin({margins.left, margins.bottom});
    // Offsets at the upper corner count outwards, so a margin there has to be negated.
    rect.SetOffsetMax({-margins.right, -margins.top});
    return rect;
}

Engine::RectTransform& Band(Engine::RectTransform& parent, std::string name, Engine::Vector2 anchor, float height,
                            float sideMargin, float offset)
{
    Engine::RectTransform& rect = Engine::RectTransform::Create(std::move(name), &parent.Owner());
    rect.anchorMin = {0, anchor.y};
    rect.anchorMax = {1, anchor.y};
    rect.pivot = {0.5f, anchor.y};
    // The anchors span the full width, so this x is a difference from it: a side margin of 10 in a
    // parent of 1000 gives 980, and a negative margin makes the strip wider than its parent.
    rect.sizeDelta = {-2 * sideMargin, height};
    rect.anchoredPosition = {0, offset};
    return rect;
}

} // namespace Content::Ui
