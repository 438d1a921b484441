/*
 * Keeps renderers together as one unit for the cullers and finds scene objects by name. Adding a
 * renderer widens the running extents at once and marks the box as stale; the box is rebuilt from
 * the live members when a distance, the bounds or the debug drawing next needs it. The size tests
 * use the running extents, so a caller can ask whether a renderer fits before adding it. Switching
 * reaches the members only when the wanted state differs from the last one given.
 */
#include "game/culling/CullingCluster.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "framework/core/debug/DebugDraw.h"

#include <algorithm>
#include <array>
#include <cmath>

using Engine::Vector3;

namespace
{
constexpr float centreCrossSize = 0.25f;                      ///< Metres.
constexpr Engine::Color memberOffColour{0.5f, 0.5f, 0.5f, 1}; ///< Grey.
constexpr Engine::Color memberOnColour{1, 1, 1, 1};           ///< White.
constexpr Engine::Color clusterOnColour{0, 0, 1, 1};          ///< Blue.
constexpr Engine::Color clusterOffColour{1, 0, 0, 1};         ///< Red.

void CollectNamed(Engine::SceneObject& object, std::string_view name, std::vector<Engine::SceneObject*>& found)
{
    // Nothing below an inactive object is active in the hierarchy, so the whole branch can be left
    // here.
    if (!object.ActiveInHierarchy())
        return;
    if (object.Name() == name)
        found.push_back(&object);
    for (Engine::SceneObject* child : object.Children())
        CollectNamed(*child, name, found);
}
} // namespace

const Engine::Bounds& CullingCluster::ClusterBounds()
{
    // A member that moves does not mark the box stale; its new place is taken in at the next
    // ComputeBounds.
    if (boundsDirty)
        ComputeBounds();
    return bounds;
}

Vector3 CullingCluster::Center() const
{
    return {(minPositionX + maxPositionX) / 2, (minPositionY + maxPositionY) / 2, (minPositionZ + maxPositionZ) / 2};
}

void CullingCluster::AddObject(Engine::Renderer& renderer)
{
    const Engine::Bounds box = renderer.WorldBounds();
    const Vector3 min = box.Min();
    const Vector3 max = box.Max();
    // The extents start inverted, minimum at the largest float and maximum at its negative, so the
    // first renderer's box replaces both ends.
    minPositionX = std::min(minPositionX, min.x);
    maxPositionX = std::max(maxPositionX, max.x);
    minPositionY = std::min(minPositionY, min.y);
    maxPositionY = std::max(maxPositionY, max.y);
    minPositionZ = std::min(minPositionZ, min.z);
    maxPositionZ = std::max(maxPositionZ, max.z);
    container.emplace_back(renderer);
    boundsDirty = true;
}

float CullingCluster::LengthWithObject(const Engine::Renderer& renderer) const
{
    const Engine::Bounds box = renderer.WorldBounds();
    // For members from z 0 to 30 and a box from 25 to 45 this gives 45 - 0 = 45. In an empty
    // cluster the inverted extents drop out and the renderer's own length is left.
    return std::max(maxPositionZ, box.Max().z) - std::min(minPositionZ, box.Min().z);
}

float CullingCluster::WidthWithObject(const Engine::Renderer& renderer) const
{
    const Engine::Bounds box = renderer.WorldBounds();
    return std::max(maxPositionX, box.Max().x) - std::min(minPositionX, box.Min().x);
}

float CullingCluster::HeightWithObject(const Engine::Renderer& renderer) const
{
    const Engine::Bounds box = renderer.WorldBounds();
    return std::max(maxPositionY, box.Max().y) - std::min(minPositionY, box.Min().y);
}

bool CullingCluster::ObjectOutSpecificBounds(const Engine::Renderer& renderer, Vector3 limits,
                                             bool extendsUsingLocalBounds) const
{
    if (extendsUsingLocalBounds)
    {
        // A cluster already over a limit still takes a renderer that does not stretch it: with a
        // limit of 20 and a length of 24, the limit becomes 24, and a joined length of 24 is not
        // above it.
        limits.x = std::max(limits.x, Width());
        limits.y = std::max(limits.y, Height());
        limits.z = std::max(limits.z, Length());
    }
    return LengthWithObject(renderer) > limits.z || WidthWithObject(renderer) > limits.x ||
           HeightWithObject(renderer) > limits.y;
}

float CullingCluster::GetClusterDistance(Vector3 from)
{
    return std::sqrt(ClusterBounds().SqrDistance(from));
}

void CullingCluster::ComputeBounds()
{
    bool first = true;
    for (const auto& member : container)
    {
        const Engine::Renderer* renderer = member.Get();
        if (!renderer)
            continue;
        // The first live member replaces the old box instead of joining it, so the box can shrink
        // after a cleanup. With no live member the old box stays.
        if (first)
            bounds = renderer->WorldBounds();
        else
            bounds.Encapsulate(renderer->WorldBounds());
        first = false;
    }
    boundsDirty = false;
}

void CullingCluster::Cleanup()
{
    std::erase_if(container, [](const Engine::Ref<Engine::Renderer>& member) { return !member; });
    ComputeBounds();
}

void CullingCluster::SetEnabled(bool enable)
{
    if (enable == clusterEnabled)
        return;
    for (const auto& member : container)
        if (Engine::Renderer* renderer = member.Get())
            renderer->SetEnabled(enable);
    clusterEnabled = enable;
}

void CullingCluster::DrawDebug(float duration, bool depthTest)
{
    const Engine::Bounds& box = ClusterBounds();
    Maldrek::SceneDebug::Draw3DCross(box.center, centreCrossSize, clusterEnabled ? clusterOnColour : clusterOffColour,
                                     duration, depthTest);
    for (const auto& member : container)
    {
        const Engine::Renderer* renderer = member.Get();
        if (!renderer)
            continue;
        const Engine::Bounds memberBox = renderer->WorldBounds();
        // The cube shows the renderer's own state and not the cluster's, so a renderer switched
        // elsewhere stands out.
        Maldrek::SceneDebug::DrawCube(memberBox.center, memberBox.Size(),
                                      renderer->Enabled() ? memberOnColour : memberOffColour, duration, depthTest);
        const std::array<Vector3, 2> line{memberBox.center, box.center};
        Maldrek::SceneDebug::DrawPath(line, memberOnColour, duration, depthTest);
    }
    Maldrek::SceneDebug::DrawCube(box.center, box.Size(), clusterEnabled ? clusterOnColour : clusterOffColour, duration,
                                  depthTest);
}

std::vector<Engine::SceneObject*> FindActiveObjectsNamed(std::string_view name)
{
    std::vector<Engine::SceneObject*> found;
    for (Engine::Scene* scene : Engine::Scenes::LiveScenes())
        for (Engine::SceneObject* root : scene->Roots())
            CollectNamed(*root, name, found);
    return found;
}

Engine::SceneObject* FindActiveObjectNamed(std::string_view name)
{
    // Gathers the whole list even though one object is wanted, so the cost is a walk over the live
    // scenes.
    const auto found = FindActiveObjectsNamed(name);
    return found.empty() ? nullptr : found.front();
}

Engine::SceneObject* MainCameraObject()
{
    Engine::Camera* camera = Engine::Camera::Main();
    return camera ? &camera->Owner() : nullptr;
}
