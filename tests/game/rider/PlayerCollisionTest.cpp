/*
 * Checks what a contact does to the ride by calling PlayerCollided with hand-made contacts instead
 * of waiting for bodies to meet. The fixture wires a PlayerCollision to a rider, a score keeper
 * and a dodge detector, and its listeners write what they hear into fixture members. Hit clears
 * that shared state, delivers one contact and gathers the result into an Outcome, which the table
 * test compares whole. The second test reads two effects that an Outcome does not hold: the
 * bicycle's lateral speed and the velocity of a pushed body.
 */
#include "game/rider/PlayerCollision.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "game/scoring/ScoreDodge.h"
#include "game/scoring/ScoreKeeper.h"
#include "game/street/PushableObstacle.h"
#include "tests/game/RideTest.h"

#include <string>
#include <vector>

using Engine::Contact;
using Engine::SceneObject;
using Engine::Vector3;

namespace
{
/// Marks the copies of the contact particles.
class Spark : public Engine::Behaviour
{
public:
    // Spark has no fields to describe; it exists to be counted by type.
    static void Describe(auto&) {}
};

/// What a contact did: the events raised (with their softness), whether the level was lost, whether the running
/// streaks were cancelled, whether the hit object can no longer give a dodge, and the particles spawned.
struct Outcome
{
    // Kept in the order raised, so two outcomes with the same events in another order are unequal.
    std::vector<std::string> events;
    bool lost = false;
    bool streaksCancelled = false;
    bool markedAsHit = false;
    int sparks = 0;

    // Compares member by member, so a field added above takes part in each table row without
    // further code.
    bool operator==(const Outcome&) const = default;
};

// GoogleTest finds this operator through the argument's namespace and prints a failed comparison
// with it, in words instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Outcome& outcome)
{
    out << "events:";
    for (const std::string& event : outcome.events)
        out << " " << event;
    return out << "; lost " << outcome.lost << ", streaks cancelled " << outcome.streaksCancelled << ", marked as hit "
               << outcome.markedAsHit << ", sparks " << outcome.sparks;
}

/// A rider at the origin heading along +z at 8 m/s, with the trick keeper and the dodge detector that a crash
/// reaches; the test hands the collisions made-up contacts with objects on its left.
class PlayerCollisionTest : public RideTest
{
protected:
    PlayerCollisionTest()
    {
        Engine::TypeRegistry::AddComponent<Spark>("CollisionTestSpark");
        // The template is kept in a member because CreateRoot gives back a plain reference, and
        // collisionParticles still points at that root after the constructor ends.
        sparks = std::make_shared<Engine::Template>("templates/Sparks");
        SceneObject& spark = sparks->CreateRoot("Spark");
        spark.AddComponent<Spark>();

        rider = MakeRider();
        collisions = &rider.root->AddComponent<PlayerCollision>();
        collisions->playerController = rider.controller;
        collisions->bikeController = rider.bike;
        collisions->playerVelocity = rider.velocity;
        // Both normals used below lie far from this limit: against a heading of +z, Frontal is
        // directly opposed and Grazing stands at 90 degrees, so rounding cannot turn one kind of
        // hit into the other.
        collisions->maxToleranceAngle = 30;
        collisions->lateralSpeedBump = 4;
        // The curve starts and ends at 1, so it leaves the bump unscaled and the second test can
        // expect exactly 4.
        collisions->lateralSpeedScalingCurve = Engine::AnimationCurve::Linear(0, 1, 1, 1);
        collisions->collisionParticles = spark;
        keeper = &MakeObject("Scoring").AddComponent<ScoreKeeper>();
        keeper->failDelay = 1;
        collisions->scoreKeeper = keeper;
        dodge = &MakeObject("Dodge").AddComponent<ScoreDodge>();
        collisions->scoreDodge = dodge;

        // Makes a listener that records its own name. The name is captured by value because the
        // parameter is gone by the time an event fires.
        const auto heard = [this](const std::string& name)
        {
            return PlayerCollision::CollisionEvent([this, name](const Contact&, bool soft)
                                                   { said.push_back(name + (soft ? " (soft)" : "")); });
        };
        collisions->OnCollideWithCar += heard("car");
        collisions->OnCollideWithBuilding += heard("building");
        collisions->OnCollideWithPole += heard("pole");
        collisions->OnCollideWithPasserBy += heard("passer-by");
        collisions->OnCollideWithSidewalkPushableObstacle += heard("pushable");
        collisions->OnCollideWithSidewalkFixedObstacle += heard("fixed obstacle");
        // A lost level is observed through the global event, so `lost` turns true only if
        // LevelLose is really raised.
        Maldrek::Game::GlobalGameEvents::RegisterEvent(Maldrek::Game::GlobalEvent::Game::LevelLose,
                                                       Engine::Callback<>([this] { lost = true; }));
        RunFrame();
        keeper->Initialize();
    }

