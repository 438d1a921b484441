/*
 * Checks that cars far from the rider stop being updated and go on when the rider comes near, and
 * that distant walkers lose only their physics bodies. The component under test looks at the
 * rider's place along z in each frame, with one limit ahead, a shorter one behind, and a separate
 * reach for pedestrian bodies. The tests move the rider or switch the component off, run frames,
 * and read positions, the resting state and physics queries. Switching it off wakes everything at
 * once, whereas switching it on takes effect with the next frame.
 */
#include "game/culling/TrafficRest.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Rest.h"
#include "engine/scene/Schedule.h"
#include "game/pedestrians/PasserbyBehavior.h"
#include "game/rider/PlayerController.h"
#include "tests/game/traffic/TrafficTest.h"

using Engine::Vector3;

/// A rider standing at z = 0 on a main street, and the rest of what is far from it.
class TrafficRestTest : public TrafficTest
{
protected:
    // The rider and the rest component are references bound by their member initialisers, so both
    // objects exist before this body sets them up.
    TrafficRestTest()
    {
        rider.SetLayer(Engine::LayerMask::NameToLayer("Player"));
        rider.AddComponent<PlayerController>();
        rest.restAhead = 100;
        rest.restBehind = 50;
    }

    Engine::SceneObject& rider = MakeObject("Rider");
    TrafficRest& rest = MakeObject("Culling").AddComponent<TrafficRest>();
};

TEST_F(TrafficRestTest, CarsFarAlongTheStreetStandStillAndDriveOnFromThereOnceTheRiderComesNear)
{
    // Each car drives away from the rider, so the near ones leave the waking distances in time.
    CarBehavior& ahead = MakeCar({3, 0, 60}, 0, 10);
    CarBehavior& farAhead = MakeCar({3, 0, 150}, 0, 10);
    CarBehavior& behind = MakeCar({-3, 0, -30}, 180, 10);
    CarBehavior& farBehind = MakeCar({-3, 0, -80}, 180, 10);
    RunSeconds(1);
    // One second at 10 m/s: the cars still awake go from 60 to 70 and from -30 to -40.
    EXPECT_NEAR(ahead.Owner().Position().z, 70, 0.3f);
    EXPECT_NEAR(behind.Owner().Position().z, -40, 0.3f);
    // Compared exactly, because a resting car must not move at all, not even in its first frame.
    EXPECT_EQ(farAhead.Owner().Position().z, 150) << "beyond 100 m ahead it rests";
    EXPECT_EQ(farBehind.Owner().Position().z, -80) << "beyond 50 m behind it rests";
    EXPECT_TRUE(Engine::IsResting(farAhead));

    // After 5 seconds in all, a car that never rested would be at 110 or -80. These two stop at
    // the limits of 100 and -50, overshooting by at most one frame's travel of about 0.17 m.
    RunSeconds(4);
    EXPECT_NEAR(ahead.Owner().Position().z, 100, 0.3f) << "it drove on up to the edge and rests there";
    EXPECT_NEAR(behind.Owner().Position().z, -50, 0.3f);
    EXPECT_GT(ahead.Owner().Position().z, 100.0f);

    // With the rider at 60, the car at 150 is 90 m ahead and wakes, while the one at -80 is now
    // 140 m behind and rests on.
    rider.SetPosition({0, 0, 60});
    RunSeconds(1);
    EXPECT_FALSE(Engine::IsResting(farAhead));
    EXPECT_NEAR(farAhead.Owner().Position().z, 160, 0.3f) << "woken, it drives on from where it stood";
    EXPECT_EQ(farBehind.Owner().Position().z, -80);
}

TEST_F(TrafficRestTest, ACarCatchingUpWithARestingOneStopsBehindIt)
{
    // Just past the edge, so that the follower stops behind it before it reaches the edge itself.
    CarBehavior& resting = MakeCar({3, 0, 101}, 0, 10);
    // Its front starts at 62 and the resting car's rear is at 99. Coming to a stop short of that
    // keeps its own position below 100, so it stays awake throughout.
    CarBehavior& follower = MakeCar({3, 0, 60}, 0, 10);
    RunSeconds(10);
    EXPECT_EQ(resting.Owner().Position().z, 101);
    EXPECT_FALSE(Engine::IsResting(follower));
    const float gap =
        resting.Owner().Position().z + resting.rearOffset.z - (follower.Owner().Position().z + follower.frontOffset.z);
    EXPECT_GE(gap, follower.stoppedDistance - 0.01f) << "it sees the resting car's collider and stops short of it";
    EXPECT_LT(gap, follower.stoppedDistance + 0.2f);
}

