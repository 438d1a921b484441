/*
 * Gathers the street's renderers when the level has loaded, sorts them along z and packs them in
 * that order into clusters. One pass a frame, in the frame or the late step, then sets each
 * cluster on or off by its distance from the camera and by whether it lies behind.
 */
#include "game/culling/RoadCulling.h"

#include "engine/core/Console.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/events/GlobalGameEvents.h"

#include <fmt/format.h>

#include <algorithm>

using Maldrek::Game::GlobalGameEvents;
namespace GameEvent = Maldrek::Game::GlobalEvent;

void RoadCulling::OnComponentCreated()
{
    GlobalGameEvents::RegisterEvent(GameEvent::Game::LevelLoaded, {this, &RoadCulling::RetrieveRoadMeshRenderers});
}

void RoadCulling::OnComponentDestroyed()
{
    GlobalGameEvents::UnregisterEvent(GameEvent::Game::LevelLoaded, {this, &RoadCulling::RetrieveRoadMeshRenderers});
}

void RoadCulling::OnComponentStarted()
{
    if (!camera)
        camera = MainCameraObject();
}

void RoadCulling::RetrieveRoadMeshRenderers()
{
    std::vector<Engine::MeshRenderer*> renderers;
    for (const char* name : roadGroupNames)
    {
        for (const Engine::SceneObject* group : FindActiveObjectsNamed(name))
            for (Engine::MeshRenderer* renderer : group->GetComponentsInChildren<Engine::MeshRenderer>())
                renderers.push_back(renderer);
    }
    // Only the newest cluster is open for additions, so the packing relies on neighbours along z
    // following one another.
    std::ranges::stable_sort(renderers, {},
                             [](const Engine::MeshRenderer* renderer) { return renderer->Owner().Position().z; });
    Engine::Console::Log(fmt::format("Road Meshes retrieved : {}", renderers.size()));

    CullingCluster* current = nullptr;
    for (Engine::MeshRenderer* renderer : renderers)
    {
        // With a cluster length of 50, members from z 0 to 40 and a renderer ending at 50 give 50,
        // which opens a new cluster. A renderer longer than the limit gets one of its own, since a
        // first member is not tested.
        if (!current || current->LengthWithObject(*renderer) >= clusterLength)
        {
            clusters.push_back(std::make_shared<CullingCluster>());
            current = clusters.back().get();
        }
        current->AddObject(*renderer);
    }
}

void RoadCulling::OnFrame()
{
    if (!executeOnLateUpdate)
        Cull();
}

void RoadCulling::OnLateFrame()
{
    if (executeOnLateUpdate)
        Cull();
}

void RoadCulling::Cull()
{
    if (!camera)
        camera = MainCameraObject();
    const Engine::SceneObject* eye = camera.Get();
    if (!eye)
        return;

    const Engine::Vector3 position = eye->Position();
    const Engine::Vector3 forward = eye->Forward();
    for (const auto& cluster : clusters)
    {
        bool on = cluster->GetClusterDistance(position) <= distanceFromCam;
        if (cullBehindCamera)
        {
            const Engine::Bounds& box = cluster->ClusterBounds();
            const Engine::Vector3 toCentre = box.center - position;
            // A centre behind the camera is not enough, as the box may reach past it. Extents of
            // (10, 5, 25) have a length of about 27.4, so a centre 20 m behind stays on and one 30
            // m behind goes off.
            if (Engine::Dot(toCentre, forward) < 0 && Engine::Magnitude(toCentre) >= Engine::Magnitude(box.extents))
                on = false;
        }
        cluster->SetEnabled(on);
    }
}