    /// An object on the rider's left, on that layer, with a body (so that it can be pushed).
    static SceneObject& Thing(const char* layer, const char* tag = "")
    {
        SceneObject& thing = MakeObject(layer);
        // One metre to the left of a rider at the origin; the bump test moves its second car to x
        // = 1 for the mirrored case.
        thing.SetPosition({-1, 0, 0});
        thing.SetLayer(Engine::LayerMask::NameToLayer(layer));
        thing.SetTag(tag);
        // Hit looks up both a collider and a body on the object to fill the contact.
        thing.AddComponent<Engine::BoxCollider>();
        thing.AddComponent<Engine::RigidBody>();
        return thing;
    }

    /// Hands the collisions a contact with `thing` at one point whose normal is `normal`, while the rider is
    /// playing (or not) and heads along +z, and tells what followed.
    Outcome Hit(SceneObject& thing, Vector3 normal, bool playing = true)
    {
        rider.controller->playing = playing;
        // Set again for each hit, so no case depends on what an earlier hit or frame did to the
        // velocity.
        rider.velocity->velocity = {0, 0, 8};
        // No frame runs between the hits of the table test, so a flag left by one hit would
        // otherwise be read as the next hit's cancelled streaks.
        keeper->failedRecently = false;
        said.clear();
        lost = false;
        dodge->collidedWith.clear();
        // Counted before the contact so that copies left by earlier hits drop out: with 3 in the
        // scene before and 4 after, the outcome says 1.
        const std::size_t sparksBefore = Engine::Scenes::FindObjectsOfType<Spark>().size();

        Contact contact;
        contact.collider = thing.GetComponent<Engine::Collider>();
        contact.rigidBody = thing.GetComponent<Engine::RigidBody>();
        Engine::ContactPoint point;
        // The point stays on the left even for the car that the second test puts at x = 1; there
        // only the object's position and the normal are mirrored.
        point.point = {-0.5f, 0.5f, 0};
        point.normal = normal;
        contact.points.push_back(point);
        collisions->PlayerCollided(contact);

        Outcome outcome;
        outcome.events = said;
        outcome.lost = lost;
        outcome.streaksCancelled = keeper->failedRecently;
        outcome.markedAsHit = !dodge->collidedWith.empty();
        outcome.sparks = static_cast<int>(Engine::Scenes::FindObjectsOfType<Spark>().size() - sparksBefore);
        return outcome;
    }

    static constexpr Vector3 Frontal{0, 0, -1}; ///< Straight against the ride.
    static constexpr Vector3 Grazing{1, 0, 0};  ///< Across it: the rider brushes past.

    std::shared_ptr<Engine::Template> sparks;
    Rider rider;
    PlayerCollision* collisions = nullptr;
    ScoreKeeper* keeper = nullptr;
    ScoreDodge* dodge = nullptr;
    // Written by the listeners while PlayerCollided runs, and cleared with `lost` at the start of
    // each Hit.
    std::vector<std::string> said;
    bool lost = false;
};
} // namespace