TEST_F(TrafficRestTest, WithoutARiderOrWhenDisabledEverythingIsAwake)
{
    CarBehavior& far = MakeCar({3, 0, 500}, 0, 10);
    RunFrame();
    EXPECT_TRUE(Engine::IsResting(far));
    rest.SetEnabled(false);
    // Read without running a frame: disabling the component has to wake the car itself, since the
    // component will get no further update to do it in.
    EXPECT_FALSE(Engine::IsResting(far));
    RunFrame();
    EXPECT_GT(far.Owner().Position().z, 500.0f);

    rest.SetEnabled(true);
    RunFrame();
    EXPECT_TRUE(Engine::IsResting(far));
    // The rider reference refers to a destroyed object from here on and must not be used again in
    // this test.
    Engine::DestroyImmediately(rider);
    RunFrame();
    EXPECT_FALSE(Engine::IsResting(far));
}

TEST_F(TrafficRestTest, ARestingCarsHumPausesAndGoesOnAsItWakes)
{
    CarBehavior& far = MakeCar({3, 0, 150}, 0, 10);
    // The source sits on a child of the car, so the rest has to reach the sounds below the car's
    // object as well.
    auto& hum = Engine::SceneObject::Create("Hum", &far.Owner()).AddComponent<Engine::AudioSource>();
    // 800 samples at 8000 a second last only 0.1 s, so looping is needed to keep the sound going
    // until the rest pauses it.
    hum.clip = Engine::AudioClip::Create("Hum", 1, 8000, std::vector<float>(800, 0.5f));
    hum.loop = true;
    hum.Play();
    ASSERT_TRUE(hum.IsPlaying());
    RunFrame();
    EXPECT_TRUE(Engine::IsResting(far));
    EXPECT_FALSE(hum.IsPlaying());

    // The car at 150 is now 50 m ahead. The hum must go on without another call to Play.
    rider.SetPosition({0, 0, 100});
    RunFrame();
    EXPECT_FALSE(Engine::IsResting(far));
    EXPECT_TRUE(hum.IsPlaying());
}

TEST_F(TrafficRestTest, AWalkingPedestriansBodyIsInThePhysicsWorldOnlyWithinTheRidersReach)
{
    rest.bodyReach = 20;
    Engine::SceneObject& walker = MakeObject("Walker");
    walker.SetPosition({5, 0, 40});
    walker.SetLayer(Engine::LayerMask::NameToLayer("PasserBy"));
    walker.AddComponent<PasserbyBehavior>();
    Engine::SceneObject& hips = Engine::SceneObject::Create("Hips", &walker);
    hips.SetLocalPosition({0, 1, 0});
    hips.SetLayer(walker.Layer());
    auto& collider = hips.AddComponent<Engine::SphereCollider>();
    collider.SetRadius(0.3f);
    auto& body = hips.AddComponent<Engine::RigidBody>();
    body.SetIsKinematic(true);
    Engine::SceneObject& head = Engine::SceneObject::Create("Head", &hips);
    head.SetLocalPosition({0, 0.8f, 0});
    auto& switchedOff = head.AddComponent<Engine::SphereCollider>();
    head.AddComponent<Engine::RigidBody>().SetIsKinematic(true);
    // Off before the rest has touched anything. Turning bodies back on must restore what was on
    // and not simply enable every collider.
    switchedOff.SetEnabled(false);
    const auto inWorld = [&]
    {
        // Asks the physics world itself, so it shows whether the body is really there and not only
        // what the components' flags say.
        return !Engine::Physics::OverlapSphere(hips.Position(), 0.5f, Engine::LayerMask::GetMask({"PasserBy"})).empty();
    };

    RunFrame();
    EXPECT_FALSE(Engine::IsResting(*walker.GetComponent<PasserbyBehavior>())) << "it walks on";
    EXPECT_FALSE(inWorld()) << "40 m ahead, out of reach";

    // The walker near z = 40 is now about 15 m ahead, within the reach of 20.
    rider.SetPosition({0, 0, 25});
    RunFrame();
    EXPECT_TRUE(inWorld());
    EXPECT_TRUE(collider.Enabled());
    EXPECT_TRUE(body.Enabled());
    EXPECT_FALSE(switchedOff.Enabled()) << "what was off before stays off";

    // Thrown, it keeps its body wherever the rider goes.
    body.SetIsKinematic(false);
    rider.SetPosition({0, 0, -40});
    RunFrame();
    EXPECT_TRUE(collider.Enabled());
    EXPECT_TRUE(body.Enabled());

    // Kinematic again, it falls under the reach rule once more and is gone after the next frame.
    body.SetIsKinematic(true);
    RunFrame();
    EXPECT_FALSE(inWorld());
    rest.SetEnabled(false);
    EXPECT_TRUE(inWorld()) << "everything comes back with the rest turned off";
    EXPECT_FALSE(switchedOff.Enabled());
}
