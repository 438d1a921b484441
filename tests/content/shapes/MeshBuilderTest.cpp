/*
 * Builds shapes with `MeshBuilder`, turns them into meshes with `Build` and checks the triangles
 * by measurement rather than against stored lists. A mesh has to be closed, wound so that its
 * signed volume is positive, and given normals that agree with that winding. Later tests chain
 * placing, mirroring, repeating, painting and removal onto a shape, and count or measure what
 * comes out. Each test makes its own builders, so the tests share only the constants and outlines
 * at the top.
 */
#include "content/shapes/MeshBuilder.h"

#include "content/paint/Palette.h"
#include "tests/content/MeshChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

using namespace Content;
using Engine::Vector2;
using Engine::Vector3;

namespace
{
/// The sums of floats that meet at a corner differ in their last bits.
constexpr float Tolerance = 1e-4f;

// Has an inward corner at (1, 1), so it is not convex. Its area is 2 * 1 + 1 * 1 = 3.
const std::array<Vector2, 6> LShape{Vector2{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
// Starts and ends at x = 0, on the axis it is turned about, so the turned solid has no open end.
const std::array<Vector2, 4> Bollard{Vector2{0, 0}, {0.2f, 0}, {0.15f, 1}, {0, 1.1f}};
const std::array<Vector3, 3> Bend{Vector3{0, 0, 0}, {0, 1, 0}, {1, 1.5f, 0}};
} // namespace

TEST(MeshBuilderTest, EveryShapeIsAClosedSolidFacingOut)
{
    struct Case
    {
        const char* shape;
        std::function<void(MeshBuilder&)> build;
        float volume; ///< Negative where the test does not work it out.
    };
    // Round shapes of four sides have volumes easy to work out: a square with its corners at
    // radius r has area 2r². The ring is thus (2 * 1 - 2 * 0.25) * 1 = 1.5. The wedge is half its
    // box, 1 * 1 * 2 / 2 = 1, and the extrusion is the L's area of 3 times 0.5.
    const Case cases[] = {
        {"box", [](MeshBuilder& b) { b.Box({1, 2, 3}); }, 6},
        {"bevelled box", [](MeshBuilder& b) { b.Box({1, 1, 1}, 0.1f); }, -1},
        {"slab", [](MeshBuilder& b) { b.Slab({2, 0.5f, 1}, 0.05f); }, -1},
        {"cylinder", [](MeshBuilder& b) { b.Cylinder(1, 2, 4); }, 4}, // a square of side sqrt(2)
        {"post", [](MeshBuilder& b) { b.Post(0.1f, 3, 8); }, -1},
        {"ring", [](MeshBuilder& b) { b.Ring(1, 0.5f, 1, 4); }, 1.5f},
        {"rod", [](MeshBuilder& b) { b.Rod({0, 0, 0}, {1, 2, 3}, 0.1f); }, -1},
        {"bent tube", [](MeshBuilder& b) { b.Tube(Bend, 0.1f); }, -1},
        {"sphere", [](MeshBuilder& b) { b.Sphere(1, 2); }, -1},
        {"wedge", [](MeshBuilder& b) { b.Wedge({1, 1, 2}); }, 1},
        {"extrusion", [](MeshBuilder& b) { b.Extrusion(LShape, 0.5f); }, 1.5f},
        {"lathe", [](MeshBuilder& b) { b.Lathe(Bollard, 10); }, -1},
        {"smooth lathe", [](MeshBuilder& b) { b.Shade(MeshBuilder::Shading::Smooth).Lathe(Bollard, 10); }, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.shape);
        MeshBuilder builder;
        c.build(builder);
        const Engine::Mesh mesh = builder.Build();

        EXPECT_TRUE(MeshChecks::IsClosedAndConsistent(mesh));
        // A volume summed from signed pieces means something only for a closed mesh, hence the
        // check before it. A solid wound inside out would give the same size with a minus sign.
        EXPECT_GT(MeshChecks::SignedVolume(mesh), 0);
        if (c.volume > 0)
        {
            EXPECT_NEAR(MeshChecks::SignedVolume(mesh), c.volume, Tolerance * 10);
        }
    }
}

TEST(MeshBuilderTest, FlatNormalsAgreeWithTheWindingAndPointAwayFromTheMiddle)
{
    MeshBuilder builder;
    builder.Box({1, 1, 1}, 0.2f);
    const Engine::Mesh box = builder.Build();

    EXPECT_EQ(MeshChecks::FacesTowards(box, Vector3{0, 0, 0}), 0);
    const auto& indices = box.Triangles();
    for (std::size_t i = 0; i < indices.size(); i += 3)
    {
        const Vector3 a = box.Vertices()[indices[i]];
        // The order of the three corners alone decides which way this points, so it is independent
        // of the stored normals it is compared with.
        const Vector3 face =
            Engine::Normalized(Engine::Cross(box.Vertices()[indices[i + 1]] - a, box.Vertices()[indices[i + 2]] - a));
        // Both vectors have length 1, so the dot product is the cosine of the angle between them.
        // A normal only 10 degrees off would give 0.985 and fail.
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(Engine::Dot(box.Normals()[indices[i + k]], face), 1, Tolerance);
    }
}

TEST(MeshBuilderTest, AMirroredOrNegativelyScaledPartStillFacesOut)
{
    MeshBuilder mirrored;
    // Mirroring reverses the winding, so the image's triangles must be turned round again. The
    // original stays: a wedge of volume 1 and its image make the 2 expected below.
    mirrored.Wedge({1, 1, 2}).Rotated({0, 30, 0}).At({2, 0, 0}).MirroredInX();
    MeshBuilder flipped;
    // Each negative factor turns the winding round once, and two cancel out: -1 * 1 * -2 = 2 is
    // positive. Reversing the triangles for any negative factor would turn this wedge inside out.
    flipped.Wedge({1, 1, 2}).Scaled({-1, 1, -2});

    for (const MeshBuilder* builder : {&mirrored, &flipped})
    {
        const Engine::Mesh mesh = builder->Build();
        EXPECT_TRUE(MeshChecks::IsClosedAndConsistent(mesh));
        EXPECT_GT(MeshChecks::SignedVolume(mesh), 0);
    }
    EXPECT_NEAR(MeshChecks::SignedVolume(mirrored.Build()), 2, Tolerance);
    EXPECT_NEAR(mirrored.Bounds().Min().x, -mirrored.Bounds().Max().x, Tolerance);
}

TEST(MeshBuilderTest, PlacementRepeatsAndPaintingGoWhereTheyAreWritten)
{
    MeshBuilder builder;
    // The bounds are taken before the windows are added. A slat is 0.2 deep about its origin and
    // the count of 3 includes the first, so the row runs from -0.1 to 2 * 0.3 + 0.1 = 0.7. In
    // height a slab starts at its origin, here 0.5.
    const Engine::Bounds slats =
        builder.Paint(Palette::Wood).Slab({1, 0.1f, 0.2f}).At({0, 0.5f, 0}).Repeated(3, {0, 0, 0.3f}).Bounds();
    builder.InSlot(1).Paint(Palette::Glass).Quad({1, 1}).At({0, 0, -1}).RepeatedAround(4);
    const Engine::Mesh mesh = builder.Build();

    EXPECT_NEAR(slats.Min().y, 0.5f, Tolerance);
    EXPECT_NEAR(slats.Min().z, -0.1f, Tolerance);
    EXPECT_NEAR(slats.Max().z, 0.7f, Tolerance);
    ASSERT_EQ(mesh.SubMeshCount(), 2);
    EXPECT_EQ(mesh.Triangles(0).size(), 3u * 12 * 3);
    EXPECT_EQ(mesh.Triangles(1).size(), 4u * 2 * 3) << "a window is one quad: two triangles";
    // The indices of each slot point into one vertex list for the whole mesh, so the colours are
    // looked up by index and not by position in the slot.
    for (const std::uint32_t index : mesh.Triangles(1))
        EXPECT_EQ(mesh.Colors()[index], Palette::Glass.ToColor32());

    // The slats would add faces of their own, so the windows get a mesh to themselves. It takes
    // the whole vertex list because the indices of slot 1 count from its start.
    Engine::Mesh windows;
    windows.SetVertices(mesh.Vertices());
    windows.SetTriangles(mesh.Triangles(1));
    EXPECT_EQ(MeshChecks::FacesTowards(windows, Vector3{0, 0, 0}), 0) << "the four windows face out";
}

TEST(MeshBuilderTest, APartLeavesOutTheFacesThatLookOneWayAndTheCornersOnlyTheyUsed)
{
    MeshBuilder builder;
    builder.Box({1, 1, 1}).At({0, 5, 0}); // before: untouched
    // `Without` comes after the turn and goes by where a face looks then, not by how the box was
    // first built. It also comes before the mirroring, so the image lacks the opposite side.
    builder.Box({0.4f, 0.2f, 0.2f}).Rotated({0, 90, 0}).At({1, 0, -0.1f}).Without({1, 0, 0}).MirroredInX();
    builder.Shade(MeshBuilder::Shading::Smooth).Post(0.1f, 1, 6).At({3, 0, 0}).Without({0, -1, 0});
    const Engine::Mesh mesh = builder.Build();

    // 12 for the whole box, 10 for each of the two turned ones, the post's 12 sides and its top, a fan of 6.
    EXPECT_EQ(mesh.TriangleCount(), 12 + 2 * 10 + 12 + 6);
    std::vector<bool> used(static_cast<std::size_t>(mesh.VertexCount()), false);
    const auto& at = mesh.Vertices();
    const std::vector<std::uint32_t>& triangles = mesh.Triangles(0);
    int facingX = 0;
    for (std::size_t i = 0; i < triangles.size(); i += 3)
    {
        for (std::size_t corner = 0; corner < 3; ++corner)
            used[triangles[i + corner]] = true;
        const Vector3 a = at[triangles[i]];
        const Vector3 normal = Engine::Normalized(Engine::Cross(at[triangles[i + 1]] - a, at[triangles[i + 2]] - a));
        const float x = Engine::Dot(normal, Engine::Normalized(mesh.Normals()[triangles[i]]));
        // Picks the two turned boxes out by place: the whole box is higher up and the post lies
        // beyond x = 2. Of their faces only those square to x count, and only if the stored normal
        // agrees with the winding. One face of two triangles on each box makes 4.
        facingX +=
            (a.y < 1 && std::abs(a.x) > 0.5f && std::abs(a.x) < 2 && std::abs(normal.x) > 0.999f && x > 0) ? 1 : 0;
        // A side triangle of the post also has corners at the top, so only one from the foot has
        // all three at y = 0.
        EXPECT_FALSE(a.x > 2 && a.y < Tolerance && at[triangles[i + 1]].y < Tolerance &&
                     at[triangles[i + 2]].y < Tolerance)
            << "the post's foot is gone";
    }
    // Each turned box keeps its face toward -x; its mirror image keeps the one toward +x.
    EXPECT_EQ(facingX, 4);
    EXPECT_EQ(std::count(used.begin(), used.end(), false), 0) << "no corner is left without a face";
}

TEST(MeshBuilderTest, AQuadFacesBackAndIsMappedFromItsBottomLeft)
{
    MeshBuilder builder;
    builder.Quad({2, 1});
    const Engine::Mesh quad = builder.Build();

    ASSERT_EQ(quad.VertexCount(), 4);
    for (int i = 0; i < quad.VertexCount(); ++i)
    {
        const Vector3 position = quad.Vertices()[static_cast<std::size_t>(i)];
        EXPECT_EQ(quad.Normals()[static_cast<std::size_t>(i)], Engine::Vector3Back);
        // The quad is centred on its origin: x runs from -1 to 1 and y from -0.5 to 0.5. The
        // corner (-1, -0.5) therefore maps to (0, 0) and (1, 0.5) to (1, 1).
        EXPECT_NEAR(quad.UVs()[static_cast<std::size_t>(i)].x, position.x / 2 + 0.5f, Tolerance);
        EXPECT_NEAR(quad.UVs()[static_cast<std::size_t>(i)].y, position.y + 0.5f, Tolerance);
    }
}

TEST(MeshBuilderTest, SmoothShadingSharesNormalsRoundARoundShape)
{
    MeshBuilder flat;
    flat.Post(1, 1, 12);
    MeshBuilder smooth;
    smooth.Shade(MeshBuilder::Shading::Smooth).Post(1, 1, 12);

    // Round the side, a smooth post's corners point straight out from the axis.
    const Engine::Mesh mesh = smooth.Build();
    for (int i = 0; i < mesh.VertexCount(); ++i)
    {
        const Vector3 position = mesh.Vertices()[static_cast<std::size_t>(i)];
        const Vector3 normal = mesh.Normals()[static_cast<std::size_t>(i)];
        // Corners of the top and foot have normals along y and are passed over.
        if (std::abs(normal.y) < Tolerance)
        {
            // With flat shading, a corner of a 12-sided post would be 15 degrees off the straight
            // line from the axis, a dot product of 0.966.
            EXPECT_NEAR(Engine::Dot(normal, Engine::Normalized(Vector3{position.x, 0, position.z})), 1, Tolerance);
        }
    }
    EXPECT_LT(mesh.VertexCount(), flat.Build().VertexCount());
}