TEST_F(PlayerCollisionTest, EachKindOfContactHasItsOwnOutcome)
{
    SceneObject& road = Thing("Road");
    SceneObject& trafficLight = Thing("TrafficLights");
    // The car and the bench share a layer and differ only in the tag, which decides between the
    // car event and the fixed obstacle event.
    SceneObject& car = Thing("Obstacle", "Vehicule");
    SceneObject& bench = Thing("Obstacle");
    SceneObject& pedestrian = Thing("PasserBy");
    SceneObject& bin = Thing("PushableObstacle");
    // Same layer as the bin; loseObstacle alone makes a head-on hit lose the level and makes the
    // pushable event come twice.
    SceneObject& bollard = Thing("PushableObstacle");
    bollard.AddComponent<PushableObstacle>().loseObstacle = true;
    SceneObject& building = Thing("Default", "Building");

    struct Case
    {
        const char* what;
        SceneObject* thing;
        Vector3 normal;
        bool playing;
        Outcome outcome;
    };
    // The inner braces fill Outcome in declaration order: {{"car (soft)"}, false, true, true, 1}
    // is one soft car event, no loss, streaks cancelled, marked as hit, one spark. Empty braces
    // mean that nothing at all happened. The pedestrian row uses the grazing normal and still
    // loses, so the angle does not soften that contact.
    const Case cases[] = {
        {"the road", &road, Frontal, true, {}},
        {"a traffic light", &trafficLight, Frontal, true, {}},
        {"a car, head on", &car, Frontal, true, {{"car"}, true, true, true, 1}},
        {"a car, grazed", &car, Grazing, true, {{"car (soft)"}, false, true, true, 1}},
        {"a bench, head on", &bench, Frontal, true, {{"fixed obstacle"}, true, true, true, 1}},
        {"a pedestrian", &pedestrian, Grazing, true, {{"passer-by"}, true, false, false, 1}},
        {"a bin", &bin, Frontal, true, {{"pushable"}, false, false, true, 1}},
        {"a bollard, head on", &bollard, Frontal, true, {{"pushable", "pushable"}, true, true, true, 1}},
        {"a bollard, grazed", &bollard, Grazing, true, {{"pushable", "pushable"}, false, true, true, 1}},
        {"a building", &building, Frontal, true, {{}, false, false, false, 1}},
        {"a car after the fall", &car, Frontal, false, {{}, false, false, true, 1}},
        {"a pedestrian after the fall", &pedestrian, Frontal, false, {{}, false, false, false, 1}},
    };
    // Rows share objects, the car taking three hits, which works because Hit clears the recorded
    // state each time.
    for (const Case& test : cases)
        EXPECT_EQ(Hit(*test.thing, test.normal, test.playing), test.outcome) << test.what;
}

TEST_F(PlayerCollisionTest, AGlancingHitBumpsTheRiderAwayFromWhatItHitAndAPushShovesTheProp)
{
    SceneObject& leftCar = Thing("Obstacle", "Vehicule");
    // A start value other than 0 tells replacing from adding: adding the bump of 4 would give 2.
    rider.bike->lateralSpeed = -2;
    Hit(leftCar, Grazing);
    EXPECT_EQ(rider.bike->lateralSpeed, 4) << "replaced, toward the right, away from the car on the left";

    SceneObject& rightCar = Thing("Obstacle", "Vehicule");
    rightCar.SetPosition({1, 0, 0});
    // The negated normal points from the right-hand car toward the rider. The speed is still 4
    // from the first hit, so a bump that was added would end at 0 and not at -4.
    Hit(rightCar, -Grazing);
    EXPECT_EQ(rider.bike->lateralSpeed, -4);

    SceneObject& bin = Thing("PushableObstacle");
    // Ahead and to the left, so that a push away from the rider has a negative x and a positive z,
    // and both signs can be checked.
    bin.SetPosition({-2, 0, 3});
    // With gravity off, the fall adds nothing to the velocity read below.
    bin.GetComponent<Engine::RigidBody>()->SetUseGravity(false);
    RunFrame(); // the bin's body joins the world
    collisions->pushableObstacleForce = 50;
    Hit(bin, Frontal);
    RunFrame(); // a force acts over the next physics step
    const Vector3 shove = bin.GetComponent<Engine::RigidBody>()->Velocity();
    EXPECT_LT(shove.x, 0) << "pushed away from the rider";
    EXPECT_GT(shove.z, 0);
}
