/*
 * Sorts scenery renderers into clusters and shows or hides each cluster by comparing its top with
 * the horizon on the screen. A pool has to be pushed before renderers can be clustered; each
 * addition then joins the nearest cluster of the current pool that can take it, or starts a new
 * one. The cull pass finds a horizon point ahead of the camera, bends it and the cluster tops in
 * the same way, and compares their screen heights.
 */
#include "game/culling/StaticObjectsCulling.h"

#include "engine/core/Console.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

using Engine::Vector3;

void StaticObjectsCulling::OnComponentStarted()
{
    if (!controller)
        controller = Engine::Scenes::FindObjectOfType<Engine::WorldBendController>();
}

void StaticObjectsCulling::PushNewClusterPool(Vector3 clusterBounds)
{
    // Later additions see only this pool, while the clusters of former pools stay in the list that
    // Cull goes over.
    currentClusterPool = std::make_shared<ClusterPool>();
    if (clusterBounds != Engine::Vector3Zero)
        currentClusterPool->clusterBounds = clusterBounds;
}

void StaticObjectsCulling::AddCullObject(Engine::Renderer& renderer, bool canBeClustered)
{
    if (!canBeClustered)
    {
        cullingObjects.emplace_back(renderer);
        return;
    }
    if (!currentClusterPool)
    {
        Engine::Console::Warning(
            fmt::format("Unable to cluster object {} There is no cluster pool available", renderer.Owner().Name()));
        cullingObjects.emplace_back(renderer);
        return;
    }

    const Vector3 limits = currentClusterPool->clusterBounds;
    const Vector3 size = renderer.WorldBounds().Size();
    // Reaching the limit on one axis is enough: with limits of 20, a renderer 20 wide and 1 high
    // is kept outside the clusters.
    if (size.x >= limits.x || size.y >= limits.y || size.z >= limits.z)
    {
        cullingObjects.emplace_back(renderer);
        return;
    }

    const Vector3 position = renderer.Owner().Position();
    CullingCluster* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& cluster : currentClusterPool->currentClusterPool)
    {
        if (cluster->Count() > clusterObjectCount || cluster->ObjectOutSpecificBounds(renderer, limits, true))
            continue;
        const float distance = Engine::Distance(cluster->Center(), position);
        if (!best || distance < bestDistance)
        {
            best = cluster.get();
            bestDistance = distance;
        }
    }
    if (!best)
    {
        auto made = std::make_shared<CullingCluster>();
        // Both lists share the one cluster: this one is for culling, the pool's is for choosing
        // where a renderer goes.
        clusters.push_back(made);
        currentClusterPool->currentClusterPool.push_back(made);
        best = made.get();
    }
    best->AddObject(renderer);
}

void StaticObjectsCulling::CleanObjects()
{
    std::erase_if(cullingObjects, [](const Engine::Ref<Engine::Renderer>& renderer) { return !renderer; });
    // The loop runs over a copy because erasing from the list it walks would invalidate its
    // iterators.
    const auto all = clusters;
    for (const auto& cluster : all)
    {
        cluster->Cleanup();
        if (cluster->Count() == 0)
            std::erase(clusters, cluster);
    }
}

void StaticObjectsCulling::OnFrame()
{
    if (!executeOnLateUpdate)
        Cull();
}

void StaticObjectsCulling::OnLateFrame()
{
    if (executeOnLateUpdate)
        Cull();
}

Vector3 StaticObjectsCulling::HorizonPoint(const Engine::SceneObject& eye) const
{
    const Vector3 probe = eye.Position() + eye.Forward() * horizonCurvedPoint + Vector3{0, horizonProbeHeight, 0};
    const auto hit =
        Engine::Physics::Raycast(probe, Engine::Vector3Down, horizonProbeLength, Engine::LayerMask::GetMask({"Road"}));
    // Where the ray finds no road, the point is put at height 0 under the probe, so the pass still
    // has a horizon.
    return hit ? hit->point : Vector3{probe.x, 0, probe.z};
}

Vector3 StaticObjectsCulling::Bent(Vector3 position) const
{
    const Engine::WorldBendController* bend = controller.Get();
    return bend ? bend->BentPosition(position) : position;
}

void StaticObjectsCulling::Cull()
{
    if (!camera)
        camera = Engine::Camera::Main();
    const Engine::Camera* eye = camera.Get();
    if (!eye)
        return;

    const Engine::SceneObject& view = eye->Owner();
    const Vector3 position = view.Position();
    const Vector3 forward = view.Forward();
    const float horizonY = eye->WorldToScreenPoint(Bent(HorizonPoint(view))).y;
    for (const auto& cluster : clusters)
    {
        const Engine::Bounds& box = cluster->ClusterBounds();
        const Vector3 toCentre = box.center - position;
        const Vector3 toClosest = box.ClosestPoint(position) - position;
        // Both points must be behind, since a wide box can have its centre behind the camera and
        // its nearest point ahead. With the camera inside the box the nearest point is the
        // camera's own position, the dot product is 0 and the cluster does not count as behind.
        if (Engine::Dot(toCentre, forward) < 0 && Engine::Dot(toClosest, forward) < 0)
        {
            if (cullBehindCamera)
                cluster->SetEnabled(false);
            // With cullBehindCamera off, a cluster behind the camera keeps the state it had.
            continue;
        }

        // The top of the cluster's near face, where it first rises over the horizon.
        const Vector3 top{cluster->Center().x, box.Max().y, box.Min().z};
        const bool overHorizon = eye->WorldToScreenPoint(Bent(top)).y >= horizonY;
        // A cluster nearer than horizonCurvedPoint stays on even when its top is under the
        // horizon.
        cluster->SetEnabled(overHorizon || cluster->GetClusterDistance(position) < horizonCurvedPoint);
    }
}
