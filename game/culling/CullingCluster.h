#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

#include <limits>
#include <string_view>
#include <vector>

namespace Engine
{
class SceneObject;
}

/// A group of renderers in one box, switched on and off together by the road and scenery cullers. The
/// running minima and maxima of the members' boxes only ever widen; the box itself is recomputed when asked
/// for after a change.
class CullingCluster
{
public:
    static constexpr float largest = std::numeric_limits<float>::max();

    Engine::Bounds bounds;
    bool boundsDirty = true;
    float minPositionZ = largest;
    float maxPositionZ = -largest;
    float minPositionY = largest;
    float maxPositionY = -largest;
    float minPositionX = largest;
    float maxPositionX = -largest;
    std::vector<Engine::Ref<Engine::Renderer>> container; ///< In order of addition.
    bool clusterEnabled = true;                           ///< The state last given to the members.

    const Engine::Bounds& ClusterBounds();
    float Width() const { return maxPositionX - minPositionX; }
    float Height() const { return maxPositionY - minPositionY; }
    float Length() const { return maxPositionZ - minPositionZ; }
    /// The middle of the running minima and maxima, not of `bounds`.
    Engine::Vector3 Center() const;
    int Count() const { return static_cast<int>(container.size()); }
    const std::vector<Engine::Ref<Engine::Renderer>>& Container() const { return container; }
    bool IsEnabled() const { return clusterEnabled; }

    void AddObject(Engine::Renderer& renderer);
    /// The extent along z (x, y) of the members joined with the renderer's box.
    float LengthWithObject(const Engine::Renderer& renderer) const;
    float WidthWithObject(const Engine::Renderer& renderer) const;
    float HeightWithObject(const Engine::Renderer& renderer) const;
    /// Whether the cluster with the renderer would be longer, wider or higher than the limits; with
    /// `extendsUsingLocalBounds` each limit is first raised to the cluster's own size.
    bool ObjectOutSpecificBounds(const Engine::Renderer& renderer, Engine::Vector3 limits,
                                 bool extendsUsingLocalBounds) const;
    /// Metres from the point to the box; 0 inside.
    float GetClusterDistance(Engine::Vector3 from);
    void ComputeBounds();
    /// Drops members that were destroyed, then recomputes the box.
    void Cleanup();
    void SetEnabled(bool enable);
    void DrawDebug(float duration, bool depthTest);
};

/// The objects of the loaded scenes that are active in the hierarchy and carry exactly this name, in
/// hierarchy order.
std::vector<Engine::SceneObject*> FindActiveObjectsNamed(std::string_view name);
/// The first of them, or none.
Engine::SceneObject* FindActiveObjectNamed(std::string_view name);
/// The main camera's object, or none.
Engine::SceneObject* MainCameraObject();
