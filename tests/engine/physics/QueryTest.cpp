/*
 * Checks rays, swept spheres, sphere and box overlaps, and the layer table that filters them,
 * against small scenes whose answers can be worked out by hand. The tests place named boxes, balls
 * and capsules, query the scene and compare names, distances, points or normals. Many queries come
 * straight after a change with no frame in between, because a query must see colliders as they
 * stand at that moment. Single-hit casts pass over a collider they start inside, while every-hit
 * casts list it first at distance 0, and several expected values rest on that difference.
 */
#include "engine/scene/Schedule.h"
#include "tests/engine/physics/PhysicsTest.h"

#include <cmath>
#include <optional>

using namespace Engine;

class QueryTest : public PhysicsTest
{
protected:
    /// A road floor, a trigger hanging over it, and an obstacle wall ahead.
    void BuildStreet()
    {
        // The floor's top is at y = 0, the mist fills y = 1.5 to 2.5 and the wall's near face is
        // at z = 4.5. The distances in the cast table below follow from these, so moving a box
        // here means working them out again.
        Floor(1, LayerMask::NameToLayer("Road"));
        StaticBox("Mist", {0, 2, 0}, {4, 1, 4}).SetIsTrigger(true);
        StaticBox("Wall", {0, 1, 5}, {4, 2, 1}, LayerMask::NameToLayer("Obstacle"));
    }

    // A miss gives the empty string, so a test can expect one by naming nothing. For a collider
    // that hangs under a body, the name is that of the body's object, not of the collider's own;
    // tests that care about the part read hit.collider instead.
    static std::string NameOf(const std::optional<RaycastHit>& hit)
    {
        return hit && hit->Object() ? hit->Object()->Name() : "";
    }

    using Names = std::vector<std::string>;

    /// The names of the colliders' objects, in the order found.
    static Names NamesOf(const std::vector<Collider*>& colliders)
    {
        Names found;
        for (const Collider* collider : colliders)
            found.push_back(collider->Owner().Name());
        return found;
    }
};

TEST_F(QueryTest, CastsFindTheNearestColliderOfTheirLayers)
{
    BuildStreet();
    const LayerMask road = LayerMask::GetMask({"Road"});
    struct Case
    {
        const char* what;
        Vector3 origin;
        float radius;
        Vector3 direction;
        float length;
        LayerMask mask;
        QueryTriggers triggers;
        // Empty when the cast must miss; the distance of such a row is not looked at.
        const char* hit;
        float distance;
    };
    // From y = 5 a ray down meets the mist at 5 - 2.5 = 2.5 and the floor at 5; a sphere of 0.5 m
    // touches each half a metre sooner, at 2 and 4.5. The sphere of 1.2 m at y = 1 dips 0.2 m
    // below the floor's top, so the floor is skipped and the wall is met at 4.5 - 1.2 = 3.3.
    // Starting exactly on a surface still counts as a hit, at distance 0.
    const Case cases[] = {
        {"ray ignoring triggers",
         {0, 5, 0},
         0,
         Vector3Down,
         100,
         Physics::AllLayers,
         QueryTriggers::Ignore,
         "Floor",
         5},
        {"ray meeting triggers",
         {0, 5, 0},
         0,
         Vector3Down,
         100,
         Physics::AllLayers,
         QueryTriggers::Collide,
         "Mist",
         2.5f},
        {"ray by default", {0, 5, 0}, 0, Vector3Down, 100, Physics::AllLayers, QueryTriggers::Default, "Mist", 2.5f},
        {"ray of the road only", {0, 5, 0}, 0, Vector3Down, 100, road, QueryTriggers::Collide, "Floor", 5},
        {"ray of another layer",
         {0, 5, 0},
         0,
         Vector3Down,
         100,
         LayerMask::GetMask({"Sidewalk"}),
         QueryTriggers::Collide,
         "",
         0},
        {"ray of an unknown layer",
         {0, 5, 0},
         0,
         Vector3Down,
         100,
         LayerMask::GetMask({"Roads"}),
         QueryTriggers::Collide,
         "",
         0},
        {"ray from on the surface", {0, 0, 0}, 0, Vector3Down, 100, road, QueryTriggers::Ignore, "Floor", 0},
        {"ray along the street",
         {0, 1, 0},
         0,
         Vector3Forward,
         100,
         LayerMask(1024),
         QueryTriggers::Ignore,
         "Wall",
         4.5f},
        {"short ray", {0, 1, 0}, 0, Vector3Forward, 4, LayerMask(1024), QueryTriggers::Ignore, "", 0},
        {"sphere ignoring triggers",
         {0, 5, 0},
         0.5f,
         Vector3Down,
         100,
         Physics::AllLayers,
         QueryTriggers::Ignore,
         "Floor",
         4.5f},
        {"sphere meeting triggers",
         {0, 5, 0},
         0.5f,
         Vector3Down,
         100,
         Physics::AllLayers,
         QueryTriggers::Collide,
         "Mist",
         2},
        {"sphere starting in the floor",
         {0, 1, 0},
         1.2f,
         Vector3Forward,
         100,
         Physics::AllLayers,
         QueryTriggers::Ignore,
         "Wall",
         3.3f},
        {"sphere from on the floor", {0, 0.5f, 0}, 0.5f, Vector3Down, 100, road, QueryTriggers::Ignore, "Floor", 0},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        // A radius of 0 selects the ray, so one table serves both kinds of cast.
        const std::optional<RaycastHit> hit =
            test.radius > 0
                ? Physics::SphereCast(test.origin, test.radius, test.direction, test.length, test.mask, test.triggers)
                : Physics::Raycast(test.origin, test.direction, test.length, test.mask, test.triggers);
        EXPECT_EQ(NameOf(hit), test.hit);
        // Checking the hit first keeps a row that wrongly misses from reading an empty optional;
        // the name comparison above has already failed it.
        if (hit && *test.hit)
        {
            EXPECT_NEAR(hit->distance, test.distance, 0.01f);
        }
    }
}

