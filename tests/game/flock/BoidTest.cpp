/*
 * Checks how a flock rider steers, keeps its speed within limits and follows a target that leads
 * the player. The fixture puts all steering behaviours on one object, each with its own weight and
 * radius, and each test arranges the scene so that the force it is about decides the outcome.
 * Frames have to run between a change and its check, because acceleration, velocity and position
 * are worked out there. Several tests write the velocity or the target's speed directly to start
 * from a state that would be slow to reach by riding.
 */
#include "game/flock/Boid.h"

#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Schedule.h"
#include "game/flock/BoidBehaviors.h"
#include "game/flock/BoidFollowTarget.h"
#include "tests/game/RideTest.h"

#include <cmath>

namespace
{
bool Finite(Engine::Vector3 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
} // namespace

/// Flock riders as the templates make them: a box on the "Boid" layer and every behaviour on the root.
class BoidTest : public RideTest
{
protected:
    // A rider without a target still gets the follow behaviour, with a null target, so that the
    // case of nothing to follow is exercised too.
    Boid& MakeBoid(Engine::Vector3 position, BoidFollowTarget* target = nullptr)
    {
        Engine::SceneObject& root = MakeObject("Boid");
        root.SetPosition(position);
        root.SetLayer(Engine::LayerMask::NameToLayer("Boid"));
        root.AddComponent<Engine::BoxCollider>().SetSize({0.7f, 1.7f, 1.8f});
        // The body is kinematic, so the rider's way comes from its steering and not from
        // collisions or gravity.
        root.AddComponent<Engine::RigidBody>().SetIsKinematic(true);
        auto& boid = root.AddComponent<Boid>();
        boid.maxSpeed = 13;
        boid.minSpeed = 2;
        boid.maxAcceleration = 7;
        boid.inclinationFactor = 3;
        auto& alignment = root.AddComponent<BoidAlignementBehavior>();
        alignment.alignmentWeight = 1.5f;
        alignment.alignmentRadius = 6;
        auto& cohesion = root.AddComponent<BoidCohesionBehavior>();
        cohesion.cohesionWheight = 0.4f;
        cohesion.cohesionRadius = 8;
        auto& separation = root.AddComponent<BoidSeparationBehavior>();
        separation.separationWeight = 9;
        separation.separationRadius = 2.6f;
        auto& follow = root.AddComponent<BoidFollowBehavior>();
        follow.followWeight = 0.06f;
        follow.followTarget = target;
        auto& avoid = root.AddComponent<BoidAvoidPlayerBehavior>();
        avoid.avoidPlayerWeight = 7;
        avoid.avoidPlayerRadius = 2.4f;
        auto& obstacle = root.AddComponent<BoidObstacleBehavior>();
        obstacle.obstacleWeight = 9;
        obstacle.sphereCastRadius = 0.7f;
        obstacle.viewDistance = 9;
        return boid;
    }

    BoidFollowTarget& MakeTarget(Engine::Vector3 position, PlayerController* player = nullptr)
    {
        Engine::SceneObject& object = MakeObject("Target");
        object.SetPosition(position);
        auto& target = object.AddComponent<BoidFollowTarget>();
        target.playerController = player;
        target.maxBoidFollowerNumber = 8;
        return target;
    }

