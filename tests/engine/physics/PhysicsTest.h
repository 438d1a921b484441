#pragma once

#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Component.h"
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <string>
#include <vector>

/// Remembers what its object was told of contacts and triggers.
class ContactRecorder : public Engine::Behaviour, public Engine::ContactListener
{
public:
    void OnContactBegin(const Engine::Contact& contact) override { begins.push_back(contact); }
    void OnContactEnd(const Engine::Contact& contact) override { ends.push_back(contact); }
    void OnTriggerEnter(Engine::Collider& other) override { entered.emplace_back(other); }
    void OnTriggerExit(Engine::Collider& other) override { exited.emplace_back(other); }

    std::vector<Engine::Contact> begins;
    std::vector<Engine::Contact> ends;
    std::vector<Engine::Ref<Engine::Collider>> entered;
    std::vector<Engine::Ref<Engine::Collider>> exited;
};

/// A fresh headless application with the physics system stepping it, and builders for the scenes of the tests.
class PhysicsTest : public EngineTest
{
protected:
    PhysicsTest() { App().AddSystem(physics); }

    /// Quits and starts a new run, physics included.
    void RelaunchWithPhysics()
    {
        Relaunch();
        App().AddSystem(physics);
    }

    /// A static box collider, `size` metres, on its own object.
    static Engine::BoxCollider& StaticBox(std::string name, const Engine::Vector3& position,
                                          const Engine::Vector3& size, int layer = 0)
    {
        Engine::SceneObject& object = MakeObject(std::move(name));
        object.SetPosition(position);
        object.SetLayer(layer);
        auto& box = object.AddComponent<Engine::BoxCollider>();
        box.SetSize(size);
        return box;
    }

    /// A floor whose top face lies at y = 0.
    static Engine::BoxCollider& Floor(float thickness = 1, int layer = 0)
    {
        return StaticBox("Floor", {0, -thickness / 2, 0}, {40, thickness, 40}, layer);
    }

    /// A ball with a rigid body of its own.
    static Engine::RigidBody& Ball(std::string name, const Engine::Vector3& position, float radius = 0.5f,
                                   bool kinematic = false)
    {
        Engine::SceneObject& object = MakeObject(std::move(name));
        object.SetPosition(position);
        object.AddComponent<Engine::SphereCollider>().SetRadius(radius);
        auto& body = object.AddComponent<Engine::RigidBody>();
        body.SetIsKinematic(kinematic);
        return body;
    }

    Engine::PhysicsSystem physics;
};

/// A small figure of seven bodies held by joints: hips, chest and head, and two legs of two parts each. The
/// parts hang under each other in the hierarchy, as the bones of a rig do.
struct Ragdoll
{
    struct Part
    {
        Engine::RigidBody* body = nullptr;
        Engine::CharacterJoint* joint = nullptr;
        Engine::Vector3 anchorOnConnected{0, 0, 0}; ///< The joint's point in the connected body's own space.
    };

    std::vector<Part> parts;

    static Ragdoll Build(const Engine::Vector3& hipsPosition)
    {
        using Engine::Vector3;
        Ragdoll ragdoll;
        Engine::SceneObject& hips = MakePart(ragdoll, "Hips", nullptr, hipsPosition, Box({0.3f, 0.2f, 0.2f}), 10);
        Engine::SceneObject& chest = MakePart(ragdoll, "Chest", &hips, {0, 0.35f, 0}, Box({0.35f, 0.4f, 0.2f}), 12);
        MakePart(ragdoll, "Head", &chest, {0, 0.35f, 0}, Sphere(0.12f), 4);
        for (const float side : {-0.1f, 0.1f})
        {
            Engine::SceneObject& thigh = MakePart(ragdoll, "Thigh", &hips, {side, -0.3f, 0}, Limb(0.07f, 0.4f), 6);
            MakePart(ragdoll, "Shin", &thigh, {0, -0.42f, 0}, Limb(0.06f, 0.4f), 4);
        }
        return ragdoll;
    }

    void Throw(const Engine::Vector3& velocity) const
    {
        for (const Part& part : parts)
            part.body->SetVelocity(velocity);
    }

    /// The widest gap, in metres, between the two sides of any joint.
    float WidestJointGap() const
    {
        float widest = 0;
        for (const Part& part : parts)
        {
            if (!part.joint)
                continue;
            const Engine::Vector3 own = part.body->Owner().TransformPoint(part.joint->anchor);
            const Engine::Vector3 other = part.joint->connectedBody->Owner().TransformPoint(part.anchorOnConnected);
            widest = std::max(widest, Engine::Distance(own, other));
        }
        return widest;
    }

private:
    struct Shape
    {
        enum class Kind
        {
            Box,
            Sphere,
            Limb,
        };
        Kind kind;
        Engine::Vector3 size;
        float topOffset; ///< From the part's centre up to where it hangs from its parent.
    };

    static Shape Box(const Engine::Vector3& size) { return {Shape::Kind::Box, size, size.y / 2}; }
    static Shape Sphere(float radius) { return {Shape::Kind::Sphere, {radius, 0, 0}, radius}; }
    static Shape Limb(float radius, float length) { return {Shape::Kind::Limb, {radius, length, 0}, length / 2}; }

    static Engine::SceneObject& MakePart(Ragdoll& ragdoll, std::string name, Engine::SceneObject* parent,
                                         const Engine::Vector3& position, const Shape& shape, float mass)
    {
        Engine::SceneObject& object = Engine::SceneObject::Create(std::move(name), parent);
        object.SetLocalPosition(position);
        switch (shape.kind)
        {
        case Shape::Kind::Box:
            object.AddComponent<Engine::BoxCollider>().SetSize(shape.size);
            break;
        case Shape::Kind::Sphere:
            object.AddComponent<Engine::SphereCollider>().SetRadius(shape.size.x);
            break;
        case Shape::Kind::Limb:
        {
            auto& capsule = object.AddComponent<Engine::CapsuleCollider>();
            capsule.SetRadius(shape.size.x);
            capsule.SetHeight(shape.size.y);
            break;
        }
        }
        auto& body = object.AddComponent<Engine::RigidBody>();
        body.SetMass(mass);
        body.SetCollisionDetection(Engine::CollisionDetectionMode::Continuous);

        Part part;
        part.body = &body;
        if (parent)
        {
            auto& joint = object.AddComponent<Engine::CharacterJoint>();
            joint.connectedBody = parent->GetComponent<Engine::RigidBody>();
            joint.anchor = {0, shape.topOffset, 0};
            joint.axis = {0, 1, 0};
            joint.swingAxis = {1, 0, 0};
            part.joint = &joint;
            part.anchorOnConnected = parent->InverseTransformPoint(object.TransformPoint(joint.anchor));
        }
        ragdoll.parts.push_back(part);
        return object;
    }
};
