#pragma once

#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Engine
{

/// Bends the world down with distance from a pivot (the rider), so that the street rolls away over a
/// near horizon. The drawing bends every vertex in the same way: a point at horizontal distance d from
/// the pivot sinks by `bendAmount` x d x d. `BentPosition` gives the same mapping to code, for what must
/// know where a thing shows (the culling of what sinks below the horizon). The first controller that is
/// on bends the world; with none it is flat.
class WorldBendController : public Component
{
public:
    static void Describe(auto& fields)
    {
        fields("bendAmount", &WorldBendController::bendAmount);
        fields("pivot", &WorldBendController::pivot);
    }

    /// The controller that bends the world now, or none.
    static WorldBendController* Active();

    /// Where a world position shows once the world is bent.
    Vector3 BentPosition(Vector3 world) const;
    /// The pivot's position: the pivot object's, else this object's.
    Vector3 PivotPosition() const;
    void SetPivot(SceneObject* object);

    float bendAmount = 0.0004f; ///< Metres of sinking per square metre of distance.
    Ref<SceneObject> pivot;     ///< None: this object.

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Engine
