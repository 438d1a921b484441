/*
 * Drives rigid bodies through whole frames and compares their motion with values worked out from
 * mass, push and step length. A test builds its objects, pushes or moves them, and runs frames so
 * that physics steps can happen before it reads the result. Two places are read: the owner's
 * transform, which in between steps shows a blended pose, and the body's own position, which
 * belongs to the steps. Moves have to travel both ways, from transform to body and from step to
 * transform, and several tests check both ends.
 */
#include "engine/core/Time.h"
#include "engine/scene/Schedule.h"
#include "tests/engine/physics/PhysicsTest.h"

#include <cmath>

using namespace Engine;

class RigidBodyTest : public PhysicsTest
{
protected:
    /// A body that floats where it is put: no gravity, no drag.
    static RigidBody& FloatingCrate(const Vector3& position, float mass = 2)
    {
        SceneObject& object = MakeObject("Crate");
        object.SetPosition(position);
        object.AddComponent<BoxCollider>();
        auto& body = object.AddComponent<RigidBody>();
        // The expected speeds further down rest on this mass: an impulse of 1 on the default 2 kg
        // gives 0.5 m/s. Change the default and those numbers change too.
        body.SetMass(mass);
        body.SetUseGravity(false);
        body.SetAngularDrag(0);
        return body;
    }
};

