/*
 * Checks when particles appear, move and die, and when the system's object goes with them. The
 * tests start from one setup, change what they need before the first frame, and then advance the
 * engine by frames or seconds.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/scene/Template.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

class ParticleSystemTest : public EngineTest
{
protected:
    ParticleSystem& MakeSparks()
    {
        SceneObject& object = MakeObject("Sparks");
        object.SetPosition({0, 1, 0});
        ParticleSystem& sparks = object.AddComponent<ParticleSystem>();
        // Twelve particles at time 0. Equal lifetime limits make them all die at the same age, and
        // zero speed leaves gravity as what moves them.
        sparks.bursts = {ParticleBurst{0, 12}};
        sparks.lifetime = {0.5f, 0.5f};
        sparks.speed = {0, 0};
        return sparks;
    }
};

TEST_F(ParticleSystemTest, ABurstLetsOutItsParticlesAtTheStart)
{
    ParticleSystem& sparks = MakeSparks();
    RunFrame();
    EXPECT_EQ(sparks.ParticleCount(), 12);
    EXPECT_TRUE(sparks.IsPlaying());
}

TEST_F(ParticleSystemTest, ParticlesFallAndDieAndTheSystemGoesWithThem)
{
    ParticleSystem& sparks = MakeSparks();
    // The system is destroyed along with its object, so the last check asks this reference and no
    // longer touches `sparks`.
    const Ref<SceneObject> object = &sparks.Owner();
    RunFrame();
    RunSeconds(0.25);
    EXPECT_LT(sparks.WorldBounds().center.y, 1.0f) << "Gravity pulls them down";
    EXPECT_EQ(sparks.ParticleCount(), 12);

    RunSeconds(1);
    EXPECT_FALSE(object) << "Once the last particle died, its object went";
}

TEST_F(ParticleSystemTest, ARateLetsOutParticlesOverTheCycle)
{
    ParticleSystem& rain = MakeSparks();
    rain.bursts.clear();
    rain.emissionRate = 60;
    rain.duration = 1;
    rain.lifetime = {5, 5};
    // Without this the object could go once the system stops, and `rain` would dangle. At 60 a
    // second for 1 second about 60 particles come out, and their 5-second life outlasts the
    // 2-second run.
    rain.stopAction = ParticleStopAction::None;
    RunSeconds(2);
    EXPECT_NEAR(rain.ParticleCount(), 60, 2);
    EXPECT_FALSE(rain.IsPlaying());
}

TEST_F(ParticleSystemTest, ASystemThatNeverPlayedStays)
{
    ParticleSystem& idle = MakeSparks();
    idle.playOnAwake = false;
    RunFrames(3);
    EXPECT_FALSE(idle.Owner().IsBeingDestroyed());
    idle.Emit(3);
    EXPECT_EQ(idle.ParticleCount(), 3);
}