TEST_F(QueryTest, ASweptSphereMeetsABoxsFacesEdgesAndCornersRoundedByItsRadius)
{
    // A sphere of 0.5 m swept along +x from x = -5, past a 2 m box at the origin (unless turned), a ball of 1 m on
    // a body, and a capsule 3 m high about y.
    enum class Target
    {
        Box,
        TurnedBox,
        Ball,
        Capsule,
    };
    struct Case
    {
        const char* what;
        Target target;
        Vector3 origin;
        // Measured along the sweep to the sphere's centre at first touch, not to the touched
        // point.
        float distance; ///< Negative: it misses.
        Vector3 normal;
    };
    // At y = z = 1.3 the sphere's centre passes 0.3 m outside the box's corner on both axes. It
    // touches when the remaining gap along x satisfies x² + 0.3² + 0.3² = 0.5², which gives about
    // 0.265 m and a distance of 4 - 0.265 = 3.735.
    const float cornerGap = std::sqrt(0.25f - 2 * 0.09f);
    // The edge row works the same way in two dimensions: 0.3 m above the edge leaves a gap of 0.4
    // m along x, so the distance is 4 - 0.4 = 3.6 and the normal (-0.4, 0.3) / 0.5. Past the
    // corner, 0.4 m on each axis is within the radius taken singly, but together they make 0.57 m,
    // so a box merely grown by the radius would wrongly report a hit. The ball's centre is 1.5 m
    // away at touch: √(1.5² - 1.2²) = 0.9, and 5 - 0.9 = 4.1.
    const std::vector<Case> cases = {
        {"a face", Target::Box, {-5, 0.4f, -0.7f}, 3.5f, {-1, 0, 0}},
        {"an edge", Target::Box, {-5, 1.3f, 0}, 3.6f, {-0.8f, 0.6f, 0}},
        {"a corner", Target::Box, {-5, 1.3f, 1.3f}, 4 - cornerGap, Normalized(Vector3{-cornerGap, 0.3f, 0.3f})},
        {"past the edge", Target::Box, {-5, 1.6f, 0}, -1, {}},
        {"past the corner", Target::Box, {-5, 1.4f, 1.4f}, -1, {}},
        {"a turned box's edge", Target::TurnedBox, {-5, 0, 0}, 5 - std::sqrt(2.0f) - 0.5f, {-1, 0, 0}},
        {"a ball off its middle", Target::Ball, {-5, 1.2f, 0}, 4.1f, {-0.6f, 0.8f, 0}},
        {"a capsule's side", Target::Capsule, {-5, 0.5f, 0}, 4, {-1, 0, 0}},
        {"a capsule's end", Target::Capsule, {-5, 1.5f, 0}, 5 - std::sqrt(0.75f), {-std::sqrt(0.75f), 0.5f, 0}},
        {"over a capsule", Target::Capsule, {-5, 2.6f, 0}, -1, {}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        SceneObject& object = MakeObject("Target");
        switch (test.target)
        {
        case Target::Box:
        case Target::TurnedBox:
            object.AddComponent<BoxCollider>().SetSize({2, 2, 2});
            // Turned by 45 degrees about y, the 2 m box points an upright edge at the sphere, √2 m
            // from its middle instead of 1 m.
            if (test.target == Target::TurnedBox)
                object.SetEulerAngles({0, 45, 0});
            break;
        case Target::Ball:
            object.AddComponent<SphereCollider>().SetRadius(1);
            object.AddComponent<RigidBody>().SetIsKinematic(true);
            break;
        case Target::Capsule:
        {
            auto& capsule = object.AddComponent<CapsuleCollider>();
            capsule.SetRadius(0.5f);
            // The height includes the round ends: 3 m with a radius of 0.5 puts the end spheres'
            // centres at y = 1 and -1. The sweep at y = 2.6 therefore passes 1.6 m from the upper
            // one, more than the two radii's sum of 1 m.
            capsule.SetHeight(3);
            break;
        }
        }
        const std::optional<RaycastHit> hit = Physics::SphereCast(test.origin, 0.5f, Vector3Right, 20);
        const std::vector<RaycastHit> every = Physics::SphereCastAll(test.origin, 0.5f, Vector3Right, 20);
        if (test.distance < 0)
        {
            EXPECT_FALSE(hit);
            EXPECT_TRUE(every.empty());
        }
        else
        {
            ASSERT_TRUE(hit);
            EXPECT_NEAR(hit->distance, test.distance, 1e-3f);
            EXPECT_NEAR(Distance(hit->normal, test.normal), 0, 1e-3f);
            // Going back from the sphere's centre by its radius against the normal must land on
            // the reported point, which ties distance, normal and point together.
            const Vector3 centre = test.origin + Vector3Right * hit->distance;
            EXPECT_NEAR(Distance(hit->point, centre - hit->normal * 0.5f), 0, 1e-3f) << "on both surfaces";
            ASSERT_EQ(every.size(), 1u);
            EXPECT_NEAR(every.front().distance, hit->distance, 1e-6f);
        }
        // The next case puts its target at the same place, so this one has to be gone before it
        // sweeps.
        DestroyImmediately(object);
    }
}

TEST_F(QueryTest, HitTellsWhereWhatAndWhichBody)
{
    Floor();
    RigidBody& ball = Ball("Ball", {3, 0.5f, 0});

    // The direction is deliberately not of unit length, and the hit must still lie on the floor's
    // top.
    const auto floorHit = Physics::Raycast({0, 2, 0}, {0, -2, 0});
    ASSERT_TRUE(floorHit);
    EXPECT_NEAR(floorHit->point.y, 0, 1e-3f);
    EXPECT_NEAR(floorHit->normal.y, 1, 1e-3f);
    // A collider with no body above it reports none, whereas the ball below reports its own.
    EXPECT_EQ(floorHit->rigidBody, nullptr);

    const auto ballHit = Physics::Raycast({0, 0.5f, 0}, Vector3Right);
    ASSERT_TRUE(ballHit);
    EXPECT_NEAR(ballHit->point.x, 2.5f, 1e-3f);
    EXPECT_NEAR(ballHit->normal.x, -1, 1e-3f);
    EXPECT_EQ(ballHit->rigidBody, Ref<RigidBody>(ball));
    EXPECT_EQ(ballHit->collider, Ref<Collider>(ball.GetComponent<Collider>()));
}

TEST_F(QueryTest, SingleHitCastIgnoresWhatItStartsInsideAndEveryHitCastReportsIt)
{
    StaticBox("Room", {0, 0, 0}, {2, 2, 2});
    StaticBox("Far", {6, 0, 0}, {2, 2, 2});
    // The room reaches from x = -1 to 1 and the other box begins at x = 5, so the cast starts
    // inside the first and meets the second at 5, or at 4.5 with the sphere.
    for (const float radius : {0.0f, 0.5f})
    {
        SCOPED_TRACE(radius);
        const auto first = radius > 0 ? Physics::SphereCast({0, 0, 0}, radius, Vector3Right)
                                      : Physics::Raycast({0, 0, 0}, Vector3Right);
        EXPECT_EQ(NameOf(first), "Far");

        const auto every = radius > 0 ? Physics::SphereCastAll({0, 0, 0}, radius, Vector3Right)
                                      : Physics::RaycastAll({0, 0, 0}, Vector3Right);
        ASSERT_EQ(every.size(), 2u);
        EXPECT_EQ(every[0].Object()->Name(), "Room");
        // A collider overlapped at the start has no entry point, so its hit carries distance 0 and
        // a normal that points against the cast.
        EXPECT_EQ(every[0].distance, 0);
        EXPECT_EQ(every[0].point, Vector3Zero);
        EXPECT_EQ(every[0].normal, Vector3Left);
        EXPECT_EQ(every[1].Object()->Name(), "Far");
        EXPECT_NEAR(every[1].distance, 5 - radius, 0.01f);
    }
}

TEST_F(QueryTest, AnEveryHitCastReportsThePartOfABodyThatItStartsInside)
{
    SceneObject& cart = MakeObject("Cart");
    cart.AddComponent<RigidBody>().SetIsKinematic(true);
    // Parts carry colliders but no body of their own, so they belong to the cart's body. The seat
    // and the zone contain the start of the sweep; the boot, on the same body, does not.
    auto part = [&](const char* name, const Vector3& at, float size) -> BoxCollider&
    {
        SceneObject& object = SceneObject::Create(name, &cart);
        object.SetPosition(at);
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize({size, size, size});
        return box;
    };
    part("Seat", {0, 0, 0}, 2);
    part("Zone", {0, 0, 0}, 6).SetIsTrigger(true);
    part("Boot", {4, 0, 0}, 1);
    StaticBox("Far", {8, 0, 0}, {1, 1, 1});
    RunFrame();

    for (const QueryTriggers triggers : {QueryTriggers::Ignore, QueryTriggers::Collide})
    {
        SCOPED_TRACE(static_cast<int>(triggers));
        Names found;
        std::vector<float> distances;
        for (const RaycastHit& hit :
             Physics::SphereCastAll(Vector3Zero, 0.5f, Vector3Right, 20, Physics::AllLayers, triggers))
        {
            // Taken from the collider's own object, since the hit's Object() would give the cart
            // for every part.
            found.push_back(hit.collider->Owner().Name());
            distances.push_back(hit.distance);
        }
        const Names expected =
            triggers == QueryTriggers::Collide ? Names{"Seat", "Zone", "Boot", "Far"} : Names{"Seat", "Boot", "Far"};
        // Must stop the test on a mismatch, as the checks below index from the end of the list.
        // The boot is second to last with or without the zone: its face at 3.5 less the radius of
        // 0.5 gives 3, and the far box gives 7.5 - 0.5 = 7.
        ASSERT_EQ(found, expected);
        EXPECT_EQ(distances.front(), 0);
        EXPECT_NEAR(distances[distances.size() - 2], 3, 0.01f) << "the part it does not start inside is swept";
        EXPECT_NEAR(distances.back(), 7, 0.01f);
    }
}

TEST_F(QueryTest, MovedTransformMovesItsCollidersBeforeTheNextCast)
{
    BoxCollider& crate = StaticBox("Crate", {0, 0, 0}, {1, 1, 1});
    SceneObject& cart = MakeObject("Cart");
    cart.AddComponent<RigidBody>().SetIsKinematic(true);
    SceneObject& load = SceneObject::Create("Load", &cart);
    load.AddComponent<SphereCollider>();
    RunFrame();

    // No frame runs from here on, so the casts themselves have to pick up the new transforms. The
    // load's collider has to follow although only its parent was moved.
    crate.Owner().SetPosition({10, 0, 0});
    cart.SetPosition({0, 0, 10});
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, Vector3Down, 10));
    EXPECT_EQ(NameOf(Physics::Raycast({10, 5, 0}, Vector3Down, 10)), "Crate");
    // The collider hit sits on the load, but the name is that of the object with the body.
    EXPECT_EQ(NameOf(Physics::Raycast({0, 5, 10}, Vector3Down, 10)), "Cart");

    // A height of 6 raises the top to y = 3, so the ray from y = 5 travels 2; halving the scale
    // below lowers it to 1.5 and the ray travels 3.5.
    crate.SetSize({1, 6, 1});
    const auto taller = Physics::Raycast({10, 5, 0}, Vector3Down, 10);
    ASSERT_TRUE(taller);
    EXPECT_NEAR(taller->distance, 2, 1e-3f);

    crate.Owner().SetLocalScale({1, 0.5f, 1});
    EXPECT_NEAR(Physics::Raycast({10, 5, 0}, Vector3Down, 10)->distance, 3.5f, 1e-3f);
}