TEST_F(RigidBodyTest, DroppedBallComesToRestOnTheFloor)
{
    Floor();
    RigidBody& ball = Ball("Ball", {0, 3, 0});

    // Read while the ball is still in the air: with gravity near 9.8 its centre needs about 0.7 s
    // to drop the 2.5 m to its resting height.
    RunSeconds(0.5);
    EXPECT_LT(ball.Velocity().y, -3) << "it falls under gravity";
    RunSeconds(4);

    EXPECT_NEAR(ball.Owner().Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(Magnitude(ball.Velocity()), 0, 0.05f);
    EXPECT_TRUE(ball.IsSleeping());
}

TEST_F(RigidBodyTest, ForceModesChangeTheMotionByTheirRules)
{
    struct Case
    {
        ForceMode mode;
        float speedAfterOneStep; ///< Of a 2 kg body pushed with 10 along x.
    };
    // With a step of 0.02 s the three speeds are 0.1, 5 and 10: a force is divided by mass and
    // spread over the step, an impulse is only divided by mass, and a velocity change ignores
    // mass.
    for (const auto [mode, speed] : {Case{ForceMode::Force, 10 / 2.0f * Time::FixedDeltaTime},
                                     Case{ForceMode::Impulse, 10 / 2.0f}, Case{ForceMode::VelocityChange, 10}})
    {
        SCOPED_TRACE(static_cast<int>(mode));
        RigidBody& crate = FloatingCrate({0, 0, 0});
        RunFrame();

        crate.AddForce({10, 0, 0}, mode);
        // Steps are longer than frames, so one frame may pass without a step; two frames hold at
        // least one. Should a second step fall in, the speed must stay the same, because a push
        // counts for one step only.
        RunFrames(2);

        EXPECT_NEAR(crate.Velocity().x, speed, 1e-4f);
        EXPECT_NEAR(Magnitude(crate.AngularVelocity()), 0, 1e-4f);
        // Each case puts its crate at the origin, so the old one has to be gone at once or the two
        // boxes would overlap and push each other apart.
        DestroyImmediately(crate.Owner());
    }
}

TEST_F(RigidBodyTest, PushOffTheCentreTurnsTheBody)
{
    RigidBody& crate = FloatingCrate({0, 0, 0});
    RunFrame();

    crate.AddForceAtPosition({0, 0, 1}, {0.5f, 0, 0}, ForceMode::Impulse);

    // No frame runs after the push, so an impulse must show in the velocities at once. The torque
    // is (0.5, 0, 0) x (0, 0, 1) = (0, -0.5, 0), hence the negative turn about y.
    EXPECT_NEAR(crate.Velocity().z, 0.5f, 1e-4f);
    EXPECT_LT(crate.AngularVelocity().y, -1) << "a push forward on the right turns it left about up";
}

TEST_F(RigidBodyTest, ExplosionPushesAwayWithinItsRadius)
{
    RigidBody& near = FloatingCrate({3, 0, 0});
    RigidBody& far = FloatingCrate({0, 0, 12});
    RunFrame();

    near.AddExplosionForce(10, Vector3Zero, 10, 0, ForceMode::Impulse);
    // This crate is 12 m from the centre and the radius is 10, so its velocity must remain exactly
    // zero, not merely small.
    far.AddExplosionForce(10, Vector3Zero, 10, 0, ForceMode::Impulse);

    EXPECT_GT(near.Velocity().x, 1);
    EXPECT_NEAR(near.Velocity().y, 0, 1e-4f);
    EXPECT_EQ(far.Velocity(), Vector3Zero);
}

TEST_F(RigidBodyTest, KinematicBodyIgnoresPushesAndGravity)
{
    RigidBody& ball = Ball("Ball", {0, 3, 0}, 0.5f, true);
    ball.AddForce({0, 100, 0}, ForceMode::VelocityChange);

    RunSeconds(1);

    EXPECT_EQ(ball.Owner().Position(), Vector3(0, 3, 0));
    // A kinematic body at rest does not doze off by itself, unlike the dropped ball; it sleeps
    // when told to.
    EXPECT_FALSE(ball.IsSleeping());
}

TEST_F(RigidBodyTest, AKinematicBodySleepsUntilWokenOrMoved)
{
    RigidBody& ball = Ball("Ball", {0, 3, 0}, 0.5f, true);
    RunFrame();
    ball.Sleep();
    RunSeconds(0.5);
    EXPECT_TRUE(ball.IsSleeping());
    EXPECT_EQ(ball.Owner().Position(), Vector3(0, 3, 0));
    ball.WakeUp();
    RunFrame();
    EXPECT_FALSE(ball.IsSleeping());

    ball.Sleep();
    ball.Owner().SetPosition({1, 3, 0});
    RunFrames(2);
    EXPECT_FALSE(ball.IsSleeping()) << "moving its transform wakes it";
    EXPECT_EQ(ball.Position(), Vector3(1, 3, 0));
    // Put to sleep again so that the move below is what wakes it, not the transform change before.
    ball.Sleep();
    ball.MovePosition({2, 3, 0});
    RunFrames(2);
    EXPECT_FALSE(ball.IsSleeping()) << "and so does a move";
    EXPECT_NEAR(ball.Position().x, 2, 1e-6f);
}

TEST_F(RigidBodyTest, DynamicBodyTurnedKinematicAndBack)
{
    Floor();
    RigidBody& ball = Ball("Ball", {0, 5, 0});
    RunSeconds(0.3);
    const float falling = ball.Owner().Position().y;
    // Stops the test if the ball has not clearly fallen; otherwise the check that it is held in
    // place would pass without proving anything.
    ASSERT_LT(falling, 4.8f);

    ball.SetIsKinematic(true);
    RunSeconds(0.5);
    EXPECT_NEAR(ball.Owner().Position().y, falling, 0.01f) << "it stays where it was held";
    ball.Owner().SetPosition({2, 4, 0});
    RunFrames(2);
    EXPECT_EQ(ball.Owner().Position(), Vector3(2, 4, 0));
    EXPECT_EQ(ball.Position(), Vector3(2, 4, 0));

    ball.SetIsKinematic(false);
    ball.AddForce({0, 0, 3}, ForceMode::VelocityChange);
    RunSeconds(3);
    EXPECT_NEAR(ball.Owner().Position().y, 0.5f, 0.02f) << "it fell again, onto the floor";
    EXPECT_GT(ball.Owner().Position().z, 1) << "the push of the moment it came free counted";
}

TEST_F(RigidBodyTest, TransformShowsThePoseBetweenTheLastTwoStepsInSlowMotion)
{
    Time::SetTimeScale(0.25f);
    RigidBody& crate = FloatingCrate({0, 0, 0});
    crate.SetVelocity({1, 0, 0});
    RunFrame();
    crate.SetVelocity({1, 0, 0});

    // Steps come every 4.8 frames; in between, the transform moves on by the game time of each frame.
    const float gameSecondsPerFrame = static_cast<float>(FrameSeconds) * 0.25f;
    // Twelve frames are 0.05 s of game time, or two and a half steps, so there are two finished
    // steps to blend between before measuring starts.
    RunFrames(12);
    float last = crate.Owner().Position().x;
    for (int frame = 0; frame < 30; ++frame)
    {
        RunFrame();
        const float now = crate.Owner().Position().x;
        // At 1 m/s the metres moved equal the game seconds passed, about 0.0042 for each frame. A
        // transform that jumped with the steps would show 0 in most frames and 0.02 in the others.
        EXPECT_NEAR(now - last, gameSecondsPerFrame, 2e-5f) << "frame " << frame;
        EXPECT_LE(crate.Position().x - now, 0.02f + 1e-5f) << "at most one step behind";
        last = now;
    }
}

TEST_F(RigidBodyTest, MovePositionCarriesAKinematicBodyThereInTheNextStep)
{
    RigidBody& lift = Ball("Lift", {0, 0, 0}, 0.5f, true);
    RunFrame();

    lift.MovePosition({0, 0.1f, 0});
    // The move is only a request until the next step, so the transform must not have changed yet.
    EXPECT_EQ(lift.Owner().Position(), Vector3Zero);
    RunFrames(2);

    EXPECT_NEAR(lift.Owner().Position().y, 0.1f, 1e-6f);
    EXPECT_NEAR(lift.Position().y, 0.1f, 1e-6f);
}

TEST_F(RigidBodyTest, FrozenAxesDoNotMove)
{
    RigidBody& crate = FloatingCrate({0, 0, 0});
    crate.SetConstraints(RigidBodyConstraints::FreezePositionY | RigidBodyConstraints::FreezeRotation);
    EXPECT_TRUE(crate.FreezeRotation());
    RunFrame();

    // The push has an upward part and acts on an edge, so an unfrozen crate would rise and spin.
    // Only z is free: 5 / 2 kg = 2.5 m/s, about 1.25 m in half a second.
    crate.AddForceAtPosition({0, 5, 5}, {0.5f, 0.5f, 0}, ForceMode::Impulse);
    RunSeconds(0.5);

    EXPECT_NEAR(crate.Owner().Position().y, 0, 1e-5f);
    EXPECT_GT(crate.Owner().Position().z, 0.5f);
    EXPECT_NEAR(Angle(crate.Owner().Rotation(), QuaternionIdentity), 0, 1e-3f);

    crate.SetFreezeRotation(false);
    // Releasing the rotation must clear its own flags alone and leave the frozen y position set.
    EXPECT_EQ(crate.Constraints(), RigidBodyConstraints::FreezePositionY);
}

TEST_F(RigidBodyTest, ABodyTurnsAboutTheMiddleOfItsCollidersNotItsOrigin)
{
    // A weight on an arm held at its object's origin, as a limb hangs from its joint: it swings down.
    SceneObject& arm = MakeObject("Arm");
    arm.SetPosition({0, 2, 0});
    auto& weight = arm.AddComponent<SphereCollider>();
    weight.SetRadius(0.1f);
    weight.SetCenter({0.5f, 0, 0});
    auto& body = arm.AddComponent<RigidBody>();
    // Drag takes the energy out of the swing, so that the weight has settled when it is measured
    // six seconds later.
    body.SetDrag(2);
    auto& joint = arm.AddComponent<CharacterJoint>();
    joint.swing2Limit = 150; // Degrees about the third axis (z): room to swing down.
    RunFrame();
    EXPECT_EQ(body.Position(), Vector3(0, 2, 0)) << "the body's place is still its object's";

    RunSeconds(6);
    const Vector3 hanging = arm.TransformPoint(weight.Center());
    EXPECT_NEAR(hanging.x, 0, 0.02f);
    // The weight hangs its 0.5 m offset straight below the joint: 2 - 0.5 = 1.5.
    EXPECT_NEAR(hanging.y, 1.5f, 0.02f);
    EXPECT_LT(Distance(arm.Position(), {0, 2, 0}), 0.02f) << "held at its origin";

    // A push through that middle moves it without turning it.
    SceneObject& ball = MakeObject("Ball");
    ball.AddComponent<SphereCollider>().SetCenter({1, 0, 0});
    auto& free = ball.AddComponent<RigidBody>();
    free.SetUseGravity(false);
    RunFrame();
    // The point is given in world space, so the collider's local centre is transformed first. With
    // no lever arm about that centre there is no torque.
    free.AddForceAtPosition({0, 0, 1}, ball.TransformPoint({1, 0, 0}), ForceMode::Impulse);
    EXPECT_LT(Magnitude(free.AngularVelocity()), 1e-3f);
    EXPECT_GT(free.Velocity().z, 0.1f);
}

TEST_F(RigidBodyTest, ABodyMovedByItsTransformBetweenStepsStaysWhereItWasPut)
{
    // The frame's write-back shows the dynamic body between its steps, and the kinematic one is placed in the world
    // only at the next query or step: neither may lose the move.
    RigidBody& crate = FloatingCrate({0, 0, 0});
    RigidBody& lift = Ball("Lift", {0, 0, 5}, 0.5f, true);
    RunFrames(3);

    crate.Owner().SetPosition({3, 0, 0});
    lift.Owner().SetPosition({0, 0, 8});
    RunFrame();
    EXPECT_NEAR(crate.Owner().Position().x, 3, 1e-5f);
    EXPECT_NEAR(crate.Position().x, 3, 1e-5f);
    EXPECT_EQ(lift.Owner().Position(), (Vector3{0, 0, 8}));
    EXPECT_NEAR(lift.Position().z, 8, 1e-5f);
    // Cast straight down over the new place, the ray shows that collision queries see the moved
    // collider as well, not just the body's reported position.
    const auto hit = Physics::Raycast({0, 5, 8}, Vector3Down, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Owner().Name(), "Lift");
}

TEST_F(RigidBodyTest, AColliderBelowATurnedScaledBodyFarFromTheOriginStaysInPlace)
{
    SceneObject& cart = MakeObject("Cart");
    // At 20000 a float can only step by about 2 mm, so rounding in the child's offset from the
    // body would show here.
    cart.SetPosition({0, 0, 20000});
    cart.SetRotation(Euler(0, 90, 0));
    cart.SetLocalScale({2, 2, 2});
    cart.AddComponent<RigidBody>().SetIsKinematic(true);
    SceneObject& load = SceneObject::Create("Load", &cart);
    load.SetLocalPosition({0, 0, 1}); // 2 m ahead of the cart, which faces +x.
    // The collider's own object has no body; it moves with the cart's, and its offset and radius
    // must take on the cart's turn and scale.
    load.AddComponent<SphereCollider>().SetRadius(0.25f);
    RunFrame();

    for (int frame = 0; frame < 5; ++frame)
    {
        SCOPED_TRACE(frame);
        cart.SetPosition({static_cast<float>(frame), 0, 20000});
        RunFrame();
        // The load's local z points along world x after the 90 degree turn, and its 1 m offset
        // doubles to 2: in frame 3 the ray goes down at x = 5.
        const auto hit = Physics::Raycast({static_cast<float>(frame) + 2, 5, 20000}, Vector3Down, 10);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->Owner().Name(), "Load");
        EXPECT_NEAR(hit->point.y, 0.5f, 0.02f) << "the load's radius, doubled by the cart's scale";
    }
}
