/*
 * Bakes small navigation meshes from boxes, colliders or hand-made triangles and checks what
 * paths, sampling and agents make of them. Most tests call Street, which bakes at its end, then
 * place a Walker on the mesh, give it a destination and step frames with Walk or RunFrames. The
 * mesh has to be baked and its surface enabled before a path or a sample can succeed. Other tests
 * follow the baked data through saving, loading and damage, or read the log for the expected
 * warning.
 */
#include "engine/EngineTypes.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationBox.h"
#include "engine/navigation/NavigationSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schedule.h"
#include "tests/support/EngineTest.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;

namespace
{
// Two sidewalks side by side, with a gap of two metres between them and, when bridged, a crossing at the far end.
// Their tops are at y = 0; an agent of radius 0.5 keeps about 0.8 m from their edges.
constexpr float GapHalfWidth = 1;
// The bridge box is centred at z = 18 and 4 m long, so it spans z = 16 to 20, flush with the far
// end of the sidewalks.
constexpr float BridgeStart = 16;
constexpr Vector3 LeftStart{-3.5f, 0, 2};
constexpr Vector3 RightStart{3.5f, 0, 2};

/// A flat square of ground given as two triangles, wound as the test asks.
class Ground : public Component, public NavigationSource
{
public:
    static void Describe(auto&) {}

    bool clockwise = true; ///< Seen from above.

    // The lists may already hold another source's triangles, so this appends, and counts its
    // indices from the number of vertices it found there.
    void CollectTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override
    {
        const int first = static_cast<int>(vertices.size());
        for (const Vector3 corner : {Vector3{0, 0, 0}, Vector3{0, 0, 10}, Vector3{10, 0, 10}, Vector3{10, 0, 0}})
            vertices.push_back(Owner().TransformPoint(corner));
        // Both orders give the same two triangles, 0-1-2 and 0-2-3. Swapping the last two corners
        // of each turns the winding round and leaves the shape alone.
        const std::vector<int> order = clockwise ? std::vector{0, 1, 2, 0, 2, 3} : std::vector{0, 2, 1, 0, 3, 2};
        for (const int corner : order)
            indices.push_back(first + corner);
    }
};

class NavigationTest : public EngineTest
{
protected:
    NavigationTest() { RegisterEngineTypes(); }

    // The position is the box's centre, so a box whose top should be at y = 0 has to sit half its
    // height lower. With a null parent the box belongs to no surface's object.
    static SceneObject& Box(SceneObject* parent, std::string name, Vector3 center, Vector3 size)
    {
        SceneObject& box = SceneObject::Create(std::move(name), parent);
        box.SetPosition(center);
        box.AddComponent<NavigationBox>().size = size;
        return box;
    }

    // The boxes have to exist before BuildNavMesh runs, which is why it comes last. The bridge is
    // 3 m wide across a 2 m gap, from x = -1.5 to 1.5, so it overlaps each sidewalk by half a
    // metre and the ground joins up without a seam. Callers may destroy a box by its name and bake
    // again.
    static NavMeshSurface& Street(bool bridged)
    {
        SceneObject& street = MakeObject("Street");
        auto& surface = street.AddComponent<NavMeshSurface>();
        Box(&street, "Left", {-3.5f, -0.5f, 10}, {5, 1, 20});
        Box(&street, "Right", {3.5f, -0.5f, 10}, {5, 1, 20});
        if (bridged)
            Box(&street, "Bridge", {0, -0.5f, 18}, {3, 1, 4});
        surface.BuildNavMesh();
        return surface;
    }

    // The object is placed before the agent is added, so the agent starts out from the given
    // position and not from wherever MakeObject put the object.
    static NavMeshAgent& Walker(Vector3 position)
    {
        SceneObject& walker = MakeObject("Walker");
        walker.SetPosition(position);
        return walker.AddComponent<NavMeshAgent>();
    }

    /// Runs frames until the agent stops, or for `seconds` at most; gives every position it passed.
    std::vector<Vector3> Walk(const NavMeshAgent& agent, double seconds = 30)
    {
        std::vector<Vector3> positions;
        for (int frame = 0; frame < static_cast<int>(seconds / FrameSeconds); ++frame)
        {
            RunFrame();
            positions.push_back(agent.Owner().Position());
            // The first frame is exempt because an agent that starts from rest may not have a
            // velocity yet. The earliest stop is therefore after two frames.
            if (frame > 0 && agent.Velocity() == Vector3Zero)
                break;
        }
        return positions;
    }

