/*
 * Checks the components that save work by switching off what is far away, behind the camera or
 * below the horizon, along with a collider swap, a frame rate limit and a pass that turns off
 * shadows. Most tests build a small scene of boxes, let a culler collect it, then move the camera
 * or an object, run a frame and read which renderers are on. Collection happens at the level
 * loaded event for the road and the fed scenery, and in running frames for cars and pedestrians,
 * so objects must exist before that point to be found.
 */
#include "engine/EngineTypes.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/WorldBendController.h"
#include "framework/core/FrameworkCore.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "game/GameTypes.h"
#include "game/culling/AnimatorCulling.h"
#include "game/culling/CarCulling.h"
#include "game/culling/ColliderDistanceSwapper.h"
#include "game/culling/FramerateLimiter.h"
#include "game/culling/ObjectCullFeeder.h"
#include "game/culling/RoadCulling.h"
#include "game/culling/ShadowCasterRemover.h"
#include "game/culling/StaticObjectsCulling.h"
#include "game/pedestrians/PasserbyBehavior.h"
#include "game/traffic/CarBehavior.h"
#include "tests/support/EngineTest.h"

#include <map>
#include <set>

using Engine::SceneObject;
using Engine::Vector3;
namespace GameEvent = Maldrek::Game::GlobalEvent;

class CullingTest : public EngineTest
{
protected:
    CullingTest()
    {
        Engine::RegisterEngineTypes();
        Maldrek::RegisterFrameworkCoreTypes();
        RegisterGameTypes();
        eye = &MakeObject("Camera");
        // No test hands this camera to a culler, so the cullers have to find it themselves.
        eye->SetTag("MainCamera");
        eye->AddComponent<Engine::Camera>().farClipPlane = 1000;
    }

    static Engine::MeshRenderer& Box(SceneObject* parent, Vector3 center, Vector3 size, std::string name = "Box")
    {
        SceneObject& box = parent ? SceneObject::Create(std::move(name), parent) : MakeObject(std::move(name));
        // The centre is a world position even under a parent. The size is a local scale, so it is
        // the true size only while the parent is unscaled.
        box.SetPosition(center);
        box.SetLocalScale(size);
        auto& renderer = box.AddComponent<Engine::MeshRenderer>();
        renderer.mesh = Engine::Primitives::Cube();
        return renderer;
    }

    static void LevelLoaded() { Maldrek::Game::GlobalGameEvents::DispatchEvent(GameEvent::Game::LevelLoaded); }

    SceneObject* eye = nullptr;
};

TEST_F(CullingTest, TheRoadIsCutIntoStretchesShorterThanFiftyAndCulledByDistanceAndBehindTheCamera)
{
    SceneObject& units = MakeObject("Road units");
    // Twenty pieces of 10 m cover z 0 to 200. A stretch must stay shorter than 50 m, so it takes
    // four pieces, 40 m, which gives five stretches, and the long piece from 200 to 260 makes the
    // sixth.
    for (int i = 0; i < 20; ++i)
        Box(&units, {0, 0, 5.0f + 10.0f * static_cast<float>(i)}, {18, 1, 10});
    Box(&units, {0, 0, 230}, {18, 1, 60}, "Long");
    SceneObject& elsewhere = MakeObject("Roads");
    // The renderer under "Roads" must not be collected, and the count of 21 below shows that it is
    // left out.
    Box(&elsewhere, {0, 0, 5}, {18, 1, 10}, "Not a road group");
    auto& culling = MakeObject("Culling").AddComponent<RoadCulling>();
    LevelLoaded();
    EXPECT_TRUE(Logged(Engine::LogLevel::Info, "Road Meshes retrieved : 21"));

    ASSERT_EQ(culling.clusters.size(), 6u);
    for (const auto& cluster : culling.clusters)
        EXPECT_TRUE(cluster->Length() < 50 || cluster->Count() == 1) << cluster->Length();
    EXPECT_EQ(culling.clusters.back()->Count(), 1) << "the 60 m renderer stands alone";

    struct Case
    {
        float cameraZ;
        std::vector<bool> on;
    };
    // Distance runs to a stretch's near edge, and 150 m still counts as in range. The fifth
    // stretch begins at z 160: from 10 it is exactly 150 away and on, from 9.9 it is 150.1 away
    // and off. At z 100 the first two stretches end behind the camera and go off, while the third,
    // from 80 to 120, surrounds it and stays on.
    for (const auto& [cameraZ, on] :
         {Case{10, {true, true, true, true, true, false}}, Case{9.9f, {true, true, true, true, false, false}},
          Case{100, {false, false, true, true, true, true}}})
    {
        SCOPED_TRACE(cameraZ);
        eye->SetPosition({0, 0, cameraZ});
        RunFrame();
        for (std::size_t i = 0; i < on.size(); ++i)
        {
            EXPECT_EQ(culling.clusters[i]->IsEnabled(), on[i]) << i;
            // The cluster's own flag is not enough, so a member's renderer is checked as well.
            EXPECT_EQ(culling.clusters[i]->Container().front()->Enabled(), on[i]) << i;
        }
    }
}