    // One NaN or infinity spreads into every value computed from it, so a fault anywhere in the
    // steering soon reaches one of these four.
    static void ExpectSound(const Boid& boid)
    {
        EXPECT_TRUE(Finite(boid.velocity));
        EXPECT_TRUE(Finite(boid.Owner().Position()));
        EXPECT_TRUE(std::isfinite(boid.angle));
        EXPECT_TRUE(std::isfinite(boid.speed));
    }
};

TEST_F(BoidTest, NoNumberGoesBadOnAFrozenFrameTwoRidersOnOneSpotAStandstillOrNoTarget)
{
    BoidFollowTarget& target = MakeTarget({0, 0, 20});
    // The offset between these two is the zero vector, which has no direction and no length to
    // divide by, the worst case for a force that pushes riders apart.
    Boid& first = MakeBoid({0, 0, 0}, &target);
    Boid& second = MakeBoid({0, 0, 0}, &target);
    Boid& alone = MakeBoid({30, 0, 0});
    RunFrame();

    // A frame without game time (the tutorial's freezes), then a standstill.
    Engine::Time::SetTimeScale(0);
    // The frame time is 0 here, so a speed taken as distance over time would be 0 / 0. Several
    // frames give a bad value the chance to spread.
    RunFrames(3);
    // A zero velocity cannot be normalised, so the rider has to find a heading elsewhere once time
    // runs again.
    first.velocity = Engine::Vector3Zero;
    Engine::Time::SetTimeScale(1);
    RunSeconds(2);

    for (const Boid* boid : {&first, &second, &alone})
        ExpectSound(*boid);
    EXPECT_TRUE(std::isfinite(target.speed));
    EXPECT_GT(Engine::Distance(first.Owner().Position(), second.Owner().Position()), 0.5f)
        << "riders on one spot part once the first frame tells them apart";
}

TEST_F(BoidTest, AStoppedRiderGoesOnAtTheLeastSpeedTheWayItFaces)
{
    Boid& boid = MakeBoid({0, 0, 0});
    // A turn of 90 degrees about the vertical makes the rider face +x instead of the default +z,
    // so the checks on x tell its facing from the world's forward.
    boid.Owner().SetRotation(Engine::Euler(0, 90, 0));
    RunFrame();
    // At 0.1 m/s it is far below the least speed of 2; it must be lifted to 2 along the same
    // direction.
    boid.velocity = {0.1f, 0, 0};
    RunFrame();
    EXPECT_NEAR(boid.speed, boid.minSpeed, 1e-4f);
    EXPECT_NEAR(boid.velocity.x, boid.minSpeed, 1e-4f);

    // Now there is no direction left to scale up, so the heading has to come from the rotation.
    boid.velocity = Engine::Vector3Zero;
    RunFrame();
    EXPECT_NEAR(Engine::Magnitude(boid.velocity), boid.minSpeed, 1e-4f);
    EXPECT_GT(boid.velocity.x, 0) << "it keeps facing +x";
}

TEST_F(BoidTest, TheFlockRidesUpToAFifteenthFasterThanTheRiderItFollows)
{
    BoidFollowTarget& target = MakeTarget({0, 0, 20});
    Boid& boid = MakeBoid({0, 0, 0}, &target);
    RunFrame();

    struct Case
    {
        float targetSpeed;
        float maxSpeed;
    };
    // The limit is the target's speed times 1.15: 10 gives 11.5 and 12 gives 13.8. The order
    // matters, since the rows for 2 and 1 expect the 11.5 left by the row for 10.
    for (const auto [targetSpeed, maxSpeed] : {Case{10, 11.5f}, Case{2, 11.5f}, Case{1, 11.5f}, Case{12, 13.8f}})
    {
        SCOPED_TRACE(targetSpeed);
        target.speed = targetSpeed;
        RunFrame();
        EXPECT_NEAR(boid.maxSpeed, maxSpeed, 1e-3f) << "at or below the least speed the last limit stays";
    }
}

TEST_F(BoidTest, AVehicleAheadOutweighsTheRiderAndTheRiderTheFlock)
{
    // The player is about 1.1 m away, inside the avoid radius of 2.4 m, so its push competes with
    // the car's from the first frame.
    Rider rider = MakeRider({0.5f, 0, 1});
    StartRiding(rider);
    Engine::SceneObject& car = MakeObject("Car");
    car.SetLayer(Engine::LayerMask::NameToLayer("Obstacle"));
    // The box spans x -0.3 to 2.3 and its near face is at z 4, so it blocks the way straight ahead
    // within the view distance of 9 m, with more of it on the right.
    car.SetPosition({1, 0.8f, 6});
    car.AddComponent<Engine::BoxCollider>().SetSize({2.6f, 1.6f, 4});
    Boid& boid = MakeBoid({0, 0, 0});
    RunFrame();

    EXPECT_TRUE(boid.isNearPlayer);
    EXPECT_TRUE(boid.isHeadingForCollision);
    // The car lies to its right: it swerves left, at full strength, whatever the rider and the flock ask.
    EXPECT_LT(boid.acceleration.x, 0);
    EXPECT_NEAR(Engine::Magnitude(boid.acceleration), boid.maxAcceleration, 1e-3f);

    Engine::Destroy(car);
    RunFrames(2);
    EXPECT_FALSE(boid.isHeadingForCollision);
    // Only the rider's push now, away from it: the rider is to its right.
    EXPECT_LT(boid.acceleration.x, 0);
}

TEST_F(BoidTest, ALoneRiderIsPulledOnlyTowardItsTarget)
{
    BoidFollowTarget& target = MakeTarget({4, 0, 3});
    Boid& boid = MakeBoid({0, 0, 0}, &target);
    // The limit is raised well above the expected pull, so that clamping plays no part. At the
    // start d is 5 m long, and with the weight of 0.06 the pull is (1.2, 0, 0.9).
    boid.maxAcceleration = 100;
    RunFrame();
    RunFrame();
    // d = (4, 0, 3) less the ground covered, times |d| times the weight: along d, and no other force.
    const Engine::Vector3 toTarget = target.Owner().Position() - boid.Owner().Position();
    // The dot product of two unit vectors is the cosine of their angle, so 0.99 allows about 8
    // degrees.
    EXPECT_GT(Engine::Dot(Engine::Normalized(boid.acceleration), Engine::Normalized(toTarget)), 0.99f);
}

TEST_F(BoidTest, TheTargetKeepsItsOffsetWhileTheRiderPlaysThenCoastsAtItsLastSpeed)
{
    Rider rider = MakeRider({3, 0, 0});
    StartRiding(rider);
    BoidFollowTarget& target = MakeTarget({0, 0, 0}, rider.controller);
    target.offset = {1, 0, 12};
    RunSeconds(2);
    // The offset's x is taken as it is and not added to the rider's x of 3, which would give 4;
    // only z follows the rider.
    EXPECT_FLOAT_EQ(target.Owner().Position().x, 1);
    EXPECT_NEAR(target.Owner().Position().z, rider.root->Position().z + 12, 1e-3f);
    const float speed = target.speed;
    EXPECT_GT(speed, 1);

    rider.controller->playing = false;
    const float before = target.Owner().Position().z;
    RunSeconds(1);
    // With the player no longer playing, the target moves by itself, and one second must cover as
    // many metres as its last measured speed.
    EXPECT_NEAR(target.Owner().Position().z - before, speed, 0.05f * speed);
    EXPECT_NEAR(target.speed, speed, 1e-3f);

    Engine::Time::SetTimeScale(0);
    // Nothing moves and no time passes in these frames, so the last speed has to be kept rather
    // than measured afresh.
    RunFrames(2);
    EXPECT_NEAR(target.speed, speed, 1e-3f) << "a frozen frame measures nothing";
}