    // This looks at x alone, so a position on the bridge counts as well. A test that allows the
    // crossing has to check z too.
    static bool OverTheGap(Vector3 position) { return std::abs(position.x) < GapHalfWidth; }
};
} // namespace

TEST_F(NavigationTest, ABoxColliderIsGroundToWalkOn)
{
    SceneObject& street = MakeObject("Street");
    auto& surface = street.AddComponent<NavMeshSurface>();
    SceneObject& sidewalk = SceneObject::Create("Sidewalk", &street);
    sidewalk.SetPosition({0, -0.5f, 10});
    // The collider keeps its default unit size and the scale makes the slab: 5 m wide, its top at
    // y = 0, from z = 0 to 20. Both ends of the path at z = 2 and z = 18 lie on it.
    sidewalk.SetLocalScale({5, 1, 20});
    sidewalk.AddComponent<BoxCollider>();
    surface.BuildNavMesh();

    NavMeshAgent& agent = Walker({0, 0, 2});
    ASSERT_TRUE(agent.SetDestination({0, 0, 18}));
    EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(NavigationTest, AnAgentWalksRoundTheGapOverTheBridge)
{
    Street(true);
    NavMeshAgent& agent = Walker(LeftStart);
    ASSERT_TRUE(agent.SetDestination(RightStart));
    EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::PathComplete);
    // Going up to the bridge and back takes at least 2 * (16 - 2) = 28 m, while the straight line
    // over the gap is 7 m. A path that cut across would fall far short of this bound.
    EXPECT_GT(agent.RemainingDistance(), 2 * (BridgeStart - LeftStart.z)) << "the path goes round by the bridge";

    const std::vector<Vector3> walked = Walk(agent);
    for (const Vector3 position : walked)
    {
        ASSERT_FALSE(OverTheGap(position) && position.z < BridgeStart) << "it crosses only on the bridge";
        ASSERT_NEAR(position.y, 0, 0.001f) << "it walks on the ground, not above it";
    }
    EXPECT_LT(Distance(agent.Owner().Position(), RightStart), 0.01f);
    EXPECT_EQ(agent.RemainingDistance(), 0) << "arrived";
    // Arriving does not drop the path: the agent still has one, with nothing left to walk.
    EXPECT_TRUE(agent.HasPath());
    EXPECT_NEAR(agent.Owner().Forward().z, -1, 0.1f) << "it faces the way it walked last, back toward the start";
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(NavigationTest, WithoutTheBridgeThePathIsPartialAndTheAgentStopsAtTheEdge)
{
    NavMeshSurface& surface = Street(true);
    NavMeshPath path;
    // The complete path found here shows that the later failure comes from the missing bridge and
    // not from the two end points.
    EXPECT_TRUE(NavMesh::CalculatePath(LeftStart, RightStart, AllAreas, path));

    DestroyImmediately(*surface.Owner().Find("Bridge"));
    // The new bake has to replace the old mesh. If the earlier one stayed in the world, the path
    // over the bridge would still be found.
    surface.BuildNavMesh();
    EXPECT_FALSE(NavMesh::CalculatePath(LeftStart, RightStart, AllAreas, path)) << "a partial path is no success";
    // CalculatePath returns false for a partial path and for an invalid one alike, so the status
    // is what tells them apart.
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathPartial);
    ASSERT_FALSE(path.Corners().empty());
    const Vector3 edge = path.Corners().back();
    EXPECT_LT(edge.x, -GapHalfWidth);
    // The nearest reachable point lies straight across from the target: z stays at 2, and x ends
    // near the left sidewalk's inner edge, less the margin the agent keeps.
    EXPECT_NEAR(edge.z, RightStart.z, 0.01f) << "it ends at the reachable point nearest to the target";

    NavMeshAgent& agent = Walker(LeftStart);
    ASSERT_TRUE(agent.SetDestination(RightStart)) << "a partial path can still be walked";
    EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::PathPartial);
    for (const Vector3 position : Walk(agent))
        ASSERT_FALSE(OverTheGap(position));
    EXPECT_LT(Distance(agent.Owner().Position(), edge), 0.01f);
    EXPECT_EQ(agent.Velocity(), Vector3Zero);
    EXPECT_EQ(agent.RemainingDistance(), 0);
}