TEST_F(CullingTest, CarsAreCulledByDistanceAndARebuiltListTakesTheirRealState)
{
    SceneObject& car = MakeObject("Car");
    car.SetPosition({3, 0, 200});
    auto& body = Box(&car, {3, 0.75f, 200}, {2, 1.5f, 4}, "Body");
    car.AddComponent<CarBehavior>().carBody = body.Owner();
    auto& culling = MakeObject("Culling").AddComponent<CarCulling>();

    RunFrame();
    ASSERT_EQ(culling.carObjects.size(), 1u);
    EXPECT_FALSE(body.Enabled()) << "200 m away";

    // The car comes into range in the very frame that the list is rebuilt.
    RunSeconds(1.5);
    car.SetPosition({3, 0, 100});
    // Leaves less than a frame on the refresh countdown, so the rebuild falls in the next frame.
    // The body is off at that moment. A rebuilt list that took it to be on would see nothing to
    // change, and the car would stay invisible at 100 m.
    culling.currentRefreshTime = Engine::Time::DeltaTime() / 2;
    RunFrame();
    EXPECT_TRUE(body.Enabled());

    car.SetPosition({3, 0, -20});
    RunFrame();
    EXPECT_FALSE(body.Enabled()) << "behind the camera";
    // The body is 4 m long and moves with the car, so it now spans z 0 to 4, with no part of it
    // behind the camera at the origin.
    car.SetPosition({3, 0, 2});
    RunFrame();
    EXPECT_TRUE(body.Enabled()) << "beside the camera, its box round it";

    // A car made later joins the list at the next rebuild.
    SceneObject& later = MakeObject("Later");
    later.SetPosition({-3, 0, 300});
    auto& laterBody = Box(&later, {-3, 0.75f, 300}, {2, 1.5f, 4}, "Body");
    later.AddComponent<CarBehavior>().carBody = laterBody.Owner();
    // Long enough for a rebuild to come round without the countdown being touched.
    RunSeconds(2.1);
    EXPECT_EQ(culling.carObjects.size(), 2u);
    EXPECT_FALSE(laterBody.Enabled());
}

