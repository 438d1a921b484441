/*
 * Checks what a lost level does to a rider under way: the model comes off as a ragdoll, the
 * bicycle's held bodies are released, and the riding and posing components are switched off. The
 * fixture builds a small rig and bicycle by hand and gives them to the PlayerController. The test
 * rides for a second, notes the velocity and the model's position, dispatches the loss and
 * compares against those notes, so both have to be read before the dispatch.
 */
#include "game/rider/PlayerController.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "framework/services/ragdoll/RiggedCharacter.h"
#include "game/rider/AbdomenRotation.h"
#include "game/rider/InverseKinematics.h"
#include "game/rider/PectoralController.h"
#include "game/rider/PedalCrankController.h"
#include "tests/game/RideTest.h"

using Engine::RigidBody;
using Engine::SceneObject;
using Engine::Vector3;

namespace
{
/// A rider whose model is a rig of two bodies of different masses, on a bicycle whose handlebar and frame are
/// held bodies, with the posing components that a loss switches off.
class PlayerControllerTest : public RideTest
{
protected:
    PlayerControllerTest()
    {
        rider = MakeRider();
        PlayerController& controller = *rider.controller;
        SceneObject& character = SceneObject::Create("Character", rider.root);
        // Away from the rider's origin, so a model that kept only its local offset when it loses
        // its parent would end up elsewhere and fail the position check.
        character.SetLocalPosition({0, 0, 0.4f});
        rig = &character.AddComponent<Maldrek::RiggedCharacter>();
        // The masses also set the heights: 2 / 5 = 0.4 and 5 / 5 = 1. The boxes are 0.3 high and
        // so do not overlap, and no contact between the parts disturbs their velocities.
        for (const float mass : {2.0f, 5.0f})
        {
            SceneObject& part = SceneObject::Create("Part", &character);
            part.SetLocalPosition({0, mass / 5, 0});
            part.AddComponent<Engine::BoxCollider>().SetSize({0.3f, 0.3f, 0.3f});
            auto& body = part.AddComponent<RigidBody>();
            body.SetMass(mass);
            // A kinematic body does not answer to forces, so the parts stay with the character
            // until the ragdoll takes over.
            body.SetIsKinematic(true);
        }
        controller.characterModel = character;

        SceneObject& bicycle = rider.bike->Owner();
        // The loop goes over the addresses of the controller's two references, so that each new
        // piece can be stored through `held`.
        for (auto* held : {&controller.bikeHandleBar, &controller.bikeFrame})
        {
            SceneObject& piece = SceneObject::Create("Bicycle piece", &bicycle);
            piece.AddComponent<Engine::BoxCollider>().SetSize({0.5f, 0.1f, 0.1f});
            auto& body = piece.AddComponent<RigidBody>();
            body.SetIsKinematic(true);
            // Held in two ways, kinematic and frozen, because the loss has to lift both before the
            // piece can fall; the test checks each.
            body.SetConstraints(Engine::RigidBodyConstraints::FreezeAll);
            *held = piece;
        }

        controller.pectoralController = MakeObject("Chest").AddComponent<PectoralController>();
        controller.abdomenRotation = MakeObject("Spine").AddComponent<AbdomenRotation>();
        controller.pedalCrankController = MakeObject("Crank").AddComponent<PedalCrankController>();
        // Two limbs, so that switching off just the first one would be noticed.
        for (int limb = 0; limb < 2; ++limb)
            controller.inverseKinematicsLimbs.emplace_back(&MakeObject("Limb").AddComponent<InverseKinematics>());
        controller.riggedCharacter = rig;

        // With these numbers the impulse is the ride's velocity times 1.5, plus at most 2 x 1.5 =
        // 3 to either side and 3 x 1.5 = 4.5 upward.
        controller.loseForce = 1.5f;
        controller.maxLateralForce = 2;
        controller.maxVerticalForce = 3;
    }

    Rider rider;
    Maldrek::RiggedCharacter* rig = nullptr;
};
} // namespace

TEST_F(PlayerControllerTest, ALossThrowsTheRiderOffAsOneRagdollAndLetsTheBicycleFall)
{
    StartRiding(rider);
    RunSeconds(1);
    // A copy, so that it keeps the speed of the ride whatever the loss does to the component.
    const Vector3 measured = rider.velocity->velocity;
    ASSERT_GT(measured.z, 1) << "the rider is under way";
    SceneObject& character = rig->Owner();
    const Vector3 characterAt = character.Position();

    // The test runs no frame between this and the checks, so the velocities are read before
    // gravity has had time to change them.
    Dispatch(Maldrek::Game::GlobalEvent::Game::LevelLose);

    PlayerController& controller = *rider.controller;
    EXPECT_FALSE(controller.playing);
    EXPECT_EQ(character.Parent(), nullptr) << "the model leaves the rider";
    EXPECT_EQ(character.Position(), characterAt) << "where it was";
    EXPECT_FALSE(controller.pectoralController->Enabled());
    EXPECT_FALSE(controller.abdomenRotation->Enabled());
    EXPECT_FALSE(rider.bike->Enabled());
    EXPECT_FALSE(controller.pedalCrankController->Enabled());
    for (const auto& limb : controller.inverseKinematicsLimbs)
        EXPECT_FALSE(limb->Enabled());
    for (const auto* held : {&controller.bikeHandleBar, &controller.bikeFrame})
    {
        const RigidBody& body = *(*held)->GetComponent<RigidBody>();
        EXPECT_FALSE(body.IsKinematic());
        EXPECT_EQ(body.Constraints(), Engine::RigidBodyConstraints::None) << "the bicycle falls freely";
    }
    ASSERT_TRUE(rig->IsRagdoll());
    // An assertion that stops the test, because the parts are indexed below.
    ASSERT_EQ(rig->BodyParts().size(), 2u);

    // One draw for the whole body: every part takes the same impulse, whatever its mass. It carries the ride's
    // velocity, a sideways push within the lateral range and an upward one within the vertical range.
    const RigidBody& light = *rig->BodyParts()[0]->Owner().GetComponent<RigidBody>();
    const RigidBody& heavy = *rig->BodyParts()[1]->Owner().GetComponent<RigidBody>();
    // An impulse changes a resting body's velocity by impulse / mass, so multiplying by the mass
    // gives it back: an impulse of 6 would move the part of mass 2 at 3 m/s and the part of mass 5
    // at 1.2 m/s.
    const Vector3 impulse = light.Velocity() * light.Mass();
    EXPECT_LT(Engine::Distance(impulse, heavy.Velocity() * heavy.Mass()), 1e-3f);
    // Forward there is no random share, so the value is compared directly; the other two axes can
    // only be held to a range.
    EXPECT_NEAR(impulse.z, measured.z * controller.loseForce, 1e-3f);
    EXPECT_LE(std::abs(impulse.x - measured.x * controller.loseForce),
              controller.maxLateralForce * controller.loseForce + 1e-3f);
    // The upward push is one-sided, from 0 to its maximum, while the sideways one may take either
    // sign and is compared by its size.
    EXPECT_GE(impulse.y - measured.y * controller.loseForce, -1e-3f);
    EXPECT_LE(impulse.y - measured.y * controller.loseForce,
              controller.maxVerticalForce * controller.loseForce + 1e-3f);
}
