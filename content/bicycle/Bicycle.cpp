#include "content/bicycle/Bicycle.h"

#include "content/Bake.h"
#include "content/export/JsonFile.h"
#include "content/export/ModelFile.h"
#include "content/paint/Palette.h"
#include "content/shapes/MeshBuilder.h"
#include "engine/assets/Assets.h"
#include "engine/core/Console.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/scenes/SceneObjectHelper.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace Content
{

using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;

namespace
{
constexpr Vector3 Right{1, 0, 0};

// Tubes of the frame, by radius in metres.
constexpr float HeadTubeRadius = 0.03f;
constexpr float DownTubeRadius = 0.026f;
constexpr float TopTubeRadius = 0.021f;
constexpr float SeatTubeRadius = 0.022f;
constexpr float StayRadius = 0.012f;
constexpr float ForkRadius = 0.016f;
constexpr int TubeSides = 8;
constexpr int FarTubeSides = 4;  ///< From afar, where a tube is a pixel or two wide.
constexpr float FarBicycle = 30; ///< Metres from the camera where the frame takes its far model.

constexpr float HubWidth = 0.05f;    ///< Half the distance between a hub's two flanges.
constexpr float DropoutOut = 0.065f; ///< From the middle to where the stays and fork hold an axle.
constexpr float RimRadius = 0.30f;
constexpr float RimDepth = 0.028f;
constexpr int Spokes = 16;
constexpr float SpokeRadius = 0.0028f;
constexpr float ChainRingRadius = 0.095f;
constexpr float ChainRingOut = 0.06f; ///< The chain ring and the chain run this far right of the middle.
constexpr float SprocketRadius = 0.04f;
constexpr float CrankArmOut = 0.085f;
/// How much higher and closer the grips of a bar without suspension are held: the "Bmx" hand targets.
constexpr Vector3 BmxGripRaise{0, 0.06f, -0.05f};

/// Points up the steering axis, from the bottom of the head tube through its top.
Vector3 SteeringAxis()
{
    return Engine::Normalized(Bike::HeadTop - Bike::HeadBottom);
}

/// The rim and tyre's colours come from their materials; spokes and hub keep a darker shade of the rim's.
const Engine::Color Metal = Palette::Lit(Engine::Color::FromRgb24(0xB9BED3), 0.2f);
const Engine::Color DarkMetal = Palette::Shaded(Engine::Color::FromRgb24(0x8E94AE), 0.2f);

constexpr int TyreSlot = 0;
constexpr int WheelSlot = 1;

/// Turns a shape made about y to lie about the bicycle's axle (x).
constexpr Vector3 AboutTheAxle{0, 0, 90};

/// A closed loop of points round a circle in the (radius, height) plane, going up its outside: a tyre's section.
std::vector<Vector2> Section(float middle, float radius, int points)
{
    std::vector<Vector2> section;
    for (int i = 0; i <= points; ++i)
    {
        const float angle = -Engine::Pi / 2 + 2 * Engine::Pi * static_cast<float>(i) / static_cast<float>(points);
        section.push_back({middle + radius * std::cos(angle), radius * std::sin(angle)});
    }
    return section;
}
} // namespace

Engine::Mesh BicycleFrame(FrameShape shape, Detail detail)
{
    const bool near = detail == Detail::Near;
    const int tube = near ? TubeSides : FarTubeSides;
    const int thin = near ? 6 : FarTubeSides; ///< Sides of the stays, the gusset and the fork.
    const Vector3 side{DropoutOut, 0, 0};
    const Vector3 steering = SteeringAxis();
    const Vector3 crown = Bike::HeadBottom - steering * 0.03f;
    const float fat = shape == FrameShape::Bmx ? 1.45f : 1.0f; ///< The BMX's tubes are thicker.

    MeshBuilder frame;
    frame.Paint(Engine::Color::White);
    frame.Rod(Bike::HeadBottom - steering * 0.02f, Bike::HeadTop + steering * 0.015f, HeadTubeRadius * fat, tube);
    frame.Rod(Bike::BottomBracket, Bike::HeadBottom + steering * 0.02f, DownTubeRadius * fat, tube);
    switch (shape)
    {
    case FrameShape::Diamond:
        frame.Rod(Bike::SeatCluster, Bike::HeadTop - steering * 0.03f, TopTubeRadius, tube);
        break;
    case FrameShape::Cruiser:
    {
        // The top tube leaves the head tube and sweeps down, then along, to the seat tube just above the bracket.
        const std::array<Vector3, 4> sweep{Bike::HeadTop - steering * 0.05f, Bike::HeadTop + Vector3{0, -0.18f, -0.2f},
                                           Vector3{0, 0.46f, -0.05f}, Vector3{0, 0.44f, -0.14f}};
        frame.Tube(sweep, TopTubeRadius * 1.1f, tube);
        break;
    }
    case FrameShape::Bmx:
    {
        const Vector3 low = Engine::Lerp(Bike::BottomBracket, Bike::SeatCluster, 0.7f);
        frame.Rod(low, Bike::HeadTop - steering * 0.02f, TopTubeRadius * fat, tube);
        // A gusset under the head tube, between the two main tubes.
        frame.Rod(Engine::Lerp(low, Bike::HeadTop, 0.8f), Engine::Lerp(Bike::BottomBracket, Bike::HeadBottom, 0.8f),
                  StayRadius * 1.2f, thin);
        break;
    }
    }
    frame.Rod(Bike::BottomBracket, Bike::SeatCluster + (Bike::SeatCluster - Bike::BottomBracket) * 0.06f,
              SeatTubeRadius * fat, tube);
    frame.Cylinder(0.032f * fat, 0.085f, near ? 10 : 5).Rotated(AboutTheAxle).At(Bike::BottomBracket);

    // The stays meet the seat tube just below its top, and the rear axle at the dropouts.
    const Vector3 stayTop = Bike::SeatCluster - Vector3{0, 0.03f, -0.01f};
    const Vector3 bracketSide{0.035f, 0, 0};
    frame.Rod(Bike::BottomBracket + bracketSide, Bike::RearAxle + side, StayRadius * fat, thin).MirroredInX();
    frame.Rod(stayTop + Vector3{0.012f, 0, 0}, Bike::RearAxle + side, StayRadius * fat, thin).MirroredInX();
    frame.Slab({0.01f, 0.05f, 0.045f}, near ? 0.004f : 0)
        .At(Bike::RearAxle + side - Vector3{0, 0.025f, 0})
        .MirroredInX();

    // The fork: a crown under the head tube, and two blades that curve forward to the front axle.
    frame.Box({0.15f, 0.035f, 0.06f}, near ? 0.01f : 0).Rotated(Engine::FromToRotation({0, 1, 0}, steering)).At(crown);
    const Vector3 bladeTop = crown + Vector3{DropoutOut, 0, 0};
    const Vector3 bladeBend = Engine::Lerp(bladeTop, Bike::FrontAxle + side, 0.7f) - Vector3{0, 0, 0.012f};
    const std::array<Vector3, 3> blade{bladeTop, bladeBend, Bike::FrontAxle + side};
    frame.Tube(blade, ForkRadius * fat, thin).MirroredInX();
    return frame.Build(near ? "Frame" : "FarFrame");
}

Engine::Mesh BicycleWheel(TyreShape shape)
{
    // A balloon tyre is fatter inward, so the wheel keeps its radius and the ride its height.
    const float thickness = shape == TyreShape::Balloon ? Bike::TyreThickness * 1.5f : Bike::TyreThickness;
    const float tyreMiddle = Bike::WheelRadius - thickness / 2;
    constexpr int aroundSides = 28;
    constexpr int sectionPoints = 8;
    constexpr float hubRadius = 0.022f;
    constexpr float flangeRadius = 0.03f;

    MeshBuilder wheel;
    wheel.Shade(MeshBuilder::Shading::Smooth);
    wheel.InSlot(TyreSlot).Paint(Palette::Ink);
    wheel.Lathe(Section(tyreMiddle, thickness / 2, sectionPoints), aroundSides).Rotated(AboutTheAxle);
    wheel.Shade(MeshBuilder::Shading::Flat);
    if (shape == TyreShape::Knobbly)
    {
        // Tread blocks stand just inside the tyre's outside, so that the wheel's radius stays the ride's.
        wheel.Paint(Palette::Ink)
            .Box({0.038f, 0.012f, 0.022f}, 0.003f)
            .At({0, Bike::WheelRadius - 0.009f, 0})
            .RepeatedAround(24, Right);
    }
    else if (shape == TyreShape::Balloon)
    {
        // The pale wall on both sides.
        wheel.Paint(Engine::Palette::Cream)
            .Ring(tyreMiddle + 0.008f, tyreMiddle - 0.012f, thickness * 0.85f, aroundSides)
            .Rotated(AboutTheAxle);
    }
    wheel.Shade(MeshBuilder::Shading::Smooth);

    wheel.InSlot(WheelSlot).Paint(Engine::Color::White);
    const float rimRadius = shape == TyreShape::Balloon ? RimRadius - 0.012f : RimRadius;
    wheel.Ring(rimRadius + 0.004f, rimRadius - RimDepth, 0.024f, aroundSides).Rotated(AboutTheAxle);
    wheel.Shade(MeshBuilder::Shading::Flat);
    wheel.Paint(Palette::Shaded(Engine::Color::White, 0.2f));
    wheel.Cylinder(hubRadius, 2 * HubWidth + 0.02f, 8).Rotated(AboutTheAxle);
    wheel.Cylinder(flangeRadius, 0.008f, 8).Rotated(AboutTheAxle).At({HubWidth, 0, 0}).MirroredInX();

    // Each spoke leaves a flange a little ahead of the hub's middle and crosses its neighbours to the rim.
    constexpr float lead = 0.35f; ///< Radians round the rim between where a spoke leaves the hub and meets the rim.
    for (int i = 0; i < Spokes; ++i)
    {
        const float angle = 2 * Engine::Pi * static_cast<float>(i) / Spokes;
        const float direction = i % 2 == 0 ? 1.0f : -1.0f;
        const float flange = i % 4 < 2 ? HubWidth : -HubWidth;
        const Vector3 hub{flange, flangeRadius * std::sin(angle), flangeRadius * std::cos(angle)};
        const float rimAngle = angle + direction * lead;
        const Vector3 rim{0, (rimRadius - RimDepth) * std::sin(rimAngle), (rimRadius - RimDepth) * std::cos(rimAngle)};
        wheel.Rod(hub, rim, SpokeRadius, 3);
    }
    return wheel.Build("Wheel");
}

Engine::Mesh BicycleCrank(CranksetShape shape)
{
    constexpr int teeth = 30;
    const float armWidth = shape == CranksetShape::Bmx ? 0.028f : 0.018f;
    const float ring = shape == CranksetShape::Bmx ? ChainRingRadius * 0.8f : ChainRingRadius;

    MeshBuilder crank;
    if (shape == CranksetShape::Disc)
        crank.Paint(Metal).Cylinder(ChainRingRadius, 0.008f, teeth).Rotated(AboutTheAxle).At({ChainRingOut, 0, 0});
    else
        crank.Paint(Metal).Ring(ring, ring * 0.62f, 0.006f, teeth).Rotated(AboutTheAxle).At({ChainRingOut, 0, 0});
    crank.Paint(DarkMetal)
        .Box({0.006f, 0.012f, 0.01f})
        .At({ChainRingOut, ring + 0.004f, 0})
        .RepeatedAround(teeth, Right);
    crank.Paint(Palette::Ink).Cylinder(0.018f, 2 * CrankArmOut + 0.02f, 8).Rotated(AboutTheAxle);
    // Four arms of the spider hold the ring to the right crank.
    crank.Paint(Metal)
        .Box({0.008f, ChainRingRadius * 1.3f, 0.012f})
        .At({ChainRingOut - 0.004f, 0, 0})
        .RepeatedAround(2, Right)
        .Rotated({45, 0, 0});
    crank.Paint(Palette::Ink)
        .Box({0.006f, ChainRingRadius * 1.3f, 0.012f})
        .At({ChainRingOut - 0.004f, 0, 0})
        .Rotated({45, 0, 0})
        .Rotated({90, 0, 0});
    // The right arm points forward, the left one back.
    for (const float side : {1.0f, -1.0f})
    {
        const Vector3 from{side * CrankArmOut, 0, 0};
        const Vector3 to{side * CrankArmOut, 0, side * Bike::CrankLength};
        crank.Paint(Metal).Box({0.014f, armWidth, Bike::CrankLength + armWidth}, 0.005f).At((from + to) / 2.0f);
    }
    return crank.Build("Crankset");
}

Engine::Mesh BicyclePedal(float side, CranksetShape shape)
{
    const Vector3 platform = shape == CranksetShape::Bmx    ? Vector3{0.11f, 0.026f, 0.115f}
                             : shape == CranksetShape::Disc ? Vector3{0.08f, 0.016f, 0.085f}
                                                            : Vector3{0.095f, 0.022f, 0.1f};
    constexpr float spindleLength = 0.05f;

    MeshBuilder pedal;
    pedal.Paint(Palette::Ink).Slab(platform, 0.006f).At({side * (platform.x / 2 + 0.008f), -platform.y / 2, 0});
    pedal.Paint(shape == CranksetShape::Bmx ? Palette::Coral : Palette::Sun)
        .Box({0.05f, 0.012f, 0.008f})
        .At({side * (platform.x / 2 + 0.008f), 0, -platform.z / 2 - 0.002f});
    pedal.Paint(Metal).Cylinder(0.008f, spindleLength, 6).Rotated(AboutTheAxle).At({-side * 0.02f, 0, 0});
    return pedal.Build(side > 0 ? "RightPedal" : "LeftPedal");
}

Engine::Mesh BicycleChain()
{
    const Vector3 ring = Bike::BottomBracket + Vector3{ChainRingOut, 0, 0};
    const Vector3 cog = Bike::RearAxle + Vector3{ChainRingOut, 0, 0};
    const float top = ChainRingRadius + 0.004f;
    const float bottom = SprocketRadius + 0.004f;
    const std::array<Vector3, 5> loop{ring + Vector3{0, top, 0}, cog + Vector3{0, bottom, 0},
                                      cog + Vector3{0, 0, -bottom}, cog + Vector3{0, -bottom, 0},
                                      ring + Vector3{0, -top, 0}};

    MeshBuilder chain;
    chain.Paint(DarkMetal).Tube(loop, 0.005f, 4);
    chain.Paint(Metal).Ring(SprocketRadius, SprocketRadius * 0.4f, 0.006f, 12).Rotated(AboutTheAxle).At(cog);
    return chain.Build("Chain");
}

Engine::Mesh BicycleBrake(bool front)
{
    // A caliper straddles the tyre just above it, its arms reaching down to pads on either side of the rim.
    const float reach = Bike::WheelRadius + 0.025f;
    const Vector3 pivot{0, reach, 0};
    const std::array<Vector3, 4> arm{
        pivot, pivot + Vector3{0.035f, -0.005f, 0}, pivot + Vector3{0.04f, -0.025f, 0}, {0.03f, RimRadius - 0.01f, 0}};

    MeshBuilder brake;
    brake.Paint(Metal).Tube(arm, 0.007f, 5).MirroredInX();
    brake.Paint(Palette::Ink).Box({0.01f, 0.014f, 0.04f}, 0.003f).At({0.022f, RimRadius - 0.012f, 0}).MirroredInX();
    brake.Paint(DarkMetal).Cylinder(0.01f, 0.03f, 6).Rotated({90, 0, 0}).At(pivot);
    brake.Paint(Palette::Ink).Rod(pivot, pivot + Vector3{0.03f, 0.07f, front ? 0.02f : -0.02f}, 0.004f, 4);
    return brake.Build(front ? "FrontBrakes" : "BackBrakes");
}

Engine::Mesh BicycleSaddle(SaddleShape shape)
{
    // Seen from above: wide at the back, a narrow nose forward; about the top of the seat post.
    const std::array<Vector2, 10> outline{Vector2{0, 0.15f}, {0.035f, 0.13f}, {0.05f, 0.05f},    {0.085f, -0.04f},
                                          {0.08f, -0.095f},  {0, -0.11f},     {-0.08f, -0.095f}, {-0.085f, -0.04f},
                                          {-0.05f, 0.05f},   {-0.035f, 0.13f}};
    constexpr float padding = 0.045f;
    const Vector3 post = Engine::Normalized(Bike::SaddleTop - Bike::SeatCluster);
    const float postLength = Engine::Distance(Bike::SaddleTop, Bike::SeatCluster) + 0.06f;

    MeshBuilder saddle;
    switch (shape)
    {
    case SaddleShape::Sport:
        saddle.Paint(Palette::Ink).Extrusion(outline, padding).Rotated({90, 0, 0}).At({0, 0, 0.02f});
        saddle.Paint(Palette::Coral).Box({0.012f, 0.004f, 0.16f}).At({0, 0.0015f, -0.005f});
        break;
    case SaddleShape::Comfort:
        // Wider and deeper, with two springs under its back.
        saddle.Paint(Palette::Wood)
            .Extrusion(outline, padding * 1.5f)
            .Scaled({1.45f, 1, 0.9f})
            .Rotated({90, 0, 0})
            .At({0, 0.02f, 0.02f});
        saddle.Paint(Metal).Cylinder(0.014f, 0.05f, 6).At({0.06f, -padding - 0.005f, -0.06f}).MirroredInX();
        break;
    case SaddleShape::Bmx:
        saddle.Paint(Palette::Ink).Slab({0.1f, 0.03f, 0.28f}, 0.012f).At({0, -0.03f, 0.03f});
        saddle.Paint(Palette::Sun).Box({0.104f, 0.008f, 0.05f}).At({0, -0.012f, -0.09f});
        break;
    }
    saddle.Paint(Metal).Rod({0, -padding, 0.04f}, -post * postLength, 0.014f, 8);
    saddle.Paint(DarkMetal).Box({0.05f, 0.025f, 0.04f}, 0.006f).At({0, -padding - 0.01f, 0.0f});
    return saddle.Build("Saddle");
}

Engine::Mesh BicycleHandlebar(HandlebarShape shape)
{
    // About the top of the head tube; the bar rises from the stem and sweeps back to the grips.
    const Vector3 steering = SteeringAxis();
    const Vector3 stemTop = steering * 0.06f;
    const Vector3 clamp = stemTop + Vector3{0, 0.025f, 0.07f};
    // A bar without suspension is held higher and closer; the hands' targets are placed to match.
    const Vector3 grip = Bike::RightGrip - Bike::HeadTop + (shape == HandlebarShape::Bmx ? BmxGripRaise : Vector3{});
    const Vector3 lever = grip + Vector3{-0.045f, 0.0f, 0.01f};

    MeshBuilder handlebar;
    handlebar.Paint(Metal).Rod(-steering * 0.02f, stemTop, 0.018f, 8);
    handlebar.Paint(Metal).Rod(stemTop, clamp, 0.016f, 8);
    handlebar.Paint(DarkMetal).Cylinder(0.02f, 0.045f, 8).Rotated(AboutTheAxle).At(clamp);
    switch (shape)
    {
    case HandlebarShape::Riser:
    {
        const std::array<Vector3, 4> bar{clamp, clamp + Vector3{0.08f, 0.01f, -0.005f},
                                         grip + Vector3{-0.1f, -0.005f, 0.02f}, grip + Vector3{0.05f, 0, -0.008f}};
        handlebar.Paint(Metal).Tube(bar, 0.011f, 7).MirroredInX();
        break;
    }
    case HandlebarShape::Bmx:
    {
        // Up from the clamp in a wide V, across to the grips, and a brace between the uprights.
        const std::array<Vector3, 4> bar{clamp, clamp + Vector3{0.1f, 0.02f, -0.01f},
                                         grip + Vector3{-0.12f, -0.01f, 0.0f}, grip + Vector3{0.05f, 0, 0}};
        handlebar.Paint(Palette::Ink).Tube(bar, 0.012f, 7).MirroredInX();
        const Vector3 brace =
            Engine::Lerp(clamp + Vector3{0.1f, 0.02f, -0.01f}, grip + Vector3{-0.12f, -0.01f, 0}, 0.5f);
        handlebar.Paint(Palette::Ink).Rod(brace * Vector3{-1, 1, 1}, brace, 0.01f, 6);
        break;
    }
    case HandlebarShape::Bullhorn:
    {
        const std::array<Vector3, 3> bar{clamp, clamp + Vector3{0.09f, 0, 0}, grip + Vector3{0.05f, 0, 0}};
        handlebar.Paint(Metal).Tube(bar, 0.011f, 7).MirroredInX();
        const std::array<Vector3, 3> horn{grip + Vector3{0.05f, 0, 0}, grip + Vector3{0.07f, 0.01f, 0.06f},
                                          grip + Vector3{0.06f, 0.04f, 0.15f}};
        handlebar.Paint(Palette::Coral).Tube(horn, 0.013f, 7).MirroredInX();
        break;
    }
    }
    handlebar.Paint(Palette::Ink)
        .Cylinder(0.017f, 0.11f, 8)
        .Rotated(AboutTheAxle)
        .At(grip + Vector3{0.005f, 0, 0})
        .MirroredInX();
    handlebar.Paint(Palette::Ink).Rod(lever, lever + Vector3{0.03f, -0.025f, 0.075f}, 0.006f, 4).MirroredInX();
    handlebar.Paint(Palette::Sun)
        .Sphere(0.018f, 1)
        .Scaled({1, 0.7f, 1})
        .At({-(grip.x - 0.13f), grip.y + 0.012f, grip.z + 0.025f});
    return handlebar.Build("Handlebar");
}

Engine::Mesh BicyclePegs(PegsShape shape)
{
    const float length = shape == PegsShape::Short ? 0.09f : 0.13f;
    const float radius = shape == PegsShape::Short ? 0.02f : 0.024f;
    MeshBuilder pegs;
    if (shape == PegsShape::Knurled)
    {
        for (int ring = 1; ring <= 4; ++ring)
        {
            pegs.Paint(DarkMetal)
                .Ring(radius + 0.003f, radius - 0.002f, 0.008f, 10)
                .Rotated(AboutTheAxle)
                .At({DropoutOut + 0.02f + length * static_cast<float>(ring) / 5, 0, 0})
                .MirroredInX();
        }
    }
    pegs.Paint(Metal)
        .Cylinder(radius, length, 10)
        .Rotated(AboutTheAxle)
        .At({DropoutOut + 0.02f + length / 2, 0, 0})
        .MirroredInX();
    pegs.Paint(DarkMetal)
        .Ring(radius + 0.001f, 0.012f, 0.01f, 10)
        .Rotated(AboutTheAxle)
        .At({DropoutOut + 0.02f + length, 0, 0})
        .MirroredInX();
    return pegs.Build("Pegs");
}

namespace
{
struct Materials
{
    std::shared_ptr<Engine::Material> frame;
    std::shared_ptr<Engine::Material> tyre;
    std::shared_ptr<Engine::Material> rim;
    std::shared_ptr<Engine::Material> parts;
};

std::shared_ptr<Engine::Material> WriteMaterial(const std::string& path, const Engine::Color& color)
{
    Engine::Material material("Standard");
    material.SetMainColor(color);
    WriteJson(path, material.Save());
    return Engine::Assets::Load<Engine::Material>(path);
}

Materials WriteMaterials()
{
    return {WriteMaterial("materials/bicycle/TealFrame", Palette::Teal),
            WriteMaterial("materials/bicycle/Tyre", Engine::Color::White),
            WriteMaterial("materials/bicycle/SilverRim", Metal),
            WriteMaterial("materials/bicycle/Parts", Engine::Color::White)};
}

/// The mesh as the object holds it. Each part is built about the point it is mounted at, `mount` places it in the
/// bicycle's space, which is the template root's, and the object's own place takes it back out.
Engine::Mesh InFrameOf(const Engine::Mesh& mesh, const Engine::SceneObject& object, const Engine::Matrix4& mount)
{
    const Engine::Matrix4 toLocal = object.WorldToLocal() * mount;
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    for (const Vector3& position : mesh.Vertices())
        positions.push_back(Engine::MultiplyPoint(toLocal, position));
    for (const Vector3& normal : mesh.Normals())
        normals.push_back(Engine::Normalized(Engine::MultiplyVector(toLocal, normal)));
    Engine::Mesh moved = mesh;
    moved.SetVertices(positions);
    moved.SetNormals(normals);
    return moved;
}

Engine::SceneObject& Place(Engine::SceneObject& parent, const std::string& name, Vector3 position,
                           Quaternion rotation = Engine::QuaternionIdentity)
{
    Engine::SceneObject& object = Engine::SceneObject::Create(name, &parent);
    object.SetPositionAndRotation(position, rotation);
    return object;
}

/// Writes the part's model in the object's own space, and draws it there. The mesh was built about `mount`, in
/// the bicycle's axes, and is turned by `turn` about that point.
/// Writes a part's model in the frame of the object that draws it.
std::shared_ptr<Engine::Mesh> PartModel(const Engine::SceneObject& object, const std::string& model,
                                        const Engine::Mesh& mesh, Vector3 mount, Quaternion turn)
{
    const std::string path = "models/bicycle/" + model;
    WriteModel(path, InFrameOf(mesh, object, Engine::TRS(mount, turn, Engine::Vector3One)));
    return Engine::Assets::Load<Engine::Mesh>(path);
}

Engine::MeshRenderer& Dress(Engine::SceneObject& object, const std::string& model, const Engine::Mesh& mesh,
                            std::vector<std::shared_ptr<Engine::Material>> materials, Vector3 mount,
                            Quaternion turn = Engine::QuaternionIdentity)
{
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer.mesh = PartModel(object, model, mesh, mount, turn);
    renderer.sharedMaterials = std::move(materials);
    return renderer;
}

/// A kinematic body with a box round what the object draws, so that the part can fall free after a crash.
void Weigh(Engine::SceneObject& object, float kilograms, Vector3 middle, Vector3 size)
{
    auto& box = object.AddComponent<Engine::BoxCollider>();
    box.SetCenter(object.InverseTransformPoint(middle));
    const Vector3 turned = object.InverseTransformDirection(size);
    box.SetSize({std::abs(turned.x), std::abs(turned.y), std::abs(turned.z)});
    auto& body = object.AddComponent<Engine::RigidBody>();
    body.SetMass(kilograms);
    body.SetIsKinematic(true);
}

/// Turns what stands up from an axle to lean toward `direction`, about the axle.
Quaternion TiltedToward(Vector3 direction)
{
    return Engine::AngleAxis(std::atan2(direction.z, direction.y) * Engine::Rad2Deg, Right);
}

/// The spinning parts turn about their own forward axis, which points along the axle to the bicycle's left.
Quaternion Spinning()
{
    return Engine::AngleAxis(-90, Engine::Vector3Up);
}

void HangTheFrontEnd(Engine::SceneObject& frame, const Materials& materials)
{
    const Vector3 steering = SteeringAxis();
    const Vector3 ahead = Engine::Cross(Right, steering);
    const Quaternion steered = Engine::LookRotation(ahead, steering);
    Engine::SceneObject& handlebar = Place(frame, "HandleBar", Bike::HeadTop, steered);
    Dress(handlebar, "Handlebar", BicycleHandlebar(), {materials.parts}, Bike::HeadTop);
    Weigh(handlebar, 1.5f, Bike::RightGrip * Vector3{0, 1, 1}, {0.7f, 0.16f, 0.2f});
    Place(frame, "HandleBarDefault", Bike::HeadTop, steered);

    // The hands close round the grips, knuckles up and forward, fingers pointing down the forearm's line.
    const Vector3 fingers = Engine::Normalized(Vector3{0, -0.55f, 0.45f});
    for (const float side : {1.0f, -1.0f})
    {
        const Vector3 grip = Bike::RightGrip * Vector3{side, 1, 1};
        const Vector3 knuckles = Engine::Normalized(Engine::Cross(fingers, Right * side) * side);
        const Quaternion hand = Engine::LookRotation(fingers, knuckles);
        const Vector3 wrist = grip - Engine::Rotate(hand, Bike::GripInHand);
        const std::string name = side > 0 ? "Right" : "Left";
        Place(handlebar, name + "HandTarget", wrist, hand);
        // A bar without suspension is held higher and closer.
        Place(handlebar, name + "HandTargetBmx", wrist + BmxGripRaise, hand);
    }

    // The front caliper hangs from the fork's crown, over the tyre.
    const Vector3 crown = Bike::HeadBottom - steering * 0.03f - Bike::FrontAxle;
    Engine::SceneObject& frontBrakes = Place(frame, "FrontBrakes", Bike::FrontAxle);
    Dress(frontBrakes, "FrontBrakes", BicycleBrake(true), {materials.parts}, Bike::FrontAxle, TiltedToward(crown));
    Engine::SceneObject& pivot = Place(frame, "FrontWheelPivot", Bike::FrontAxle);
    Engine::SceneObject& wheel = Place(pivot, "FrontWheel", Bike::FrontAxle, Spinning());
    Dress(wheel, "Wheel", BicycleWheel(), {materials.tyre, materials.rim}, Bike::FrontAxle);
}

void HangTheDriveTrain(Engine::SceneObject& frame, const Materials& materials)
{
    // The crank's parent holds its up axis along the axle, so that the crank's turn shows in its own yaw.
    Engine::SceneObject& axle = Place(frame, "CrankAxle", Bike::BottomBracket, Engine::AngleAxis(90, {0, 0, 1}));
    Engine::SceneObject& crank = Place(axle, "Crank", Bike::BottomBracket, Spinning());
    crank.SetLocalRotation(Engine::Euler(-90, 0, 0));
    Dress(crank, "Crankset", BicycleCrank(), {materials.parts}, Bike::BottomBracket);
    for (const float side : {1.0f, -1.0f})
    {
        const std::string name = side > 0 ? "Right" : "Left";
        const Vector3 spindle = Bike::BottomBracket + Vector3{side * Bike::PedalOut, 0, side * Bike::CrankLength};
        Engine::SceneObject& pedal = Place(crank, name + "Pedal", spindle);
        Dress(pedal, name + "Pedal", BicyclePedal(side), {materials.parts}, spindle);
        Place(pedal, name + "FootTarget", spindle + Bike::AnkleOverPedal, Engine::Euler(Bike::ToesDown, 0, 0));
    }

    Engine::SceneObject& chain = Place(frame, "Chain", Bike::BottomBracket);
    Dress(chain, "Chain", BicycleChain(), {materials.parts}, Engine::Vector3Zero);
    // The back caliper sits on the bridge between the seat stays.
    Engine::SceneObject& backBrakes = Place(frame, "BackBrakes", Bike::RearAxle);
    Dress(backBrakes, "BackBrakes", BicycleBrake(false), {materials.parts}, Bike::RearAxle,
          TiltedToward(Bike::SeatCluster - Bike::RearAxle));
    Engine::SceneObject& pegs = Place(frame, "Pegs", Bike::RearAxle);
    Dress(pegs, "Pegs", BicyclePegs(), {materials.parts}, Bike::RearAxle);
    Engine::SceneObject& wheel = Place(frame, "BackWheel", Bike::RearAxle, Spinning());
    Dress(wheel, "Wheel", BicycleWheel(), {materials.tyre, materials.rim}, Bike::RearAxle);
}
} // namespace

void WriteBicyclePartModel(const Engine::SceneObject& bicycle, BicyclePart part, const std::string& path,
                           const Engine::Mesh& mesh)
{
    const auto spindle = [](float side)
    { return Bike::BottomBracket + Vector3{side * Bike::PedalOut, 0, side * Bike::CrankLength}; };
    struct Mount
    {
        const char* object;
        Vector3 at;
    };
    const Mount mount = [&]() -> Mount
    {
        switch (part)
        {
        case BicyclePart::Frame:
            return {"Frame", Engine::Vector3Zero};
        case BicyclePart::Wheel:
            return {"BackWheel", Bike::RearAxle};
        case BicyclePart::Crank:
            return {"Crank", Bike::BottomBracket};
        case BicyclePart::LeftPedal:
            return {"LeftPedal", spindle(-1)};
        case BicyclePart::RightPedal:
            return {"RightPedal", spindle(1)};
        case BicyclePart::Saddle:
            return {"Saddle", Bike::SaddleTop};
        case BicyclePart::HandleBar:
            return {"HandleBar", Bike::HeadTop};
        case BicyclePart::Pegs:
            return {"Pegs", Bike::RearAxle};
        }
        return {"Frame", Engine::Vector3Zero};
    }();
    const Engine::SceneObject* object = Maldrek::Helper::SceneObjectHelper::FindObjectByName(bicycle, mount.object);
    if (!object)
    {
        Engine::Console::Error(std::string("bake: the bicycle has no part ") + mount.object);
        return;
    }
    // The bicycle's space is its root's; the root may stand anywhere.
    const Engine::Matrix4 inBicycle =
        bicycle.LocalToWorld() * Engine::TRS(mount.at, Engine::QuaternionIdentity, Engine::Vector3One);
    WriteModel(path, InFrameOf(mesh, *object, inBicycle));
}

void MakeBicycle()
{
    const Materials materials = WriteMaterials();

    Engine::SceneObject& bicycle = Engine::SceneObject::Create("Bicycle");
    // The ride leans the bicycle about its own up axis; on the carrier that axis runs along the road.
    Engine::SceneObject& carrier = Place(bicycle, "Carrier", Engine::Vector3Zero, Engine::Euler(-90, 0, 0));
    Engine::SceneObject& bike = Place(carrier, "Bike", Engine::Vector3Zero, carrier.Rotation());
    Weigh(bike, 12, {0, 0.5f, 0}, {0.3f, 1.0f, Bike::Wheelbase + 2 * Bike::WheelRadius});

    // The handlebar's tilt turns the frame about the rear axle, and about the pivot's own forward axis.
    Engine::SceneObject& pivot = Place(bike, "FramePivot", Bike::RearAxle);
    pivot.SetLocalRotation(Engine::AngleAxis(-90, Engine::Vector3Up));
    Engine::SceneObject& frame = Place(pivot, "Frame", Bike::RearAxle);
    auto& frameRenderer = Dress(frame, "Frame", BicycleFrame(), {materials.frame}, Engine::Vector3Zero);
    frameRenderer.lods = {LodFrom(PartModel(frame, "FarFrame", BicycleFrame(FrameShape::Diamond, Detail::Far),
                                            Engine::Vector3Zero, Engine::QuaternionIdentity),
                                  *frameRenderer.mesh, FarBicycle)};
    Weigh(frame, 8, (Bike::BottomBracket + Bike::HeadTop) / 2.0f, {0.15f, 0.6f, 0.8f});

    Engine::SceneObject& saddle = Place(frame, "Saddle", Bike::SaddleTop);
    Dress(saddle, "Saddle", BicycleSaddle(), {materials.parts}, Bike::SaddleTop);
    HangTheFrontEnd(frame, materials);
    HangTheDriveTrain(frame, materials);

    // Where a rider sits: upright and level again, at the bicycle's origin.
    Place(bike, "RiderMount", Engine::Vector3Zero);

    SaveTemplate(bicycle, "templates/Bicycle");
}

} // namespace Content