/// A street of blocks on the bent world seen from a camera that rides along it: what the culler switches off
/// lies wholly below the horizon, and what it switches on rises over it there, never popping up in view.
TEST_F(CullingTest, SceneryComesOnAsItRisesOverTheBentHorizon)
{
    SceneObject& road = MakeObject("Road");
    road.SetLayer(Engine::LayerMask::NameToLayer("Road"));
    // The collider is 1 m high and centred at -0.5, so the road's surface lies at y 0. It runs
    // from z -200 to 2200, well past the point 150 m ahead of the camera at the end of its ride.
    road.SetPosition({0, -0.5f, 1000});
    road.AddComponent<Engine::BoxCollider>().SetSize({18, 1, 2400});
    SceneObject& pivot = MakeObject("Pivot");
    auto& bend = MakeObject("Bend").AddComponent<Engine::WorldBendController>();
    bend.pivot = pivot;

    SceneObject& buildings = MakeObject("Buildings");
    // Blocks 15 m high stand on the ground every 10 m from z 20 to 610, on alternate sides of the
    // road.
    for (int i = 0; i < 60; ++i)
        Box(&buildings, {i % 2 ? 15.0f : -15.0f, 7.5f, 20.0f + 10.0f * static_cast<float>(i)}, {8, 15, 8});
    SceneObject& culler = MakeObject("Culling");
    auto& culling = culler.AddComponent<StaticObjectsCulling>();
    auto& feeder = culler.AddComponent<ObjectCullFeeder>();
    feeder.culling = culling;
    ObjectCullFeeder::ObjectHierarchy street;
    street.rootName = "Buildings";
    feeder.hierarchies = {street};
    LevelLoaded();
    ASSERT_GT(culling.clusters.size(), 10u);
    // Every block found a place in a cluster, so the ride below, which looks at clusters, covers
    // the whole street.
    EXPECT_TRUE(culling.cullingObjects.empty());

    const auto& camera = *eye->GetComponent<Engine::Camera>();
    // Scene positions are unbent, so a point has to be bent before it is projected, or it would
    // not land where it is seen on screen.
    const auto screenY = [&](Vector3 world) { return camera.WorldToScreenPoint(bend.BentPosition(world)).y; };
    std::map<const CullingCluster*, bool> wasOn;
    int switchedOn = 0;
    int offInFront = 0;
    for (float z = -200; z < 400; z += 1)
    {
        eye->SetPosition({0, 5, z});
        eye->SetEulerAngles({4, 0, 0});
        // The bend is measured from the pivot, which therefore has to move with the camera before
        // the frame runs.
        pivot.SetPosition({0, 0, z});
        RunFrame();
        // Where the culler finds the horizon: on the road below the point 150 m ahead.
        const Vector3 ahead = eye->Position() + eye->Forward() * culling.horizonCurvedPoint;
        // The view tilts down 4 degrees, so the point 150 m ahead lies about 5 m under the road.
        // Its height is replaced by 0 to put it on the surface.
        const float horizon = screenY({ahead.x, 0, ahead.z});
        for (const auto& cluster : culling.clusters)
        {
            const Engine::Bounds& box = cluster->ClusterBounds();
            // A cluster wholly behind the camera is passed over, since its projection says nothing
            // about what is in view.
            if (box.Max().z < z)
                continue;
            const float top = screenY({box.center.x, box.Max().y, box.Min().z});
            if (!cluster->IsEnabled())
            {
                ++offInFront;
                // On the bent ground either the near or the far edge of the top may stand higher
                // on screen, so all four upper corners must stay below the horizon, give or take 2
                // pixels.
                for (const float x : {box.Min().x, box.Max().x})
                {
                    for (const float far : {box.Min().z, box.Max().z})
                        EXPECT_LT(screenY({x, box.Max().y, far}), horizon + 2) << "an off block shows at z " << z;
                }
            }
            else if (wasOn.contains(cluster.get()) && !wasOn[cluster.get()] &&
                     cluster->GetClusterDistance(eye->Position()) >= culling.horizonCurvedPoint)
            {
                // Counts a cluster that was off in the frame before and is now on at or beyond the
                // horizon point. One seen for the first time has no earlier state and is not
                // counted.
                ++switchedOn;
                // The camera advances 1 m a frame, so a block may already have risen slightly when
                // it comes on, and 8 pixels allow for that.
                EXPECT_LT(top - horizon, 8) << "a block popped up above the horizon at z " << z;
            }
            const bool onBefore = wasOn.contains(cluster.get()) && wasOn[cluster.get()];
            EXPECT_TRUE(!onBefore || cluster->IsEnabled()) << "a block in front went off again at z " << z;
            // Stored last, because the checks above compare against the state of the frame before.
            wasOn[cluster.get()] = cluster->IsEnabled();
        }
    }
    // Without these two counts the ride would also pass if nothing were ever switched off or on.
    EXPECT_GT(offInFront, 0) << "the far scenery was culled";
    EXPECT_GT(switchedOn, 5) << "and rose over the horizon";
}

