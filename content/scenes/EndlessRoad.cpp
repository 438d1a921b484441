/*
 * Builds the endless ride as a scene and saves it. The rider is made first, because the world, the
 * traffic, the road and the drone all take a reference to it. The traffic is made before the road
 * and is given the road's generator afterwards. The helpers share the rider's speed, so that rider
 * and drone are set to the same pace.
 */
#include "content/scenes/EndlessRoad.h"

#include "content/Bake.h"
#include "content/endless/EndlessPieces.h"
#include "content/people/Flock.h"
#include "content/scenes/World.h"
#include "content/shapes/Pieces.h"
#include "content/street/StreetTemplates.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TimeOfDay.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/endless/CarExample.h"
#include "game/endless/Friend.h"
#include "game/endless/LanesGenerator.h"
#include "game/endless/ObstaclesGenerator.h"
#include "game/endless/RoadGenerator.h"
#include "game/endless/WorldChunk.h"
#include "game/flock/Boid.h"

namespace Content
{

using Engine::Vector3;

namespace
{
// Shared by the drone's body and its model, so that both start at the same spot.
constexpr Vector3 FriendStart{4, 2.6f, 6};

// The path must name a template that loads, as the result is used unchecked.
Engine::Ref<Engine::SceneObject> TemplateRoot(const std::string& path)
{
    return Engine::Assets::Load<Engine::Template>(path)->Root();
}

/// A flock rider, pushed along the middle of the road at the rider's speed, with the camera behind it.
Engine::SceneObject& Ride()
{
    const auto flock = People::FlockTemplates();
    const auto rider = Engine::Assets::Load<Engine::Template>(flock.front());
    Engine::SceneObject& player = Engine::Instantiate(*rider->Root(), {0, 0, 0}, Engine::QuaternionIdentity);
    player.SetName("Player");
    // It rides alone: the flock's own steering stays off.
    if (auto* boid = player.GetComponent<Boid>())
        boid->SetEnabled(false);
    // The test mover goes toward -z: a negative speed rides forward.
    player.AddComponent<CarExample>().speed = -EndlessRoadView::RiderSpeed;

    // Relative to the player, since the camera is its child: 5.5 up and 9 back, carried along as
    // the rider moves.
    constexpr Vector3 behind{0, 5.5f, -9};
    constexpr float pitch = 14;
    Engine::SceneObject& view = Engine::SceneObject::Create("Camera", &player);
    view.SetTag("MainCamera");
    view.SetLocalPosition(behind);
    view.SetLocalEulerAngles({pitch, 0, 0});
    view.AddComponent<Engine::Camera>();
    return player;
}

/// The traffic's generator comes first, so that it listens for the road's chunks before the road lays them.
ObstaclesGenerator& MakeTraffic(Engine::SceneObject& player)
{
    Engine::SceneObject& object = Engine::SceneObject::Create("Traffic");
    // The lanes sit on the same object as the obstacles' generator, which gets a reference to them
    // below.
    auto& lanes = object.AddComponent<LanesGenerator>();
    lanes.roadLanesPositions = Endless::LanePositions();
    lanes.sideWalksLanesPositions = Endless::SidewalkLanePositions();
    auto& traffic = object.AddComponent<ObstaclesGenerator>();
    traffic.lanesGenerator = lanes;
    traffic.player = player;
    traffic.templateMovingCar = TemplateRoot(Endless::OlderCarTemplate);
    traffic.templatePasserBy = TemplateRoot(Endless::PasserByTemplate);
    return traffic;
}

// Makes the road's generator and places its first chunk by hand, so that the list of spawned
// chunks does not start empty.
RoadGenerator& LayRoad(Engine::SceneObject& player)
{
    Engine::SceneObject& object = Engine::SceneObject::Create("Endless Road");
    auto& road = object.AddComponent<RoadGenerator>();
    road.player = player;
    // The generator holds the chunk component of each template and not its root, so every chunk
    // template needs a WorldChunk on its root.
    for (const std::string& path : Endless::ChunkTemplates())
        road.templatesRoadChunk.emplace_back(TemplateRoot(path)->GetComponent<WorldChunk>());
    const auto first = Engine::Assets::Load<Engine::Template>(Endless::ChunkTemplates().front());
    // Copying through the component gives back the copy's own WorldChunk, which goes straight into
    // the list. The copy hangs under the road's object.
    WorldChunk& placed = Engine::Instantiate(*first->Root()->GetComponent<WorldChunk>(), &object);
    road.spawnedChunks.emplace_back(placed);
    return road;
}

/// The drone: a body that flies without gravity and does not tumble, and the model that eases after it.
void Follow(Engine::SceneObject& player)
{
    // The model is an object of its own and not a child of the body, so the body's movement does
    // not carry it along; the follower gets it as its mesh.
    Engine::SceneObject& model = Engine::SceneObject::Create("Friend Model");
    model.SetPosition(FriendStart);
    auto& renderer = model.AddComponent<Engine::MeshRenderer>();
    renderer.mesh = Engine::Assets::Load<Engine::Mesh>(Endless::FriendModel);
    renderer.sharedMaterials = {Engine::Assets::Load<Engine::Material>(StreetKit::PaintedMaterial)};

    Engine::SceneObject& body = Engine::SceneObject::Create("Friend");
    body.SetPosition(FriendStart);
    body.AddComponent<Engine::SphereCollider>().SetRadius(0.45f);
    auto& rigidBody = body.AddComponent<Engine::RigidBody>();
    rigidBody.SetUseGravity(false);
    rigidBody.SetFreezeRotation(true);
    auto& follower = body.AddComponent<Friend>();
    follower.mesh = model;
    follower.player = player;
    // Positive here, while the rider's mover takes the same speed negated.
    follower.speed = EndlessRoadView::RiderSpeed;
    follower.collisionLayers = Engine::LayerMask::GetMask({"Default", "Road", "Sidewalk", "Obstacle"});
}
} // namespace

void MakeEndlessRoad()
{
    Engine::SceneObject& player = Ride();
    MakeWorld(Engine::DayTime::Noon, true, &player);
    ObstaclesGenerator& traffic = MakeTraffic(player);
    // Filled in last, because the road does not exist yet while the traffic is being made.
    traffic.roadGenerator = LayRoad(player);
    Follow(player);
    // Saving comes after everything is placed and wired, so that the scene is complete when it is
    // written.
    SaveScene("EndlessRoad");
}

} // namespace Content