TEST_F(QueryTest, SphereAroundAPointInsideAColliderOverlapsItAndItsCastsSkipIt)
{
    StaticBox("Room", {0, 0, 0}, {4, 4, 4});
    StaticBox("Mist", {0, 0, 0}, {4, 4, 4}).SetIsTrigger(true);
    // A kinematic body, so it stays around the origin while the frame runs.
    Ball("Rider", {0.2f, 0, 0}, 1, true);
    StaticBox("Beyond", {0, 0, 1.5f}, {1, 1, 1}, LayerMask::NameToLayer("Obstacle"));
    RunFrame();

    // Lying wholly inside a collider counts as overlapping it, even though the sphere reaches none
    // of the room's faces.
    EXPECT_EQ(NamesOf(Physics::OverlapSphere(Vector3Zero, 0.3f)), (Names{"Room", "Mist", "Rider"}));
    EXPECT_EQ(NamesOf(Physics::OverlapSphere(Vector3Zero, 0.3f, Physics::AllLayers, QueryTriggers::Ignore)),
              (Names{"Room", "Rider"}));
    EXPECT_EQ(NamesOf(Physics::OverlapSphere(Vector3Zero, 0.3f, LayerMask::GetMask({"Obstacle"}))), Names{});
    // The box begins at z = 1, out of reach of 0.3 m around the origin but within 0.9 + 0.3 = 1.2.
    EXPECT_EQ(NamesOf(Physics::OverlapSphere({0, 0, 0.9f}, 0.3f, LayerMask::GetMask({"Obstacle"}))), Names{"Beyond"});

    // Room and rider both hold the start and are passed over, so the first hit is a box that
    // itself lies inside the room, met at 1 - 0.3 = 0.7.
    EXPECT_EQ(
        NameOf(Physics::SphereCast(Vector3Zero, 0.3f, Vector3Forward, 10, Physics::AllLayers, QueryTriggers::Ignore)),
        "Beyond");
    const auto every =
        Physics::SphereCastAll(Vector3Zero, 0.3f, Vector3Forward, 10, Physics::AllLayers, QueryTriggers::Ignore);
    ASSERT_EQ(every.size(), 3u);
    EXPECT_EQ(every[0].Object()->Name(), "Room");
    EXPECT_EQ(every[1].Object()->Name(), "Rider");
    EXPECT_EQ(every[0].distance, 0);
    EXPECT_EQ(every[1].distance, 0);
    EXPECT_EQ(every[2].Object()->Name(), "Beyond");
    EXPECT_NEAR(every[2].distance, 0.7f, 0.01f);
}

