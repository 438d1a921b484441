/*
 * Stages crashes in a baked level and checks what the game makes of them: a bump, a loss, a pushed
 * prop or a held wall. StartLevel opens the scene, sends the start event, finds the level's
 * components and hangs a CrashEar on the rider to count collision events. Place then sets the
 * rider's position and speeds, and the test runs frames, often only while the level is still being
 * played, before it reads the counts and states. The fixture's pointers are null until StartLevel
 * has run, and a further call points them into the newly opened scene with fresh counts.
 */
#include "engine/assets/Assets.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "framework/services/ragdoll/RiggedCharacter.h"
#include "game/level/Level.h"
#include "game/pedestrians/PasserbyBehavior.h"
#include "game/rider/BikeController.h"
#include "game/rider/PlayerCollision.h"
#include "game/rider/PlayerController.h"
#include "game/scoring/ScoreDodge.h"
#include "game/scoring/ScoreKeeper.h"
#include "game/street/PushableObstacle.h"
#include "game/street/WorldCreator.h"
#include "game/traffic/CarBehavior.h"
#include "tests/content/levels/TouchedGameTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace Engine;

namespace
{
/// Hears the rider's crashes, as the collision sounds do.
class CrashEar : public Behaviour
{
public:
    static void Describe(auto&) {}

    // The soft flag picks which of the two counters goes up, so one hit is never counted as both.
    // The other handlers ignore their flag.
    void Car(const Contact&, bool soft) { (soft ? softCars : hardCars) += 1; }
    void PasserBy(const Contact&, bool) { passersBy += 1; }
    void Pushable(const Contact&, bool) { pushables += 1; }
    void Building(const Contact&, bool) { buildings += 1; }

    void Listen(PlayerCollision& collisions)
    {
        collisions.OnCollideWithCar += {this, &CrashEar::Car};
        collisions.OnCollideWithPasserBy += {this, &CrashEar::PasserBy};
        collisions.OnCollideWithSidewalkPushableObstacle += {this, &CrashEar::Pushable};
        collisions.OnCollideWithBuilding += {this, &CrashEar::Building};
    }

    int softCars = 0;
    int hardCars = 0;
    int passersBy = 0;
    int pushables = 0;
    int buildings = 0;
};

/// A baked level, started, with the rider put where a crash is to happen and set going; the physics, the
/// animation and the navigation run as in the game.
class RiderCollisionTest : public TouchedGameTest
{
protected:
    void SetUp() override
    {
        TypeRegistry::AddComponent<CrashEar>("CrashEar");
        TouchedGameTest::SetUp();
    }

    /// Opens the level and starts it, with its drawing off until a frame is kept.
    void StartLevel(const std::string& scene)
    {
        OpenScene(scene);
        Drawing(false);
        Maldrek::Game::GlobalGameEvents::DispatchEvent(Maldrek::Game::GlobalEvent::Game::StartLevel);
        // The start event is given two frames to take effect before the components are looked up.
        RunFrames(2);
        level = Scenes::FindObjectOfType<Level>();
        bike = Scenes::FindObjectOfType<BikeController>();
        collisions = Scenes::FindObjectOfType<PlayerCollision>();
        ASSERT_TRUE(level && bike && collisions);
        // The rider is the object that carries the player controller, reached through the
        // bicycle's controller. Place moves this object, and the ear is added to it.
        rider = &bike->playerController->Owner();
        ear = &rider->AddComponent<CrashEar>();
        ear->Listen(*collisions);
    }

    /// Puts the rider there, upright, at these speeds.
    void Place(Vector3 position, float forwardSpeed, float lateralSpeed = 0)
    {
        rider->SetPosition(position);
        bike->forwardSpeed = forwardSpeed;
        bike->lateralSpeed = lateralSpeed;
        // Cleared so that a turn from earlier frames does not swing the rider off the line the
        // test has set.
        bike->angularSpeed = 0;
        // One frame has already run when this returns, so the rider has moved on a little, and a
        // contact may already have changed the speeds and the ear's counts.
        RunFrame();
    }

    bool Playing() const { return level->currentLevelState == Level::e_levelState::Playing; }

