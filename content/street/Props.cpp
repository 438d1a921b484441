/*
 * Models the street's small furniture, litter, trees, overhead line, finish gate, traffic light,
 * backdrop and the runway's ground out of painted primitives. Each function that returns a mesh
 * fills a MeshBuilder of its own and builds it at the end, so nothing is kept between calls; the
 * backdrop's mesh is also reworked after the build. Some meshes have to fit one another and are
 * therefore placed from the same constants: the wires start at the height of the pole's
 * insulators, and the light head's visors follow the lamps' radius and spacing. Parts of one prop
 * mostly overlap a little, so that no gap shows where they meet.
 */
#include "content/street/Props.h"

#include "content/paint/Palette.h"
#include "content/shapes/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Content
{

using Engine::Vector2;
using Engine::Vector3;

namespace
{
constexpr Engine::Color HydrantRed = Engine::Color::FromRgb24(0xE8553F);
constexpr Engine::Color ConeOrange = Engine::Color::FromRgb24(0xFF8A3D);
constexpr Engine::Color Soil = Engine::Color::FromRgb24(0x8A5A44);
constexpr Engine::Color Cardboard = Engine::Color::FromRgb24(0xD9A066);
constexpr float Hair = 0.01f; ///< Flat things lie this far above what they lie on, so that they never flicker.
} // namespace

// Stacked from the ground up, with each part starting inside the one under it. The body ends at
// 0.62, while the dome, squashed to 0.105 either way from 0.66, starts at 0.555.
Engine::Mesh Hydrant()
{
    MeshBuilder hydrant;
    hydrant.Paint(Palette::Shaded(HydrantRed, 0.2f)).Post(0.2f, 0.1f, 10);
    hydrant.Paint(HydrantRed).Post(0.14f, 0.62f, 10);
    hydrant.Paint(Palette::Lit(HydrantRed, 0.2f)).Post(0.17f, 0.08f, 10).At({0, 0.55f, 0});
    hydrant.Paint(HydrantRed).Sphere(0.15f, 1).Scaled({1, 0.7f, 1}).At({0, 0.66f, 0});
    hydrant.Paint(Palette::Lit(HydrantRed, 0.3f)).Post(0.04f, 0.08f, 6).At({0, 0.74f, 0});
    // The turn lays the cylinder's axis along x, and the mirror adds the outlet on the other side.
    // The cream one after it lies along z and is on the front alone.
    hydrant.Paint(Palette::Shaded(HydrantRed, 0.15f))
        .Cylinder(0.06f, 0.14f, 8)
        .Rotated({0, 0, 90})
        .At({0.17f, 0.4f, 0})
        .MirroredInX();
    hydrant.Paint(Palette::Cream).Cylinder(0.075f, 0.1f, 8).Rotated({90, 0, 0}).At({0, 0.4f, -0.17f});
    return hydrant.Build("Hydrant");
}

Engine::Mesh Bin()
{
    MeshBuilder bin;
    bin.Paint(Palette::Teal).Post(0.28f, 0.82f, 12);
    bin.Paint(Palette::Shaded(Palette::Teal, 0.3f)).Post(0.29f, 0.12f, 12).At({0, 0.55f, 0});
    bin.Paint(Palette::Ink).Post(0.24f, 0.08f, 12).At({0, 0, 0});
    // The profile leaves the axis and comes back to it, which closes the lid from below as well.
    // Its rim of 0.31 overhangs the body by 3 cm.
    bin.Paint(Palette::Lit(Palette::Teal, 0.25f))
        .Lathe(std::array<Vector2, 4>{Vector2{0, 0}, {0.31f, 0}, {0.25f, 0.1f}, {0, 0.14f}}, 12)
        .At({0, 0.82f, 0});
    bin.Paint(Palette::Ink).Quad({0.22f, 0.07f}).At({0, 0.72f, -0.3f});
    return bin.Build("Bin");
}

Engine::Mesh Cone()
{
    MeshBuilder cone;
    cone.Paint(Palette::Shaded(ConeOrange, 0.2f)).Slab({0.46f, 0.05f, 0.46f}, 0.02f);
    cone.Paint(ConeOrange)
        .Lathe(std::array<Vector2, 4>{Vector2{0, 0.05f}, {0.17f, 0.05f}, {0.035f, 0.72f}, {0, 0.72f}}, 10);
    for (const float y : {0.28f, 0.48f})
    {
        // The cone's own radius at y, which narrows by 0.135 over the 0.67 between its ends: about
        // 0.124 at y = 0.28. The band stands 6 mm outside it at the bottom. Over the band's 0.07
        // the cone narrows by 14 mm and the band by 18 mm, so 2 mm are left at the top. A change
        // to the cone's profile has to be carried over to these numbers.
        const float radius = 0.17f - (0.135f * (y - 0.05f) / 0.67f);
        cone.Paint(Palette::Cream)
            .Lathe(
                std::array<Vector2, 4>{
                    Vector2{0, y}, {radius + 0.006f, y}, {radius - 0.012f, y + 0.07f}, {0, y + 0.07f}},
                10);
    }
    return cone.Build("Cone");
}

Engine::Mesh TrashBags()
{
    MeshBuilder bags;
    // Each bag's centre is as high as its upright radius, here 0.32 * 0.85 = 0.272, so that it
    // rests on the ground.
    bags.Paint(Palette::Ink).Sphere(0.32f, 1).Scaled({1, 0.85f, 1}).At({0, 0.27f, 0});
    bags.Paint(Palette::Lit(Palette::Ink, 0.25f)).Sphere(0.26f, 1).Scaled({1, 0.8f, 1.1f}).At({0.42f, 0.21f, 0.1f});
    bags.Paint(Palette::Shaded(Palette::Leaf, 0.45f)).Sphere(0.22f, 1).At({-0.3f, 0.22f, 0.3f});
    // The knot starts 2 cm inside the top of the big bag, which is at 0.542.
    bags.Paint(Palette::Lit(Palette::Ink, 0.1f)).Post(0.05f, 0.12f, 5).At({0, 0.52f, 0});
    return bags.Build("TrashBags");
}

Engine::Mesh CardboardBoxes()
{
    MeshBuilder boxes;
    boxes.Paint(Cardboard).Slab({0.6f, 0.42f, 0.5f}, 0.015f).Rotated({0, 12, 0});
    // Its y is the height of the box it stands on, so the two change together.
    boxes.Paint(Palette::Shaded(Cardboard, 0.15f))
        .Slab({0.45f, 0.3f, 0.4f}, 0.015f)
        .Rotated({0, -20, 0})
        .At({0.05f, 0.42f, 0.02f});
    boxes.Paint(Palette::Lit(Cardboard, 0.2f)).Slab({0.7f, 0.12f, 0.5f}, 0.01f).Rotated({0, 40, 0}).At({0.6f, 0, 0.3f});
    boxes.Paint(Palette::Shaded(Cardboard, 0.35f)).Quad({0.5f, 0.05f}).At({0, 0.3f, -0.26f});
    return boxes.Build("CardboardBoxes");
}

Engine::Mesh CansAndPapers()
{
    MeshBuilder litter;
    // A lying can has its centre one radius up, at 0.035, to touch the ground. The standing one is
    // a post, which starts at its foot and needs no lift.
    litter.Paint(Palette::Coral).Cylinder(0.035f, 0.12f, 6).Rotated({0, 0, 90}).At({0, 0.035f, 0});
    litter.Paint(Palette::Sun).Cylinder(0.035f, 0.12f, 6).Rotated({90, 30, 0}).At({0.35f, 0.035f, 0.2f});
    litter.Paint(Palette::Teal).Post(0.035f, 0.12f, 6).At({-0.25f, 0, 0.3f});
    litter.Paint(Palette::Cream).Slab({0.3f, 0.01f, 0.22f}).Rotated({0, 25, 0}).At({0.1f, 0, -0.3f});
    litter.Paint(Palette::Lit(Palette::Sidewalk, 0.5f))
        .Slab({0.26f, 0.01f, 0.34f})
        .Rotated({0, -35, 0})
        .At({-0.4f, 0, -0.1f});
    return litter.Build("CansAndPapers");
}

Engine::Mesh TreePit()
{
    MeshBuilder pit;
    pit.Paint(Palette::Shaded(Palette::Sidewalk, 0.3f)).Slab({1.5f, Hair, 1.5f});
    // The soil starts where the rim's layer ends, so the two tops are one Hair apart and never
    // share a plane.
    pit.Paint(Soil).Slab({1.2f, Hair, 1.2f}).At({0, Hair, 0});
    return pit.Build("TreePit");
}

Engine::Mesh RoundTree()
{
    MeshBuilder tree;
    tree.Paint(Palette::Shaded(Palette::Wood, 0.25f)).Post(0.1f, 2.4f, 6);
    // The branch ends inside the main crown, as does the trunk: that crown reaches down to 1.85 on
    // the axis, and the branch's tip is about 0.79 from its centre, within the radius of 1.15.
    tree.Paint(Palette::Shaded(Palette::Wood, 0.25f)).Rod({0, 1.6f, 0}, {0.5f, 2.4f, 0.1f}, 0.05f, 5);
    tree.Paint(Palette::Leaf).Sphere(1.15f, 1).At({0, 3.0f, 0});
    tree.Paint(Palette::Lit(Palette::Leaf, 0.18f)).Sphere(0.8f, 1).At({0.55f, 3.5f, -0.25f});
    tree.Paint(Palette::Shaded(Palette::Leaf, 0.15f)).Sphere(0.75f, 1).At({-0.6f, 2.6f, 0.3f});
    return tree.Build("RoundTree");
}

Engine::Mesh TallTree()
{
    MeshBuilder tree;
    tree.Paint(Palette::Shaded(Palette::Wood, 0.3f)).Post(0.09f, 1.6f, 6);
    // A tier is 1.5 high, so the tips are at 2.7, 3.8 and 4.8, and each tier hides the tip of the
    // one below. The trunk ends at 1.6, inside the first.
    const std::array<float, 3> bottoms{1.2f, 2.3f, 3.3f};
    const std::array<float, 3> radii{1.0f, 0.8f, 0.55f};
    for (std::size_t tier = 0; tier < bottoms.size(); ++tier)
    {
        // Only the middle tier is lit. The lowest is shaded by 0 and the top one by 0.2, so tiers
        // that touch differ in colour.
        const Engine::Color color = tier == 1 ? Palette::Lit(Palette::Leaf, 0.1f)
                                              : Palette::Shaded(Palette::Leaf, 0.1f * static_cast<float>(tier));
        // Seven sides repeat every 51.4 degrees, so turns of 20 and 40 keep the corners of the
        // tiers out of line.
        tree.Paint(color)
            .Lathe(std::array<Vector2, 3>{Vector2{0, 0}, {radii[tier], 0}, {0, 1.5f}}, 7)
            .Rotated({0, 20.0f * static_cast<float>(tier), 0})
            .At({0, bottoms[tier], 0});
    }
    return tree.Build("TallTree");
}

// The levels differ in the sides of what is round, the crossbeam's rounding and the small parts,
// while the main sizes stay the same, so the outline holds when one model replaces another.
// Everything near the top is placed from PoleWireHeight and moves with it.
Engine::Mesh ElectricPole(Detail detail)
{
    constexpr float poleHeight = PoleWireHeight + 0.6f;
    const bool near = detail == Detail::Near;
    const bool far = detail == Detail::Far;
    const int round = near ? 8 : far ? 5 : 4; ///< Sides of the pole.
    const int drum = near ? 10 : 6; ///< Sides of the transformer, whose front is the pole's nearest to the street.
    MeshBuilder pole;
    pole.Paint(Palette::Shaded(Palette::Wood, 0.15f)).Post(0.14f, poleHeight, round);
    pole.Paint(Palette::Shaded(Palette::Wood, 0.35f)).Post(0.17f, 0.5f, round);
    pole.Paint(Palette::Wood).Box({2.4f, 0.14f, 0.14f}, near ? 0.02f : 0).At({0, PoleWireHeight - 0.1f, 0});
    // The braces and the insulators are less than a pixel across from where the distant model takes over.
    if (near || far)
    {
        // The brace's upper end lies 2 cm above the crossbeam's underside, which is at
        // PoleWireHeight - 0.17, so it is buried in the beam.
        pole.Paint(Palette::Shaded(Palette::Wood, 0.3f))
            .Rod({0, PoleWireHeight - 0.8f, 0}, {0.7f, PoleWireHeight - 0.15f, 0}, 0.035f, near ? 4 : 3)
            .MirroredInX();
        // The crossbeam's top is at PoleWireHeight - 0.03, where the insulators stand. They end at
        // PoleWireHeight + 0.11, which is the wireTop of PoleWires, and their x of -1, 0 and 1 has
        // to match the wires' too.
        pole.Paint(Palette::Cream)
            .Post(0.05f, 0.14f, near ? 6 : 3)
            .At({-1.0f, PoleWireHeight - 0.03f, 0})
            .Repeated(3, {1.0f, 0, 0});
    }
    // The transformer drum, on the street's side of the pole.
    pole.Paint(Palette::Shaded(Palette::Sidewalk, 0.35f)).Post(0.3f, 0.9f, drum).At({0, PoleWireHeight - 2.4f, 0.38f});
    // The lid starts where the drum ends: -2.4 + 0.9 = -1.5.
    pole.Paint(Palette::Shaded(Palette::Sidewalk, 0.5f)).Post(0.32f, 0.08f, drum).At({0, PoleWireHeight - 1.5f, 0.38f});
    pole.Paint(Palette::Sun).Quad({0.25f, 0.18f}).At({0, 2.2f, -0.145f});
    return pole.Build(near ? "ElectricPole" : far ? "FarElectricPole" : "DistantElectricPole");
}

// One span of three wires, from z = 0 to PoleSpan. Both ends are at the same height, so spans laid
// one after another join up.
Engine::Mesh PoleWires(Detail detail)
{
    const bool near = detail == Detail::Near;
    const bool far = detail == Detail::Far;
    // With 9 or 5 points one falls on t = 0.5 and takes the full drop of 0.7. With 6 the lowest
    // are at t = 0.4 and 0.6, where the drop is 0.672. There must be at least two, as t divides by
    // points - 1.
    const int points = near ? 9 : far ? 6 : 5; ///< Along the sag; an odd number keeps its lowest point.
    const int sides = near || far ? 4 : 3;
    constexpr float sag = 0.7f;
    constexpr float wireTop = PoleWireHeight + 0.11f;
    MeshBuilder wires;
    wires.Paint(Palette::Ink);
    for (const float x : {-1.0f, 0.0f, 1.0f})
    {
        std::vector<Vector3> path(static_cast<std::size_t>(points));
        for (int index = 0; index < points; ++index)
        {
            const float t = static_cast<float>(index) / static_cast<float>(points - 1);
            // The factor 4 makes the drop equal to sag in the middle, where t * (1 - t) is 0.25;
            // it is 0 at both poles.
            const float drop = sag * 4 * t * (1 - t); // A parabola is near enough to the hanging curve.
            path[static_cast<std::size_t>(index)] = {x, wireTop - drop, t * PoleSpan};
        }
        wires.Tube(path, 0.025f, sides);
    }
    return wires.Build(near ? "PoleWires" : far ? "FarPoleWires" : "DistantPoleWires");
}

// A plain block with its front on z = 0, whose windows are merged into one band a floor. Width and
// depth have to be more than 1.2, or the bands are left with no size.
Engine::Mesh FarBlock(float width, float height, float depth, const Engine::Color& wall)
{
    constexpr float bandHeight = 1.1f;
    constexpr float floorHeight = 3.2f;
    constexpr float firstBand = 4.4f;
    MeshBuilder block;
    block.Paint(wall).Slab({width, height, depth}).At({0, 0, depth / 2});
    block.Paint(Palette::Lit(wall, 0.35f)).Slab({width + 0.4f, 0.5f, depth + 0.4f}).At({0, height, depth / 2});
    block.Paint(Palette::Shaded(wall, 0.3f)).Quad({width - 1.0f, 3.0f}).At({0, 1.8f, -0.02f});
    // Whole floors only: a height of 15 gives 10.6 / 3.2 = 3.3, so 3 bands, the last ending at
    // 11.9. The cut leaves at least 2.1 of wall above the last band. A block lower than 7.6 gets
    // none.
    const int bands = static_cast<int>((height - firstBand) / floorHeight);
    if (bands > 0)
    {
        // A band of glass for each floor, on the front and on both sides.
        block.Paint(Palette::Glass)
            .Quad({width - 1.2f, bandHeight})
            .At({0, firstBand + bandHeight / 2, -0.02f})
            .Repeated(bands, {0, floorHeight, 0});
        // The quad is turned to look out of the side at +x, and the mirror makes the one at -x. It
        // stands 2 cm off the wall, like the bands on the front.
        block.Paint(Palette::Glass)
            .Quad({depth - 1.2f, bandHeight})
            .Rotated({0, -90, 0})
            .At({width / 2 + 0.02f, firstBand + bandHeight / 2, depth / 2})
            .Repeated(bands, {0, floorHeight, 0})
            .MirroredInX();
    }
    return block.Build("FarBlock");
}

// The posts stand 1.4 m outside the road's edges. FinishGate places its own posts with this, so
// whatever else uses it agrees with the mesh.
float FinishPostX(float roadWidth)
{
    return roadWidth / 2 + 1.4f;
}

Engine::Mesh FinishGate(float roadWidth)
{
    constexpr float postRadius = 0.28f;
    constexpr float bannerHeight = 2.2f;
    constexpr int checks = 2; ///< Rows of the chequered band on the banner and on the road.
    constexpr float checkSize = 0.6f;
    const float postX = FinishPostX(roadWidth);
    const float span = 2 * postX;
    // Rounded down, and the checks are then stretched to fill the road: 14 m gives 23 checks of
    // 0.609 each. A road narrower than one check gets no line, and the division by this count is
    // never reached.
    const int checksAcross = static_cast<int>(roadWidth / checkSize);

    MeshBuilder gate;
    gate.Paint(Palette::Coral).Post(postRadius, FinishBannerTop + 0.6f, 10).At({postX, 0, 0}).MirroredInX();
    // The ball's radius is 0.42, so it reaches 0.12 below the post's top and covers its end.
    gate.Paint(Palette::Sun).Sphere(postRadius * 1.5f, 1).At({postX, FinishBannerTop + 0.9f, 0}).MirroredInX();
    gate.Paint(Palette::Cream).Box({span, bannerHeight, 0.25f}, 0.06f).At({0, FinishBannerTop - bannerHeight / 2, 0});
    // The first strip is 0.18 below the banner's top. The step of -1.84 puts the second at 2.02,
    // which is 0.18 above the bottom edge. At 0.3 deep they stand out of both faces.
    gate.Paint(Palette::Coral)
        .Box({span - 1.0f, 0.22f, 0.3f}, 0.04f)
        .At({0, FinishBannerTop - 0.18f, 0})
        .Repeated(2, {0, -bannerHeight + 0.36f, 0});
    // The chequered band across the banner's face, both ways, and the line on the road.
    const float bannerChecks = std::floor((span - 1.6f) / (checkSize * 0.5f));
    for (int row = 0; row < checks; ++row)
    {
        for (int column = 0; column < static_cast<int>(bannerChecks); ++column)
        {
            // Only the dark checks are laid here, since the cream banner shows between them. On
            // the road both colours have to be painted.
            if ((row + column) % 2 != 0)
                continue;
            // Checks on the banner are half size, 0.3, and centred on x = 0. A 14 m road has a
            // span of 16.8 and so 50 columns, whose centres run from -7.35 to 7.35.
            const float x = -(bannerChecks - 1) * checkSize * 0.25f + static_cast<float>(column) * checkSize * 0.5f;
            const float y = FinishBannerTop - bannerHeight / 2 + (static_cast<float>(row) - 0.5f) * checkSize * 0.5f;
            gate.Paint(Palette::Ink).Quad({checkSize * 0.5f, checkSize * 0.5f}).At({x, y, -0.13f});
            gate.Paint(Palette::Ink).Quad({checkSize * 0.5f, checkSize * 0.5f}).Rotated({0, 180, 0}).At({x, y, 0.13f});
        }
    }
    for (int row = 0; row < checks; ++row)
    {
        for (int column = 0; column < checksAcross; ++column)
        {
            const Engine::Color color = (row + column) % 2 == 0 ? Palette::Ink : Palette::Cream;
            const float x =
                -roadWidth / 2 + (static_cast<float>(column) + 0.5f) * roadWidth / static_cast<float>(checksAcross);
            gate.Paint(color)
                .Slab({roadWidth / static_cast<float>(checksAcross), Hair, checkSize})
                .At({x, 0, (static_cast<float>(row) - 0.5f) * checkSize});
        }
    }
    return gate.Build("FinishGate");
}

Engine::Mesh TrafficLightHead()
{
    MeshBuilder head;
    head.Paint(Palette::Ink).Slab({0.5f, 1.2f, 0.3f}, 0.05f);
    // The visor's underside is 1 cm above the lamp's edge, and its back is sunk 2 cm into the
    // head. The step from green to orange is used again for the third, so the lamps must be evenly
    // spaced.
    head.Paint(Palette::Lit(Palette::Ink, 0.15f))
        .Box({0.44f, 0.06f, 0.22f})
        .At({0, GreenLampY + LampRadius + 0.04f, -0.24f})
        .Repeated(3, {0, OrangeLampY - GreenLampY, 0});
    head.Paint(Palette::Sun).Slab({0.62f, 0.05f, 0.36f}).At({0, 1.2f, 0});
    return head.Build("TrafficLightHead");
}

// The disc is turned to face along z and is centred on its own origin, so one mesh per colour can
// be placed at any of the lamp heights.
Engine::Mesh TrafficLamp(const Engine::Color& color)
{
    MeshBuilder lamp;
    lamp.Paint(color).Cylinder(LampRadius, 0.04f, 12).Rotated({90, 0, 0});
    return lamp.Build("TrafficLamp");
}

Engine::Mesh BackdropSphere()
{
    MeshBuilder ball;
    ball.Shade(MeshBuilder::Shading::Smooth).Paint(Engine::Color::White).Sphere(1, 3);
    Engine::Mesh sphere = ball.Build("BackdropSphere");

    // Turned inside out, to be seen from within, and coloured by height.
    std::vector<std::uint32_t> triangles = sphere.Triangles(0);
    // Swapping two corners reverses a triangle's winding, so that the side facing the centre
    // becomes its front. Comparing index + 2 with the size, rather than subtracting from it, keeps
    // an empty list from wrapping round.
    for (std::size_t index = 0; index + 2 < triangles.size(); index += 3)
        std::swap(triangles[index + 1], triangles[index + 2]);
    // The normals have to turn with the winding, or the inside would be shaded as if seen from
    // outside.
    std::vector<Vector3> normals = sphere.Normals();
    for (Vector3& normal : normals)
        normal = -normal;
    std::vector<Engine::Color32> colors;
    for (const Vector3& position : sphere.Vertices())
    {
        // On a sphere of radius 1, y is itself the height from 0 to 1, and all below the horizon
        // is plain haze. The power lifts the sky quickly: at y = 0.1 the blend is already 0.25.
        // One colour is added per vertex, in the vertices' order.
        const float up = std::clamp(position.y, 0.0f, 1.0f);
        colors.push_back(Engine::Lerp(Palette::Haze, Palette::Sky, std::pow(up, 0.6f)).ToColor32());
    }
    sphere.SetNormals(normals);
    sphere.SetColors(colors);
    sphere.SetTriangles(triangles, 0);
    return sphere;
}

Engine::Mesh GroundShadow()
{
    // The shade of a stack of faint discs, each a little smaller than the one under it, so that it deepens toward
    // the middle ring by ring. What is blended shows both its sides, so each disc would add its underside, lit by
    // the ground's light, and then its top: a band under `covering` discs would be shaded twice that many times over,
    // up to sixteen times in the middle, filling much of the screen as the ride starts. It is drawn as two layers
    // instead, every band's underside and then every band's top, whose alphas give the stack's shade over the same
    // ground.
    constexpr int rings = 8;
    constexpr int sides = 48;
    // The innermost disc's radius, 1 - 0.11 * 7 = 0.23, must stay above 0, so more rings need a
    // smaller step.
    constexpr float ringStep = 0.11f; ///< Of the radius, from one disc to the next.
    const Engine::Color shade{0.22f, 0.25f, 0.4f};
    // One disc's alpha, as its colour kept it.
    const float disc = static_cast<float>(Engine::Color{0, 0, 0, 0.06f}.ToColor32().a) / 255.0f;
    // In a stack of pairs, the tops take this share of what shows of the shade, the undersides the rest.
    const float topShare = 1 / (2 - disc);

    MeshBuilder shadow;
    const auto radius = [&](int ring) { return 1.0f - ringStep * static_cast<float>(ring); };
    const auto band = [&](int covering, bool top)
    {
        // What `covering` discs hide of the ground with two layers each. With a disc of 15 / 255,
        // one disc gives 0.114 and eight give 0.62.
        const float shown = 1 - std::pow(1 - disc, 2.0f * static_cast<float>(covering));
        const float topAlpha = shown * topShare;
        // The underside is seen through the top, so its alpha is divided by what the top lets
        // through. For one disc both alphas come out as the disc's own 0.059; for eight they are
        // 0.32 for the top and 0.44 below, and 1 - 0.68 * 0.56 is 0.62 again.
        const float alpha = top ? topAlpha : shown * (1 - topShare) / (1 - topAlpha);
        const float outer = radius(covering - 1);
        // The bands lie side by side without overlapping, and the last one closes at the axis.
        const float inner = covering < rings ? radius(covering) : 0;
        // A top runs in toward the axis, an underside out from it.
        const float height = top ? Hair : Hair / 2;
        const std::array<Vector2, 2> profile{top ? Vector2{outer, height} : Vector2{inner, height},
                                             top ? Vector2{inner, height} : Vector2{outer, height}};
        shadow.Paint({shade.r, shade.g, shade.b, alpha}).Lathe(profile, sides);
    };
    // Undersides come first because the alphas hold only for a top blended over its underside.
    for (const bool top : {false, true})
        for (int covering = 1; covering <= rings; ++covering)
            band(covering, top);
    return shadow.Build("GroundShadow");
}

// One unit wide, to be scaled to the road's width, with its top at y = 0. The length is rounded up
// to whole pieces, so 10 gives 12, and it must be above 0 to ask for any piece.
Engine::Mesh RunwayRoad(float length)
{
    constexpr float piece = 4;
    MeshBuilder road;
    road.Paint(Engine::Color::White)
        .Slab({1, 0.5f, piece})
        .At({0, -0.5f, piece / 2})
        .Repeated(static_cast<int>(std::ceil(length / piece)), {0, 0, piece});
    return road.Build("RunwayRoad");
}

// One unit wide, from the road's edge at x = 0 outward. The last scaling of each part acts about x
// = 0 after it is placed, so a side of 1 lays the walk toward +x and -1 toward -x. The height has
// to be more than the 0.01 by which the paving lies under the kerb.
Engine::Mesh RunwaySidewalk(float length, float height, float side)
{
    constexpr float piece = 4;
    constexpr float kerb = 0.05f; ///< Of the sidewalk's width: 0.3 m when it is scaled to 6 m.
    constexpr int slabsAPiece = 4;
    const int pieces = static_cast<int>(std::ceil(length / piece));
    const Engine::Color kerbStone = Palette::Lit(Palette::Paving, 0.45f);
    MeshBuilder walk;
    walk.Paint(kerbStone)
        .Slab({kerb, height, piece}, 0.004f)
        .At({kerb / 2, 0, piece / 2})
        .Repeated(pieces, {0, 0, piece})
        .Scaled({side, 1, 1});
    walk.Paint(Palette::Paving)
        .Slab({1 - kerb, height - 0.01f, piece})
        .At({kerb + (1 - kerb) / 2, 0, piece / 2})
        .Repeated(pieces, {0, 0, piece})
        .Scaled({side, 1, 1});
    // Dark joints on the paving, level with the kerb's top. There are four to a piece, so one at
    // the start of each metre, 4 cm long.
    walk.Paint(Palette::Shaded(Palette::Paving, 0.2f))
        .Slab({1 - kerb, Hair, 0.04f})
        .At({kerb + (1 - kerb) / 2, height - 0.01f, 0.02f})
        .Repeated(pieces * slabsAPiece, {0, 0, piece / slabsAPiece})
        .Scaled({side, 1, 1});
    return walk.Build("RunwaySidewalk");
}

} // namespace Content