TEST_F(QueryTest, OverlapsFindTheCollidersTheyTouchInTheOrderTheyWereEnabled)
{
    StaticBox("Near", {1, 0, 0}, {1, 1, 1});
    StaticBox("Trigger", {0, 1, 0}, {1, 1, 1}).SetIsTrigger(true);
    StaticBox("Far", {5, 0, 0}, {1, 1, 1});
    StaticBox("Car", {-1, 0, 0}, {1, 1, 1}, 10);

    // The three near boxes each come within 0.5 m of the origin, and they are listed as they were
    // made, not by distance.
    EXPECT_EQ(NamesOf(Physics::OverlapSphere(Vector3Zero, 1)), (Names{"Near", "Trigger", "Car"}));
    EXPECT_EQ(NamesOf(Physics::OverlapSphere(Vector3Zero, 1, Physics::AllLayers, QueryTriggers::Ignore)),
              (Names{"Near", "Car"}));
    EXPECT_EQ(NamesOf(Physics::OverlapSphere(Vector3Zero, 1, LayerMask(1024))), (Names{"Car"}));
    // The second argument holds half extents: 2.2 about x = 3 spans 0.8 to 5.2 and so reaches both
    // boxes. Turned a quarter about y, the long side lies along z and the probe covers only x =
    // 2.8 to 3.2, between them.
    EXPECT_EQ(NamesOf(Physics::OverlapBox({3, 0, 0}, {2.2f, 0.2f, 0.2f})), (Names{"Near", "Far"}));
    EXPECT_EQ(NamesOf(Physics::OverlapBox({3, 0, 0}, {2.2f, 0.2f, 0.2f}, AngleAxis(90, Vector3Up))), Names{});
}

