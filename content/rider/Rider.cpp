/*
 * Builds the rider's skeleton and the separate meshes that dress it: body, top, bottom, hands,
 * shoes, headwear and backpack. The joint constants are the common ground: `RiderRig` makes bones
 * of them, and the mesh functions place shapes in model space by the same numbers, so a moved
 * joint must be followed through the garments. Each shape is bound either to one bone, with
 * `OnBone`, or across two, with `Bent`, before `Rig::Skin` makes the mesh; the backpack alone is a
 * plain mesh in the chest's space. A vertex colour's alpha tells which colour slot a surface
 * takes.
 */
#include "content/rider/Rider.h"

#include "content/bicycle/Bicycle.h"
#include "content/paint/Palette.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace Content
{

using Engine::Color;
using Engine::HumanBone;
using Engine::Vector2;
using Engine::Vector3;

namespace
{
// Where the joints stand, in metres; the right side, which the left mirrors.
constexpr Vector3 Hips{0, 0.95f, 0};
constexpr Vector3 Spine{0, 1.05f, -0.005f};
constexpr Vector3 Chest{0, 1.22f, -0.01f};
constexpr Vector3 Neck{0, 1.41f, -0.005f};
constexpr Vector3 Head = RiderHeadJoint;
// The arm rests slightly bent: the elbow lies 2 cm behind the upper arm's joint and 2.5 cm behind
// the wrist. The sleeves and the limbs' axes are derived from these points.
constexpr Vector3 Shoulder{0.06f, 1.37f, -0.01f};
constexpr Vector3 UpperArm{0.185f, 1.365f, -0.015f};
constexpr Vector3 Elbow{0.235f, 1.09f, -0.035f};
constexpr Vector3 Wrist{0.265f, 0.845f, -0.01f};
constexpr Vector3 Fingertips{0.275f, 0.755f, 0};
// The knee stands 1.5 cm in front of the hip and 2.5 cm in front of the ankle, so the leg too is a
// little bent at rest, the way a knee folds.
constexpr Vector3 Hip{0.095f, 0.895f, 0};
constexpr Vector3 Knee{0.1f, 0.49f, 0.015f};
constexpr Vector3 Ankle{0.1f, 0.085f, -0.01f};
constexpr Vector3 Toes{0.1f, 0.02f, 0.115f};

constexpr float HeadRadius = 0.13f;
constexpr Vector3 HeadMiddle = RiderHeadMiddle;
constexpr float ArmRadius = 0.042f;
constexpr float LegRadius = 0.056f;
constexpr float NeckRadius = 0.05f;
constexpr int LimbSides = 8;

// The model faces +z. These serve as the second direction when a bone's axes are made and as the
// axis along which weights blend.
constexpr Vector3 Backward{0, 0, -1};
constexpr Vector3 Forward{0, 0, 1};
constexpr Vector3 Up{0, 1, 0};

/// The slots of the "Character" shader, carried in a vertex colour's alpha.
enum class Slot : std::uint8_t
{
    Skin = 1,
    Eyes = 2,
    Hair = 3,
    Top = 4,
    Bottom = 5,
    Own = 255, ///< The vertex colour alone.
};

/// A paint for a slot whose colour the material or the avatar gives: `shade` darkens or tints it.
Color InSlot(Slot slot, Color shade = Color::White)
{
    // The slot's number replaces whatever alpha the shade had: `Top` gives 4 / 255, which is the
    // byte 4 again in an 8-bit colour. An opaque colour has alpha 1, the byte 255, and so counts
    // as `Own` without passing through here.
    shade.a = static_cast<float>(slot) / 255.0f;
    return shade;
}

const Color Skin = InSlot(Slot::Skin);
// Full red with less green and blue, so that it warms any skin tone it tints instead of being a
// fixed pink.
const Color Blush = InSlot(Slot::Skin, Color{1, 0.86f, 0.82f, 1});
const Color SkinShade = InSlot(Slot::Skin, Color{0.9f, 0.84f, 0.84f, 1});
const Color Hair = InSlot(Slot::Hair);
const Color Eyes = InSlot(Slot::Eyes);
const Color Top = InSlot(Slot::Top);
const Color TopShade = InSlot(Slot::Top, Color{0.8f, 0.78f, 0.86f, 1});
const Color Bottom = InSlot(Slot::Bottom);
const Color BottomShade = InSlot(Slot::Bottom, Color{0.8f, 0.8f, 0.88f, 1});

const Color Mouth = Color::FromRgb24(0x8E3B46);
const Color Navy = Palette::Navy;
const Color Helmet = Engine::Palette::Teal;
const Color Sock = Engine::Palette::Cream;

Vector3 Side(Vector3 right, float side)
{
    // Only x changes sign: with -1 the upper arm's joint goes from x 0.185 to -0.185 at the same
    // height and depth. Directions taken between two mirrored points come out mirrored as well.
    return {right.x * side, right.y, right.z};
}

HumanBone Pick(float side, HumanBone right, HumanBone left)
{
    // Positive is the right side, matching +x. The loops pass -1 and then 1.
    return side > 0 ? right : left;
}

/// A tube along `path` whose vertices move from one bone to the next across `blend` metres about `joint`.
Part Sleeve(MeshBuilder& builder, std::span<const Vector3> path, float radius, int before, int after, Vector3 joint,
            Vector3 along, float blend)
{
    // The weights go by distance along `along`, which must therefore point from the side of
    // `before` to that of `after`: down the arm for chest to upper arm, up for neck to head.
    // Callers pass it with length 1.
    Part tube = builder.Tube(path, radius, LimbSides);
    tube.Bent(before, after, joint, along, blend);
    return tube;
}

/// Lays a shape that was made about a bone's joint, in the bone's own axes, where the bone stands.
Part& OnBoneAxes(Part& part, const Rig& rig, int bone)
{
    // Turn first, then move: the other way round would swing the bone's position about the model's
    // origin.
    return part.Rotated(rig.Rotation(bone)).At(rig.Position(bone));
}

int BoneOf(const Rig& rig, HumanBone bone)
{
    return rig.Find(bone);
}
} // namespace

Rig RiderRig()
{
    // Parents are added before their children, because a child needs the index that `AddBone`
    // returned for its parent.
    Rig rig;
    // From the hips to the head, and at the shoulders, no rotation is given, so these bones keep
    // the model's axes. That lets a pose bow or turn them in plain model directions.
    const int hips = rig.AddBone("Hips", Hips, Rig::NoBone, HumanBone::Hips);
    const int spine = rig.AddBone("Spine", Spine, hips, HumanBone::Spine);
    const int chest = rig.AddBone("Chest", Chest, spine, HumanBone::Chest);
    const int neck = rig.AddBone("Neck", Neck, chest, HumanBone::Neck);
    rig.AddBone("Head", Head, neck, HumanBone::Head);
    for (const float side : {-1.0f, 1.0f})
    {
        const Vector3 out{side, 0, 0};
        const int shoulder = rig.AddBone(Sided("Shoulder", side), Side(Shoulder, side), chest,
                                         Pick(side, HumanBone::RightShoulder, HumanBone::LeftShoulder));
        // The bone's z runs down to the elbow and its y leans backward, where the elbow points.
        // Both ends are mirrored before they are subtracted, so each arm gets its own direction.
        const int upper = rig.AddBone(Sided("UpperArm", side), Side(UpperArm, side), shoulder,
                                      Pick(side, HumanBone::RightUpperArm, HumanBone::LeftUpperArm),
                                      Engine::LookRotation(Side(Elbow, side) - Side(UpperArm, side), Backward));
        const int lower = rig.AddBone(Sided("LowerArm", side), Side(Elbow, side), upper,
                                      Pick(side, HumanBone::RightLowerArm, HumanBone::LeftLowerArm),
                                      Engine::LookRotation(Side(Wrist, side) - Side(Elbow, side), Backward));
        // Here y points outward, away from the body, so the back of the hand is +y and the palm
        // -y. `RiderHands` builds its shapes on that.
        rig.AddBone(Sided("Hand", side), Side(Wrist, side), lower,
                    Pick(side, HumanBone::RightHand, HumanBone::LeftHand),
                    Engine::LookRotation(Side(Fingertips, side) - Side(Wrist, side), out));
    }
    for (const float side : {-1.0f, 1.0f})
    {
        const int upper = rig.AddBone(Sided("UpperLeg", side), Side(Hip, side), hips,
                                      Pick(side, HumanBone::RightUpperLeg, HumanBone::LeftUpperLeg),
                                      Engine::LookRotation(Knee - Hip, Forward));
        // Knee and ankle share one x, as do ankle and toes, so these directions lie in the plane
        // of the leg and serve both sides without mirroring.
        const int lower = rig.AddBone(Sided("LowerLeg", side), Side(Knee, side), upper,
                                      Pick(side, HumanBone::RightLowerLeg, HumanBone::LeftLowerLeg),
                                      Engine::LookRotation(Ankle - Knee, Forward));
        const int foot =
            rig.AddBone(Sided("Foot", side), Side(Ankle, side), lower,
                        Pick(side, HumanBone::RightFoot, HumanBone::LeftFoot), Engine::LookRotation(Toes - Ankle, Up));
        // The foot's axis slopes down from the ankle by about 27 degrees (0.065 m over 0.125 m).
        // The toes get level axes instead, so that they turn about a line flat on the ground.
        rig.AddBone(Sided("Toes", side), Side(Toes, side), foot, Pick(side, HumanBone::RightToes, HumanBone::LeftToes),
                    Engine::LookRotation(Forward, Up));
    }
    return rig;
}

Engine::Mesh RiderBody(const Rig& rig)
{
    const int neck = BoneOf(rig, HumanBone::Neck);
    const int head = BoneOf(rig, HumanBone::Head);

    MeshBuilder body;
    body.Shade(MeshBuilder::Shading::Smooth).OnBone(head);
    // Scaling comes before placing, or the offset would be scaled as well. The head ends up 0.122
    // m to each side and 0.125 m to the front of its middle; the features below are set against
    // those numbers.
    body.Paint(Skin).Sphere(HeadRadius, 2).Scaled({0.94f, 1, 0.96f}).At(HeadMiddle);
    // Centred at x 0.122, right on the side of the head, so half of each ear is sunk in.
    body.Paint(SkinShade)
        .Sphere(0.03f, 1)
        .Scaled({0.5f, 1, 0.8f})
        .At(HeadMiddle + Vector3{0.122f, -0.01f, -0.005f})
        .MirroredInX();
    // The nose: its middle lies near the head's front surface and its tip stands out by about 2
    // cm.
    body.Paint(Blush).Sphere(0.024f, 1).Scaled({0.9f, 0.8f, 0.9f}).At(HeadMiddle + Vector3{0, -0.022f, 0.122f});
    body.Paint(Blush)
        .Sphere(0.03f, 1)
        .Scaled({1, 0.6f, 0.4f})
        .At(HeadMiddle + Vector3{0.068f, -0.035f, 0.098f})
        .MirroredInX();

    // The face: eyes with a glint, brows, and a small smile.
    body.Paint(Eyes)
        .Sphere(0.02f, 1)
        .Scaled({0.75f, 1.05f, 0.45f})
        .At(HeadMiddle + Vector3{0.045f, 0.008f, 0.118f})
        .MirroredInX();
    // The eye's front lies at 0.118 + 0.02 * 0.45 = 0.127, and the glint is centred exactly there,
    // so half of it shows.
    body.Paint(Engine::Palette::Cream).Sphere(0.006f, 0).At(HeadMiddle + Vector3{0.05f, 0.016f, 0.127f}).MirroredInX();
    body.Shade(MeshBuilder::Shading::Flat);
    // The tilt is applied before mirroring, which gives the two brows opposite slopes.
    body.Paint(Hair)
        .Box({0.042f, 0.011f, 0.012f}, 0.004f)
        .Rotated({0, 0, -8})
        .At(HeadMiddle + Vector3{0.047f, 0.04f, 0.118f})
        .MirroredInX();
    // The middle point is 1 cm lower and 7 mm further forward than the corners: lower for the
    // smile, forward to follow the round of the face.
    const std::array<Vector3, 3> smile{HeadMiddle + Vector3{-0.022f, -0.05f, 0.112f},
                                       HeadMiddle + Vector3{0, -0.06f, 0.119f},
                                       HeadMiddle + Vector3{0.022f, -0.05f, 0.112f}};
    body.Paint(Mouth).Tube(smile, 0.0055f, 5);

    // Hair under the helmet: over the back of the head and the nape, with sideburns in front of the ears.
    body.Shade(MeshBuilder::Shading::Smooth);
    // Larger than the head but pushed back 3 cm. Its front reaches z 0.105, behind the face's
    // 0.125, while at the back it stands out 4 cm past the skull.
    body.Paint(Hair).Sphere(0.138f, 2).Scaled({0.97f, 0.95f, 0.98f}).At(HeadMiddle + Vector3{0, 0.018f, -0.03f});
    body.Shade(MeshBuilder::Shading::Flat);
    body.Paint(Hair).Box({0.018f, 0.06f, 0.035f}, 0.006f).At(HeadMiddle + Vector3{0.113f, 0.005f, 0.05f}).MirroredInX();
    body.Paint(Hair)
        .Box({0.16f, 0.035f, 0.03f}, 0.01f)
        .Rotated({-20, 0, 0})
        .At(HeadMiddle + Vector3{0, 0.075f, 0.105f});

    const std::array<Vector3, 3> neckPath{Chest + Vector3{0, 0.14f, 0}, Neck, HeadMiddle - Vector3{0, 0.04f, 0}};
    Sleeve(body, neckPath, NeckRadius, neck, head, Head, Up, 0.08f);

    for (const float side : {-1.0f, 1.0f})
    {
        body.Paint(Skin);
        rig.Limb(body, BoneOf(rig, Pick(side, HumanBone::RightUpperArm, HumanBone::LeftUpperArm)),
                 BoneOf(rig, Pick(side, HumanBone::RightLowerArm, HumanBone::LeftLowerArm)), Side(Wrist, side),
                 ArmRadius, LimbSides);
        // The leg ends 3 cm above the ankle joint, at y 0.115, where the shoe takes over.
        rig.Limb(body, BoneOf(rig, Pick(side, HumanBone::RightUpperLeg, HumanBone::LeftUpperLeg)),
                 BoneOf(rig, Pick(side, HumanBone::RightLowerLeg, HumanBone::LeftLowerLeg)),
                 Side(Ankle, side) + Vector3{0, 0.03f, 0}, LegRadius, LimbSides);
    }
    return rig.Skin(body, "RiderBody");
}

Engine::Mesh RiderTop(const Rig& rig, TopStyle style, bool broad)
{
    const int spine = BoneOf(rig, HumanBone::Spine);
    const int chest = BoneOf(rig, HumanBone::Chest);
    // Width, height and depth factors for a round profile. At the widest radius of 0.158 the usual
    // cut is 0.19 m to each side and 0.12 m deep; the broad one is 0.22 m and 0.14 m.
    const Vector3 torsoShape = broad ? Vector3{1.38f, 1, 0.88f} : Vector3{1.2f, 1, 0.75f};
    const float bulk = style == TopStyle::Hoodie ? 1.06f : 1.0f; ///< A hoodie hangs a little looser.

    // Up the body from the hem to the neck, as radii about the spine.
    const std::array<Vector2, 9> torso{Vector2{0, 0.92f}, {0.152f, 0.92f}, {0.158f, 1.0f},
                                       {0.15f, 1.12f},    {0.153f, 1.24f}, {0.155f, 1.32f},
                                       {0.132f, 1.38f},   {0.07f, 1.425f}, {0, 1.43f}};
    MeshBuilder top;
    top.Shade(MeshBuilder::Shading::Smooth).Paint(Top);
    // The profile starts and ends at radius 0, so the shape is closed at hem and neck. It follows
    // the spine bone below and the chest bone above, blended about the chest joint.
    top.Lathe(torso, 12).Scaled(torsoShape * Vector3{bulk, 1, bulk}).Bent(spine, chest, Chest, Up, 0.16f);
    top.Shade(MeshBuilder::Shading::Flat);

    // A long sleeve reaches the wrist, across the elbow.
    const float sleeveLength = style == TopStyle::Hoodie ? 0.44f : 0.13f;
    for (const float side : {-1.0f, 1.0f})
    {
        const int upper = BoneOf(rig, Pick(side, HumanBone::RightUpperArm, HumanBone::LeftUpperArm));
        const int lower = BoneOf(rig, Pick(side, HumanBone::RightLowerArm, HumanBone::LeftLowerArm));
        // The broad cut moves the sleeve's joint out by 1.5 cm to go with the wider torso; the
        // bone itself stays where it is.
        const Vector3 shoulder = Side(UpperArm, side) + (broad ? Vector3{side * 0.015f, 0, 0} : Vector3{});
        const Vector3 elbow = Side(Elbow, side);
        const Vector3 down = Engine::Normalized(elbow - shoulder);
        top.Paint(Top);
        if (style == TopStyle::Hoodie)
        {
            const Vector3 forearm = Engine::Normalized(Side(Wrist, side) - elbow);
            const Vector3 cuff = Side(Wrist, side) - forearm * 0.03f;
            // The tube starts 7 cm inward of the shoulder and 1 cm higher, so its open end is
            // hidden in the torso and stays there when the arm lifts.
            const std::array<Vector3, 3> arm{shoulder - Vector3{side * 0.07f, -0.01f, 0}, shoulder, elbow};
            Sleeve(top, arm, 0.062f, chest, upper, shoulder, down, 0.1f);
            // A second tube, bent about the elbow as the first is about the shoulder. It is
            // thinner, 0.056 to 0.062, so its upper end sits inside the other's.
            const std::array<Vector3, 2> fore{elbow, cuff};
            Sleeve(top, fore, 0.056f, upper, lower, elbow, forearm, 0.08f);
            // A ring is made round the vertical axis, so it is turned to lie across the forearm
            // before it is placed.
            top.OnBone(lower)
                .Paint(TopShade)
                .Ring(0.056f, 0.044f, 0.03f, LimbSides)
                .Rotated(Engine::FromToRotation(Up, forearm))
                .At(cuff);
        }
        else
        {
            // The short sleeve covers 13 cm of an upper arm 28 cm long, a little under half.
            const Vector3 cuff = shoulder + down * sleeveLength;
            const std::array<Vector3, 3> sleeve{shoulder - Vector3{side * 0.07f, -0.01f, 0}, shoulder, cuff};
            Sleeve(top, sleeve, 0.062f, chest, upper, shoulder, down, 0.1f);
            // The ring is 4 mm wider than the sleeve and its hole is narrower than the sleeve, so
            // it closes the tube's edge yet leaves room for the arm of radius 0.042.
            top.OnBone(upper)
                .Paint(TopShade)
                .Ring(0.066f, 0.05f, 0.022f, LimbSides)
                .Rotated(Engine::FromToRotation(Up, down))
                .At(cuff);
        }
        // Takes the fixed bone off again, since the next side starts with a tube that gets its
        // bones from `Bent`.
        top.OnBone(-1);
    }

    // Everything that the styles add from here on moves rigidly with the chest bone.
    top.OnBone(chest);
    switch (style)
    {
    case TopStyle::Jersey:
        // The cut: a cream collar and band round the chest, and a zip down from the collar.
        top.Paint(Engine::Palette::Cream)
            .Ring(0.066f, 0.046f, 0.028f, 10)
            .Scaled({1.1f, 1, 0.95f})
            .At({0, 1.405f, -0.01f});
        // At radius 0.157 the band stands 2 mm outside the torso's 0.155, and it shares the
        // torso's scale, so it hugs either cut.
        top.Paint(Engine::Palette::Cream).Ring(0.157f, 0.148f, 0.035f, 12).Scaled(torsoShape).At({0, 1.315f, 0});
        // The depths were set for the usual cut, whose depth factor is 0.75. Dividing by that and
        // multiplying by the actual factor keeps details on the surface: 0.108 becomes 0.127 on
        // the broad cut.
        top.Paint(Navy).Box({0.01f, 0.09f, 0.008f}).At({0, 1.35f, 0.108f * torsoShape.z / 0.75f});
        break;
    case TopStyle::Tee:
        top.Paint(TopShade).Ring(0.07f, 0.05f, 0.02f, 10).Scaled({1.1f, 1, 0.95f}).At({0, 1.41f, -0.01f});
        // A round badge on the chest.
        top.Paint(Engine::Palette::Cream)
            .Cylinder(0.035f, 0.01f, 12)
            .Rotated({90, 0, 0})
            .At({0.06f, 1.28f, 0.11f * torsoShape.z / 0.75f});
        break;
    case TopStyle::Hoodie:
    {
        // The hood lies folded on the upper back, the pocket across the belly, and two cords hang in front.
        const float back = -0.12f * torsoShape.z / 0.75f;
        // `back` scales like the details in front: -0.12 on the usual cut and -0.141 on the broad
        // one.
        top.Paint(TopShade).Box({0.22f, 0.1f, 0.08f}, 0.035f).At({0, 1.37f, back});
        top.Paint(TopShade).Box({0.2f, 0.09f, 0.02f}, 0.008f).At({0, 1.02f, 0.115f * torsoShape.z / 0.75f + 0.005f});
        for (const float x : {-0.035f, 0.035f})
            top.Paint(Engine::Palette::Cream).Box({0.008f, 0.08f, 0.008f}).At({x, 1.33f, 0.12f * torsoShape.z / 0.75f});
        break;
    }
    }
    // The name tells the cut but not the style, so tops of different styles carry the same name.
    return rig.Skin(top, broad ? "RiderTopBroad" : "RiderTop");
}

Engine::Mesh RiderBottom(const Rig& rig, BottomStyle style)
{
    const int hips = BoneOf(rig, HumanBone::Hips);
    // Shared by the pelvis and the belt, so that both have the same outline.
    constexpr Vector3 pelvisShape{1.15f, 1, 0.8f};
    const std::array<Vector2, 6> pelvis{Vector2{0, 0.82f}, {0.12f, 0.82f},  {0.15f, 0.88f},
                                        {0.148f, 1.0f},    {0.135f, 1.02f}, {0, 1.02f}};

    MeshBuilder bottom;
    bottom.Shade(MeshBuilder::Shading::Smooth).OnBone(hips).Paint(Bottom);
    // Reaches up to y 1.02 while the top's hem hangs down to 0.92. The overlap of 10 cm keeps the
    // waist closed when the spine bends away from the hips.
    bottom.Lathe(pelvis, 12).Scaled(pelvisShape);
    bottom.Shade(MeshBuilder::Shading::Flat);
    bottom.Paint(Engine::Palette::Ink).Ring(0.152f, 0.14f, 0.03f, 12).Scaled(pelvisShape).At({0, 0.985f, 0});
    // The belt's front lies at 0.152 * 0.8 = 0.122, where the buckle is centred, so half its
    // thickness stands out.
    bottom.Paint(Engine::Palette::Sun).Box({0.05f, 0.028f, 0.01f}, 0.004f).At({0, 0.985f, 0.122f});

    for (const float side : {-1.0f, 1.0f})
    {
        const int upper = BoneOf(rig, Pick(side, HumanBone::RightUpperLeg, HumanBone::LeftUpperLeg));
        const Vector3 hip = Side(Hip, side);
        const Vector3 down = Engine::Normalized(Side(Knee, side) - hip);
        if (style == BottomStyle::Trousers)
        {
            // Down across the knee to the top of the shoe.
            const int lower = BoneOf(rig, Pick(side, HumanBone::RightLowerLeg, HumanBone::LeftLowerLeg));
            const Vector3 knee = Side(Knee, side);
            const Vector3 shin = Engine::Normalized(Side(Ankle, side) - knee);
            const Vector3 hem = Side(Ankle, side) + Vector3{0, 0.1f, 0};
            // The tube begins 6 cm above the hip joint, inside the pelvis, so its open end stays
            // covered as the leg swings.
            const std::array<Vector3, 3> thigh{hip + Vector3{0, 0.06f, 0}, hip, knee};
            bottom.OnBone(-1).Paint(Bottom);
            Sleeve(bottom, thigh, 0.074f, hips, upper, hip, down, 0.15f);
            // Again a thinner tube inside the end of a wider one, bent about the knee so that the
            // cloth follows both thigh and shin.
            const std::array<Vector3, 2> calf{knee, hem};
            Sleeve(bottom, calf, 0.066f, upper, lower, knee, shin, 0.1f);
            bottom.OnBone(lower)
                .Paint(BottomShade)
                .Ring(0.069f, 0.05f, 0.03f, LimbSides)
                .Rotated(Engine::FromToRotation(Up, shin))
                .At(hem);
            // The rest of the loop makes the legs of the short style.
            continue;
        }
        // 27 cm down a thigh of about 40 cm: the shorts end two thirds of the way to the knee.
        const Vector3 hem = hip + down * 0.27f;
        const std::array<Vector3, 3> leg{hip + Vector3{0, 0.06f, 0}, hip, hem};
        // The belt or the other side's hem left a fixed bone set; the tube needs none, as its
        // weights run from hips to thigh.
        bottom.OnBone(-1).Paint(Bottom);
        Sleeve(bottom, leg, 0.076f, hips, upper, hip, down, 0.15f);
        bottom.OnBone(upper)
            .Paint(BottomShade)
            .Ring(0.079f, 0.06f, 0.025f, LimbSides)
            .Rotated(Engine::FromToRotation(Up, down))
            .At(hem);
    }
    return rig.Skin(bottom, style == BottomStyle::Trousers ? "RiderTrousers" : "RiderBottom");
}

Engine::Mesh RiderHands(const Rig& rig, GloveStyle style)
{
    // Full gloves cover the fingers too.
    const Color finger = style == GloveStyle::Full ? Engine::Palette::Ink : Skin;
    // Bare fingertips take the darker skin shade and so follow the rider's skin colour, whereas
    // full gloves have colours of their own.
    const Color fingertip = style == GloveStyle::Full ? Palette::Shaded(Engine::Palette::Ink, 0.3f) : SkinShade;
    const Color cuffColor = style == GloveStyle::Full ? Engine::Palette::Teal : Engine::Palette::Sun;
    MeshBuilder hands;
    for (const float side : {-1.0f, 1.0f})
    {
        const int hand = BoneOf(rig, Pick(side, HumanBone::RightHand, HumanBone::LeftHand));
        const int lower = BoneOf(rig, Pick(side, HumanBone::RightLowerArm, HumanBone::LeftLowerArm));
        // In the hand's own axes: the thumb lies forward of the palm at rest, which is -x for the right hand.
        const float thumbSide = -side;
        // The point in the hand's axes where the handlebar's grip lies. Fingers and tips are
        // placed from it, so they go on closing round the grip if the bicycle's constant changes.
        const Vector3 grip = Bike::GripInHand;

        hands.OnBone(hand);
        // From here each piece is first placed in the hand's axes, z toward the fingertips and y
        // out of the back of the hand, and `OnBoneAxes` then carries it to the hand itself.
        Part back = hands.Paint(Engine::Palette::Ink).Box({0.078f, 0.032f, 0.072f}, 0.01f).At({0, 0, 0.034f});
        OnBoneAxes(back, rig, hand);
        // The fingers close round the grip, over and under it.
        Part knuckles = hands.Paint(finger).Box({0.076f, 0.03f, 0.032f}, 0.01f).At({0, -0.006f, 0.078f});
        OnBoneAxes(knuckles, rig, hand);
        Part fingers = hands.Paint(finger).Box({0.074f, 0.05f, 0.026f}, 0.01f).At({0, grip.y, grip.z + 0.03f});
        OnBoneAxes(fingers, rig, hand);
        // 2.8 cm toward the palm from the grip's middle and almost level with it along the hand:
        // the part of the fist that comes back underneath.
        Part tips =
            hands.Paint(fingertip).Box({0.07f, 0.024f, 0.03f}, 0.009f).At({0, grip.y - 0.028f, grip.z + 0.004f});
        OnBoneAxes(tips, rig, hand);
        Part thumb = hands.Paint(finger)
                         .Box({0.024f, 0.024f, 0.052f}, 0.009f)
                         .Rotated({25, 0, 0})
                         .At({thumbSide * 0.042f, -0.022f, 0.04f});
        OnBoneAxes(thumb, rig, hand);
        // The glove's cuff bridges the wrist, so that it bends without a gap.
        Part cuff = hands.OnBone(-1)
                        .Paint(cuffColor)
                        .Ring(0.048f, 0.036f, style == GloveStyle::Full ? 0.05f : 0.03f, LimbSides)
                        .Rotated({90, 0, 0});
        // The first turn lays the ring's axis along the hand's z; this one turns it with the hand
        // and moves it to the wrist.
        cuff.Rotated(rig.Rotation(hand)).At(rig.Position(hand));
        // The joint and the direction are in model space, so the cuff has to be in its final place
        // before its weights are worked out.
        cuff.Bent(lower, hand, rig.Position(hand), Engine::Rotate(rig.Rotation(hand), Forward), 0.03f);
    }
    return rig.Skin(hands, style == GloveStyle::Full ? "RiderGloves" : "RiderHands");
}

Engine::Mesh RiderShoes(const Rig& rig, ShoeStyle style)
{
    MeshBuilder shoes;
    for (const float side : {-1.0f, 1.0f})
    {
        const int foot = BoneOf(rig, Pick(side, HumanBone::RightFoot, HumanBone::LeftFoot));
        const int lower = BoneOf(rig, Pick(side, HumanBone::RightLowerLeg, HumanBone::LeftLowerLeg));
        // Shoes are placed in model space with the ground at y 0, so the x of the ankle is all
        // they need from the rig's constants.
        const float x = side * Ankle.x;
        shoes.OnBone(foot);
        shoes.Paint(Engine::Palette::Ink).Slab({0.092f, 0.026f, 0.25f}, 0.01f).At({x, 0, 0.035f});
        if (style == ShoeStyle::HighTops)
        {
            // The upper in the garment's colour rises over the ankle, with a pale toe cap.
            shoes.Paint(Top).Slab({0.086f, 0.065f, 0.22f}, 0.025f).At({x, 0.022f, 0.035f});
            shoes.Paint(Engine::Palette::Cream).Slab({0.084f, 0.05f, 0.07f}, 0.02f).At({x, 0.022f, 0.12f});
            // The shaft follows the shin while the rest follows the foot. Its lower end overlaps
            // the upper, so no gap opens when the ankle bends.
            shoes.OnBone(lower).Paint(Top).Slab({0.09f, 0.16f, 0.11f}, 0.03f).At({x, 0.06f, -0.02f});
            shoes.Paint(Engine::Palette::Cream).Ring(0.058f, 0.045f, 0.025f, LimbSides).At({x, 0.215f, -0.015f});
            // Back to the foot for the laces: each further strip lies 12 mm lower and 28 mm
            // further forward, down the slope of the instep.
            shoes.OnBone(foot)
                .Paint(Engine::Palette::Cream)
                .Box({0.05f, 0.006f, 0.012f})
                .At({x, 0.09f, 0.06f})
                .Repeated(3, {0, -0.012f, 0.028f});
            continue;
        }
        shoes.Paint(Engine::Palette::Cream).Slab({0.086f, 0.065f, 0.22f}, 0.025f).At({x, 0.022f, 0.035f});
        shoes.Paint(Engine::Palette::Cream).Slab({0.082f, 0.07f, 0.1f}, 0.025f).At({x, 0.06f, -0.02f});
        // The offset takes the sign of the side, which puts the stripe on the outer face of each
        // shoe, 1 mm beyond the upper's half width of 0.043.
        shoes.Paint(Engine::Palette::Coral)
            .Box({0.006f, 0.022f, 0.12f}, 0.002f)
            .Rotated({-12, 0, 0})
            .At({x + side * 0.044f, 0.05f, 0.03f});
        shoes.Paint(Engine::Palette::Ink)
            .Box({0.05f, 0.006f, 0.012f})
            .At({x, 0.09f, 0.06f})
            .Repeated(3, {0, -0.012f, 0.028f});
        // The sock belongs to the shin, so it turns against the shoe as the ankle bends.
        shoes.OnBone(lower).Paint(Sock).Ring(0.061f, 0.045f, 0.05f, LimbSides).At({x, 0.15f, -0.008f});
    }
    return rig.Skin(shoes, style == ShoeStyle::HighTops ? "RiderHighTops" : "RiderShoes");
}

Engine::Mesh RiderHelmet(const Rig& rig)
{
    // Shape, tilt and seat are shared by shell and rim, so the two stay together when one of them
    // is changed.
    constexpr Vector3 shape{0.93f, 1, 1.1f};
    constexpr Vector3 tilt{-8, 0, 0};
    constexpr Vector3 seat = HeadMiddle + Vector3{0, 0.028f, -0.01f};
    // A dome open at the bottom, from its rim up to its crown.
    const std::array<Vector2, 7> dome{Vector2{0.153f, 0}, {0.151f, 0.035f}, {0.139f, 0.075f}, {0.113f, 0.11f},
                                      {0.072f, 0.136f},   {0.03f, 0.146f},  {0, 0.148f}};

    MeshBuilder helmet;
    helmet.OnBone(BoneOf(rig, HumanBone::Head));
    // Wide enough to clear the hair: 0.153 * 0.93 = 0.142 to each side against the hair's 0.134,
    // and about 1 cm to spare at the back.
    helmet.Shade(MeshBuilder::Shading::Smooth).Paint(Helmet).Lathe(dome, 16).Scaled(shape).Rotated(tilt).At(seat);
    helmet.Shade(MeshBuilder::Shading::Flat);
    helmet.Paint(Engine::Palette::Ink).Ring(0.156f, 0.145f, 0.016f, 16).Scaled(shape).Rotated(tilt).At(seat);
    // Three ribs with vents between them run front to back over the crown.
    for (const float x : {-0.055f, 0.0f, 0.055f})
    {
        // The outer ribs sit lower, 0.13 - 0.055 * 0.5 = 0.1025, as the dome falls away to the
        // sides.
        helmet.Paint(Palette::Shaded(Helmet, 0.35f))
            .Box({0.022f, 0.02f, 0.2f}, 0.008f)
            .Rotated(tilt)
            .At(seat + Vector3{x, 0.13f - std::abs(x) * 0.5f, -0.005f});
    }
    helmet.Paint(Palette::Lit(Helmet, 0.3f))
        .Box({0.2f, 0.012f, 0.06f}, 0.005f)
        .Rotated({-18, 0, 0})
        .At(seat + Vector3{0, 0.022f, 0.17f});
    // From inside the shell on one side, under the chin and up to the other. All of it is on the
    // head bone, so it keeps its shape when the head turns.
    const std::array<Vector3, 4> strap{seat + Vector3{-0.12f, 0.005f, 0.0f},
                                       HeadMiddle + Vector3{-0.09f, -0.1f, 0.045f},
                                       HeadMiddle + Vector3{0.09f, -0.1f, 0.045f}, seat + Vector3{0.12f, 0.005f, 0.0f}};
    helmet.Paint(Engine::Palette::Ink).Tube(strap, 0.006f, 4);
    return rig.Skin(helmet, "RiderHelmet");
}

Engine::Mesh RiderHeadwear(const Rig& rig, HeadStyle style)
{
    // Any style other than the helmet gets the cap, so a new style needs its own branch before the
    // cap is built.
    if (style == HeadStyle::Helmet)
        return RiderHelmet(rig);

    // A cap: a soft crown in the garment's colour over the hair, a button on top and a peak to the front.
    constexpr Vector3 shape{0.95f, 0.8f, 1.05f};
    constexpr Vector3 seat = HeadMiddle + Vector3{0, 0.035f, -0.005f};
    const std::array<Vector2, 6> crown{Vector2{0.142f, 0}, {0.14f, 0.04f},  {0.122f, 0.085f},
                                       {0.085f, 0.118f},   {0.04f, 0.132f}, {0, 0.135f}};
    MeshBuilder cap;
    cap.OnBone(BoneOf(rig, HumanBone::Head));
    // 0.142 * 0.95 = 0.135 to each side, a millimetre more than the hair beneath; a smaller crown
    // would let the hair through.
    cap.Shade(MeshBuilder::Shading::Smooth).Paint(Top).Lathe(crown, 16).Scaled(shape).At(seat);
    cap.Shade(MeshBuilder::Shading::Flat);
    cap.Paint(TopShade).Ring(0.145f, 0.136f, 0.02f, 16).Scaled(shape).At(seat + Vector3{0, 0.008f, 0});
    // The crown's top is at 0.135 * 0.8 = 0.108, so the button is centred on it and half sunk in.
    cap.Paint(TopShade).Sphere(0.014f, 1).At(seat + Vector3{0, 0.108f, 0});
    cap.Paint(Engine::Palette::Cream)
        .Slab({0.2f, 0.012f, 0.11f}, 0.005f)
        .Rotated({-8, 0, 0})
        .At(seat + Vector3{0, 0.0f, 0.16f});
    return rig.Skin(cap, "RiderCap");
}

Engine::Mesh RiderBackpack(const Rig& rig)
{
    // The pieces are written where they sit on the standing rider and then have the chest joint
    // subtracted, which gives places relative to the chest. Subtracting is enough because the
    // chest bone has no rotation of its own.
    const Vector3 chest = rig.Position(BoneOf(rig, HumanBone::Chest));
    const Color bag = Engine::Palette::Sun;

    MeshBuilder backpack;
    backpack.Paint(bag).Slab({0.26f, 0.3f, 0.12f}, 0.035f).At(Vector3{0, 1.0f, -0.14f} - chest);
    backpack.Paint(Palette::Shaded(bag, 0.25f))
        .Slab({0.266f, 0.11f, 0.13f}, 0.035f)
        .At(Vector3{0, 1.23f, -0.14f} - chest);
    backpack.Paint(Palette::Lit(bag, 0.25f))
        .Slab({0.18f, 0.12f, 0.045f}, 0.015f)
        .At(Vector3{0, 1.04f, -0.212f} - chest);
    backpack.Paint(Engine::Palette::Ink).Box({0.12f, 0.008f, 0.006f}).At(Vector3{0, 1.15f, -0.236f} - chest);
    for (const float side : {-1.0f, 1.0f})
    {
        // From the top of the bag over the shoulder, down the front of the chest and back under
        // the arm to the bag's side. The signs of x mirror the strap for the other side.
        const std::array<Vector3, 5> strap{Vector3{side * 0.08f, 1.34f, -0.14f},
                                           {side * 0.095f, 1.425f, -0.03f},
                                           {side * 0.095f, 1.33f, 0.12f},
                                           {side * 0.1f, 1.12f, 0.11f},
                                           {side * 0.15f, 1.06f, -0.1f}};
        std::array<Vector3, 5> local{};
        std::transform(strap.begin(), strap.end(), local.begin(), [&](Vector3 point) { return point - chest; });
        backpack.Paint(Engine::Palette::Ink).Tube(local, 0.012f, 5);
    }
    // A plain mesh without bone weights, to be hung on the chest bone and moved by it as one rigid
    // piece.
    return backpack.Build("RiderBackpack");
}

} // namespace Content
