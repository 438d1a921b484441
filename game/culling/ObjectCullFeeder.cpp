/*
 * Waits for the level-loaded event, then looks up each configured root by name, opens a cluster
 * pool for it and hands the renderers below it to the culler. The registration lasts from the
 * created hook to the destroyed hook. A root without filters is taken whole; otherwise only its
 * accepted direct children are, each with the active objects below it.
 */
#include "game/culling/ObjectCullFeeder.h"

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "game/culling/CullingCluster.h"
#include "game/culling/StaticObjectsCulling.h"

#include <algorithm>

using Maldrek::Game::GlobalGameEvents;
namespace GameEvent = Maldrek::Game::GlobalEvent;

bool ObjectCullFeeder::ObjectHierarchy::Flilter::IsValid(std::string_view name) const
{
    return strict ? name == filter : name.find(filter) != std::string_view::npos;
}

void ObjectCullFeeder::OnComponentCreated()
{
    GlobalGameEvents::RegisterEvent(GameEvent::Game::LevelLoaded, {this, &ObjectCullFeeder::RetrieveStaticMeshes});
}

void ObjectCullFeeder::OnComponentDestroyed()
{
    // Names the same object and method as the registration, so that no later event calls into the
    // destroyed component.
    GlobalGameEvents::UnregisterEvent(GameEvent::Game::LevelLoaded, {this, &ObjectCullFeeder::RetrieveStaticMeshes});
}

void ObjectCullFeeder::OnComponentStarted()
{
    if (culling)
        return;
    culling = Engine::Scenes::FindObjectOfType<StaticObjectsCulling>();
    if (!culling)
        culling = Owner().AddComponent<StaticObjectsCulling>();
}

void ObjectCullFeeder::RetrieveStaticMeshes()
{
    StaticObjectsCulling* fed = culling.Get();
    if (!fed)
        return;

    for (const ObjectHierarchy& hierarchy : hierarchies)
    {
        const Engine::SceneObject* root = FindActiveObjectNamed(hierarchy.rootName);
        if (!root)
            continue;
        // Opened only once the root is found; the renderers added next go into this pool, so two
        // entries never share a cluster.
        fed->PushNewClusterPool(hierarchy.clusterBounds);
        if (!hierarchy.HaveFilter())
        {
            AddObjectsToCulling(*root);
            continue;
        }
        for (const Engine::SceneObject* child : root->Children())
        {
            // One accepting filter is enough, and a child that matches several is still added
            // once.
            if (std::ranges::any_of(hierarchy.rootFilters, [child](const ObjectHierarchy::Flilter& filter)
                                    { return filter.IsValid(child->Name()); }))
                AddObjectsToCulling(*child);
        }
    }
}

void ObjectCullFeeder::AddObjectsToCulling(const Engine::SceneObject& root)
{
    StaticObjectsCulling* fed = culling.Get();
    if (!fed)
        return;
    for (Engine::Renderer* renderer : root.GetComponentsInChildren<Engine::Renderer>())
        fed->AddCullObject(*renderer, true);
}
