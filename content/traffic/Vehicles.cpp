#include "content/traffic/Vehicles.h"

#include "content/audio/GameSound.h"
#include "content/export/ImageFile.h"
#include "content/export/TemplateFile.h"
#include "content/paint/Palette.h"
#include "content/shapes/Lod.h"
#include "content/shapes/MeshBuilder.h"
#include "content/shapes/Pieces.h"
#include "content/textures/Canvas.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "game/scoring/DodgeTag.h"
#include "game/traffic/CarBehavior.h"
#include "game/traffic/CarDressing.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Content::Traffic
{

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;
using namespace Pieces;

namespace
{
// The body's three material slots.
constexpr int PaintSlot = 0; ///< Tinted by the paint texture.
constexpr int TrimSlot = 1;  ///< Vertex colours: glass, bumpers, grilles, plates.
constexpr int LampSlot = 2;  ///< Unlit: lamps that read at a distance.

constexpr float Clearance = 0.34f; ///< From the ground to the underside of a car's body.
constexpr float PaneThickness = 0.04f;
constexpr int TyreSides = 8;
constexpr int HubSides = 5;
/// Metres from the camera where a vehicle takes its far model: the small bevels, the rods' sides and the round helmet
/// differ there by less than a pixel. The body's big bevels stay, since they shape its outline.
constexpr float FarVehicle = 45;
/// The motorbike is small and round: its rods and its helmet lose their sides from nearer.
constexpr float FarMoto = FarVehicle;

/// A small bevel near the camera, none from afar.
float Bevel(float metres, Detail detail)
{
    return detail == Detail::Near ? metres : 0;
}

/// The sides of something round near the camera, fewer from afar.
int Sides(int sides, Detail detail)
{
    return detail == Detail::Near ? sides : std::max(4, sides - 2);
}

const Color White = Color::White;
const Color PaintShade = Palette::Shaded(Color::White, 0.18f); ///< The lower flanks, out of the sun.
const Color Glass = Palette::Glass;
const Color Bumper = Palette::Shaded(Palette::Cream, 0.45f);
const Color Rubber = Engine::Palette::Ink;
const Color Plate = Engine::Palette::Cream;
const Color HeadLamp = Palette::Glow;
const Color TailLamp = Color::FromRgb24(0xFF4A3D);
const Color Indicator = Engine::Palette::Sun;

struct Paint
{
    const char* name;
    Color color;
};

const std::vector<Paint>& Paints()
{
    static const std::vector<Paint> paints{
        {"Teal", Engine::Palette::Teal},     {"Violet", Engine::Palette::Violet},  {"Leaf", Engine::Palette::Leaf},
        {"Coral", Engine::Palette::Coral},   {"Sun", Engine::Palette::Sun},        {"Blue", Engine::Palette::Walls[3]},
        {"Rose", Engine::Palette::Walls[4]}, {"Cream", Engine::Palette::Walls[5]},
    };
    return paints;
}

std::string PaintTexture(const Paint& paint)
{
    return fmt::format("textures/traffic/Paint{}", paint.name);
}

std::string PaintMaterial(const Paint& paint)
{
    return fmt::format("materials/traffic/Paint{}", paint.name);
}

constexpr const char* TrimMaterial = "materials/traffic/Trim";
constexpr const char* LampMaterial = "materials/traffic/Lamps";

/// A car's side profile and size, in metres: z along the car from its middle (+z the front), y up from the ground.
struct CarShape
{
    const char* name;
    float length;
    float beltHeight;          ///< Top of the lower body, where the glass begins.
    float roofHeight;          ///< Top of the cabin.
    Vector2 cabinBase;         ///< z of the windscreen's foot and of the rear window's foot.
    Vector2 roofLine;          ///< z of the roof's front and back edges.
    float wheelRadius;         ///< To the outside of the tyre.
    float wheelbase;           ///< Between the two axles.
    bool openBed = false;      ///< A pickup's load bed behind the cab.
    std::vector<Paint> colors; ///< The templates made of this style.
};

const std::vector<CarShape>& CarShapes()
{
    const auto& p = Paints();
    static const std::vector<CarShape> shapes{
        {"Hatchback", 4.3f, 1.1f, 1.86f, {0.95f, -2.1f}, {0.08f, -1.88f}, 0.43f, 2.75f, false, {p[0], p[3], p[7]}},
        {"Sedan", 5.0f, 1.06f, 1.76f, {1.08f, -1.32f}, {0.22f, -0.64f}, 0.44f, 3.1f, false, {p[1], p[5], p[4]}},
        {"Van", 5.2f, 1.2f, 2.45f, {1.75f, -2.57f}, {1.0f, -2.57f}, 0.45f, 3.3f, false, {p[7], p[2], p[5]}},
        {"Pickup", 5.3f, 1.2f, 2.08f, {1.16f, -0.38f}, {0.48f, -0.32f}, 0.47f, 3.3f, true, {p[4], p[6], p[2]}},
    };
    return shapes;
}

std::string CarTemplate(const CarShape& shape, const Paint& paint)
{
    return fmt::format("templates/traffic/{}{}", shape.name, paint.name);
}

/// A thin pane from one point of the side profile (z, y) to another, `width` across, as a windscreen.
void Pane(MeshBuilder& body, Vector2 from, Vector2 to, float width)
{
    const Vector2 along = to - from;
    const float length = std::sqrt(along.x * along.x + along.y * along.y);
    const float tilt = std::atan2(along.y, along.x) * 180 / Engine::Pi;
    const Vector2 middle = (from + to) * 0.5f;
    body.Box({width, PaneThickness, length}).Rotated({-tilt, 0, 0}).At({0, middle.y, middle.x});
}

/// A shape drawn in the side profile (z, y) and made `width` thick across the car.
void Profile(MeshBuilder& body, std::span<const Vector2> outline, float width)
{
    body.Extrusion(outline, width).Rotated({0, -90, 0});
}

/// The lamps, bumpers, grille and plates shared by every car, at its two ends.
void DressEnds(MeshBuilder& body, float length, float width, float lampHeight)
{
    const float front = length / 2;
    const float lampX = width / 2 - 0.36f;
    body.InSlot(TrimSlot).Paint(Bumper).Box({width + 0.06f, 0.26f, 0.26f}, 0.06f).At({0, Clearance + 0.1f, front});
    body.InSlot(TrimSlot).Paint(Bumper).Box({width + 0.06f, 0.26f, 0.26f}, 0.06f).At({0, Clearance + 0.1f, -front});
    body.InSlot(TrimSlot).Paint(Rubber).Box({width - 1.05f, 0.2f, 0.06f}).At({0, lampHeight, front + 0.01f});
    body.InSlot(TrimSlot).Paint(Plate).Box({0.5f, 0.13f, 0.04f}).At({0, Clearance + 0.1f, front + 0.14f});
    body.InSlot(TrimSlot).Paint(Plate).Box({0.5f, 0.13f, 0.04f}).At({0, lampHeight - 0.02f, -front - 0.01f});
    body.InSlot(LampSlot).Paint(HeadLamp).Box({0.42f, 0.16f, 0.06f}).At({lampX, lampHeight, front}).MirroredInX();
    body.InSlot(LampSlot).Paint(TailLamp).Box({0.38f, 0.2f, 0.06f}).At({lampX, lampHeight, -front}).MirroredInX();
}

Engine::Mesh CarBody(const CarShape& shape, Detail detail = Detail::Near)
{
    const float width = CarWidth;
    const float half = shape.length / 2;
    const float flankTop = Clearance + shape.wheelRadius + 0.12f;
    const float cabinWidth = width - 0.22f;
    const float lampHeight = shape.beltHeight - 0.22f;

    MeshBuilder body;
    // The chassis between the wheels, narrow enough to show them, then the body over them, wider and bevelled. The
    // body holds all of the chassis but its underside, and the lower body the upper one's.
    body.InSlot(TrimSlot)
        .Paint(Palette::Shaded(Rubber, 0.1f))
        .Box({width - 0.62f, 0.3f, shape.length - 0.4f})
        .At({0, Clearance + 0.15f, 0})
        .Without(Engine::Vector3Up)
        .Without(Engine::Vector3Right)
        .Without(Engine::Vector3Left)
        .Without(Engine::Vector3Forward)
        .Without(Engine::Vector3Back);
    body.InSlot(PaintSlot)
        .Paint(PaintShade)
        .Box({width - 0.04f, flankTop - Clearance, shape.length - 0.08f}, Bevel(0.1f, detail))
        .At({0, (flankTop + Clearance) / 2, 0});
    body.InSlot(PaintSlot)
        .Paint(White)
        .Box({width, shape.beltHeight - flankTop + 0.1f, shape.length}, 0.16f)
        .At({0, (shape.beltHeight + flankTop - 0.1f) / 2, 0})
        .Without(Engine::Vector3Down);

    // The cabin, from its side profile, with glass a little proud of it all round.
    const float bed = shape.openBed ? shape.cabinBase.y : -half;
    const std::array<Vector2, 4> cabin{Vector2{shape.cabinBase.y, shape.beltHeight - 0.02f},
                                       {shape.cabinBase.x, shape.beltHeight - 0.02f},
                                       {shape.roofLine.x, shape.roofHeight},
                                       {shape.roofLine.y, shape.roofHeight}};
    body.InSlot(PaintSlot).Paint(White);
    Profile(body, cabin, cabinWidth);
    const float inset = 0.09f;
    const std::array<Vector2, 4> sideGlass{Vector2{shape.cabinBase.y + inset * 1.6f, shape.beltHeight + 0.05f},
                                           {shape.cabinBase.x - inset * 2.4f, shape.beltHeight + 0.05f},
                                           {shape.roofLine.x - inset * 0.6f, shape.roofHeight - inset},
                                           {shape.roofLine.y + inset * 0.4f, shape.roofHeight - inset}};
    body.InSlot(TrimSlot).Paint(Glass);
    Profile(body, sideGlass, cabinWidth + 0.03f);
    const Vector2 screenFoot{shape.cabinBase.x + 0.02f, shape.beltHeight + 0.03f};
    const Vector2 screenTop{shape.roofLine.x + 0.02f, shape.roofHeight - 0.05f};
    Pane(body, screenFoot + (screenTop - screenFoot) * 0.06f, screenTop - (screenTop - screenFoot) * 0.06f,
         cabinWidth - 0.22f);
    const Vector2 rearFoot{shape.cabinBase.y - 0.02f, shape.beltHeight + 0.05f};
    const Vector2 rearTop{shape.roofLine.y - 0.02f, shape.roofHeight - 0.06f};
    Pane(body, rearFoot + (rearTop - rearFoot) * 0.08f, rearTop - (rearTop - rearFoot) * 0.08f, cabinWidth - 0.3f);
    // A pillar between the front and back side windows.
    body.InSlot(PaintSlot)
        .Paint(White)
        .Box({cabinWidth + 0.05f, shape.roofHeight - shape.beltHeight, 0.1f})
        .At({0, (shape.roofHeight + shape.beltHeight) / 2, (shape.roofLine.x + shape.roofLine.y) / 2 - 0.1f});
    // The roof catches the sun.
    body.InSlot(PaintSlot)
        .Paint(Palette::Lit(White, 0.2f))
        .Box({cabinWidth - 0.1f, 0.05f, shape.roofLine.x - shape.roofLine.y - 0.1f})
        .At({0, shape.roofHeight, (shape.roofLine.x + shape.roofLine.y) / 2});

    if (shape.openBed)
    {
        // The load bed: a dark floor between the raised sides.
        body.InSlot(TrimSlot)
            .Paint(Palette::Shaded(Rubber, 0.2f))
            .Box({width - 0.3f, 0.04f, half + bed - 0.2f})
            .At({0, shape.beltHeight + 0.01f, (bed - half) / 2});
        body.InSlot(PaintSlot)
            .Paint(White)
            .Box({0.14f, 0.3f, half + bed - 0.1f})
            .At({width / 2 - 0.07f, shape.beltHeight + 0.15f, (bed - half) / 2})
            .MirroredInX();
    }

    body.InSlot(PaintSlot)
        .Paint(White)
        .Box({0.12f, 0.12f, 0.18f})
        .At({width / 2 + 0.06f, shape.beltHeight + 0.08f, shape.cabinBase.x - 0.25f})
        .MirroredInX();
    DressEnds(body, shape.length, width, lampHeight);
    return body.Build(std::string(detail == Detail::Near ? "" : "Far") + shape.name + "Body");
}

/// Where a vehicle's wheels stand, for the shadow that they cast with its body.
struct WheelPlaces
{
    float radius;
    float width;
    float x;                  ///< Of the wheels on the right; those on the left stand at -x. 0 for one wheel an axle.
    std::vector<float> axles; ///< z of each axle.
};

/// Wheels as the sun sees them, for a caster: a turning tyre casts the same shadow as a still one.
void CasterWheels(MeshBuilder& caster, const WheelPlaces& wheels)
{
    constexpr int sides = 5;
    const float corner = wheels.radius / std::cos(Engine::Pi / sides);
    for (const float z : wheels.axles)
    {
        caster.Cylinder(corner, wheels.width, sides).Rotated({0, 0, 90}).At({wheels.x, wheels.radius, z});
        if (wheels.x > 0)
            caster.Cylinder(corner, wheels.width, sides).Rotated({0, 0, 90}).At({-wheels.x, wheels.radius, z});
    }
}

/// What casts a car's shadow in place of its body and wheels: the blocks of its outline. The shadow map's texels are
/// coarser than the bevels, the trim and the lamps, so its shadow is the body's in a fifth of the triangles.
Engine::Mesh CarCaster(const CarShape& shape, const WheelPlaces& wheels)
{
    const float cabinWidth = CarWidth - 0.22f;
    MeshBuilder caster;
    // Inside the bevels of the body's top edges, so that their faces are not in its shadow.
    constexpr float bevel = 0.16f;
    const float shoulder = shape.beltHeight - bevel;
    caster.Box({CarWidth, shoulder - Clearance, shape.length}).At({0, (shoulder + Clearance) / 2, 0});
    caster.Box({CarWidth - 2 * bevel, bevel, shape.length - 2 * bevel}).At({0, shoulder + bevel / 2, 0});
    caster.Box({CarWidth + 0.06f, 0.26f, shape.length + 0.26f}).At({0, Clearance + 0.1f, 0}); // The bumpers.
    const std::array<Vector2, 4> cabin{Vector2{shape.cabinBase.y, shape.beltHeight - 0.02f},
                                       {shape.cabinBase.x, shape.beltHeight - 0.02f},
                                       {shape.roofLine.x, shape.roofHeight},
                                       {shape.roofLine.y, shape.roofHeight}};
    Profile(caster, cabin, cabinWidth);
    CasterWheels(caster, wheels);
    return caster.Build(std::string(shape.name) + "Caster");
}

/// A tyre and hub about the wheel's own axle (x), centred on it. The tread's flats touch `radius` all round, so a
/// wheel at rest stands on the road with a flat, and a turning one never lifts off it.
Engine::Mesh Wheel(float radius, float width)
{
    const float corner = radius / std::cos(Engine::Pi / TyreSides);
    MeshBuilder wheel;
    wheel.InSlot(0).Paint(Rubber).Cylinder(corner, width, TyreSides).Rotated({0, 0, 90});
    wheel.InSlot(0)
        .Paint(Palette::Lit(Bumper, 0.2f))
        .Cylinder(radius * 0.55f, width + 0.04f, HubSides)
        .Rotated({0, 0, 90});
    return wheel.Build("Wheel");
}

// ---- The bus and the motorbike

constexpr float BusLength = 11;
constexpr float BusHeight = 3.3f;
constexpr float BusWheelRadius = 0.55f;
constexpr float BusClearance = 0.4f;
constexpr float BusWindowFoot = 1.55f;
constexpr float BusWindowTop = 2.65f;

Engine::Mesh BusBody(Detail detail = Detail::Near)
{
    const float width = BusWidth;
    const float half = BusLength / 2;
    MeshBuilder bus;
    bus.InSlot(TrimSlot)
        .Paint(Palette::Shaded(Rubber, 0.1f))
        .Box({width - 0.7f, 0.4f, BusLength - 1})
        .At({0, BusClearance + 0.2f, 0});
    bus.InSlot(PaintSlot)
        .Paint(PaintShade)
        .Box({width, BusWindowFoot - BusClearance - 0.2f, BusLength}, Bevel(0.14f, detail))
        .At({0, (BusWindowFoot + BusClearance + 0.2f) / 2, 0});
    bus.InSlot(PaintSlot)
        .Paint(White)
        .Box({width - 0.06f, BusHeight - BusWindowFoot + 0.1f, BusLength - 0.06f}, 0.2f)
        .At({0, (BusHeight + BusWindowFoot - 0.1f) / 2, 0})
        .Without(Engine::Vector3Down); // inside the lower body
    // A cream band over the windows, as a city bus wears it, and the air conditioning on the roof.
    bus.InSlot(TrimSlot)
        .Paint(Engine::Palette::Cream)
        .Box({width + 0.02f, 0.28f, BusLength - 0.3f}, Bevel(0.06f, detail))
        .At({0, BusWindowTop + 0.3f, 0});
    bus.InSlot(TrimSlot)
        .Paint(Palette::Shaded(Engine::Palette::Cream, 0.2f))
        .Slab({width - 0.9f, 0.28f, 3.2f}, Bevel(0.08f, detail))
        .At({0, BusHeight - 0.02f, -1.5f});

    // One band of glass along both sides, cut into windows by the pillars.
    bus.InSlot(TrimSlot)
        .Paint(Glass)
        .Box({width + 0.02f, BusWindowTop - BusWindowFoot, BusLength - 1.6f})
        .At({0, (BusWindowTop + BusWindowFoot) / 2, -0.5f});
    for (int pillar = 0; pillar < 6; ++pillar)
    {
        bus.InSlot(PaintSlot)
            .Paint(White)
            .Box({width + 0.05f, BusWindowTop - BusWindowFoot, 0.16f})
            .At({0, (BusWindowTop + BusWindowFoot) / 2, -half + 0.8f + 1.6f * static_cast<float>(pillar)});
    }
    // The doors on the kerb side (+x), the windscreen and the lit destination sign over it.
    for (const float z : {half - 1.4f, -0.6f})
    {
        bus.InSlot(TrimSlot)
            .Paint(Palette::Shaded(Glass, 0.25f))
            .Box({0.04f, BusWindowTop - BusClearance - 0.25f, 1.15f})
            .At({width / 2 + 0.01f, (BusWindowTop + BusClearance + 0.25f) / 2, z});
    }
    bus.InSlot(TrimSlot).Paint(Glass).Box({width - 0.3f, 1.45f, 0.05f}).At({0, 2.05f, half + 0.01f});
    bus.InSlot(LampSlot).Paint(Indicator).Box({width - 0.7f, 0.28f, 0.05f}).At({0, 3.0f, half + 0.01f});
    bus.InSlot(TrimSlot).Paint(Glass).Box({width - 0.6f, 0.8f, 0.05f}).At({0, 2.2f, -half - 0.01f});
    bus.InSlot(TrimSlot)
        .Paint(Rubber)
        .Box({0.06f, 0.06f, 0.35f})
        .At({width / 2 + 0.08f, 2.3f, half - 0.25f})
        .MirroredInX();
    DressEnds(bus, BusLength, width, 0.85f);
    return bus.Build(detail == Detail::Near ? "BusBody" : "FarBusBody");
}

Engine::Mesh BusCaster(const WheelPlaces& wheels)
{
    MeshBuilder caster;
    // Inside the bevels of the body's top edges, so that their faces are not in its shadow.
    constexpr float bevel = 0.2f;
    constexpr float shoulder = BusHeight - bevel;
    caster.Box({BusWidth, shoulder - BusClearance, BusLength}).At({0, (shoulder + BusClearance) / 2, 0});
    caster.Box({BusWidth - 2 * bevel, bevel, BusLength - 2 * bevel}).At({0, shoulder + bevel / 2, 0});
    CasterWheels(caster, wheels);
    return caster.Build("BusCaster");
}

constexpr float MotoWheelRadius = 0.33f;
constexpr float MotoWheelbase = 1.45f;
constexpr float MotoLength = 2.15f;

/// The motorbike and its rider in one piece: the rider leans into the bars, helmet and jacket in the trim.
Engine::Mesh MotoBody(Detail detail = Detail::Near)
{
    const Vector3 rear{0, MotoWheelRadius, -MotoWheelbase / 2};
    const Vector3 front{0, MotoWheelRadius, MotoWheelbase / 2};
    MeshBuilder moto;
    // Engine, tank, seat and tail.
    moto.InSlot(TrimSlot).Paint(Bumper).Box({0.36f, 0.34f, 0.5f}, Bevel(0.05f, detail)).At({0, 0.5f, -0.05f});
    moto.InSlot(PaintSlot)
        .Paint(White)
        .Box({0.42f, 0.26f, 0.56f}, Bevel(0.1f, detail))
        .Rotated({-8, 0, 0})
        .At({0, 0.86f, 0.18f});
    moto.InSlot(TrimSlot).Paint(Rubber).Box({0.3f, 0.1f, 0.6f}, Bevel(0.04f, detail)).At({0, 0.86f, -0.35f});
    moto.InSlot(PaintSlot)
        .Paint(PaintShade)
        .Box({0.26f, 0.16f, 0.42f}, Bevel(0.05f, detail))
        .Rotated({12, 0, 0})
        .At({0, 0.88f, -0.78f});
    moto.InSlot(TrimSlot)
        .Paint(Bumper)
        .Cylinder(0.05f, 0.7f, Sides(6, detail))
        .Rotated({80, 0, 0})
        .At({0.18f, 0.42f, -0.45f});
    // The fork up to the bars, the headlamp in its cowl, and the tail lamp.
    const Vector3 barMiddle{0, 1.12f, 0.5f};
    moto.InSlot(TrimSlot)
        .Paint(Bumper)
        .Rod(front + Vector3{0.1f, 0, 0}, barMiddle + Vector3{0.1f, 0, 0}, 0.03f, Sides(5, detail))
        .MirroredInX();
    moto.InSlot(TrimSlot).Paint(Rubber).Rod(barMiddle + Vector3{-0.36f, 0.04f, -0.06f},
                                            barMiddle + Vector3{0.36f, 0.04f, -0.06f}, 0.022f, Sides(5, detail));
    moto.InSlot(PaintSlot)
        .Paint(White)
        .Box({0.3f, 0.28f, 0.2f}, Bevel(0.06f, detail))
        .At(barMiddle + Vector3{0, -0.1f, 0.12f});
    moto.InSlot(LampSlot).Paint(HeadLamp).Box({0.16f, 0.12f, 0.04f}).At(barMiddle + Vector3{0, -0.12f, 0.23f});
    moto.InSlot(LampSlot).Paint(TailLamp).Box({0.16f, 0.07f, 0.04f}).At({0, 0.95f, -1.0f});
    // Mudguards over both wheels, reaching as far as the tyres do: the body spans the whole motorbike.
    moto.InSlot(TrimSlot).Paint(Bumper).Box({0.18f, 0.04f, 0.56f}).At(rear + Vector3{0, 0.36f, -0.08f});
    moto.InSlot(PaintSlot).Paint(PaintShade).Box({0.18f, 0.04f, 0.56f}).At(front + Vector3{0, 0.36f, 0.08f});

    // The rider: legs along the tank, back bent over it, arms to the bars, a round helmet with a visor.
    const Color jacket = Engine::Palette::Ink;
    const Color trousers = Palette::Shaded(Engine::Palette::Walls[3], 0.5f);
    const Vector3 hip{0.14f, 1.0f, -0.3f};
    const Vector3 knee{0.22f, 0.86f, 0.12f};
    const Vector3 foot{0.2f, 0.45f, -0.05f};
    moto.InSlot(TrimSlot).Paint(trousers).Rod(hip, knee, 0.1f, Sides(5, detail)).MirroredInX();
    moto.InSlot(TrimSlot).Paint(trousers).Rod(knee, foot, 0.08f, Sides(5, detail)).MirroredInX();
    moto.InSlot(TrimSlot)
        .Paint(Rubber)
        .Box({0.11f, 0.1f, 0.24f}, Bevel(0.03f, detail))
        .At(foot + Vector3{0, -0.02f, 0.05f})
        .MirroredInX();
    const Vector3 seat{0, 1.02f, -0.32f};
    const Vector3 neck{0, 1.5f, 0.02f};
    moto.InSlot(TrimSlot).Paint(jacket).Rod(seat, neck, 0.17f, Sides(6, detail));
    moto.InSlot(TrimSlot)
        .Paint(trousers)
        .Box({0.36f, 0.16f, 0.3f}, Bevel(0.05f, detail))
        .At(seat + Vector3{0, -0.02f, 0});
    const Vector3 shoulder{0.17f, 1.45f, 0.0f};
    const Vector3 elbow{0.28f, 1.28f, 0.25f};
    const Vector3 grip = barMiddle + Vector3{0.32f, 0.04f, -0.06f};
    moto.InSlot(TrimSlot).Paint(jacket).Rod(shoulder, elbow, 0.07f, Sides(5, detail)).MirroredInX();
    moto.InSlot(TrimSlot).Paint(jacket).Rod(elbow, grip, 0.06f, Sides(5, detail)).MirroredInX();
    moto.InSlot(PaintSlot)
        .Paint(Palette::Lit(White, 0.15f))
        .Sphere(0.18f, detail == Detail::Near ? 1 : 0)
        .At({0, 1.68f, 0.1f});
    moto.InSlot(TrimSlot).Paint(Glass).Box({0.24f, 0.1f, 0.1f}).At({0, 1.67f, 0.24f});
    return moto.Build(detail == Detail::Near ? "MotoBody" : "FarMotoBody");
}

/// The motorbike's shadow: the machine, the rider's back and helmet, and the wheels.
Engine::Mesh MotoCaster(const WheelPlaces& wheels)
{
    MeshBuilder caster;
    caster.Box({0.4f, 0.5f, 1.5f}).At({0, 0.75f, -0.1f});
    caster.Rod({0, 1.02f, -0.32f}, {0, 1.5f, 0.02f}, 0.17f, 4);
    caster.Box({0.3f, 0.3f, 0.32f}).At({0, 1.68f, 0.1f});
    CasterWheels(caster, wheels);
    return caster.Build("MotoCaster");
}

// ---- Materials, animation and templates

struct Materials
{
    MaterialList trim;
    std::shared_ptr<Engine::Material> lamps;
};

void WriteTextures()
{
    constexpr int size = 16;
    for (const Paint& paint : Paints())
    {
        // A faint sheen from the top of each face down, so that flat panels do not look printed.
        Canvas canvas(size, size);
        canvas.VerticalGradient(Palette::Shaded(paint.color, 0.08f), Palette::Lit(paint.color, 0.12f));
        WriteImage(PaintTexture(paint), canvas);
    }
}

Materials WriteMaterials()
{
    for (const Paint& paint : Paints())
    {
        Engine::Material material("Standard");
        material.SetMainTexture(Engine::Assets::Load<Engine::Texture>(PaintTexture(paint)));
        Written(PaintMaterial(paint), material);
    }
    Materials materials;
    materials.trim = {Written(TrimMaterial, Engine::Material("Standard"))};
    materials.lamps = Written(LampMaterial, Engine::Material("Unlit"));
    return materials;
}

MaterialList BodyMaterials(const Paint& paint, const Materials& materials)
{
    return {Engine::Assets::Load<Engine::Material>(PaintMaterial(paint)), materials.trim.front(), materials.lamps};
}

/// The body pitches onto its nose and sinks a little, then settles back: a car braking hard for the rider.
void WriteAnimator()
{
    Engine::AnimationClip braking;
    braking.name = "Braking";
    braking.length = BrakingSeconds;
    Engine::AnimationCurve pitch;
    pitch.AddKey(0, 0);
    pitch.AddKey(0.18f, 3.2f);
    pitch.AddKey(0.45f, 2.4f);
    pitch.AddKey(BrakingSeconds, 0);
    braking.AddCurve("Body", Engine::ClipProperty::EulerX, pitch);
    Engine::AnimationCurve sink;
    sink.AddKey(0, 0);
    sink.AddKey(0.2f, -0.06f);
    sink.AddKey(BrakingSeconds, 0);
    braking.AddCurve("Body", Engine::ClipProperty::PositionY, sink);
    Engine::Assets::SaveData(braking, BrakingClip);

    Engine::AnimatorController controller;
    controller.parameters.push_back({"Start_Braking", Engine::AnimatorParameterType::Trigger});
    Engine::AnimatorLayer layer;
    layer.name = "Base Layer";
    layer.defaultState = "Driving";
    Engine::AnimatorState driving;
    driving.name = "Driving";
    driving.transitions.push_back({"Braking", {{"Start_Braking", Engine::AnimatorConditionMode::If}}, false, 1, 0.05f});
    Engine::AnimatorState brake;
    brake.name = "Braking";
    brake.clip = Engine::Assets::Load<Engine::AnimationClip>(BrakingClip);
    brake.loop = Engine::AnimatorState::Looping::Once;
    brake.transitions.push_back({"Driving", {}, true, 1, 0});
    layer.states = {driving, brake};
    controller.layers.push_back(layer);
    Engine::Assets::SaveData(controller, VehicleAnimator);
}

struct Axle
{
    const char* left;
    const char* right;
    float z;
};

/// The root of a vehicle: its collider on the vehicles' layer, its body and its wheels.
Engine::SceneObject& Vehicle(const std::string& name, const std::shared_ptr<Engine::Mesh>& body,
                             std::shared_ptr<Engine::Mesh> farBody, MaterialList bodyMaterials,
                             std::shared_ptr<Engine::Mesh> caster, Vector3 size, float far = FarVehicle)
{
    Engine::SceneObject& root = Node(nullptr, name);
    Solid(root, {0, size.y / 2, 0}, size, "Obstacle");
    root.SetTag("Vehicule");
    // A close pass gives the small moving dodge; the bus sets its own.
    root.AddComponent<DodgeTag>().dodgeTag = DodgeTag::Tag::smallMoving;
    auto& animator = root.AddComponent<Engine::Animator>();
    animator.controller = Engine::Assets::Load<Engine::AnimatorController>(VehicleAnimator);
    Engine::SceneObject& bodyObject = Node(&root, "Body");
    auto& bodyRenderer = Show(bodyObject, body, bodyMaterials);
    bodyRenderer.lods = {LodFrom(std::move(farBody), *body, far)};
    // The body and the wheels cast no shadow: a caster of their outline does, and dips with the body.
    bodyRenderer.shadowCastingMode = Engine::ShadowCastingMode::Off;
    Show(Node(&bodyObject, "Caster"), std::move(caster), {bodyMaterials.front()}).shadowCastingMode =
        Engine::ShadowCastingMode::ShadowsOnly;

    auto& car = root.AddComponent<CarBehavior>();
    car.animator = animator;
    car.carBody = bodyObject;
    // It slows from 14 m ahead of its front and stands 2.5 m short of what it stops for; the look-ahead is
    // narrower than half a lane, so the next lane's traffic is no car ahead.
    car.viewDistance = 14;
    car.stoppedDistance = 2.5f;
    car.detectionRadius = 1.2f;
    car.brakingDistanceScaling = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    // The engine's hum from the start, a squeal whenever it brakes.
    Content::AddCarSounds(root);

    // The paints can be given again at play time; each template keeps its own.
    auto& paints = root.AddComponent<CarTextureRandomizer>();
    paints.meshRenderer = bodyRenderer;
    for (const std::string& texture : PaintTextures())
        paints.availableTextures.push_back(Engine::Assets::Load<Engine::Texture>(texture));
    return root;
}

/// A wheel's turn for the distance it rolls in one frame at 60 frames a second, as `CarWheel` reckons it.
float WheelTurnSpeed(float radius)
{
    constexpr float framesPerSecond = 60;
    constexpr float perThousand = 1000;
    return 360 / (2 * Engine::Pi * radius) * framesPerSecond / perThousand;
}

void AddWheels(Engine::SceneObject& root, const std::shared_ptr<Engine::Mesh>& wheel, const Materials& materials,
               float radius, float x, std::span<const Axle> axles)
{
    for (const Axle& axle : axles)
    {
        for (const auto& [name, side] : {std::pair{axle.left, -x}, std::pair{axle.right, x}})
        {
            if (!name)
                continue;
            Engine::SceneObject& turning = Node(&root, name, {side, radius, axle.z});
            // A tyre of fewer sides would stand on a corner or lose its outline, so the wheel has no far model.
            Show(turning, wheel, materials.trim).shadowCastingMode = Engine::ShadowCastingMode::Off;
            turning.AddComponent<CarWheel>().rotationSpeed = WheelTurnSpeed(radius);
        }
    }
}

void MakeCars(const Materials& materials)
{
    for (const CarShape& shape : CarShapes())
    {
        const auto body = Model(fmt::format("models/traffic/{}", shape.name), CarBody(shape));
        const auto farBody = Model(fmt::format("models/traffic/Far{}", shape.name), CarBody(shape, Detail::Far));
        constexpr float tyreWidth = 0.32f;
        const auto wheel =
            Model(fmt::format("models/traffic/{}Wheel", shape.name), Wheel(shape.wheelRadius, tyreWidth));
        const float wheelX = CarWidth / 2 - 0.2f - tyreWidth / 2;
        const std::array<Axle, 2> axles{Axle{"Front Left Wheel", "Front Right Wheel", shape.wheelbase / 2},
                                        Axle{"Rear Left Wheel", "Rear Right Wheel", -shape.wheelbase / 2}};
        const auto caster = Model(
            fmt::format("models/traffic/{}Caster", shape.name),
            CarCaster(shape, {shape.wheelRadius, tyreWidth, wheelX, {shape.wheelbase / 2, -shape.wheelbase / 2}}));
        for (const Paint& paint : shape.colors)
        {
            Engine::SceneObject& car =
                Vehicle(fmt::format("{} {}", shape.name, paint.name), body, farBody, BodyMaterials(paint, materials),
                        caster, {CarWidth, shape.roofHeight, shape.length + 0.12f});
            AddWheels(car, wheel, materials, shape.wheelRadius, wheelX, axles);
            WriteTemplate(CarTemplate(shape, paint), car);
        }
    }
}

const std::vector<Paint>& BusColors()
{
    static const std::vector<Paint> colors{Paints()[0], Paints()[4]};
    return colors;
}

const std::vector<Paint>& MotoColors()
{
    static const std::vector<Paint> colors{Paints()[3], Paints()[1]};
    return colors;
}

void MakeBus(const Materials& materials)
{
    const auto body = Model("models/traffic/Bus", BusBody());
    const auto farBody = Model("models/traffic/FarBus", BusBody(Detail::Far));
    constexpr float tyreWidth = 0.38f;
    const float wheelX = BusWidth / 2 - 0.55f;
    const auto wheel = Model("models/traffic/BusWheel", Wheel(BusWheelRadius, tyreWidth));
    const std::array<Axle, 2> axles{Axle{"Front Left Wheel", "Front Right Wheel", BusLength / 2 - 2.2f},
                                    Axle{"Rear Left Wheel", "Rear Right Wheel", -BusLength / 2 + 2.6f}};
    const auto caster =
        Model("models/traffic/BusCaster", BusCaster({BusWheelRadius, tyreWidth, wheelX, {axles[0].z, axles[1].z}}));
    for (const Paint& paint : BusColors())
    {
        Engine::SceneObject& bus =
            Vehicle(fmt::format("Bus {}", paint.name), body, farBody, BodyMaterials(paint, materials), caster,
                    {BusWidth, BusHeight + 0.26f, BusLength + 0.12f});
        AddWheels(bus, wheel, materials, BusWheelRadius, wheelX, axles);
        bus.GetComponent<DodgeTag>()->dodgeTag = DodgeTag::Tag::bigMoving;
        WriteTemplate(fmt::format("templates/traffic/Bus{}", paint.name), bus);
    }
}

void MakeMoto(const Materials& materials)
{
    const auto body = Model("models/traffic/Moto", MotoBody());
    const auto farBody = Model("models/traffic/FarMoto", MotoBody(Detail::Far));
    constexpr float tyreWidth = 0.16f;
    const auto wheel = Model("models/traffic/MotoWheel", Wheel(MotoWheelRadius, tyreWidth));
    const std::array<Axle, 2> axles{Axle{nullptr, "Front Wheel", MotoWheelbase / 2},
                                    Axle{nullptr, "Rear Wheel", -MotoWheelbase / 2}};
    const auto caster = Model("models/traffic/MotoCaster",
                              MotoCaster({MotoWheelRadius, tyreWidth, 0, {MotoWheelbase / 2, -MotoWheelbase / 2}}));
    for (const Paint& paint : MotoColors())
    {
        Engine::SceneObject& moto =
            Vehicle(fmt::format("Moto {}", paint.name), body, farBody, BodyMaterials(paint, materials), caster,
                    {0.9f, 1.85f, MotoLength}, FarMoto);
        AddWheels(moto, wheel, materials, MotoWheelRadius, 0, axles);
        WriteTemplate(fmt::format("templates/traffic/Moto{}", paint.name), moto);
    }
}
} // namespace

std::vector<std::string> CarTemplates()
{
    std::vector<std::string> paths;
    for (const CarShape& shape : CarShapes())
        for (const Paint& paint : shape.colors)
            paths.push_back(CarTemplate(shape, paint));
    return paths;
}

std::vector<std::string> BusTemplates()
{
    std::vector<std::string> paths;
    for (const Paint& paint : BusColors())
        paths.push_back(fmt::format("templates/traffic/Bus{}", paint.name));
    return paths;
}

std::vector<std::string> MotoTemplates()
{
    std::vector<std::string> paths;
    for (const Paint& paint : MotoColors())
        paths.push_back(fmt::format("templates/traffic/Moto{}", paint.name));
    return paths;
}

std::vector<std::string> PaintTextures()
{
    std::vector<std::string> paths;
    for (const Paint& paint : Paints())
        paths.push_back(PaintTexture(paint));
    return paths;
}

const std::vector<Engine::Color>& PaintColors()
{
    static const std::vector<Engine::Color> colors = []
    {
        std::vector<Engine::Color> all;
        for (const Paint& paint : Paints())
            all.push_back(paint.color);
        return all;
    }();
    return colors;
}

void MakeVehicles()
{
    WriteTextures();
    const Materials materials = WriteMaterials();
    WriteAnimator();
    MakeCars(materials);
    MakeBus(materials);
    MakeMoto(materials);
}

} // namespace Content::Traffic
