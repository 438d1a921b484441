#pragma once

#include "engine/core/Maths.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine
{

/// A rectangle in the flat physics plane (x right, y up), placed by its object's position, turn about z and scale.
/// Only the flat casts of `Physics2D` meet it.
class BoxCollider2D final : public Component
{
public:
    static void Describe(auto& fields)
    {
        fields("isTrigger", &BoxCollider2D::isTrigger);
        fields("offset", &BoxCollider2D::offset);
        fields("size", &BoxCollider2D::size);
    }

    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool trigger) { isTrigger = trigger; }
    /// The rectangle's centre in the object's own space, before scaling.
    const Vector2& Offset() const { return offset; }
    /// Metres along the object's own x and y, before scaling.
    const Vector2& Size() const { return size; }
    void SetSize(const Vector2& newSize) { size = newSize; }

private:
    friend class Physics2D;

    /// Every enabled one, in the order they were enabled.
    static const std::vector<BoxCollider2D*>& Enabled();

    void OnEnabled() override;
    void OnDisabled() override;

    bool isTrigger = false;
    Vector2 offset{0, 0};
    Vector2 size{1, 1};
};

} // namespace Engine
