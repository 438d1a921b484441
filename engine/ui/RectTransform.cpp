/*
 * Works out where a UI rectangle lies from its anchors, pivot, position and size. `GetRect`
 * computes from the current settings by asking up the chain of parents, while `Place` runs in the
 * layout, is handed the parent's rectangle and writes the result to the object's transform. The
 * screen methods go through that transform, so they see positions as of the last layout. `Place`
 * also remembers what it wrote, to tell moves made by other code from its own.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{
// The order is a contract with `Property`: index / 2 picks the vector and index % 2 its axis.
// "sizeDelta.y" is 3, so vector 1 and axis 1.
constexpr std::array<std::string_view, 8> PropertyNames{
    "anchoredPosition.x", "anchoredPosition.y", "sizeDelta.x", "sizeDelta.y",
    "anchorMin.x",        "anchorMin.y",        "anchorMax.x", "anchorMax.y",
};

/// A determinant below this means the rectangle is squashed to a line or a point on the screen.
constexpr float FlatDeterminant = 1e-12f;
} // namespace

RectTransform& RectTransform::Create(std::string name, SceneObject* parent)
{
    return SceneObject::Create(std::move(name), parent).AddComponent<RectTransform>();
}

Vector2 RectTransform::SizeIn(Vector2 parentSize) const
{
    // In a parent 800 wide, anchors 0 and 1 with a `sizeDelta` of -20 give 780. With equal anchors
    // the parent's size drops out.
    return parentSize * (anchorMax - anchorMin) + sizeDelta;
}

// Each call climbs until it meets a root canvas or an object whose parent has no rectangle; there
// `sizeDelta` alone is the size. The origin is the pivot: 100 x 40 with pivot (0.5, 0) starts at
// (-50, 0).
Rect RectTransform::GetRect() const
{
    Vector2 size = sizeDelta;
    if (const Canvas* canvas = GetComponent<Canvas>(); canvas && canvas->IsRoot())
        size = canvas->Size();
    else if (const RectTransform* parent = ParentRect())
        size = SizeIn(parent->Size());
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

RectTransform* RectTransform::ParentRect() const
{
    const SceneObject* parent = Owner().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::RootCanvas() const
{
    Canvas* root = nullptr;
    for (const SceneObject* object = &Owner(); object; object = object->Parent())
    {
        // Later finds overwrite earlier ones, so the outermost enabled canvas wins.
        if (Canvas* canvas = object->GetComponent<Canvas>(); canvas && canvas->Enabled())
            root = canvas;
    }
    return root;
}

Vector2 RectTransform::OffsetMin() const
{
    return anchoredPosition - sizeDelta * pivot;
}

Vector2 RectTransform::OffsetMax() const
{
    return anchoredPosition + sizeDelta * (Vector2One - pivot);
}

// Moves one corner and leaves the opposite one. With size 100, pivot 0.5 and position 10 the
// offsets are -40 and 60; setting the first to -20 gives size 80 and position 20, and the second
// is still 60.
void RectTransform::SetOffsetMin(Vector2 offset)
{
    const Vector2 change = offset - OffsetMin();
    sizeDelta -= change;
    anchoredPosition += change * (Vector2One - pivot);
}

void RectTransform::SetOffsetMax(Vector2 offset)
{
    const Vector2 change = offset - OffsetMax();
    sizeDelta += change;
    anchoredPosition += change * pivot;
}

void RectTransform::StretchToParent()
{
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

std::array<Vector2, 4> RectTransform::ScreenCorners() const
{
    const Rect rect = GetRect();
    const Matrix4& toScreen = Owner().LocalToWorld();
    std::array<Vector2, 4> corners{Vector2{rect.XMin(), rect.YMin()}, Vector2{rect.XMax(), rect.YMin()},
                                   Vector2{rect.XMax(), rect.YMax()}, Vector2{rect.XMin(), rect.YMax()}};
    for (Vector2& corner : corners)
    {
        const Vector3 screen = MultiplyPoint(toScreen, {corner.x, corner.y, 0});
        corner = {screen.x, screen.y};
    }
    return corners;
}

Rect RectTransform::ScreenRect() const
{
    const auto corners = ScreenCorners();
    Vector2 low = corners[0];
    Vector2 high = corners[0];
    for (const Vector2 corner : corners)
    {
        low = Min(low, corner);
        high = Max(high, corner);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screenPoint) const
{
    // The UI lies in the screen's plane, so only the matrix's upper 2 x 2 and its translation matter.
    const Matrix4& m = Owner().LocalToWorld();
    const float a = m[0][0];
    const float b = m[1][0];
    const float c = m[0][1];
    const float d = m[1][1];
    // With x' = a * x + b * y and y' = c * x + d * y, the point is found by inverting the 2 x 2
    // matrix, which needs a determinant that isn't near 0. At scale 2 and translation (100, 50),
    // the screen point (120, 70) gives (10, 10).
    const float determinant = a * d - b * c;
    if (std::abs(determinant) < FlatDeterminant)
        return std::nullopt;
    const Vector2 p = screenPoint - Vector2{m[3][0], m[3][1]};
    return Vector2{(d * p.x - b * p.y) / determinant, (a * p.y - c * p.x) / determinant};
}

Rect RectTransform::Place(const Rect& parentRect)
{
    const Vector3 local = Owner().LocalPosition();
    // Code that moved the transform since the last layout moved the rectangle.
    if (placed && (local.x != placedPosition.x || local.y != placedPosition.y))
        anchoredPosition += Vector2{local.x, local.y} - placedPosition;

    const Vector2 parentSize = parentRect.Size();
    const Vector2 size = SizeIn(parentSize);
    // When the anchors differ, the pivot picks the point between them that `anchoredPosition` is
    // measured from.
    const Vector2 anchorPoint = parentRect.Position() + parentSize * (anchorMin + (anchorMax - anchorMin) * pivot);
    const Vector2 position = anchorPoint + anchoredPosition + displacement;
    if (position.x != local.x || position.y != local.y)
        Owner().SetLocalPosition({position.x, position.y, local.z});
    // Includes the displacement, so the next call doesn't mistake it for a move by other code and
    // add it to `anchoredPosition`.
    placedPosition = position;
    placed = true;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::PlaceAsCanvas(Vector2 size, Vector2 screenCentre, float pixelsPerUnit)
{
    anchorMin = {0.5f, 0.5f};
    anchorMax = {0.5f, 0.5f};
    pivot = {0.5f, 0.5f};
    anchoredPosition = {0, 0};
    sizeDelta = size;
    SceneObject& object = Owner();
    const Vector3 position{screenCentre.x, screenCentre.y, 0};
    if (object.Position() != position)
        object.SetPosition(position);
    const Vector3 scale{pixelsPerUnit, pixelsPerUnit, 1};
    if (object.LocalScale() != scale)
        object.SetLocalScale(scale);
    // This position was set in world space and can't be compared with `placedPosition`, so a later
    // `Place` must not read a move out of the difference.
    placed = false;
    return {-size.x / 2, -size.y / 2, size.x, size.y};
}

template <typename Self>
auto* RectTransform::Property(Self& self, int index)
{
    // Callers check the range first, since any index from 6 up would land in the default case.
    switch (index / 2)
    {
    case 0:
        return &self.anchoredPosition;
    case 1:
        return &self.sizeDelta;
    case 2:
        return &self.anchorMin;
    default:
        return &self.anchorMax;
    }
}

int RectTransform::FindAnimatedProperty(std::string_view name) const
{
    const auto found = std::find(PropertyNames.begin(), PropertyNames.end(), name);
    return found == PropertyNames.end() ? -1 : static_cast<int>(found - PropertyNames.begin());
}

float RectTransform::GetAnimatedProperty(int index) const
{
    return index >= 0 && index < static_cast<int>(PropertyNames.size()) ? (*Property(*this, index))[index % 2] : 0;
}

void RectTransform::SetAnimatedProperty(int index, float value)
{
    if (index >= 0 && index < static_cast<int>(PropertyNames.size()))
        (*Property(*this, index))[index % 2] = value;
}

} // namespace Engine