TEST_F(QueryTest, ABoxOverlapsTheTurnedBoxesItReachesIntoHoweverLittleAndNotThoseBesideIt)
{
    StaticBox("Deep", {0, 0, 0}, {2, 2, 2}).Owner().SetRotation(AngleAxis(30, Vector3Up));
    StaticBox("Grazed", {2.49f, 0, 0}, {2, 2, 2}); // A centimetre into the probe.
    // Its nearest edge is at z = 3.2 - √2 = 1.79, beyond the upright probe's face at 1.5. In the
    // axes it shares with the turned probe, the centres are 2.26 m apart on each, less than 1.5 +
    // 1, so there it overlaps.
    StaticBox("Beside", {0, 0, 3.2f}, {2, 2, 2}).Owner().SetRotation(AngleAxis(45, Vector3Up));
    // Tipped about x, its lowest edge comes down to y = 2.2 - √2 = 0.79, well inside the probe.
    StaticBox("Crossed", {0, 2.2f, 0}, {2, 2, 2}).Owner().SetRotation(AngleAxis(45, Vector3Right));
    StaticBox("Corner", {1.9f, 0, 1.9f}, {1, 1, 1}); // Within a turned probe's box, outside the probe.
    RunFrame();

    const Vector3 half{1.5f, 1.5f, 1.5f};
    EXPECT_EQ(NamesOf(Physics::OverlapBox(Vector3Zero, half)), (Names{"Deep", "Grazed", "Crossed", "Corner"}));
    // Turned as "Beside" is, the probe's corner no longer points at it, and a face reaches it.
    EXPECT_EQ(NamesOf(Physics::OverlapBox(Vector3Zero, half, AngleAxis(45, Vector3Up))),
              (Names{"Deep", "Grazed", "Beside", "Crossed"}));
    EXPECT_EQ(NamesOf(Physics::OverlapBox({0, 0, 9}, half)), Names{});
}

