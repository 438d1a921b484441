/*
 * Builds three pieces of street furniture as painted meshes, in metres with their feet at y = 0,
 * and bakes each to a model file. The mesh functions keep nothing between calls and write no
 * files, so the street's templates call them too and bake copies of their own under
 * "models/street/". Those templates give the collider sizes as plain numbers, so a change of
 * height or width here does not reach them.
 */
#include "content/street/StreetFurniture.h"

#include "content/export/ModelFile.h"
#include "content/paint/Palette.h"
#include "content/shapes/MeshBuilder.h"

#include <array>

namespace Content
{

using Engine::Vector2;

namespace
{
/// The lamp post's material slots.
constexpr int Metal = 0;
constexpr int Lamp = 1;
} // namespace

Engine::Mesh Bench()
{
    constexpr float seatHeight = 0.45f;
    constexpr float length = 1.6f;
    constexpr float depth = 0.45f;
    constexpr int seatSlats = 3;
    constexpr int backSlats = 2;
    constexpr float slatThickness = 0.04f;
    constexpr float backSlatHeight = 0.12f;
    constexpr float gap = 0.025f;
    constexpr float bevel = 0.01f;
    constexpr float legRadius = 0.035f;
    constexpr float legFromEnd = 0.15f;
    // Comes to 0.45 + 2 x 0.145 + 0.025 = 0.765, so the back posts end just under the upper slat's
    // top edge at 0.78.
    constexpr float backHeight = seatHeight + backSlats * (backSlatHeight + gap) + gap;
    // The gaps come off first: (0.45 - 2 x 0.025) / 3 = 0.133 a slat, so the row fills the depth
    // exactly for another slat count too.
    constexpr float slatDepth = (depth - (seatSlats - 1) * gap) / seatSlats;

    MeshBuilder bench;
    bench.Paint(Palette::Wood)
        .Slab({length, slatThickness, slatDepth}, bevel)
        .At({0, seatHeight, -depth / 2 + slatDepth / 2})
        .Repeated(seatSlats, {0, 0, slatDepth + gap});
    bench.Paint(Palette::Wood)
        .Slab({length, backSlatHeight, slatThickness}, bevel)
        .At({0, seatHeight + slatThickness + gap, depth / 2})
        .Repeated(backSlats, {0, backSlatHeight + gap, 0});

    constexpr float legX = length / 2 - legFromEnd;
    // Set in by their own radius, the front legs end flush with the seat's front edge at z =
    // -0.225.
    bench.Paint(Palette::Ink).Post(legRadius, seatHeight).At({legX, 0, -depth / 2 + legRadius}).MirroredInX();
    bench.Paint(Palette::Ink).Post(legRadius, backHeight).At({legX, 0, depth / 2}).MirroredInX();
    return bench.Build("Bench");
}

void MakeBench()
{
    WriteModel("models/Bench", Bench());
}

Engine::Mesh LampPost()
{
    constexpr float height = 4.2f;
    constexpr float postRadius = 0.06f;
    constexpr Engine::Vector3 footSize{0.3f, 0.25f, 0.3f};
    constexpr float footBevel = 0.03f;
    constexpr float armBase = 3.8f;  ///< Where the arm leaves the post.
    constexpr float armBend = 0.15f; ///< How far out the arm turns level.
    constexpr float reach = 0.9f;    ///< How far the arm reaches out over the road.
    constexpr float armRadius = 0.035f;
    constexpr float shadeRadius = 0.22f;
    constexpr float shadeHeight = 0.16f;
    constexpr float shadeTop = 0.35f; ///< The width of the shade's top, as a share of its rim.
    constexpr float lampRadius = 0.11f;
    constexpr float lampSquash = 0.5f;

    const std::array<Engine::Vector3, 3> arm{Engine::Vector3{0, armBase, 0}, {armBend, height, 0}, {reach, height, 0}};
    // Radius and height pairs, turned about the y axis; starting and ending at radius 0 closes the
    // shade below and above.
    const std::array<Vector2, 4> shade{
        Vector2{0, 0}, {shadeRadius, 0}, {shadeRadius * shadeTop, shadeHeight}, {0, shadeHeight}};
    // The shade hangs by its own height, 4.2 - 0.16 = 4.04, so its top meets the arm's centre
    // line.
    const Engine::Vector3 shadeRim{reach, height - shadeHeight, 0};

    MeshBuilder lamp;
    lamp.InSlot(Metal).Paint(Palette::Ink).Slab(footSize, footBevel);
    // The post, arm and shade set no slot or paint, so they rely on those chosen for the foot and
    // must come before the switch to the lamp's slot.
    lamp.Post(postRadius, height, 8);
    lamp.Tube(arm, armRadius, 6);
    lamp.Lathe(shade, 12).At(shadeRim);
    lamp.InSlot(Lamp).Paint(Palette::Glow).Sphere(lampRadius, 1).Scaled({1, lampSquash, 1}).At(shadeRim);
    return lamp.Build("LampPost");
}

void MakeLampPost()
{
    // Listed in slot order, Metal then Lamp; the lamp post's street template pairs its materials
    // the same way.
    const std::array<ModelMaterial, 2> materials{ModelMaterial{"Painted metal", Palette::Ink},
                                                 ModelMaterial{"Lamp", Palette::Glow}};
    WriteModel("models/LampPost", LampPost(), materials);
}

Engine::Mesh BoxTree()
{
    constexpr float trunkHeight = 1.4f;
    constexpr float trunkRadius = 0.07f;
    constexpr Engine::Vector3 crown{1.1f, 1.0f, 1.1f};
    constexpr Engine::Vector3 top{0.7f, 0.55f, 0.7f};
    constexpr float crownBevel = 0.12f;
    constexpr float topTurn = 45;      ///< Degrees about y, so the top's corners sit over the crown's sides.
    constexpr float crownSink = 0.15f; ///< The crown swallows the end of the trunk.
    constexpr float topSink = 0.12f;
    constexpr float lightOnTop = 0.15f;
    constexpr float barkShade = 0.25f;

    MeshBuilder tree;
    tree.Paint(Palette::Shaded(Palette::Wood, barkShade)).Post(trunkRadius, trunkHeight, 6);
    tree.Paint(Palette::Leaf).Slab(crown, crownBevel).At({0, trunkHeight - crownSink, 0});
    // Turned, the top's half diagonal is 0.495, inside the crown's half width of 0.55. Its base
    // lies at 2.13, sunk below the crown's top at 2.25, so no gap shows.
    tree.Paint(Palette::Lit(Palette::Leaf, lightOnTop))
        .Slab(top, crownBevel)
        .Rotated({0, topTurn, 0})
        .At({0, trunkHeight - crownSink + crown.y - topSink, 0});
    return tree.Build("BoxTree");
}

void MakeBoxTree()
{
    WriteModel("models/BoxTree", BoxTree());
}

} // namespace Content