TEST_F(NavigationTest, APathToAPointOffTheMeshIsInvalidAndLeavesTheAgentWithoutOne)
{
    Street(true);
    NavMeshAgent& agent = Walker(LeftStart);
    NavMeshPath path;
    // The street ends at z = 20, so this target is 20 m past any ground.
    EXPECT_FALSE(agent.CalculatePath({-3.5f, 0, 40}, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.Corners().empty());

    // The agent gets a good path first, so that the refused one can be seen to take it away. No
    // frame runs in between, so the agent is still standing at its start when its position is
    // noted.
    ASSERT_TRUE(agent.SetDestination(RightStart));
    const Vector3 standing = agent.Owner().Position();
    // Setting an invalid path fails and also clears the path the agent had; it does not carry on
    // along the old one.
    EXPECT_FALSE(agent.SetPath(path));
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.RemainingDistance(), 0);
    RunFrames(10);
    EXPECT_EQ(agent.Owner().Position(), standing);
}

TEST_F(NavigationTest, SamplePositionFindsTheNearestPointWithinTheDistanceAndNothingBeyond)
{
    Street(true);
    struct Case
    {
        const char* what;
        Vector3 source;
        float maxDistance;
        int areaMask;
        bool found;
        Vector3 position;
    };
    // A distance of 0 is enough for a point already on the mesh. From x = -0.5 the mesh's edge
    // near x = -1.7 is about 1.2 m away, so a search of 2 m finds it and one of 1 m does not. The
    // mask of 0 accepts no area, even for a point on the ground.
    const Case cases[] = {
        {"on the ground", {-3, 0, 5}, 0, AllAreas, true, {-3, 0, 5}},
        {"a metre above", {-3, 1, 5}, 1.01f, AllAreas, true, {-3, 0, 5}},
        {"a metre above, searched too near", {-3, 1, 5}, 0.9f, AllAreas, false, {}},
        {"over the gap", {-0.5f, 0, 5}, 2, AllAreas, true, {-1.7f, 0, 5}},
        {"over the gap, searched too near", {-0.5f, 0, 5}, 1, AllAreas, false, {}},
        {"in no area of the mask", {-3, 0, 5}, 1, 0, false, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const auto hit = NavMesh::SamplePosition(c.source, c.maxDistance, c.areaMask);
        ASSERT_EQ(hit.has_value(), c.found);
        // Cases that find nothing carry an empty position, which must not be compared.
        if (!hit)
            continue;
        EXPECT_LT(Distance(hit->position, c.position), 0.11f) << "within a cell of the mesh's edge";
        EXPECT_NEAR(hit->position.y, c.position.y, 0.001f) << "the mesh lies on the ground";
        // The distance is measured from the source to the point found, so it includes the height:
        // about 1 for the source a metre above the ground.
        EXPECT_FLOAT_EQ(hit->distance, Distance(c.source, hit->position));
        EXPECT_TRUE(NavMesh::SamplePosition(hit->position, 0, AllAreas)) << "the point found is on the mesh";
    }
}

TEST_F(NavigationTest, TheBakedMeshIsSavedWithTheSceneAndAddedWhileTheSurfaceIsEnabled)
{
    settings.authoring = true;
    Relaunch();
    NavMeshSurface& baked = Street(true);
    // This is a copy, because it is compared with the loaded surface after the relaunch, when the
    // surface it came from is gone.
    const NavMeshData data = baked.navMeshData;
    ASSERT_FALSE(data.Empty());
    EXPECT_FALSE(NavMesh::SamplePosition(RightStart, 0, AllAreas)) << "while authoring, nothing is in the world";
    // The ground is removed before saving, so the saved scene holds the baked data without the
    // boxes. A path found after loading must then come from that data and cannot come from a new
    // bake.
    for (const char* box : {"Left", "Right", "Bridge"})
        DestroyImmediately(*baked.Owner().Find(box));
    WriteData("scenes/Street.json", ToJson(SceneFile::Save(*Scenes::ActiveScene().Get())));
    WriteData("scenes/build.json", R"(["Street"])");

    settings.authoring = false;
    Relaunch();
    Scenes::LoadScene("Street");
    RunFrame();
    auto* surface = Scenes::FindObjectOfType<NavMeshSurface>();
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->navMeshData, data);
    EXPECT_TRUE(NavMesh::SamplePosition(RightStart, 0, AllAreas));
    NavMeshPath path;
    EXPECT_TRUE(NavMesh::CalculatePath(LeftStart, RightStart, AllAreas, path));

    // Disabling takes the mesh out of the world but keeps its data, so enabling can put it back
    // without a bake. RemoveData clears both.
    surface->SetEnabled(false);
    EXPECT_FALSE(NavMesh::SamplePosition(RightStart, 0, AllAreas));
    surface->SetEnabled(true);
    EXPECT_TRUE(NavMesh::SamplePosition(RightStart, 0, AllAreas));
    surface->RemoveData();
    EXPECT_TRUE(surface->navMeshData.Empty());
    EXPECT_FALSE(NavMesh::SamplePosition(RightStart, 0, AllAreas));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(NavigationTest, DamagedMeshDataIsReportedAndNeverRead)
{
    NavMeshSurface& surface = Street(true);
    DestroyImmediately(*surface.Owner().Find("Left"));
    const std::string file = ToJson(SceneFile::Save(*Scenes::ActiveScene().Get()));
    // The search depends on how ToJson writes the field, with one space after the colon. For a
    // text such as "navMeshData": "abcd", start is the place of the a and length is 4, up to the
    // closing quote.
    const std::string key = "\"navMeshData\": \"";
    const std::size_t start = file.find(key) + key.size();
    const std::size_t length = file.find('"', start) - start;
    const std::string encoded = file.substr(start, length);
    // The intact mesh has to leave the world, or the sampling at the end of each case could find
    // it.
    DestroyImmediately(surface.Owner());

    struct Case
    {
        const char* what;
        std::string text;
        const char* error;
    };
    // Each text gets one step further than plain garbage would. Cutting eight characters removes
    // two whole base64 groups of four, so the rest still decodes but is too short for its header.
    // Eight characters alone hold at most six bytes, less than a header. The last text keeps the
    // full length and loses what marks it as mesh data.
    const Case cases[] = {
        {"not base64", "not base64!", "base64"},
        {"cut short", encoded.substr(0, encoded.size() - 8), "bytes where its header asks for"},
        {"too short for a header", "AAAAAAAA", "shorter than its header"},
        {"another kind of data", std::string(encoded.size(), 'A'), "not navigation mesh data"},
    };
    WriteData("scenes/build.json", R"(["Damaged"])");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Without this, an error logged by an earlier case could satisfy the check of this one.
        ClearLog();
        // The replacement works on a fresh copy of the intact file, so start and length stay right
        // for each case whatever the length of the text before it.
        WriteData("scenes/Damaged.json", std::string(file).replace(start, length, c.text));
        Scenes::LoadScene("Damaged");
        RunFrame();
        EXPECT_TRUE(Logged(LogLevel::Error, c.error)) << (Errors().empty() ? "no error" : Errors().front());
        EXPECT_FALSE(NavMesh::SamplePosition(RightStart, 1, AllAreas));
    }
}