TEST_F(CullingTest, SceneryIsClusteredWithinItsPoolsBoundsAndCount)
{
    auto& culling = MakeObject("Culling").AddComponent<StaticObjectsCulling>();
    Engine::MeshRenderer& early = Box(nullptr, {0, 0, 0}, {1, 1, 1});
    // With no pool pushed yet, the renderer is kept in the unclustered list and a warning is
    // logged.
    culling.AddCullObject(early, true);
    EXPECT_TRUE(Logged(Engine::LogLevel::Warning, "Unable to cluster object Box There is no cluster pool available"));

    // A size of zero asks for the default bounds of 50 in each direction.
    culling.PushNewClusterPool({0, 0, 0});
    EXPECT_EQ(culling.currentClusterPool->clusterBounds, Vector3(50, 50, 50));
    // As high as the pool itself, 50, which is already too large to be clustered.
    Engine::MeshRenderer& huge = Box(nullptr, {0, 0, 0}, {2, 50, 2});
    culling.AddCullObject(huge, true);
    for (int i = 0; i < 101; ++i)
        culling.AddCullObject(Box(nullptr, {0, 0, 0}, {1, 1, 1}), true);
    // The first cluster stands at 101 after the loop and takes no more, so this box opens a second
    // one at the same place.
    culling.AddCullObject(Box(nullptr, {0, 0, 0}, {1, 1, 1}), true);
    culling.AddCullObject(Box(nullptr, {60, 0, 0}, {1, 1, 1}), true);
    // The last argument forbids clustering, so this box joins the unclustered list although it
    // would fit.
    culling.AddCullObject(Box(nullptr, {0, 0, 0}, {1, 1, 1}), false);

    ASSERT_EQ(culling.clusters.size(), 3u);
    EXPECT_EQ(culling.clusters[0]->Count(), 101) << "a cluster takes members while it holds at most 100";
    EXPECT_EQ(culling.clusters[1]->Count(), 1);
    EXPECT_EQ(culling.clusters[2]->Count(), 1) << "too far to join the others";
    EXPECT_EQ(culling.cullingObjects.size(), 3u) << "the early one, the one as high as the pool, the unclusterable";

    // Off behind the camera only when asked; the unclustered are never switched.
    eye->SetPosition({0, 0, 100});
    RunFrame();
    EXPECT_TRUE(culling.clusters[0]->IsEnabled());
    culling.cullBehindCamera = true;
    RunFrame();
    EXPECT_FALSE(culling.clusters[0]->IsEnabled());
    // The unclustered renderer stands behind the camera as well, yet it stays on.
    EXPECT_TRUE(huge.Enabled());
}