    /// Keeps a frame from behind and above the rider, with the screens put away.
    void ShootFrom(const std::string& name, Vector3 from, Vector3 angles)
    {
        Drawing(true);
        Camera& camera = *Camera::Main();
        // Everything on the camera's object except the camera itself is switched off, or a
        // component that steers it could undo the position set below. Neither these components nor
        // the canvases are switched back on, so they stay off for the rest of this scene's run.
        for (const auto& component : camera.Owner().Components())
            if (component.get() != &camera)
                component->SetEnabled(false);
        for (Canvas* canvas : Scenes::FindObjectsOfType<Canvas>())
            canvas->Owner().SetActive(false);
        camera.Owner().SetPosition(from);
        camera.Owner().SetEulerAngles(angles);
        Keep(Frame(), name);
        Drawing(false);
    }

    /// The obstacle-layer colliders that the bicycle's box sits inside, deeper than `tolerance` metres.
    std::vector<Collider*> InsideOf(float tolerance) const
    {
        const SceneObject& frame = *rider->Find("Bike");
        const auto* box = frame.GetComponent<BoxCollider>();
        // Shrinking the half size by the tolerance lets a shallow touch pass. A box of 0.6 by 1 by
        // 1.8 with a tolerance of 0.1 is tested with halves of 0.2, 0.4 and 0.8.
        const Vector3 half = box->Size() * 0.5f - Vector3{tolerance, tolerance, tolerance};
        // The lower bound of 0.01 keeps a tolerance larger than the box from giving a negative
        // size. Triggers are left out, so only solid colliders count.
        return Physics::OverlapBox(frame.TransformPoint(box->Center()), Max(half, Vector3{0.01f, 0.01f, 0.01f}),
                                   frame.Rotation(), LayerMask::GetMask({"Obstacle"}), QueryTriggers::Ignore);
    }

    // Compares distance along the street only and ignores the position across it. For z = 90, an
    // object at 97 wins over one at 80. A tie keeps the first found, and the result is null when
    // there is none.
    template <typename T>
    static T* NearestTo(float z)
    {
        T* nearest = nullptr;
        for (T* found : Scenes::FindObjectsOfType<T>())
            if (!nearest || std::abs(found->Owner().Position().z - z) < std::abs(nearest->Owner().Position().z - z))
                nearest = found;
        return nearest;
    }

    // Borrowed from the open scene, not owned. StartLevel sets them again each time it opens a
    // level.
    Level* level = nullptr;
    BikeController* bike = nullptr;
    PlayerCollision* collisions = nullptr;
    SceneObject* rider = nullptr;
    CrashEar* ear = nullptr;
};
} // namespace

TEST_F(RiderCollisionTest, AGlancingHitOnACarBumpsTheRiderOffAndAFrontalOneLoses)
{
    struct Case
    {
        const char* name;
        float besideCar; ///< Metres from the car's middle across the road.
        float behindCar; ///< Metres behind its middle.
        float lateralSpeed;
        bool loses;
    };
    // The glancing rider starts beside the car, 1.6 m to its right, and drifts left into it at 3
    // m/s. The frontal one starts 6 m behind in the car's own line and rides straight on at 10
    // m/s.
    for (const Case test : {Case{"glancing", 1.6f, 0, -3, false}, Case{"frontal", 0, 6, 0, true}})
    {
        SCOPED_TRACE(test.name);
        StartLevel("Level02");
        const CarBehavior* car = NearestTo<CarBehavior>(90);
        ASSERT_NE(car, nullptr);
        const Vector3 at = car->Owner().Position();
        Place({at.x + test.besideCar, 0, at.z - test.behindCar}, 10, test.lateralSpeed);

        // Starts from the speed after Place's own frame, as the bump may already have come in it.
        float widest = bike->lateralSpeed;
        // A loss ends the loop at once. Without one all 60 frames run, so a second bump within
        // them would also show in the count of soft hits.
        for (int frame = 0; frame < 60 && Playing(); ++frame)
        {
            RunFrame();
            widest = std::max(widest, bike->lateralSpeed);
        }
        EXPECT_EQ(!Playing(), test.loses);
        EXPECT_EQ(ear->softCars, test.loses ? 0 : 1);
        ASSERT_TRUE(collisions->scoreKeeper && collisions->scoreDodge);
        EXPECT_TRUE(collisions->scoreKeeper->failedRecently) << "either hit cancels the streaks";
        // Exactly one entry: the car is noted as hit, and noted only once.
        EXPECT_EQ(std::count(collisions->scoreDodge->collidedWith.begin(), collisions->scoreDodge->collidedWith.end(),
                             Ref<SceneObject>(&car->Owner())),
                  1)
            << "the car gives no dodge now";
        EXPECT_EQ(ear->hardCars, test.loses ? 1 : 0);
        if (test.loses)
        {
            EXPECT_EQ(level->currentLevelState, Level::e_levelState::Lost);
            EXPECT_FALSE(collisions->bikeRigidbody->IsKinematic()) << "the bicycle falls free";
            RunSeconds(1.5);
            ShootFrom("crash-car.png", rider->Position() + Vector3{4, 3, -7}, {15, -25, 0});
        }
        else
        {
            // The drift began at -3, so a value above 2 means that the hit turned it round, not
            // merely stopped it.
            EXPECT_GT(widest, 2) << "thrown off to the right, away from the car";
            EXPECT_GT(rider->Position().x, at.x + 1.6f);
        }
    }
}

