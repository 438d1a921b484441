#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/culling/CullingCluster.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine
{
class SceneObject;
}

/// Packs the street's road, sidewalk and side-road renderers into clusters along z when the level scene has
/// loaded, and each frame switches off the clusters that are far from the camera or behind it.
class RoadCulling : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("clusterLength", &RoadCulling::clusterLength);
        fields("distanceFromCam", &RoadCulling::distanceFromCam);
        fields("executeOnLateUpdate", &RoadCulling::executeOnLateUpdate);
        fields("cullBehindCamera", &RoadCulling::cullBehindCamera);
        fields("camera", &RoadCulling::camera);
    }

    /// The group objects of the level builder whose renderers are culled here, in the order they are taken.
    static constexpr std::array<const char*, 4> roadGroupNames{"Junction Right Road", "Junction Left Road",
                                                               "Road units", "Sidewalks"};

    float clusterLength = 50;         ///< Metres along z of one cluster, at most.
    float distanceFromCam = 150;      ///< Metres; farther clusters are off.
    bool executeOnLateUpdate = false; ///< Run in the late step instead of the frame step.
    bool cullBehindCamera = true;
    Engine::Ref<Engine::SceneObject> camera; ///< None: the main camera's.
    std::vector<std::shared_ptr<CullingCluster>> clusters;

    void RetrieveRoadMeshRenderers();
    void Cull();

protected:
    void OnComponentCreated() override;
    void OnComponentStarted() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnComponentDestroyed() override;
};