TEST_F(QueryTest, LayersAreFoundByNameAndAnUnknownNameMatchesNothing)
{
    EXPECT_EQ(LayerMask::NameToLayer("Obstacle"), 10);
    EXPECT_EQ(LayerMask::NameToLayer("Boid"), 17);
    EXPECT_EQ(LayerMask::GetMask({"Obstacle"}), LayerMask(1024));
    EXPECT_EQ(LayerMask::GetMask({"Boid"}), LayerMask(0x20000));
    EXPECT_EQ(LayerMask::GetMask({"Road", "Sidewalk"}).value,
              (1u << LayerMask::NameToLayer("Road")) | (1u << LayerMask::NameToLayer("Sidewalk")));
    // A near match of a name is no match. An unknown name gives -1, and in a mask it adds no bits
    // instead of spoiling the names beside it.
    EXPECT_EQ(LayerMask::NameToLayer("Obstacles"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::GetMask({"Obstacles", "Road"}), LayerMask::GetMask({"Road"}));
    EXPECT_EQ(LayerMask::LayerToName(10), "Obstacle");
    EXPECT_EQ(LayerMask::LayerToName(40), "");

    // Renaming changes the table for the current run, so a test that names a layer leaves nothing
    // behind for the next run.
    LayerMask::SetLayerName(20, "Puddle");
    EXPECT_EQ(LayerMask::NameToLayer("Puddle"), 20);
    RelaunchWithPhysics();
    EXPECT_EQ(LayerMask::NameToLayer("Puddle"), -1) << "the table starts again with each run";
}

TEST_F(QueryTest, AQueryOfFewObjectsFindsWhatTheWholeTreeFinds)
{
    // Queries whose layers hold few objects ask them one by one; those of crowded layers walk Bullet's trees. Both
    // must see the same: moved, turned, held by a body, a trigger, and not what was switched off.
    const int player = LayerMask::NameToLayer("Player");
    const int obstacle = LayerMask::NameToLayer("Obstacle");
    // These only crowd the layer: they reach no nearer than x = -5.5, while the sweep covers x =
    // -0.8 to 0.8.
    for (int i = 0; i < 80; ++i)
        StaticBox("Crate", {-6, 0.5f, static_cast<float>(i)}, {1, 1, 1}, obstacle);
    SceneObject& cart = MakeObject("Cart");
    cart.SetLayer(player);
    cart.AddComponent<RigidBody>().SetIsKinematic(true);
    cart.AddComponent<BoxCollider>().SetSize({2, 1, 1});
    SceneObject& flag = SceneObject::Create("Flag", &cart);
    flag.SetLayer(player);
    flag.SetLocalPosition({0, 1.5f, 0});
    flag.AddComponent<SphereCollider>().SetIsTrigger(true);
    BoxCollider& post = StaticBox("Post", {0.5f, 0.5f, 22}, {0.2f, 1, 0.2f}, player);
    RunFrame();

    // Crates are dropped by the layer of the collider's own object, so both masks should leave the
    // same list of player colliders.
    auto hits = [&](LayerMask mask)
    {
        std::vector<std::pair<std::string, float>> found;
        for (const RaycastHit& hit :
             Physics::SphereCastAll({0, 1, -5}, 0.8f, Vector3Forward, 30, mask, QueryTriggers::Collide))
            if (hit.collider->Owner().Layer() == player)
                found.emplace_back(hit.collider->Owner().Name(), hit.distance);
        return found;
    };
    using Hits = std::vector<std::pair<std::string, float>>;
    // Asks the same questions with the sparse mask and the crowded one and compares the answers in
    // order. It hands back the sparse hits so that the caller can also check their number; two
    // equally wrong empty lists would otherwise agree.
    auto compare = [&](const char* what) -> Hits
    {
        SCOPED_TRACE(what);
        const LayerMask both(LayerMask::Of(player).value | LayerMask::Of(obstacle).value);
        const auto few = hits(LayerMask::Of(player));
        const auto crowded = hits(both);
        std::vector<Collider*> near = Physics::OverlapSphere({0, 1, 6}, 2, both, QueryTriggers::Collide);
        std::erase_if(near, [&](const Collider* collider) { return collider->Owner().Layer() != player; });
        EXPECT_EQ(Physics::OverlapSphere({0, 1, 6}, 2, LayerMask::Of(player), QueryTriggers::Collide), near)
            << "an overlap";
        EXPECT_EQ(few.size(), crowded.size());
        // Runs over the shorter list, since a difference in size has been reported but does not
        // stop the test.
        for (std::size_t i = 0; i < std::min(few.size(), crowded.size()); ++i)
        {
            EXPECT_EQ(few[i].first, crowded[i].first);
            EXPECT_NEAR(few[i].second, crowded[i].second, 1e-5f);
        }
        return few;
    };

    EXPECT_EQ(compare("as built").size(), 3u);
    cart.SetPosition({0, 0, 6});
    cart.SetRotation(Euler(0, 30, 0));
    const auto moved = compare("moved and turned, before any frame");
    ASSERT_EQ(moved.size(), 3u);
    // The cart stood 5 m ahead of the sweep's start, so a hit on its old place would be nearer
    // than 5.
    EXPECT_GT(moved[0].second, 9) << "the cart is met where it went";
    post.SetEnabled(false);
    EXPECT_EQ(compare("the post switched off").size(), 2u);
}

TEST_F(QueryTest, ACrowdedLayerIsFoundWhereItsObjectsAreNow)
{
    // A crowded layer's queries walk that layer's own tree, which must follow what moves: a collider moved far, a
    // body that the step lets fall, and colliders switched off and on again.
    const int obstacle = LayerMask::NameToLayer("Obstacle");
    const LayerMask obstacles = LayerMask::Of(obstacle);
    for (int i = 0; i < 80; ++i)
        StaticBox("Crate", {-6, 0.5f, static_cast<float>(i)}, {1, 1, 1}, obstacle);
    BoxCollider& crate = StaticBox("Moved", {6, 0.5f, 0}, {1, 1, 1}, obstacle);
    // On the default layer, so the obstacle queries below see the ball and not what it rests on.
    Floor();
    SceneObject& ball = MakeObject("Ball");
    ball.SetLayer(obstacle);
    ball.SetPosition({15, 5, 0});
    ball.AddComponent<RigidBody>();
    ball.AddComponent<SphereCollider>().SetRadius(0.5f);
    RunFrame();

    // Sweeps along z through one lane at height 0.5. The boxes and the ball stand in lanes well
    // apart in x, so a name tells which place was found occupied.
    auto castAt = [&](float x) -> std::string
    {
        const auto hits = Physics::SphereCastAll({x, 0.5f, -5}, 0.3f, Vector3Forward, 10, obstacles);
        return hits.empty() ? "" : hits.front().collider->Owner().Name();
    };
    EXPECT_EQ(castAt(6), "Moved");
    crate.Owner().SetPosition({12, 0.5f, 0});
    EXPECT_EQ(castAt(6), "") << "not where it was";
    EXPECT_EQ(castAt(12), "Moved") << "where it went, before any frame";

    RunFrames(120);
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.05f) << "the ball came to rest on the floor";
    EXPECT_EQ(NamesOf(Physics::OverlapSphere({15, 0.5f, 0}, 0.6f, obstacles)), Names{"Ball"});
    // The ball started with its underside at y = 4.5, and this sphere reaches up to 4.6, so a
    // stale entry in the tree would show.
    EXPECT_EQ(NamesOf(Physics::OverlapSphere({15, 4, 0}, 0.6f, obstacles)), Names{}) << "not where it fell from";
    EXPECT_EQ(castAt(15), NameOf(Physics::Raycast({15, 0.5f, -5}, Vector3Forward, 10, obstacles)));

    // No frame runs between the switches and the casts, so leaving and rejoining the tree must
    // take effect at once.
    crate.SetEnabled(false);
    EXPECT_EQ(castAt(12), "");
    crate.SetEnabled(true);
    EXPECT_EQ(castAt(12), "Moved");
    EXPECT_EQ(castAt(-6), "Crate");
}