TEST_F(RiderCollisionTest, TouchingAPedestrianLosesAndThrowsItAsARagdoll)
{
    StartLevel("Level02");
    PasserbyBehavior* pedestrian = NearestTo<PasserbyBehavior>(300);
    ASSERT_NE(pedestrian, nullptr);
    pedestrian->chancesOfcrouch = 1; // it ducks where it stands
    const Vector3 at = pedestrian->Owner().Position();
    // From 5 m away at 8 m/s the rider needs a little over half a second, well within the 120
    // frames allowed below.
    Place({at.x, at.y, at.z - 5}, 8);

    // The loop stops on the frame in which the level is lost. The speeds of the body parts are
    // read right after it, before further frames of physics can wear the throw down.
    ASSERT_TRUE(
        [&]
        {
            for (int frame = 0; frame < 120 && Playing(); ++frame)
                RunFrame();
            return !Playing();
        }())
        << "the rider rode through";
    EXPECT_EQ(level->currentLevelState, Level::e_levelState::Lost);
    EXPECT_EQ(ear->passersBy, 1);
    EXPECT_FALSE(collisions->scoreKeeper->failedRecently) << "a pedestrian loses without cancelling the streaks";
    EXPECT_EQ(pedestrian->passerByCurrentState, PasserbyBehavior::PasserByState::BrakeForPlayer)
        << "it saw the rider coming";
    ASSERT_TRUE(pedestrian->ragdoll);
    EXPECT_TRUE(pedestrian->ragdoll->IsRagdoll());

    // The throw, given to the touched part as the contact began: the bicycle's speed into it, and (0, 15, 15).
    float fastest = 0;
    // Only the touched part gets the throw, and the test does not know which one that is, so it
    // takes the highest speed found over all the parts.
    float highest = 0;
    for (const auto& part : pedestrian->ragdoll->BodyParts())
    {
        const Vector3 velocity = part->GetComponent<RigidBody>()->Velocity();
        fastest = std::max(fastest, velocity.z);
        highest = std::max(highest, velocity.y);
    }
    EXPECT_NEAR(highest, PasserbyBehavior::ImpactAdded().y, 1.5f) << "the bicycle came level, give or take the kerb";
    // The bound is 15 + 5 = 20, while the full throw would be 15 + 8 = 23. That leaves 3 m/s for
    // what is lost in the contact.
    EXPECT_GT(fastest, PasserbyBehavior::ImpactAdded().z + 5) << "the bicycle came at 8 m/s";
    RunSeconds(1);
    ShootFrom("crash-pedestrian.png", rider->Position() + Vector3{-5, 3, -6}, {15, 35, 0});
}

TEST_F(RiderCollisionTest, AStreetPropIsPushedAsideAndTheRideGoesOn)
{
    StartLevel("Level02");
    PushableObstacle* prop = NearestTo<PushableObstacle>(60);
    ASSERT_NE(prop, nullptr);
    // Makes sure that the nearest prop is of the kind that does not end the ride, which the rest
    // of the test relies on.
    ASSERT_FALSE(prop->loseObstacle);
    const Vector3 stood = prop->Owner().Position();
    Place({stood.x, 0.5f, stood.z - 4}, 8);

    RunSeconds(1.5);
    EXPECT_TRUE(Playing());
    EXPECT_EQ(ear->pushables, 1);
    EXPECT_GT(Distance(prop->Owner().Position(), stood), 1) << "pushed out of the way";
    // At an unbroken 8 m/s the rider would cover 12 m and end about 8 m past the prop. Asking for
    // 5 leaves room for some slowing at the push.
    EXPECT_GT(rider->Position().z, stood.z + 5) << "the rider rode on";
}

