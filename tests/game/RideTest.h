#pragma once

#include "engine/EngineTypes.h"
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "framework/services/FrameworkServices.h"
#include "game/GameTypes.h"
#include "game/level/Level.h"
#include "game/rider/BikeController.h"
#include "game/rider/BikeDirection.h"
#include "game/rider/ObjectVelocity.h"
#include "game/rider/PlayerController.h"
#include "game/rider/PlayerInput.h"
#include "game/rider/RideTuning.h"
#include "game/rider/SidewalkClimber.h"
#include "tests/engine/physics/PhysicsTest.h"
#include "tests/framework/core/FrameworkTest.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

/// A rider as the template mounts it: the rider's object (the carrier, turned -90 degrees about x) moves; the
/// bicycle under it leans about its own up axis; an upright frame under the bicycle carries the heading and the
/// model.
struct Rider
{
    Engine::SceneObject* root = nullptr;
    Engine::SceneObject* model = nullptr;
    PlayerController* controller = nullptr;
    PlayerInput* input = nullptr;
    BikeController* bike = nullptr;
    SidewalkClimber* climber = nullptr;
    ObjectVelocity* velocity = nullptr;
};

/// A headless run with every layer's types, physics, and the bus; builds riders with the shipped tuning.
class RideTest : public EngineTest
{
protected:
    RideTest()
    {
        Engine::RegisterEngineTypes();
        Maldrek::RegisterFrameworkCoreTypes();
        Maldrek::RegisterFrameworkServicesTypes();
        RegisterGameTypes();
        App().AddSystem(physics);
        Maldrek::StartFrameworkCore();
        WriteData(std::string(RideTuning::assetPath) + ".json", ShippedTuningText());
    }

    /// content/tuning/Ride.json, as the bake copies it.
    static std::string ShippedTuningText()
    {
        const char* source = std::getenv("KERBSIDE_SOURCE_DIR");
        std::ifstream file(std::string(source ? source : ".") + "/content/tuning/Ride.json");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    static void Dispatch(const Maldrek::Game::GlobalEvent::GlobalEventStruct& event)
    {
        Maldrek::Game::GlobalGameEvents::DispatchEvent(event);
    }

    /// A box of ground of that layer ("Road", "Sidewalk"), its middle at `centre`.
    static Engine::SceneObject& MakeGround(const std::string& name, Engine::Vector3 centre, Engine::Vector3 size)
    {
        Engine::SceneObject& ground = MakeObject(name);
        ground.SetLayer(Engine::LayerMask::NameToLayer(name));
        ground.SetPosition(centre);
        ground.AddComponent<Engine::BoxCollider>().SetSize(size);
        return ground;
    }

    static Rider MakeRider(Engine::Vector3 position = {0, 0, 0})
    {
        Rider rider;
        rider.root = &MakeObject("Rider");
        rider.root->SetPosition(position);
        rider.root->SetLocalRotation(Engine::Euler(-90, 0, 0));
        rider.root->SetLayer(Engine::LayerMask::NameToLayer("Player"));
        rider.input = &rider.root->AddComponent<PlayerInput>();
        rider.controller = &rider.root->AddComponent<PlayerController>();
        rider.climber = &rider.root->AddComponent<SidewalkClimber>();
        rider.climber->sidewalkLayer = Engine::LayerMask::GetMask({"Sidewalk"});
        rider.climber->roadLayer = Engine::LayerMask::GetMask({"Road"});
        rider.velocity = &rider.root->AddComponent<ObjectVelocity>();

        Engine::SceneObject& bicycle = Engine::SceneObject::Create("Bicycle", rider.root);
        rider.bike = &bicycle.AddComponent<BikeController>();
        rider.bike->playerInput = rider.input;
        rider.bike->playerController = rider.controller;
        rider.controller->bikeController = rider.bike;

        Engine::SceneObject& upright = Engine::SceneObject::Create("Upright", &bicycle);
        upright.SetLocalRotation(Engine::Euler(90, 0, 0));
        Engine::SceneObject& heading = Engine::SceneObject::Create("Heading", &upright);
        heading.AddComponent<BikeDirection>().bikeController = rider.bike;
        rider.model = &Engine::SceneObject::Create("Model", &heading);
        return rider;
    }

    /// Starts the rider's components and the level. The test then steers by writing the steering value itself
    /// (`Steer`), as the stick would.
    void StartRiding(const Rider& rider)
    {
        rider.input->SetEnabled(false);
        RunFrame();
        Dispatch(Maldrek::Game::GlobalEvent::Game::StartLevel);
    }

    static void Steer(const Rider& rider, float value) { rider.input->axis = value; }

    Engine::PhysicsSystem physics;
};