TEST_F(NavigationTest, ItBakesTheSameMeshWhicheverWayTheTrianglesAreWound)
{
    std::vector<NavMeshData> meshes;
    for (const bool clockwise : {true, false})
    {
        SceneObject& surface = MakeObject("Surface");
        SceneObject::Create("Ground", &surface).AddComponent<Ground>().clockwise = clockwise;
        auto& baking = surface.AddComponent<NavMeshSurface>();
        baking.BuildNavMesh();
        meshes.push_back(baking.navMeshData);
    }
    // Two empty meshes would also be equal, so the comparison below means something only when the
    // first has content.
    EXPECT_FALSE(meshes[0].Empty());
    EXPECT_EQ(meshes[0], meshes[1]);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(NavigationTest, ItCollectsTheGroundOfItsObjectsOnItsLayersAndSaysWhenThereIsNone)
{
    constexpr int Hidden = 5;
    struct Case
    {
        const char* what;
        NavMeshSurface::CollectObjects collect;
        int layerMask;
        bool underTheSurface;
        Vector3 boxSize;
        const char* warning; ///< None when the box is baked.
    };
    // The box is on layer 5 in each case, and ~(1 << 5) clears just that bit. The pillar's six
    // faces give the 12 triangles its warning counts: they are collected, but a top 0.2 m wide
    // leaves no room for the agent's margin. That warning therefore differs from the one for
    // finding no ground.
    const Case cases[] = {
        {"its own box", NavMeshSurface::CollectObjects::Children, AllAreas, true, {10, 1, 10}, nullptr},
        {"a box elsewhere", NavMeshSurface::CollectObjects::Children, AllAreas, false, {10, 1, 10}, "no ground"},
        {"a box elsewhere, collecting all", NavMeshSurface::CollectObjects::All, AllAreas, false, {10, 1, 10}, nullptr},
        {"a box on a layer left out",
         NavMeshSurface::CollectObjects::Children,
         ~(1 << Hidden),
         true,
         {10, 1, 10},
         "no ground"},
        {"a pillar too thin to stand on",
         NavMeshSurface::CollectObjects::Children,
         AllAreas,
         true,
         {0.2f, 5, 0.2f},
         "none of its 12 triangles"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ClearLog();
        SceneObject& owner = MakeObject("Surface");
        // Half the height below zero puts the top at y = 0 for either size, so the sample at the
        // origin suits all the cases.
        SceneObject& box = Box(c.underTheSurface ? &owner : nullptr, "Box", {0, -c.boxSize.y / 2, 0}, c.boxSize);
        box.SetLayer(Hidden);
        auto& surface = owner.AddComponent<NavMeshSurface>();
        surface.collectObjects = c.collect;
        surface.layerMask = c.layerMask;
        surface.BuildNavMesh();

        EXPECT_EQ(surface.navMeshData.Empty(), c.warning != nullptr);
        EXPECT_EQ(NavMesh::SamplePosition({0, 0, 0}, 0, AllAreas).has_value(), c.warning == nullptr);
        if (c.warning)
        {
            EXPECT_TRUE(Logged(LogLevel::Warning, c.warning)) << (Warnings().empty() ? "" : Warnings().front());
        }
        // A box outside the surface's object is not destroyed with it. Left behind, it would be
        // ground for the next case that collects everything.
        if (!c.underTheSurface)
            DestroyImmediately(box);
        DestroyImmediately(owner);
    }
}

TEST_F(NavigationTest, AnAgentOffTheMeshWarnsOnceAndStaysWhereItIs)
{
    Street(true);
    const Vector3 faraway{50, 0, 50};
    NavMeshAgent& agent = Walker(faraway);
    RunFrames(5);
    EXPECT_FALSE(agent.SetDestination(RightStart));
    RunFrames(5);
    // Ten frames and a refused destination have passed by now, and together they may log no more
    // than one warning.
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_NE(Warnings().front().find("Walker is not on a navigation mesh at (50.00, 0.00, 50.00)"), std::string::npos)
        << Warnings().front();
    EXPECT_EQ(agent.Owner().Position(), faraway);
    EXPECT_FALSE(agent.IsOnNavMesh());

    // A warp to a place without mesh fails and leaves the object where it was. One that succeeds
    // puts the agent on the mesh, after which it accepts destinations again.
    EXPECT_FALSE(agent.Warp({60, 0, 60}));
    EXPECT_EQ(agent.Owner().Position(), faraway);
    EXPECT_TRUE(agent.Warp(LeftStart));
    EXPECT_LT(Distance(agent.Owner().Position(), LeftStart), 0.001f);
    EXPECT_TRUE(agent.SetDestination(RightStart));
}

TEST_F(NavigationTest, AnObjectMovedByHandTakesItsAgentAlongAndWalksOnFromThere)
{
    Street(true);
    NavMeshAgent& agent = Walker(LeftStart);
    agent.SetDestination(RightStart);
    RunSeconds(1);

    // This is on the right sidewalk, while after one second the agent is still on its way along
    // the left one. An agent that held on to its old route would have to come back over the gap.
    const Vector3 moved{4.5f, 0, 10};
    agent.Owner().SetPosition(moved);
    RunFrame();
    // The tolerance leaves room for the step the agent may take in the frame that has just run.
    EXPECT_LT(Distance(agent.Owner().Position(), moved), 0.1f) << "it does not jump back";
    for (const Vector3 position : Walk(agent))
        ASSERT_FALSE(OverTheGap(position)) << "it walks on from the side it was put on";
    EXPECT_LT(Distance(agent.Owner().Position(), RightStart), 0.01f);
}

TEST_F(NavigationTest, AnAgentWhoseMeshGoesAwayStopsAndTakesItUpAgainWhenItComesBack)
{
    NavMeshSurface& surface = Street(true);
    NavMeshAgent& agent = Walker(LeftStart);
    agent.SetDestination(RightStart);
    RunSeconds(1);

    surface.SetEnabled(false);
    RunFrame();
    // The position is read after one frame, in which the agent finds its mesh gone, and must not
    // change from then on.
    const Vector3 stopped = agent.Owner().Position();
    RunFrames(10);
    EXPECT_EQ(agent.Owner().Position(), stopped);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.Velocity(), Vector3Zero);
    EXPECT_TRUE(Logged(LogLevel::Warning, "Walker is not on a navigation mesh"));

    // Enabling the surface is enough for the agent to be on the mesh again after a frame, without
    // a warp. Its path was dropped, so the destination is given anew.
    surface.SetEnabled(true);
    RunFrame();
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_TRUE(agent.SetDestination(RightStart));
}

TEST_F(NavigationTest, AHeldAgentBrakesToAStopAndWalksOnWhenLetGo)
{
    struct Case
    {
        const char* what;
        void (*hold)(NavMeshAgent&);
        void (*release)(NavMeshAgent&);
    };
    const Case cases[] = {
        {"stopped", [](NavMeshAgent& agent) { agent.isStopped = true; },
         [](NavMeshAgent& agent) { agent.isStopped = false; }},
        {"given no speed", [](NavMeshAgent& agent) { agent.speed = 0; },
         [](NavMeshAgent& agent) { agent.speed = 3.5f; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        NavMeshSurface& surface = Street(true);
        NavMeshAgent& agent = Walker(LeftStart);
        agent.SetDestination(RightStart);
        RunSeconds(1);
        c.hold(agent);
        // The first second is for braking. The position is taken after it and compared a second
        // later, when the agent must be at rest.
        RunSeconds(1);
        const Vector3 held = agent.Owner().Position();
        RunSeconds(1);
        EXPECT_EQ(agent.Owner().Position(), held);
        EXPECT_EQ(agent.Velocity(), Vector3Zero);
        // Holding keeps the path, which is why releasing needs no new destination.
        EXPECT_TRUE(agent.HasPath());

        c.release(agent);
        // The agent starts from zero velocity here, and Walk does not take that for arrival
        // because it skips the check on its first frame.
        Walk(agent);
        EXPECT_LT(Distance(agent.Owner().Position(), RightStart), 0.01f);
        // Both objects go before the next case, which builds its own street and walker in the same
        // places.
        DestroyImmediately(agent.Owner());
        DestroyImmediately(surface.Owner());
    }
}

TEST_F(NavigationTest, AnAgentStopsItsStoppingDistanceShortOfTheEnd)
{
    Street(true);
    NavMeshAgent& agent = Walker({-3.5f, 0, 15});
    agent.stoppingDistance = 2;
    agent.SetDestination({-3.5f, 0, 5});
    Walk(agent);
    // The walk runs from z = 15 down toward z = 5, and stopping 2 m short leaves the agent at z =
    // 7.
    EXPECT_NEAR(agent.Owner().Position().z, 7, 0.02f);
    EXPECT_LE(agent.RemainingDistance(), agent.stoppingDistance);
    EXPECT_EQ(agent.Velocity(), Vector3Zero);
}

TEST_F(NavigationTest, BakingAndWalkingGiveTheSameResultsEveryRun)
{
    const auto run = [this]
    {
        const NavMeshData data = Street(true).navMeshData;
        NavMeshAgent& agent = Walker(LeftStart);
        agent.SetDestination(RightStart);
        return std::pair(data, Walk(agent, 3));
    };
    const auto first = run();
    // The relaunch clears away the first street and walker, so that the second run starts from the
    // same world as the first.
    Relaunch();
    const auto second = run();
    EXPECT_EQ(first.first, second.first);
    // The lists are equal only if they have the same number of positions and each one matches its
    // counterpart, so a difference in any frame shows.
    EXPECT_EQ(first.second, second.second);
}
