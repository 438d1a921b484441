#pragma once

#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"

#include <optional>

namespace Engine
{

class BoxCollider2D;

/// Where a flat cast met a collider.
struct RaycastHit2D
{
    Vector2 point{0, 0};
    Vector2 normal{0, 1}; ///< Of unit length, against the cast; zero for a cast that starts inside and goes nowhere.
    float distance = 0;   ///< Along the cast; 0 when it starts inside.
    Ref<BoxCollider2D> collider;
};

/// Casts in the flat physics plane, against the enabled `BoxCollider2D`s. They meet triggers too, and report what
/// they start inside at distance 0.
class Physics2D
{
public:
    /// Sweeps a box of `size` metres, turned `angle` degrees, from `origin` along `direction` for `distance`.
    /// A zero direction or distance tests where the box stands. Gives the nearest hit; of hits at the same
    /// distance, the collider enabled first.
    static std::optional<RaycastHit2D> BoxCast(const Vector2& origin, const Vector2& size, float angle,
                                               const Vector2& direction, float distance = Infinity,
                                               LayerMask mask = LayerMask::Everything());
};

} // namespace Engine