TEST_F(RiderCollisionTest, LeaningOnABuildingOrABusForLongNeverCarriesTheRiderThroughIt)
{
    // However hard the rider drifts toward the wall, frame after frame, the bicycle stays out of it.
    struct Case
    {
        const char* name;
        bool bus;
    };
    for (const Case test : {Case{"buildings", false}, Case{"bus", true}})
    {
        SCOPED_TRACE(test.name);
        StartLevel("Level02");
        const WorldCreator& street = *Scenes::FindObjectOfType<WorldCreator>();
        // The wall stands at the outer edge of the left sidewalk, on the negative side. A sidewalk
        // of 4 and a road of 9 would give -8.5.
        float wallX = -(street.leftSidewalkSize + street.RoadWidth() / 2);
        if (test.bus)
        {
            const auto bus = Assets::Load<Template>("templates/traffic/BusTeal");
            ASSERT_TRUE(bus && bus->Root());
            SceneObject& placed = Instantiate(*bus->Root(), Vector3{0, 0, 60}, QuaternionIdentity);
            // With its driving switched off the bus stays at z = 60, which the fixed wall position
            // and the bus's end below depend on.
            placed.GetComponent<CarBehavior>()->SetEnabled(false);
            wallX = 1.45f;
            // At 2 m/s the rider goes from z = 56 to the bus's end at 64.5 in just over four
            // seconds, or some 255 frames, enough for the more than 180 leaning frames asked for
            // below.
            bike->maxForwardSpeed = 2; // alongside it for seconds
        }
        Place({wallX + 0.5f, test.bus ? 0.0f : 0.5f, test.bus ? 56.0f : 10.0f}, test.bus ? 2.0f : 10.0f);
        // The bus stands on the road; the rider is kept off the kerb there by starting beside it.

        constexpr float busEnd = 60 + 5.5f - 0.5f; ///< Past its back, the rider drifts on.
        float leftmost = rider->Position().x;
        int insideFrames = 0;
        int leaningFrames = 0;
        const float seconds = test.bus ? 8.0f : 10.0f;
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && Playing(); ++frame)
        {
            // A drift that grazes: into it at 17 degrees to the ride.
            bike->lateralSpeed = -std::max(1.0f, 0.3f * bike->forwardSpeed);
            // The drift and the turn are set anew each frame, because a bump changes the rider's
            // motion and would otherwise end the leaning after the first touch.
            bike->angularSpeed = 0;
            RunFrame();
            // Beyond the bus nothing holds the rider back, so the drift to the left there must not
            // count against the limit checked at the end.
            if (!test.bus || rider->Position().z < busEnd)
                leftmost = std::min(leftmost, rider->Position().x);
            // The counter goes up inside the condition, and only in frames where the rider is
            // within 0.3 m of the wall or past it. Comparing with exactly 120 takes the picture
            // once.
            if (rider->Position().x < wallX + 0.3f && ++leaningFrames == 120)
                ShootFrom(std::string("lean-") + test.name + ".png", rider->Position() + Vector3{3.5f, 2.5f, -6},
                          {15, -25, 0});
            if (!InsideOf(0.1f).empty())
                insideFrames += 1;
        }
        EXPECT_EQ(insideFrames, 0) << "frames with the bicycle inside an obstacle";
        // Buildings and the bus report through different events, so the sum serves both cases: it
        // shows that the wall was really touched.
        EXPECT_GT(ear->buildings + ear->softCars, 0);
        EXPECT_GT(leaningFrames, 180) << "frames against it";
        if (test.bus)
        {
            EXPECT_TRUE(Playing()) << "a graze along the bus only bumps";
            EXPECT_GT(leftmost, wallX - 0.3f);
        }
        else
        {
            // The first two terms are the wall's own position, so this allows 130 m beyond it. It
            // only catches a rider flung far away; the count of inside frames is the check that
            // the wall held.
            EXPECT_GT(leftmost, street.RoadWidth() / -2 - street.leftSidewalkSize - 130) << "nor out of the world";
        }
    }
}