TEST_F(CullingTest, TheFeederTakesTheChildrenItsFiltersAccept)
{
    SceneObject& root = MakeObject("Scenery");
    // The root carries a renderer of its own, and the total below leaves no room for it: children
    // are fed, not the root.
    root.AddComponent<Engine::MeshRenderer>().mesh = Engine::Primitives::Cube();
    for (const char* name : {"Block A", "Tree", "Blocks", "Block"})
        Box(&root, {0, 0, 10}, {2, 2, 2}, name);
    SceneObject& culler = MakeObject("Culling");
    auto& culling = culler.AddComponent<StaticObjectsCulling>();
    auto& feeder = culler.AddComponent<ObjectCullFeeder>();
    feeder.culling = culling;
    ObjectCullFeeder::ObjectHierarchy loose;
    loose.rootName = "Scenery";
    // Both filters match by part of the name. "Block A" satisfies the two of them but is fed once,
    // "Blocks" and "Block" satisfy the second, and "Tree" satisfies neither, which makes three.
    loose.rootFilters = {{"Block A", false}, {"Bloc", false}};
    ObjectCullFeeder::ObjectHierarchy strict;
    strict.rootName = "Scenery";
    // An exact filter takes "Block" alone. That child was fed by the first hierarchy too, so it
    // counts twice in the total of four.
    strict.rootFilters = {{"Block", true}};
    ObjectCullFeeder::ObjectHierarchy missing;
    // No object has this name, and the hierarchy must simply add nothing.
    missing.rootName = "Nowhere";
    feeder.hierarchies = {loose, strict, missing};
    LevelLoaded();

    int fed = 0;
    for (const auto& cluster : culling.clusters)
        fed += cluster->Count();
    EXPECT_EQ(fed, 3 + 1) << "three children once each, then the one named exactly";
}

TEST_F(CullingTest, TheColliderSwapHappensOnceWhenTheRiderComesNearerThanItsDistance)
{
    SceneObject& rider = MakeObject("Rider");
    rider.SetPosition({0, 0, 50});
    SceneObject& prop = MakeObject("Prop");
    auto& cheap = prop.AddComponent<Engine::BoxCollider>();
    auto& precise = prop.AddComponent<Engine::SphereCollider>();
    auto& swapper = prop.AddComponent<ColliderDistanceSwapper>();
    swapper.abstractCollider = cheap;
    swapper.preciseCollider = precise;
    swapper.target = rider;
    RunFrame();
    EXPECT_TRUE(cheap.Enabled());
    EXPECT_FALSE(precise.Enabled()) << "50 m away is not nearer than 50";

    // In a straight line the rider is still about 58 m away, since he stands 30 m to the side. The
    // swap happens all the same, so the distance is taken along z, where 49.9 is less than 50.
    rider.SetPosition({30, 0, 49.9f});
    RunFrame();
    EXPECT_FALSE(cheap.Enabled());
    EXPECT_TRUE(precise.Enabled());
    rider.SetPosition({0, 0, 300});
    RunFrames(3);
    EXPECT_TRUE(precise.Enabled()) << "the swap stays";
}

TEST_F(CullingTest, TheFrameRateLimitIsFixedOrDrawnEachFrame)
{
    auto& limiter = MakeObject("Limiter").AddComponent<FramerateLimiter>();
    RunFrame();
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 60);

    limiter.randomFramerate = true;
    std::set<int> drawn;
    // The limits 15 and 30 are both included, which makes 16 values. If they are equally likely, a
    // thousand draws make it practically certain that each turns up.
    for (int frame = 0; frame < 1000; ++frame)
    {
        RunFrame();
        drawn.insert(Engine::Time::TargetFrameRate());
    }
    EXPECT_EQ(*drawn.begin(), 15);
    EXPECT_EQ(*drawn.rbegin(), 30);
    EXPECT_EQ(drawn.size(), 16u);
}

