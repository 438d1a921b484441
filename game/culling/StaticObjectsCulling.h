#pragma once

#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldBendController.h"
#include "engine/scene/Component.h"
#include "game/culling/CullingCluster.h"

#include <memory>
#include <vector>

/// Packs the scenery into spatial clusters, one pool of clusters for each root the feeder names, and each
/// frame switches off the clusters that the bent world has pushed below the horizon (unless they are near)
/// and, when asked, those wholly behind the camera.
class StaticObjectsCulling : public Engine::Behaviour
{
public:
    /// The clusters made while one root is fed, and the largest size of one of them.
    class ClusterPool
    {
    public:
        std::vector<std::shared_ptr<CullingCluster>> currentClusterPool;
        Engine::Vector3 clusterBounds{50, 50, 50}; ///< Metres on each axis.
    };

    static void Describe(auto& fields)
    {
        fields("clusterObjectCount", &StaticObjectsCulling::clusterObjectCount);
        fields("camera", &StaticObjectsCulling::camera);
        fields("horizonCurvedPoint", &StaticObjectsCulling::horizonCurvedPoint);
        fields("executeOnLateUpdate", &StaticObjectsCulling::executeOnLateUpdate);
        fields("cullBehindCamera", &StaticObjectsCulling::cullBehindCamera);
        fields("controller", &StaticObjectsCulling::controller);
    }

    /// How far down from above the probe point the horizon is looked for, in metres, and how high above it
    /// the look starts.
    static constexpr float horizonProbeHeight = 25;
    static constexpr float horizonProbeLength = 150;

    /// A cluster takes new members while it holds at most this many (so it can end with one more).
    int clusterObjectCount = 100;
    Engine::Ref<Engine::Camera> camera; ///< None: the main camera.
    /// Metres ahead of the camera where the horizon is probed; nearer clusters always stay on.
    float horizonCurvedPoint = 150;
    bool executeOnLateUpdate = false;
    bool cullBehindCamera = false;
    Engine::Ref<Engine::WorldBendController> controller;   ///< None: the first one found at the start hook.
    std::vector<std::shared_ptr<CullingCluster>> clusters; ///< Of every pool, in order of creation.
    std::shared_ptr<ClusterPool> currentClusterPool;
    std::vector<Engine::Ref<Engine::Renderer>> cullingObjects; ///< Taken in but not clustered: never switched.

    /// Opens the pool that the next renderers go into; a zero vector means 50 on each axis.
    void PushNewClusterPool(Engine::Vector3 clusterBounds);
    void AddCullObject(Engine::Renderer& renderer, bool canBeClustered);
    /// Forgets destroyed renderers and clusters left with none.
    void CleanObjects();
    void Cull();

protected:
    void OnComponentStarted() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    Engine::Vector3 HorizonPoint(const Engine::SceneObject& eye) const;
    Engine::Vector3 Bent(Engine::Vector3 position) const;
};
