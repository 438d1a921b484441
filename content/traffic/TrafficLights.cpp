/*
 * Builds the traffic light from code: meshes for the posts, heads and lamps, two materials, and
 * one template that holds all three models of the light. Small functions each return a mesh;
 * MakeTrafficLights saves them, hangs them in a tree of scene objects, then wires that tree to the
 * TrafficLight and CarProbeCollider components. The tree has to be complete before the wiring,
 * because the lamps are gathered by searching the heads by name. Heights come from shared
 * constants, so a post and the head that stands on it must change together.
 */
#include "content/traffic/TrafficLights.h"

#include "content/export/TemplateFile.h"
#include "content/paint/Palette.h"
#include "content/shapes/MeshBuilder.h"
#include "content/shapes/Pieces.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/traffic/CarProbeCollider.h"
#include "game/traffic/TrafficLight.h"

#include <array>

namespace Content::Traffic
{

using Engine::Color;
using Engine::Vector3;
using namespace Pieces;

namespace
{
constexpr float LampRadius = 0.14f;
constexpr float LampSpacing = 0.34f; ///< Between two lamps' centres.
constexpr float HeadWidth = 0.42f;
constexpr float HeadDepth = 0.28f;
// Three lamp pitches plus a 0.07 margin at top and bottom: 3 * 0.34 + 0.14 = 1.16. LampY subtracts
// the same 0.07, so the two must change together.
constexpr float HeadHeight = 3 * LampSpacing + 0.14f;
constexpr float PostRadius = 0.09f;
constexpr float PostHeight = 3.3f;
constexpr float MastHeight = 5.6f;
constexpr float ArmReach = 5.2f;    ///< Over the road, toward -x.
constexpr float StopLineHeight = 3; ///< Metres: what a car's look-ahead meets, from the ground up.
constexpr float ProbeGap = 0.5f;    ///< Metres from the light to where the probe's box begins.

const Color PostPaint = Palette::Shaded(Engine::Palette::Ink, 0.1f);
const Color LegacyPaint = Color::FromRgb24(0x2F5D50);
const Color Lens = Palette::Shaded(Engine::Palette::Ink, 0.35f);

/// The lamps' centres above a head's foot, red at the top.
float LampY(int lamp)
{
    // Lamp 0 is at 1.16 - 0.07 - 0.17 = 0.92, lamp 1 at 0.58 and lamp 2 at 0.24.
    return HeadHeight - 0.07f - LampSpacing * (static_cast<float>(lamp) + 0.5f);
}

/// A head standing on its origin: a bevelled box, hoods over the lenses, and a plate behind it in `plate`.
Engine::Mesh Head(const Color& body, const Color& plate)
{
    MeshBuilder head;
    head.Paint(body).Slab({HeadWidth, HeadHeight, HeadDepth}, 0.05f);
    // The plate is 0.18 taller than the box and starts 0.09 below it, so its border is even above
    // and below.
    head.Paint(plate).Slab({HeadWidth + 0.22f, HeadHeight + 0.18f, 0.04f}).At({0, -0.09f, HeadDepth / 2});
    for (int lamp = 0; lamp < 3; ++lamp)
    {
        // A cylinder's axis is upright, so the quarter turn about x makes its flat end face the
        // traffic.
        head.Paint(Lens).Cylinder(LampRadius, 0.02f, 8).Rotated({90, 0, 0}).At({0, LampY(lamp), -HeadDepth / 2});
        head.Paint(Palette::Lit(body, 0.1f))
            .Box({HeadWidth - 0.04f, 0.04f, 0.16f})
            .Rotated({-15, 0, 0})
            .At({0, LampY(lamp) + LampRadius + 0.03f, -HeadDepth / 2 - 0.07f});
    }
    return head.Build("TrafficLightHead");
}

Engine::Mesh Lamp(const Color& lit)
{
    MeshBuilder lamp;
    lamp.Paint(lit).Cylinder(LampRadius * 0.92f, 0.02f, 8).Rotated({90, 0, 0});
    // A paler square in the middle, standing slightly proud of the disc so that the two faces
    // don't coincide.
    lamp.Paint(Palette::Lit(lit, 0.5f)).Box({LampRadius * 0.6f, LampRadius * 0.6f, 0.03f}).At({0, 0, -0.004f});
    return lamp.Build("TrafficLamp");
}

// What every head shares. The index into `lamps` is also the one LampY and the names in PlaceHead
// use, so all three keep the order red, orange, green.
struct Parts
{
    MaterialList painted;
    MaterialList glow;
    std::array<std::shared_ptr<Engine::Mesh>, 3> lamps; ///< Red, orange, green.
};

/// A head at `at` under `parent`, with its three lamps switched off.
Engine::SceneObject& PlaceHead(Engine::SceneObject& parent, const std::string& name, Vector3 at,
                               std::shared_ptr<Engine::Mesh> mesh, const Parts& parts)
{
    Engine::SceneObject& head = Node(&parent, name, at);
    Show(head, std::move(mesh), parts.painted);
    const std::array<const char*, 3> names{RedLamp, OrangeLamp, GreenLamp};
    for (int lamp = 0; lamp < 3; ++lamp)
    {
        // The dark lens reaches 0.01 in front of the box and the lamp 0.022, so a lit lamp covers
        // its lens instead of flickering against it.
        Engine::SceneObject& object =
            Node(&head, names[static_cast<std::size_t>(lamp)], {0, LampY(lamp), -HeadDepth / 2 - 0.012f});
        Show(object, parts.lamps[static_cast<std::size_t>(lamp)], parts.glow).shadowCastingMode =
            Engine::ShadowCastingMode::Off;
        object.SetActive(false);
    }
    return head;
}

Engine::Mesh LegacyPost()
{
    MeshBuilder post;
    post.Paint(LegacyPaint).Post(0.16f, 0.3f, 8);
    // As tall as the height at which the legacy head is placed, 3.3 - 0.9 = 2.4; a change to one
    // needs the other.
    post.Paint(LegacyPaint).Post(PostRadius * 0.9f, PostHeight - 0.9f, 8);
    post.Paint(Engine::Palette::Sun).Post(PostRadius * 0.95f, 0.06f, 8).At({0, 1.1f, 0});
    return post.Build("LegacyPost");
}

Engine::Mesh SmallPost()
{
    MeshBuilder post;
    post.Paint(PostPaint).Slab({0.34f, 0.12f, 0.34f}, 0.03f);
    // Ends at 2.0, where the small version's head is placed.
    post.Paint(PostPaint).Post(PostRadius, PostHeight - 1.3f, 8);
    post.Paint(Engine::Palette::Cream).Post(PostRadius + 0.01f, 0.4f, 8).At({0, 0.9f, 0});
    post.Paint(Engine::Palette::Sun).Box({0.3f, 0.24f, 0.05f}, 0.02f).At({0, 1.15f, -0.12f});
    return post.Build("SmallPost");
}

Engine::Mesh BigMast()
{
    MeshBuilder mast;
    mast.Paint(PostPaint).Slab({0.5f, 0.16f, 0.5f}, 0.04f);
    mast.Paint(PostPaint).Post(PostRadius * 1.4f, MastHeight, 8);
    mast.Paint(PostPaint).Rod({0, MastHeight - 0.3f, 0}, {-ArmReach, MastHeight - 0.3f, 0}, 0.07f, 6);
    // A brace from the mast, at 4.4, up to the arm's axis at 5.3, 1.6 out.
    mast.Paint(PostPaint).Rod({0, MastHeight - 1.2f, 0}, {-1.6f, MastHeight - 0.3f, 0}, 0.04f, 5);
    mast.Paint(Engine::Palette::Cream).Post(PostRadius * 1.5f, 0.5f, 8).At({0, 0.9f, 0});
    return mast.Build("BigMast");
}
} // namespace

void MakeTrafficLights()
{
    Parts parts;
    parts.painted = {Written("materials/traffic/LightBody", Engine::Material("Standard"))};
    // One unlit material serves all three lamps, since each lamp's colour is painted into its own
    // mesh.
    parts.glow = {Written("materials/traffic/LightLamp", Engine::Material("Unlit"))};
    parts.lamps = {Model("models/traffic/RedLamp", Lamp(RedLampColor)),
                   Model("models/traffic/OrangeLamp", Lamp(OrangeLampColor)),
                   Model("models/traffic/GreenLamp", Lamp(GreenLampColor))};
    const auto inkHead = Model("models/traffic/LightHead", Head(Engine::Palette::Ink, Engine::Palette::Sun));
    const auto legacyHead = Model("models/traffic/LegacyHead", Head(LegacyPaint, LegacyPaint));

    Engine::SceneObject& root = Node(nullptr, "TrafficLight");
    // On the root rather than under "Meshes", so the collider stays when the meshes are hidden,
    // and is the same for all three versions.
    Solid(root, {0, PostHeight / 2, 0}, {0.4f, PostHeight, 0.4f}, "TrafficLights");
    Engine::SceneObject& meshes = Node(&root, "Meshes");

    Engine::SceneObject& legacy = Node(&meshes, LegacyVersion);
    Show(legacy, Model("models/traffic/LegacyPost", LegacyPost()), parts.painted);
    PlaceHead(legacy, "Head", {0, PostHeight - 0.9f, 0}, legacyHead, parts);
    legacy.SetActive(false);

    Engine::SceneObject& small = Node(&meshes, SmallVersion);
    Show(small, Model("models/traffic/SmallPost", SmallPost()), parts.painted);
    PlaceHead(small, "Head", {0, PostHeight - 1.3f, 0}, inkHead, parts);

    Engine::SceneObject& big = Node(&meshes, BigVersion);
    Show(big, Model("models/traffic/BigMast", BigMast()), parts.painted);
    // The head's foot is at 5.6 - 0.35 - 1.16 = 4.09 and its top at 5.25, just inside the arm, so
    // it hangs without a gap.
    PlaceHead(big, "Arm Head", {-ArmReach + 0.5f, MastHeight - 0.35f - HeadHeight, 0}, inkHead, parts);
    // Brought forward so that the lamps clear the mast, while the head's back, at z = -0.06, still
    // sinks into it.
    PlaceHead(big, "Post Head", {0, 2.1f, -0.2f}, inkHead, parts);
    big.SetActive(false);

    // Across the road from the post: the builder stands the light a metre out from the road's edge.
    Engine::SceneObject& probe = Node(&root, "Car Probe", {-(ProbeAcross / 2 + 1), 1, -ProbeDepth / 2});
    // With its centre at x = -13, the box spans x from -25 to -1, y from 0 to 2 and z from -3 to
    // 0.
    probe.SetLocalScale({ProbeAcross, 2, ProbeDepth});

    // What the cars look for: a line across the same lanes at the light, on the lights' layer.
    Engine::SceneObject& stop = Node(&root, "Stop Line");
    Solid(stop, {-(ProbeAcross / 2 + 1), StopLineHeight / 2, 0}, {ProbeAcross, StopLineHeight, 0.2f}, "TrafficLights");

    auto& light = root.AddComponent<TrafficLight>();
    light.meshes = meshes;
    light.legacyVersionMeshes = legacy;
    light.smallVersionMeshes = small;
    light.bigVersionMeshes = big;
    // Hidden versions are searched too, so each colour's list holds four lamps: one legacy, one
    // small and two big.
    for (Engine::SceneObject* version : {&legacy, &small, &big})
    {
        for (Engine::SceneObject* head : version->Children())
        {
            // The pairs hold pointers to the component's own lists, so the lamps are added there
            // and not to copies.
            for (const auto& [name, lamps] :
                 {std::pair{RedLamp, &light.redLights}, std::pair{OrangeLamp, &light.orangeLights},
                  std::pair{GreenLamp, &light.greenLights}})
                if (Engine::SceneObject* lamp = head->Find(name))
                    lamps->push_back(lamp);
        }
    }
    // The probe counts the cars once they are past the light, in the crossing, not while they wait for it.
    auto& crossing = probe.AddComponent<CarProbeCollider>();
    // 3 + 0.5 = 3.5: moved that far forward, a box from z = -3 to 0 lies from 0.5 to 3.5, beyond
    // the light.
    crossing.entryOffset = ProbeDepth + ProbeGap;
    crossing.trafficLight = light;
    light.carProbeCollider = crossing;
    // Comes last, once the components and their links to each other are set.
    WriteTemplate(TrafficLightTemplate, root);
}

} // namespace Content::Traffic