TEST_F(CullingTest, PedestriansStopDrawingAndAnimatingFarAwayOrBehindTheCamera)
{
    struct Walker
    {
        Engine::SkinnedMeshRenderer* body;
        Engine::Animator* animator;
    };
    const auto walker = [](Vector3 at, bool walking = true)
    {
        SceneObject& person = MakeObject("Pedestrian");
        person.SetPosition(at);
        auto& behaviour = person.AddComponent<PasserbyBehavior>();
        // Set before the culler exists, because the list takes in pedestrians whose behaviour is
        // enabled when it is made.
        behaviour.SetEnabled(walking);
        // The renderer and animator sit on a child, so the culler has to look below the object
        // that carries the behaviour.
        SceneObject& rig = SceneObject::Create("Rig", &person);
        return Walker{&rig.AddComponent<Engine::SkinnedMeshRenderer>(), &rig.AddComponent<Engine::Animator>()};
    };
    const Walker near = walker({0, 0, 100});
    // One metre past the limit of 150.
    const Walker far = walker({0, 0, 151});
    const Walker behind = walker({2, 0, -1});
    const Walker standing = walker({0, 0, 10}, false);
    auto& culling = MakeObject("Culling").AddComponent<AnimatorCulling>();

    RunFrame();
    EXPECT_EQ(culling.animatedObjects.size(), 3u) << "the walking pedestrians";
    for (const auto& [name, person, on] : {std::tuple{"near", near, true},
                                           {"far", far, false},
                                           {"behind", behind, false},
                                           {"not walking", standing, true}})
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(person.body->Enabled(), on);
        EXPECT_EQ(person.animator->Enabled(), on);
    }

    // The camera turns round: what was behind comes on, what lies ahead now goes off.
    eye->SetRotation(Engine::Euler({0, 180, 0}));
    RunFrame();
    EXPECT_TRUE(behind.body->Enabled());
    EXPECT_TRUE(behind.animator->Enabled());
    EXPECT_FALSE(near.body->Enabled());
    EXPECT_TRUE(standing.body->Enabled()) << "a pedestrian that was not walking when the list was made is not culled";
}

TEST_F(CullingTest, TheShadowCasterPassTurnsOffTheChildrenItsFiltersAccept)
{
    SceneObject& root = MakeObject("Buildings");
    for (const char* name : {"Left segment (0)", "Right segment (0)", "Pole", "Poles"})
    {
        SceneObject& child = SceneObject::Create(name, &root);
        // Two renderers under each child separate the two figures in the log: 3 accepted children
        // are named, and 3 * 2 = 6 shadow casters are counted.
        Box(&child, {0, 0, 0}, {1, 1, 1});
        Box(&child, {0, 0, 2}, {1, 1, 1});
    }
    SceneObject& elsewhere = MakeObject("Props");
    Box(&elsewhere, {0, 0, 0}, {1, 1, 1}, "Pole");

    auto& remover = MakeObject("Remover").AddComponent<ShadowCasterRemover>();
    ShadowCasterRemover::ObjectHierarchy buildings;
    buildings.rootName = "Buildings";
    // "segment" matches part of a name and so takes both the left and the right one. "Pole" must
    // match the whole name, which leaves "Poles" out.
    buildings.rootFilters = {{"segment", false}, {"Pole", true}};
    ShadowCasterRemover::ObjectHierarchy unfiltered;
    // With no filters nothing is accepted, even though the child here has a name that the other
    // root's filter would take.
    unfiltered.rootName = "Props";
    remover.hierarchies = {buildings, unfiltered};
    remover.RemoveShadowCasters();

    EXPECT_TRUE(Logged(Engine::LogLevel::Info, "Set 6 shadow casters to Off in objects :\nLeft segment (0) Right "
                                               "segment (0) Pole "));
    for (const SceneObject* child : root.Children())
    {
        // Compares two truths, so it fails both when an accepted child still casts a shadow and
        // when "Poles" has lost its own.
        for (const auto* renderer : child->GetComponentsInChildren<Engine::MeshRenderer>())
            EXPECT_EQ(renderer->shadowCastingMode == Engine::ShadowCastingMode::Off, child->Name() != "Poles")
                << child->Name();
    }
    EXPECT_NE(elsewhere.GetComponentInChildren<Engine::MeshRenderer>()->shadowCastingMode,
              Engine::ShadowCastingMode::Off)
        << "a root without filters is left alone";
}
