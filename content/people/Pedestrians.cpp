/*
 * Generates walking pedestrians as assets: one rig, avatar and animator controller per build, then
 * one material, two meshes and a template per look. Joint positions are constants, scaled by the
 * build's proportions into a rig; the mesh code and the ragdoll code both read their positions
 * back from that rig, so skin, bones and colliders line up. Meshes carry a slot number in the
 * vertex alpha and the look's material supplies that slot's colour. The build assets have to be
 * written before the looks, whose templates load them by path. The same mesh code also draws a
 * light figure of the bicycle's rider on a rig passed in.
 */
#include "content/people/Pedestrians.h"

#include "content/Bake.h"
#include "content/export/ModelFile.h"
#include "content/export/TemplateFile.h"
#include "content/paint/Palette.h"
#include "content/people/Poses.h"
#include "content/shapes/Pieces.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/services/ragdoll/RiggedBodyPart.h"
#include "framework/services/ragdoll/RiggedCharacter.h"
#include "game/pedestrians/AL_PasserBy.h"
#include "game/pedestrians/PasserbyBehavior.h"
#include "game/scoring/DodgeTag.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace Content::People
{

using Engine::Color;
using Engine::HumanBone;
using Engine::Vector2;
using Engine::Vector3;
using namespace Pieces;

namespace
{
// The rider's joints, the right side; a build scales them.
constexpr Vector3 Hips{0, 0.95f, 0};
// Joints from the spine to the head lie on x = 0, so mirroring leaves them in place.
constexpr Vector3 Spine{0, 1.05f, -0.005f};
constexpr Vector3 Chest{0, 1.22f, -0.01f};
constexpr Vector3 Neck{0, 1.41f, -0.005f};
constexpr Vector3 Head{0, 1.47f, 0};
// From here on the joints are those at positive x; `Scale` with a side of -1 gives the left ones.
constexpr Vector3 Shoulder{0.06f, 1.37f, -0.01f};
constexpr Vector3 UpperArm{0.185f, 1.365f, -0.015f};
constexpr Vector3 Elbow{0.22f, 1.09f, -0.035f};
constexpr Vector3 Wrist{0.24f, 0.845f, -0.01f};
constexpr Vector3 Fingertips{0.245f, 0.755f, 0};
constexpr Vector3 Hip{0.095f, 0.895f, 0};
constexpr Vector3 Knee{0.1f, 0.49f, 0.015f};
constexpr Vector3 Ankle{0.1f, 0.085f, -0.01f};
constexpr Vector3 Toes{0.1f, 0.02f, 0.115f};

// The Near counts also serve `Detail::Middle`.
constexpr int NearLimbSides = 6;
constexpr int NearBodySides = 8;
constexpr int FarLimbSides = 5; ///< From afar, where a limb is a few pixels wide.
constexpr int FarBodySides = 6;
constexpr int ShadowSides = 3; ///< Of a limb in the shadow map, where it is a texel or two wide.

// Height and breadth move the joints through `Scale`. Girth moves none: it thickens the mesh and
// the colliders around them, so two builds differing in girth alone would share a skeleton.
struct Proportions
{
    float height;  ///< Times the rider's.
    float breadth; ///< Across the shoulders and hips, times the rider's.
    float girth;   ///< Of the torso, times the rider's.
};

// Slim leaves the switch and takes the final return, which also catches a value outside the enum.
// `BuildName` falls back the same way, so proportions and asset paths agree.
Proportions Of(Build build)
{
    switch (build)
    {
    case Build::Tall:
        return {1.1f, 1.02f, 0.95f};
    case Build::Stout:
        return {0.97f, 1.14f, 1.32f};
    case Build::Slim:
        break;
    }
    return {1.02f, 0.94f, 0.9f};
}

Vector3 Scale(Vector3 joint, const Proportions& body, float side = 1)
{
    return {joint.x * body.breadth * side, joint.y * body.height, joint.z};
}

// `side` is +1 or -1 throughout; the right is at positive x.
HumanBone Pick(float side, HumanBone right, HumanBone left)
{
    return side > 0 ? right : left;
}

/// The slots of the "Character" shader, in a vertex colour's alpha, as the rider's meshes use them.
enum class Slot : std::uint8_t
{
    Skin = 1,
    Eyes = 2,
    Hair = 3,
    Top = 4,
    Bottom = 5,
    // Divides to an alpha of exactly 1, that of a fully opaque colour.
    Own = 255,
};

// Replaces the shade's alpha with the slot's number, so Top becomes 4 / 255, about 0.0157. Red,
// green and blue pass through, which lets `Torso` give the hood and the skirt another shade within
// the same slot.
Color InSlot(Slot slot, Color shade = Color::White)
{
    shade.a = static_cast<float>(slot) / 255.0f;
    return shade;
}

// Decides two things: `Limbs` paints the whole arm as sleeve for a hoodie or a coat, and `Torso`
// builds a skirt in place of the pelvis for a coat or a dress.
enum class TopStyle
{
    Tee,    ///< Short sleeves.
    Hoodie, ///< Long sleeves and a hood down the back.
    Coat,   ///< Long sleeves, the skirt of the coat to the knees.
    Dress,  ///< Short sleeves, a flared skirt in the top's colour.
};

// With bare legs under a skirt no surface uses the Bottom slot, so the look's bottom colour does
// not show.
enum class BottomStyle
{
    Trousers,
    Shorts,
    BareLegs, ///< Under a dress or a coat.
};

// Cap and Helmet bring their own head covering and leave `DressHead` early; the other three share
// one cap of hair and add to it.
enum class HairStyle
{
    Short,
    Bun,
    Long,
    Cap,
    Helmet, ///< A rider's, over short hair.
};

// One pedestrian's appearance. The name goes into the paths of its models, material and template,
// so it must be unique among the looks, and renaming a look moves its assets.
struct Look
{
    const char* name;
    Build build;
    TopStyle top;
    BottomStyle bottom;
    HairStyle hair;
    Color topColor;
    Color bottomColor;
    Color skin;
    Color hairColor;
    // Painted straight into the vertices, unlike the four colours above, which reach the
    // pedestrian through its material.
    Color shoes;
};

// The list is built on the first call and lives as long as the program, so references into it stay
// valid.
const std::vector<Look>& Looks()
{
    using namespace Engine::Palette;
    const Color denim = Palette::Shaded(Walls[3], 0.35f);
    const Color navy = Color::FromRgb24(0x3A4478);
    // The order here is also the order of the paths from `PedestrianTemplates`.
    static const std::vector<Look> looks{
        {"TealTee", Build::Slim, TopStyle::Tee, BottomStyle::Trousers, HairStyle::Short, Teal, denim,
         Color::FromRgb24(0xF1C7A5), Color::FromRgb24(0x4A3228), Cream},
        {"VioletCoat", Build::Tall, TopStyle::Coat, BottomStyle::Trousers, HairStyle::Short, Violet, Ink,
         Color::FromRgb24(0xC98E6B), Color::FromRgb24(0xB9B3C9), Coral},
        {"SunPolo", Build::Stout, TopStyle::Tee, BottomStyle::Shorts, HairStyle::Cap, Sun, Walls[6],
         Color::FromRgb24(0x8D5A3E), Color::FromRgb24(0x2B2230), Walls[5]},
        {"LeafDress", Build::Slim, TopStyle::Dress, BottomStyle::BareLegs, HairStyle::Bun, Leaf, Leaf,
         Color::FromRgb24(0xE0A57E), Color::FromRgb24(0x1F1A24), Sun},
        {"CoralHoodie", Build::Stout, TopStyle::Hoodie, BottomStyle::Trousers, HairStyle::Long, Coral, navy,
         Color::FromRgb24(0xF6D2B8), Color::FromRgb24(0xA4502E), Cream},
        {"RoseJacket", Build::Tall, TopStyle::Coat, BottomStyle::BareLegs, HairStyle::Long, Walls[4], Walls[3],
         Color::FromRgb24(0x6E4330), Color::FromRgb24(0xE9C46A), Ink},
    };
    return looks;
}

// Shared by the code that writes a template and the code that lists them, so the two cannot drift
// apart. TealTee gives "templates/people/PedestrianTealTee".
std::string TemplatePath(const Look& look)
{
    return fmt::format("templates/people/Pedestrian{}", look.name);
}

// ---- The mesh

struct Joints
{
    // Held by reference: the rig must outlive this object, which `PedestrianMesh` keeps for a
    // single call.
    const Rig& rig;
    Proportions body;
    Detail detail = Detail::Near;

    bool Near() const { return detail == Detail::Near; }
    bool Shadow() const { return detail == Detail::Shadow; }
    bool Middle() const { return detail == Detail::Middle; }
    // Six sides near and at middle distance, five from afar, three in the shadow map.
    int LimbSides() const { return Near() || Middle() ? NearLimbSides : Shadow() ? ShadowSides : FarLimbSides; }
    // A body in the shadow map gets one side more than a limb, four, since a three-sided torso
    // would lose its depth on one side.
    int BodySides() const { return Near() || Middle() ? NearBodySides : Shadow() ? ShadowSides + 1 : FarBodySides; }
    // Together with the face, this is all that sets Middle apart from Near.
    int SphereDetail() const { return Near() ? 1 : 0; }

    int Bone(HumanBone bone) const { return rig.Find(bone); }
    // The rig must have the bone asked for: the index found goes straight on to the position
    // lookup.
    Vector3 At(HumanBone bone) const { return rig.Position(Bone(bone)); }
};

// Everything here hangs on the head bone alone, so hair, cap and helmet turn rigidly with it.
// Bone, shading and paint stay set on the builder until changed, which is why the shading is
// switched back and forth around the round parts.
void DressHead(MeshBuilder& mesh, const Joints& joints, const Look& look)
{
    // The offset is the same for every build, as heads do not grow with height. `Shape` centres
    // the ragdoll's head sphere on the same offset; change both together.
    const Vector3 middle = joints.At(HumanBone::Head) + Vector3{0, 0.12f, 0.015f};
    mesh.OnBone(joints.Bone(HumanBone::Head)).Shade(MeshBuilder::Shading::Smooth);
    mesh.Paint(InSlot(Slot::Skin)).Sphere(0.125f, joints.SphereDetail()).Scaled({0.94f, 1.04f, 0.96f}).At(middle);
    mesh.Shade(MeshBuilder::Shading::Flat);
    // From afar the face is a pixel or two.
    if (joints.Near())
    {
        // One eye is placed and the other mirrored across x = 0, which works because the head is
        // centred there.
        mesh.Paint(InSlot(Slot::Eyes))
            .Box({0.026f, 0.036f, 0.02f})
            .At(middle + Vector3{0.044f, 0.01f, 0.112f})
            .MirroredInX();
        // A fixed colour without a slot, so it does not vary with the look.
        mesh.Paint(Color::FromRgb24(0x8E3B46)).Box({0.05f, 0.01f, 0.01f}).At(middle + Vector3{0, -0.055f, 0.115f});
    }

    const Color hair = InSlot(Slot::Hair);
    mesh.Shade(MeshBuilder::Shading::Smooth);
    if (look.hair == HairStyle::Cap)
    {
        // Set back so that the face stays clear: the hair reaches 0.13 × 0.98 - 0.035 = 0.092
        // forward, the head 0.125 × 0.96 = 0.12.
        mesh.Paint(hair)
            .Sphere(0.13f, joints.SphereDetail())
            .Scaled({0.97f, 0.7f, 0.98f})
            .At(middle + Vector3{0, 0.0f, -0.035f});
        mesh.Shade(MeshBuilder::Shading::Flat);
        mesh.Paint(Engine::Palette::Coral).Post(0.132f, 0.09f, joints.BodySides()).At(middle + Vector3{0, 0.045f, 0});
        mesh.Paint(Engine::Palette::Coral).Box({0.2f, 0.02f, 0.13f}).At(middle + Vector3{0, 0.06f, 0.15f});
        return;
    }
    if (look.hair == HairStyle::Helmet)
    {
        // The hair under the helmet and its peak are too small for the shadow map.
        if (!joints.Shadow())
            mesh.Paint(hair).Box({0.2f, 0.08f, 0.12f}).At(middle + Vector3{0, -0.04f, -0.09f});
        // The shell rises 0.05 + 0.152 × 0.8 = 0.172 above the head's middle, over the head's own
        // 0.125 × 1.04 = 0.13, so no skin pokes through the top.
        mesh.Paint(Engine::Palette::Teal)
            .Sphere(0.152f, joints.SphereDetail())
            .Scaled({0.96f, 0.8f, 1.1f})
            .At(middle + Vector3{0, 0.05f, -0.01f});
        mesh.Shade(MeshBuilder::Shading::Flat);
        if (!joints.Shadow())
        {
            mesh.Paint(Engine::Palette::Ink)
                .Box({0.2f, 0.015f, 0.06f})
                .Rotated({-15, 0, 0})
                .At(middle + Vector3{0, 0.06f, 0.16f});
        }
        return;
    }
    // Slightly larger than the head but moved up and back. It covers the crown, while in front it
    // ends at 0.136 × 0.98 - 0.028 = 0.105, behind the head's 0.12, and leaves the face showing.
    mesh.Paint(hair)
        .Sphere(0.136f, joints.SphereDetail())
        .Scaled({0.98f, 0.95f, 0.98f})
        .At(middle + Vector3{0, 0.02f, -0.028f});
    mesh.Shade(MeshBuilder::Shading::Flat);
    // The fringe, tilted to follow the forehead; short hair, bun and long hair all have it.
    mesh.Paint(hair).Box({0.17f, 0.04f, 0.035f}).Rotated({-22, 0, 0}).At(middle + Vector3{0, 0.08f, 0.1f});
    if (look.hair == HairStyle::Bun)
        mesh.Paint(hair).Sphere(0.06f, 0).At(middle + Vector3{0, 0.1f, -0.12f});
    if (look.hair == HairStyle::Long)
        mesh.Paint(hair).Box({0.22f, 0.26f, 0.07f}, 0.03f).At(middle + Vector3{0, -0.1f, -0.095f});
}

// Heights in the profiles are multiplied by the build's height, just as the joints are, so the
// body stays around its bones. Neighbouring parts overlap to hide their seams.
void Torso(MeshBuilder& mesh, const Joints& joints, const Look& look)
{
    const float h = joints.body.height;
    // Makes the round profile an oval, wider from side to side than from front to back.
    const Vector3 shape{1.2f * joints.body.girth, 1, 0.75f * joints.body.girth};
    // `shape` multiplies every radius by the girth; dividing here cancels it, so the chest and
    // shoulders follow the breadth alone. For Stout, 0.152 × (1.14 / 1.32) × 1.2 × 1.32 = 0.208,
    // the same as 0.152 × 1.2 × 1.14: a wide belly does not widen the shoulders.
    const float shoulders = joints.body.breadth / joints.body.girth;
    // Points are radius and height, from the bottom up. The radius of 0 at either end closes the
    // shape.
    const std::array<Vector2, 7> torso{
        Vector2{0, 0.9f * h},           {0.155f, 0.92f * h}, {0.15f, 1.1f * h}, {0.152f * shoulders, 1.26f * h},
        {0.13f * shoulders, 1.37f * h}, {0.06f, 1.42f * h},  {0, 1.425f * h}};
    // With -1 no single bone takes the vertices; `Bent` names the two that share them, here the
    // spine and the chest, blending about the chest joint so that the back bends without a crease.
    mesh.OnBone(-1).Shade(MeshBuilder::Shading::Smooth).Paint(InSlot(Slot::Top));
    mesh.Lathe(torso, joints.BodySides())
        .Scaled(shape)
        .Bent(joints.Bone(HumanBone::Spine), joints.Bone(HumanBone::Chest), joints.At(HumanBone::Chest),
              Engine::Vector3Up, 0.16f);
    mesh.Shade(MeshBuilder::Shading::Flat);

    const int neck = joints.Bone(HumanBone::Neck);
    // Both ends are buried. The tube starts at (1.22 + 0.14) × h = 1.36h, under the torso's top at
    // 1.425h, and ends 0.08 above the head joint, inside the head.
    const std::array<Vector3, 3> neckPath{joints.At(HumanBone::Chest) + Vector3{0, 0.14f * h, 0},
                                          joints.At(HumanBone::Neck),
                                          joints.At(HumanBone::Head) + Vector3{0, 0.08f, 0}};
    mesh.Paint(InSlot(Slot::Skin));
    mesh.Tube(neckPath, 0.048f, joints.LimbSides())
        .Bent(neck, joints.Bone(HumanBone::Head), joints.At(HumanBone::Head), Engine::Vector3Up, 0.06f);

    const int chest = joints.Bone(HumanBone::Chest);
    mesh.OnBone(chest);
    if (look.top == TopStyle::Hoodie)
    {
        // Moved back in proportion to the girth, so that it still shows behind a stout back.
        mesh.Paint(InSlot(Slot::Top, Palette::Shaded(Color::White, 0.15f)))
            .Box({0.24f, 0.12f, 0.1f})
            .At(joints.At(HumanBone::Neck) + Vector3{0, -0.02f, -0.12f * joints.body.girth});
    }
    if (look.top == TopStyle::Coat)
    {
        // Buttons down the front. The torso's surface there is about 0.15 × 0.75 = 0.1125 times
        // the girth forward, so 0.112 sets them into the cloth; without the girth they would sink
        // into a stout build or float before a slim one.
        mesh.Paint(Engine::Palette::Cream)
            .Box({0.012f, 0.07f, 0.012f})
            .At({0, 1.18f * h, 0.112f * joints.body.girth})
            .Repeated(3, {0, -0.09f * h, 0.004f});
    }

    // Below the waist: the skirt of a coat or a dress, the pelvis of trousers or shorts.
    const int hips = joints.Bone(HumanBone::Hips);
    // Skirt and pelvis follow the hips only, so the legs swing inside a skirt that does not bend
    // with them.
    mesh.OnBone(hips);
    if (look.top == TopStyle::Coat || look.top == TopStyle::Dress)
    {
        // Times the height. The knee is at 0.49, so a coat ends just above it and a dress a little
        // higher.
        const float hem = look.top == TopStyle::Coat ? 0.5f : 0.56f;
        const float flare = look.top == TopStyle::Coat ? 0.19f : 0.23f;
        // Widest at the hem and closed underneath by the point of radius 0. The top, at 0.95h,
        // reaches into the torso, which begins at 0.9h.
        const std::array<Vector2, 4> skirt{Vector2{0, hem * h}, {flare, hem * h}, {0.15f, 0.92f * h}, {0, 0.95f * h}};
        mesh.Paint(InSlot(Slot::Top, Palette::Shaded(Color::White, 0.08f)));
        mesh.Lathe(skirt, joints.BodySides()).Scaled({1.1f * joints.body.girth, 1, 0.85f * joints.body.girth});
    }
    else
    {
        // From 0.8h to 0.99h it covers both the torso's lower end at 0.9h and the tops of the legs
        // at 0.895h.
        const std::array<Vector2, 4> pelvis{
            Vector2{0, 0.8f * h}, {0.14f, 0.82f * h}, {0.15f, 0.98f * h}, {0, 0.99f * h}};
        mesh.Paint(InSlot(Slot::Bottom));
        mesh.Lathe(pelvis, joints.BodySides()).Scaled({1.12f * joints.body.girth, 1, 0.8f * joints.body.girth});
    }
}

// Arms and legs are tubes bent over two bones each; short sleeves and the legs of shorts are wider
// tubes laid over them. The shadow map gets the bent tubes alone, without sleeves, hands, shorts
// or shoes.
void Limbs(MeshBuilder& mesh, const Joints& joints, const Look& look)
{
    const bool longSleeves = look.top == TopStyle::Hoodie || look.top == TopStyle::Coat;
    const bool trouserLegs = look.bottom == BottomStyle::Trousers;
    for (const float side : {-1.0f, 1.0f})
    {
        const int upperArm = joints.Bone(Pick(side, HumanBone::RightUpperArm, HumanBone::LeftUpperArm));
        const int lowerArm = joints.Bone(Pick(side, HumanBone::RightLowerArm, HumanBone::LeftLowerArm));
        const int hand = joints.Bone(Pick(side, HumanBone::RightHand, HumanBone::LeftHand));
        mesh.OnBone(-1).Paint(InSlot(longSleeves ? Slot::Top : Slot::Skin));
        // The hand gives only the tube's end point; the skin is shared between the upper and the
        // lower arm.
        joints.rig.Limb(mesh, upperArm, lowerArm, joints.rig.Position(hand), 0.04f * joints.body.girth,
                        joints.LimbSides());
        if (!longSleeves && !joints.Shadow())
        {
            // A short sleeve over the top of the arm.
            const Vector3 shoulder = joints.rig.Position(upperArm);
            // Needs the elbow apart from the shoulder, as a zero vector has no direction.
            const Vector3 down = Engine::Normalized(joints.rig.Position(lowerArm) - shoulder);
            // Starts 0.02 above the joint to cap the shoulder and ends 0.12 down the arm, a bit
            // under half of the rider's 0.278 to the elbow. Its radius of 0.05 clears the arm's
            // 0.04, both times the girth.
            const std::array<Vector3, 2> sleeve{shoulder - down * 0.02f, shoulder + down * 0.12f};
            mesh.OnBone(upperArm).Paint(InSlot(Slot::Top)).Tube(sleeve, 0.05f * joints.body.girth, joints.LimbSides());
        }
        if (!joints.Shadow())
        {
            mesh.OnBone(hand)
                .Paint(InSlot(Slot::Skin))
                .Box({0.06f, 0.1f, 0.035f})
                .At(joints.rig.Position(hand) + Vector3{0, -0.045f, 0.005f});
        }

        const int upperLeg = joints.Bone(Pick(side, HumanBone::RightUpperLeg, HumanBone::LeftUpperLeg));
        const int lowerLeg = joints.Bone(Pick(side, HumanBone::RightLowerLeg, HumanBone::LeftLowerLeg));
        const int foot = joints.Bone(Pick(side, HumanBone::RightFoot, HumanBone::LeftFoot));
        mesh.OnBone(-1).Paint(InSlot(trouserLegs ? Slot::Bottom : Slot::Skin));
        joints.rig.Limb(mesh, upperLeg, lowerLeg, joints.rig.Position(foot) + Vector3{0, 0.03f, 0},
                        0.058f * joints.body.girth, joints.LimbSides());
        if (look.bottom == BottomStyle::Shorts && !joints.Shadow())
        {
            const Vector3 hip = joints.rig.Position(upperLeg);
            const Vector3 down = Engine::Normalized(joints.rig.Position(lowerLeg) - hip);
            const std::array<Vector3, 2> leg{hip, hip + down * 0.24f};
            // Bound to the upper leg alone, which is enough since 0.24 ends above the knee, about
            // 0.405 down from the hip. The radius must stay above the leg's 0.058, or skin shows
            // through.
            mesh.OnBone(upperLeg).Paint(InSlot(Slot::Bottom)).Tube(leg, 0.075f * joints.body.girth, joints.LimbSides());
        }
        const Vector3 ankle = joints.rig.Position(foot);
        if (!joints.Shadow())
            mesh.OnBone(foot).Paint(look.shoes).Slab({0.095f, 0.08f, 0.24f}).At({ankle.x, 0, ankle.z + 0.045f});
    }
}

// All levels of detail come from the same rig and look, so they share bone indices and can stand
// in for one another on one skeleton. `body` must hold the proportions the rig was built with, or
// the torso slides off its bones.
Engine::Mesh PedestrianMesh(const Rig& rig, const Look& look, const Proportions& body, Detail detail = Detail::Near)
{
    const Joints joints{rig, body, detail};
    MeshBuilder mesh;
    DressHead(mesh, joints, look);
    Torso(mesh, joints, look);
    Limbs(mesh, joints, look);
    // Prefixes the look's name in the mesh's name, as in "FarPedestrianTealTee".
    const char* kind = detail == Detail::Near     ? "Pedestrian"
                       : detail == Detail::Middle ? "MiddlePedestrian"
                       : detail == Detail::Far    ? "FarPedestrian"
                                                  : "PedestrianCaster";
    return rig.Skin(mesh, kind + std::string(look.name));
}

// ---- The ragdoll

/// One rigid body of the ragdoll, on the bone's object, held to the body above it.
struct Limb
{
    HumanBone bone;
    HumanBone next; ///< The joint the limb reaches to; the bone itself for the hips, spine and head.
    float kilograms;
    // Multiplied by the girth for a capsule, taken as it is for the head, and 0 for the hips and
    // spine, which are boxes.
    float radius;
    // The joint turns this far either way: a head's 40 becomes limits of -40 and 40.
    float twist;
    // Goes to the joint's first swing limit, `sideSwing` to the second.
    float swing;
    float sideSwing;
};

// A limb must come after the one it hangs from, because `Articulate` connects it to a body that
// already exists. With a lower arm ahead of its upper arm, the search upwards would pass the
// shoulder and chest and join the forearm to the spine. The hips come first and have no joint, so
// their limits are 0. The masses add up to 53.
const std::array<Limb, 11>& RagdollLimbs()
{
    static const std::array<Limb, 11> limbs{
        Limb{HumanBone::Hips, HumanBone::Hips, 10, 0, 0, 0, 0},
        {HumanBone::Spine, HumanBone::Spine, 12, 0, 15, 30, 20},
        {HumanBone::Head, HumanBone::Head, 4, 0.14f, 40, 35, 25},
        {HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, 2, 0.05f, 30, 70, 60},
        {HumanBone::RightUpperArm, HumanBone::RightLowerArm, 2, 0.05f, 30, 70, 60},
        {HumanBone::LeftLowerArm, HumanBone::LeftHand, 1.5f, 0.045f, 20, 70, 10},
        {HumanBone::RightLowerArm, HumanBone::RightHand, 1.5f, 0.045f, 20, 70, 10},
        {HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg, 6, 0.07f, 20, 60, 25},
        {HumanBone::RightUpperLeg, HumanBone::RightLowerLeg, 6, 0.07f, 20, 60, 25},
        {HumanBone::LeftLowerLeg, HumanBone::LeftFoot, 4, 0.06f, 10, 70, 8},
        {HumanBone::RightLowerLeg, HumanBone::RightFoot, 4, 0.06f, 10, 70, 8},
    };
    return limbs;
}

// Sizes are in the bone's own space, so they rely on the rotations set in `PedestrianRig`: the
// hips, spine and head stay upright, the limbs have z along their length.
void Shape(Engine::SceneObject& bone, const Rig& rig, const Limb& limb, const Proportions& body)
{
    if (limb.bone == HumanBone::Hips)
    {
        auto& box = bone.AddComponent<Engine::BoxCollider>();
        box.SetSize({0.32f * body.girth, 0.2f, 0.22f * body.girth});
        box.SetCenter({0, -0.03f, 0});
        return;
    }
    if (limb.bone == HumanBone::Spine)
    {
        auto& box = bone.AddComponent<Engine::BoxCollider>();
        // This one box stands for the whole upper body, as the chest has no body of its own.
        // Centred 0.2h above the spine joint, it spans 1.07h to 1.43h, up to the torso's top.
        box.SetSize({0.34f * body.girth, 0.36f * body.height, 0.22f * body.girth});
        box.SetCenter({0, 0.2f * body.height, 0});
        return;
    }
    if (limb.bone == HumanBone::Head)
    {
        auto& sphere = bone.AddComponent<Engine::SphereCollider>();
        sphere.SetRadius(limb.radius);
        sphere.SetCenter({0, 0.12f, 0.015f});
        return;
    }
    // A capsule along the bone's z, from its joint to the next one, a hand or foot's length further at the end.
    const float length = Engine::Distance(rig.Position(rig.Find(limb.bone)), rig.Position(rig.Find(limb.next))) +
                         (limb.next == HumanBone::LeftHand || limb.next == HumanBone::RightHand ||
                                  limb.next == HumanBone::LeftFoot || limb.next == HumanBone::RightFoot
                              ? 0.06f
                              : 0.0f);
    auto& capsule = bone.AddComponent<Engine::CapsuleCollider>();
    capsule.SetAxis(Engine::CapsuleCollider::Direction::Z);
    capsule.SetRadius(limb.radius * body.girth);
    capsule.SetHeight(length);
    // The bone's origin is its joint, so half the length along z centres the capsule on the limb.
    // A Slim forearm is about 0.252 long; with 0.06 for the hand that makes 0.312, centred at
    // 0.156.
    capsule.SetCenter({0, 0, length / 2});
}

// The search starts at the parent and passes over bones without a body: from the head it skips the
// neck and chest and finds the spine. Null when nothing above has one, as for the hips.
Engine::RigidBody* BodyAbove(const Engine::SceneObject& bone)
{
    for (Engine::SceneObject* above = bone.Parent(); above; above = above->Parent())
        if (auto* body = above->GetComponent<Engine::RigidBody>())
            return body;
    return nullptr;
}

// `bones` must come from the same rig's `MakeBones`, since the rig's indices pick the objects. The
// parts are returned in the order of the limbs.
std::vector<Engine::Ref<Maldrek::RiggedBodyPart>>
Articulate(const Rig& rig, const std::vector<Engine::Ref<Engine::SceneObject>>& bones, const Proportions& body)
{
    const int layer = Engine::LayerMask::NameToLayer("PasserBy");
    std::vector<Engine::Ref<Maldrek::RiggedBodyPart>> parts;
    for (const Limb& limb : RagdollLimbs())
    {
        Engine::SceneObject& bone = *bones[static_cast<std::size_t>(rig.Find(limb.bone))];
        bone.SetLayer(layer);
        Shape(bone, rig, limb, body);
        auto& rigid = bone.AddComponent<Engine::RigidBody>();
        rigid.SetMass(limb.kilograms);
        // While kinematic, the bodies follow the animated bones instead of gravity and the joints.
        rigid.SetIsKinematic(true);
        rigid.SetCollisionDetection(Engine::CollisionDetectionMode::Continuous);
        // False for the hips, the ragdoll's free root.
        if (Engine::RigidBody* above = BodyAbove(bone))
        {
            auto& joint = bone.AddComponent<Engine::CharacterJoint>();
            joint.connectedBody = above;
            // The twist axis runs along the part: y for the upright spine and head, z for arms and
            // legs, whose bones point z at the next joint.
            joint.axis =
                limb.bone == HumanBone::Spine || limb.bone == HumanBone::Head ? Vector3{0, 1, 0} : Vector3{0, 0, 1};
            joint.swingAxis = {1, 0, 0};
            joint.lowTwistLimit = -limb.twist;
            joint.highTwistLimit = limb.twist;
            joint.swing1Limit = limb.swing;
            joint.swing2Limit = limb.sideSwing;
        }
        auto& part = bone.AddComponent<Maldrek::RiggedBodyPart>();
        part.humanBodyBone = limb.bone;
        parts.emplace_back(&part);
    }
    return parts;
}

// ---- Assets of each build

std::string AvatarPath(Build build)
{
    // One avatar per build, shared by its looks. `WriteBuild` saves to this path and
    // `MakePedestrian` loads from it.
    return fmt::format("avatars/people/{}", BuildName(build));
}

std::string ControllerPath(Build build)
{
    return fmt::format("animators/people/{}", BuildName(build));
}

void WriteBuild(Build build)
{
    const Rig rig = PedestrianRig(build);
    const std::shared_ptr<Engine::Avatar> avatar = rig.MakeAvatar();
    // The animator sits on "Model", whose child "Armature" holds the bones, so each path needs
    // that step in front: "Hips" becomes "Armature/Hips". Without it the avatar would not find its
    // bones.
    for (Engine::AvatarBone& bone : avatar->bones)
        bone.path = "Armature/" + bone.path;
    Engine::Assets::SaveData(*avatar, AvatarPath(build));
    WritePedestrianController(rig, BuildName(build), ControllerPath(build));
}

// Fills the slots that `InSlot` writes into the vertices. The property names, some with a leading
// underscore and some without, have to match those of the shader.
std::shared_ptr<Engine::Material> LookMaterial(const Look& look)
{
    Engine::Material material("Character");
    material.SetColor("_Color_Top", look.topColor);
    material.SetColor("_Color_Bottom", look.bottomColor);
    material.SetColor("_Color_Other", Color::White);
    material.SetColor("Color_Skin", look.skin);
    material.SetColor("Color_Hair", look.hairColor);
    material.SetColor("Color_Eyes", Engine::Palette::Ink);
    return Written(fmt::format("materials/people/{}", look.name), material);
}

// Builds the pedestrian as a live object tree and then saves it. The build's avatar and controller
// must be on disk by now, as they are loaded by path.
void MakePedestrian(const Look& look)
{
    const Rig rig = PedestrianRig(look.build);
    const std::string model = fmt::format("models/people/{}", look.name);
    // Written first and loaded again below, so that the template refers to the saved model rather
    // than to a mesh in memory.
    WriteModel(model, PedestrianMesh(rig, look, Of(look.build)), {}, &rig);
    const std::string farModel = fmt::format("models/people/Far{}", look.name);
    WriteModel(farModel, PedestrianMesh(rig, look, Of(look.build), Detail::Far), {}, &rig);

    Engine::SceneObject& root = Node(nullptr, fmt::format("Pedestrian {}", look.name));
    root.SetLayer(Engine::LayerMask::NameToLayer("PasserBy"));
    auto& agent = root.AddComponent<Engine::NavMeshAgent>();
    agent.speed = WalkingSpeed;
    agent.stoppingDistance = 0.5f;
    agent.radius = 0.35f;
    // Follows the build: 1.8 × 1.1 = 1.98 for Tall, 1.8 × 0.97 = 1.746 for Stout.
    agent.height = 1.8f * Of(look.build).height;

    Engine::SceneObject& body = Node(&root, "Model");
    body.SetLayer(root.Layer());
    Engine::SceneObject& armature = Node(&body, "Armature");
    const std::vector<Engine::Ref<Engine::SceneObject>> bones = rig.MakeBones(armature);
    Engine::SceneObject& skin = Node(&body, "Body");
    auto& renderer = skin.AddComponent<Engine::SkinnedMeshRenderer>();
    renderer.mesh = Engine::Assets::Load<Engine::Mesh>(model);
    // Reads the near mesh through the renderer, so it has to follow the assignment above.
    renderer.lods = {LodFrom(Engine::Assets::Load<Engine::Mesh>(farModel), *renderer.mesh, FarPerson)};
    // Same order as the rig's bones, which the mesh's skin indices refer to.
    renderer.bones = bones;
    renderer.sharedMaterials = {LookMaterial(look)};

    auto& animator = body.AddComponent<Engine::Animator>();
    animator.controller = Engine::Assets::Load<Engine::AnimatorController>(ControllerPath(look.build));
    animator.avatar = Engine::Assets::Load<Engine::Avatar>(AvatarPath(look.build));

    // Saved with its parts, since the pedestrian subscribes to them when it is enabled, before the ragdoll starts.
    auto& ragdoll = root.AddComponent<Maldrek::RiggedCharacter>();
    ragdoll.characterAnimator = &animator;
    // Needs the bone objects already under the armature, since joints are found by climbing from
    // parent to parent.
    ragdoll.characterBodyParts = Articulate(rig, bones, Of(look.build));

    // It looks out for the rider and the lights, and hears of its dodge's end on the animated body.
    auto& walker = root.AddComponent<PasserbyBehavior>();
    walker.obstaclesLayerMask = Engine::LayerMask::GetMask({"Player", "Bike", "TrafficLights"});
    walker.playerLayers = Engine::LayerMask::GetMask({"Player", "Bike"});
    walker.animator = &animator;
    body.AddComponent<AL_PasserBy>().passerby = walker;

    // Each bone's collider leaves the rider's dodge trigger on its own; only the hips give the dodge, so that a
    // pedestrian is one dodge.
    bones[static_cast<std::size_t>(rig.Find(HumanBone::Hips))]->AddComponent<DodgeTag>().dodgeTag =
        DodgeTag::Tag::passerBy;
    // Last, so that the template includes every component added above.
    WriteTemplate(TemplatePath(look), root);
}
} // namespace

// These names become part of the avatar and controller paths, so changing one moves those assets.
const char* BuildName(Build build)
{
    switch (build)
    {
    case Build::Tall:
        return "Tall";
    case Build::Stout:
        return "Stout";
    case Build::Slim:
        break;
    }
    return "Slim";
}

// Parents are added before their children, whose calls need the parent's index. Each arm and leg
// bone looks along z at the next joint, which the ragdoll's capsules and twist axes depend on.
Rig PedestrianRig(Build build)
{
    const Proportions body = Of(build);
    constexpr Vector3 backward{0, 0, -1};
    constexpr Vector3 forward{0, 0, 1};
    constexpr Vector3 up{0, 1, 0};
    Rig rig;
    const int hips = rig.AddBone("Hips", Scale(Hips, body), Rig::NoBone, HumanBone::Hips);
    const int spine = rig.AddBone("Spine", Scale(Spine, body), hips, HumanBone::Spine);
    const int chest = rig.AddBone("Chest", Scale(Chest, body), spine, HumanBone::Chest);
    const int neck = rig.AddBone("Neck", Scale(Neck, body), chest, HumanBone::Neck);
    rig.AddBone("Head", Scale(Head, body), neck, HumanBone::Head);
    for (const float side : {-1.0f, 1.0f})
    {
        const Vector3 out{side, 0, 0};
        const Vector3 upperAt = Scale(UpperArm, body, side);
        const Vector3 elbowAt = Scale(Elbow, body, side);
        const Vector3 wristAt = Scale(Wrist, body, side);
        const int shoulder = rig.AddBone(Sided("Shoulder", side), Scale(Shoulder, body, side), chest,
                                         Pick(side, HumanBone::RightShoulder, HumanBone::LeftShoulder));
        // The second direction only settles the roll. Up would not do, as a hanging arm is almost
        // parallel to it. Arms use backward and legs forward, so their x axes, about which the
        // ragdoll swings, point opposite ways, as elbows and knees fold opposite ways.
        const int upper = rig.AddBone(Sided("UpperArm", side), upperAt, shoulder,
                                      Pick(side, HumanBone::RightUpperArm, HumanBone::LeftUpperArm),
                                      Engine::LookRotation(elbowAt - upperAt, backward));
        const int lower = rig.AddBone(Sided("LowerArm", side), elbowAt, upper,
                                      Pick(side, HumanBone::RightLowerArm, HumanBone::LeftLowerArm),
                                      Engine::LookRotation(wristAt - elbowAt, backward));
        // The fingers point down too, so the roll is taken from the outward side, which differs
        // between left and right.
        rig.AddBone(Sided("Hand", side), wristAt, lower, Pick(side, HumanBone::RightHand, HumanBone::LeftHand),
                    Engine::LookRotation(Scale(Fingertips, body, side) - wristAt, out));
    }
    for (const float side : {-1.0f, 1.0f})
    {
        const Vector3 hipAt = Scale(Hip, body, side);
        const Vector3 kneeAt = Scale(Knee, body, side);
        const Vector3 ankleAt = Scale(Ankle, body, side);
        const Vector3 toesAt = Scale(Toes, body, side);
        const int upper = rig.AddBone(Sided("UpperLeg", side), hipAt, hips,
                                      Pick(side, HumanBone::RightUpperLeg, HumanBone::LeftUpperLeg),
                                      Engine::LookRotation(kneeAt - hipAt, forward));
        const int lower = rig.AddBone(Sided("LowerLeg", side), kneeAt, upper,
                                      Pick(side, HumanBone::RightLowerLeg, HumanBone::LeftLowerLeg),
                                      Engine::LookRotation(ankleAt - kneeAt, forward));
        // The foot points forward and down to the toes, far enough from vertical for up to settle
        // its roll.
        const int foot =
            rig.AddBone(Sided("Foot", side), ankleAt, lower, Pick(side, HumanBone::RightFoot, HumanBone::LeftFoot),
                        Engine::LookRotation(toesAt - ankleAt, up));
        // No joint follows the toes, so they simply face forward.
        rig.AddBone(Sided("Toes", side), toesAt, foot, Pick(side, HumanBone::RightToes, HumanBone::LeftToes),
                    Engine::LookRotation(forward, up));
    }
    return rig;
}

// The rig must have the human bones the mesh code asks for and the rider's own size, as the
// proportions are all 1. The white colours are never read: of a look's colours the mesh takes only
// the shoes, and the rest come from whichever material is put on the figure.
Engine::Mesh LightRiderFigure(const Rig& riderRig, Detail detail)
{
    const Look rider{"Rider",      Build::Slim,  TopStyle::Tee, BottomStyle::Shorts, HairStyle::Helmet,
                     Color::White, Color::White, Color::White,  Color::White,        Engine::Palette::Cream};
    return PedestrianMesh(riderRig, rider, Proportions{1, 1, 1}, detail);
}

// Only names the paths; the templates themselves exist once `MakePedestrians` has run.
std::vector<std::string> PedestrianTemplates()
{
    std::vector<std::string> paths;
    for (const Look& look : Looks())
        paths.push_back(TemplatePath(look));
    return paths;
}

void MakePedestrians()
{
    // Every build that a look uses must be in this list, and this loop must come first: the looks
    // load the avatar and controller written here.
    for (const Build build : {Build::Slim, Build::Tall, Build::Stout})
        WriteBuild(build);
    for (const Look& look : Looks())
        MakePedestrian(look);
}

} // namespace Content::People
