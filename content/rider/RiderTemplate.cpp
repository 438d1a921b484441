/*
 * Builds the rider as a template and, separately, seats a rider on a bicycle. `MakeRider` makes
 * one rig and one set of bone objects that the skinned pieces, the backpack and the ragdoll all
 * share, and it writes each asset before loading it back to put on a component. `PoseOnBicycle`
 * works on finished objects, which it finds by name: it sets the hips and back first, then solves
 * each arm and leg as a two-bone limb. The limbs come last because turning the back moves the
 * shoulders they start from.
 */
#include "content/Bake.h"
#include "content/bicycle/Bicycle.h"
#include "content/export/JsonFile.h"
#include "content/export/ModelFile.h"
#include "content/paint/Palette.h"
#include "content/rider/Rider.h"
#include "content/shapes/Pieces.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/services/ragdoll/RiggedBodyPart.h"
#include "framework/services/ragdoll/RiggedCharacter.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <string>
#include <vector>

namespace Content
{

using Engine::Color;
using Engine::HumanBone;
using Engine::Vector3;
using Pieces::Named;

namespace
{
// The loaded materials that the renderers share: `character` goes on each skinned piece,
// `backpack` on the plain mesh alone.
struct Materials
{
    std::shared_ptr<Engine::Material> character;
    std::shared_ptr<Engine::Material> backpack;
};

// One material serves skin, cloth and hair, since each vertex says which slot colours it; only the
// slots set here differ from the shader's own defaults.
Engine::Material CharacterMaterial()
{
    Engine::Material material("Character");
    material.SetColor("_Color_Top", Engine::Palette::Coral);
    material.SetColor("_Color_Bottom", Palette::Navy);
    material.SetColor("_Color_Other", Color::White);
    return material;
}

// Saves both materials and then loads them by path, so the renderers hold the stored assets and
// not the local objects, which end with this function.
Materials WriteMaterials()
{
    WriteJson("materials/rider/Rider", CharacterMaterial().Save());
    Engine::Material backpack("Standard");
    WriteJson("materials/rider/Backpack", backpack.Save());
    return {Engine::Assets::Load<Engine::Material>("materials/rider/Rider"),
            Engine::Assets::Load<Engine::Material>("materials/rider/Backpack")};
}

// Writes one piece as a model and hangs an object of the same name under the rider to draw it.
// `bones` must be in the rig's own order, because the mesh was built against `rig` and refers to
// its bones by index.
void Skinned(Engine::SceneObject& rider, const std::string& name, const Engine::Mesh& mesh, const Rig& rig,
             const std::vector<Engine::Ref<Engine::SceneObject>>& bones, const Materials& materials)
{
    const std::string path = "models/rider/" + name;
    // The model has to be on disk before the load below asks for the same path.
    WriteModel(path, mesh, {}, &rig);
    Engine::SceneObject& object = Engine::SceneObject::Create(name, &rider);
    auto& renderer = object.AddComponent<Engine::SkinnedMeshRenderer>();
    renderer.mesh = Engine::Assets::Load<Engine::Mesh>(path);
    renderer.bones = bones;
    renderer.sharedMaterials = {materials.character};
}

/// One rigid body of the ragdoll, on the bone's object, held to the body above it.
struct Limb
{
    HumanBone bone;
    float kilograms;
    Engine::Collider& (*shape)(Engine::SceneObject& bone);
    Vector3 twistAxis; ///< In the bone's own space.
    float twist;       ///< Degrees either way.
    float swing;       ///< Degrees either way, about the bone's x.
    float sideSwing;   ///< Degrees either way, about the third axis.
};

// Reaches from 0.13 below the hips' joint to 0.07 above it: the centre is at -0.03 and half the
// height is 0.1.
Engine::Collider& HipsShape(Engine::SceneObject& bone)
{
    auto& box = bone.AddComponent<Engine::BoxCollider>();
    box.SetSize({0.32f, 0.2f, 0.22f});
    box.SetCenter({0, -0.03f, 0});
    return box;
}

// One box stands for the whole trunk, from 0.02 to 0.38 above the spine's joint, as the chest has
// no entry of its own among the limbs.
Engine::Collider& SpineShape(Engine::SceneObject& bone)
{
    auto& box = bone.AddComponent<Engine::BoxCollider>();
    box.SetSize({0.34f, 0.36f, 0.22f});
    box.SetCenter({0, 0.2f, 0});
    return box;
}

// The sphere's centre is given relative to the head's joint, so the difference of the two
// model-space points yields {0, 0.12, 0.015}.
Engine::Collider& HeadShape(Engine::SceneObject& bone)
{
    auto& sphere = bone.AddComponent<Engine::SphereCollider>();
    sphere.SetRadius(0.15f);
    sphere.SetCenter(RiderHeadMiddle - RiderHeadJoint);
    return sphere;
}

/// A capsule along the bone's z, from its joint to `length` down it.
template <int LengthMm, int RadiusMm>
Engine::Collider& Along(Engine::SceneObject& bone)
{
    // Sizes come as whole millimetres so that they can be template arguments, which gives each
    // size a plain function that fits `Limb::shape`. `Along<300, 50>` is 0.3 long with a radius of
    // 0.05, centred 0.15 down the bone.
    constexpr float length = LengthMm / 1000.0f;
    constexpr float radius = RadiusMm / 1000.0f;
    auto& capsule = bone.AddComponent<Engine::CapsuleCollider>();
    capsule.SetAxis(Engine::CapsuleCollider::Direction::Z);
    capsule.SetRadius(radius);
    capsule.SetHeight(length);
    capsule.SetCenter({0, 0, length / 2});
    return capsule;
}

// A body must come after the one it hangs from, because its joint looks for a body that is already
// there: hips, then spine, then head and limbs, upper before lower. The hips' limits are zero
// because they get no joint. The masses add up to 53 kg.
const std::vector<Limb>& RagdollLimbs()
{
    constexpr Vector3 alongSpine{0, 1, 0};
    constexpr Vector3 alongBone{0, 0, 1};
    static const std::vector<Limb> limbs{
        {HumanBone::Hips, 10, &HipsShape, alongSpine, 0, 0, 0},
        {HumanBone::Spine, 12, &SpineShape, alongSpine, 15, 30, 20},
        {HumanBone::Head, 4, &HeadShape, alongSpine, 40, 35, 25},
        {HumanBone::LeftUpperArm, 2, &Along<300, 50>, alongBone, 30, 70, 60},
        {HumanBone::RightUpperArm, 2, &Along<300, 50>, alongBone, 30, 70, 60},
        {HumanBone::LeftLowerArm, 1.5f, &Along<340, 45>, alongBone, 20, 70, 10},
        {HumanBone::RightLowerArm, 1.5f, &Along<340, 45>, alongBone, 20, 70, 10},
        {HumanBone::LeftUpperLeg, 6, &Along<430, 70>, alongBone, 20, 60, 25},
        {HumanBone::RightUpperLeg, 6, &Along<430, 70>, alongBone, 20, 60, 25},
        {HumanBone::LeftLowerLeg, 4, &Along<440, 60>, alongBone, 10, 70, 8},
        {HumanBone::RightLowerLeg, 4, &Along<440, 60>, alongBone, 10, 70, 8},
    };
    return limbs;
}

// Starts at the parent, since the bone already has its own body by the time this is called. Bones
// without a body are passed over, so an upper arm finds the spine's body beyond the chest. Gives
// null when nothing above has one, as for the hips.
Engine::RigidBody* BodyAbove(const Engine::SceneObject& bone)
{
    for (Engine::SceneObject* above = bone.Parent(); above; above = above->Parent())
        if (auto* body = above->GetComponent<Engine::RigidBody>())
            return body;
    return nullptr;
}

/// Colliders, kinematic bodies, joints and body parts on the bones, as a ragdoll character finds them.
void Articulate(const Rig& rig, const std::vector<Engine::Ref<Engine::SceneObject>>& bones)
{
    for (const Limb& limb : RagdollLimbs())
    {
        // `bones` is indexed by the rig's bone number, so every bone in the table must exist in
        // the rig.
        Engine::SceneObject& bone = *bones[static_cast<std::size_t>(rig.Find(limb.bone))];
        limb.shape(bone);
        auto& body = bone.AddComponent<Engine::RigidBody>();
        body.SetMass(limb.kilograms);
        // Kinematic bodies follow the animated bones and are not moved by forces or joints while
        // they stay so.
        body.SetIsKinematic(true);
        body.SetCollisionDetection(Engine::CollisionDetectionMode::Continuous);
        if (Engine::RigidBody* above = BodyAbove(bone))
        {
            auto& joint = bone.AddComponent<Engine::CharacterJoint>();
            joint.connectedBody = above;
            joint.axis = limb.twistAxis;
            joint.swingAxis = {1, 0, 0};
            // The limits are symmetric about the pose in which the joint is made: a twist of 15
            // for the spine allows -15 to 15 degrees.
            joint.lowTwistLimit = -limb.twist;
            joint.highTwistLimit = limb.twist;
            joint.swing1Limit = limb.swing;
            joint.swing2Limit = limb.sideSwing;
        }
        bone.AddComponent<Maldrek::RiggedBodyPart>().humanBodyBone = limb.bone;
    }
}
} // namespace

// Assets are written on the way and the template last, once every component is in place.
void MakeRider()
{
    const Rig rig = RiderRig();
    const Materials materials = WriteMaterials();
    // The bones hang from "Armature" under the rider's root, where the animator is.
    const std::shared_ptr<Engine::Avatar> avatar = rig.MakeAvatar();
    // Avatar paths are looked up from the animator's object, so each needs the extra step through
    // "Armature"; without it no bone would be found.
    for (Engine::AvatarBone& bone : avatar->bones)
        bone.path = "Armature/" + bone.path;
    Engine::Assets::SaveData(*avatar, "avatars/Rider");

    Engine::SceneObject& rider = Engine::SceneObject::Create("Rider");
    Engine::SceneObject& armature = Engine::SceneObject::Create("Armature", &rider);
    const std::vector<Engine::Ref<Engine::SceneObject>> bones = rig.MakeBones(armature);

    Skinned(rider, "Body", RiderBody(rig), rig, bones, materials);
    Skinned(rider, "Top", RiderTop(rig), rig, bones, materials);
    Skinned(rider, "Bottom", RiderBottom(rig), rig, bones, materials);
    Skinned(rider, "Hands", RiderHands(rig), rig, bones, materials);
    Skinned(rider, "Shoes", RiderShoes(rig), rig, bones, materials);
    Skinned(rider, "Headwear", RiderHelmet(rig), rig, bones, materials);

    WriteModel("models/rider/Backpack", RiderBackpack(rig));
    // Parented to the chest bone, so it follows the chest with an ordinary renderer and needs no
    // skinning.
    Engine::SceneObject& backpack =
        Engine::SceneObject::Create("Backpack", bones[static_cast<std::size_t>(rig.Find(HumanBone::Chest))].Get());
    auto& pack = backpack.AddComponent<Engine::MeshRenderer>();
    pack.mesh = Engine::Assets::Load<Engine::Mesh>("models/rider/Backpack");
    pack.sharedMaterials = {materials.backpack};

    Articulate(rig, bones);
    auto& animator = rider.AddComponent<Engine::Animator>();
    animator.avatar = Engine::Assets::Load<Engine::Avatar>("avatars/Rider");
    rider.AddComponent<Maldrek::RiggedCharacter>().characterAnimator = &animator;

    SaveTemplate(rider, "templates/Rider");
}

// Posing

namespace
{
// The names are a contract between this pose and the two templates: renaming an object there trips
// the assertion here.
Engine::SceneObject& Expect(const Engine::SceneObject& root, std::string_view name)
{
    Engine::SceneObject* found = Named(root, name);
    assert(found && "the rider and the bicycle have the objects that their templates lay out");
    return *found;
}

/// Turns a two-bone limb so that its end reaches `target`, bending toward `pole`; each bone keeps its z along
/// itself and its y toward the pole, as the rig has them.
void Reach(Engine::SceneObject& upper, Engine::SceneObject& lower, const Engine::SceneObject& end, Vector3 target,
           Vector3 pole)
{
    // Bone lengths are measured from the objects as they stand, so they must be read before either
    // bone turns. The target must not lie on the root, nor the pole run parallel to the line to
    // the target, since both directions are normalised.
    const Vector3 root = upper.Position();
    const float first = Engine::Distance(root, lower.Position());
    const float second = Engine::Distance(lower.Position(), end.Position());
    const Vector3 toTarget = target - root;
    // Keeps the triangle solvable. Bones of 0.30 and 0.26 give a reach between 0.041 and about
    // 0.559; a target farther off is pointed at but not touched, and the limb keeps a slight bend.
    const float reach =
        std::clamp(Engine::Magnitude(toTarget), std::abs(first - second) + 0.001f, 0.999f * (first + second));
    const Vector3 along = Engine::Normalized(toTarget);
    // Takes away the part of the pole that lies along the limb, leaving the bend square to it:
    // along {0, 0, 1}, a pole of {0, 0.3, 1} becomes {0, 1, 0}.
    const Vector3 bendToward = Engine::Normalized(pole - along * Engine::Dot(pole, along));
    // The law of cosines for the angle at the root. With both bones 0.3 and a reach of 0.5, the
    // cosine is 0.833 and the sine 0.553, so the joint lies 0.25 along the line and 0.166 toward
    // the pole.
    const float cosine = (reach * reach + first * first - second * second) / (2 * reach * first);
    const float sine = std::sqrt(std::max(0.0f, 1 - cosine * cosine));
    const Vector3 joint = root + (along * cosine + bendToward * sine) * first;

    // The upper bone turns first because it carries the lower one; the lower's world rotation
    // would be lost if set before it.
    upper.SetRotation(Engine::LookRotation(joint - root, bendToward));
    lower.SetRotation(Engine::LookRotation(root + along * reach - joint, bendToward));
}

// The riding pose: how far each part of the back leans forward, in degrees.
constexpr float HipsLean = 22;
// Each angle adds to those below it: 22 + 12 + 6 leans the chest 40 degrees, then the neck's -16
// and the head's -14 bring the head back to 10, so the rider looks ahead.
constexpr float SpineLean = 12;
constexpr float ChestLean = 6;
constexpr float NeckLift = -16;
constexpr float HeadLift = -14;
constexpr float SitHeight = 0.105f; ///< From the saddle's top up to the hips' joint.
} // namespace

void PoseOnBicycle(Engine::SceneObject& rider, const Engine::SceneObject& bicycle)
{
    const Engine::SceneObject& saddle = Expect(bicycle, "Saddle");
    Engine::SceneObject& hips = Expect(rider, "Hips");
    hips.SetPosition(saddle.Position() + Vector3{0, SitHeight, 0.01f});
    hips.SetRotation(bicycle.Rotation() * Engine::Euler(HipsLean, 0, 0));
    Expect(rider, "Spine").SetLocalRotation(Engine::Euler(SpineLean, 0, 0));
    Expect(rider, "Chest").SetLocalRotation(Engine::Euler(ChestLean, 0, 0));
    Expect(rider, "Neck").SetLocalRotation(Engine::Euler(NeckLift, 0, 0));
    Expect(rider, "Head").SetLocalRotation(Engine::Euler(HeadLift, 0, 0));

    const Engine::SceneObject& root = bicycle;
    // -1 and 1 choose the side, both in the names from `Sided` and in the direction of `out`.
    for (const float side : {-1.0f, 1.0f})
    {
        const Vector3 out = root.TransformDirection({side, 0, 0});
        const Vector3 back = root.TransformDirection(Engine::Vector3Back);
        const Vector3 ahead = root.TransformDirection(Engine::Vector3Forward);
        const Vector3 up = root.TransformDirection(Engine::Vector3Up);

        const Engine::SceneObject& grip = Expect(bicycle, Sided("HandTarget", side));
        Engine::SceneObject& hand = Expect(rider, Sided("Hand", side));
        // The pole sends the elbows outward, back and down.
        Reach(Expect(rider, Sided("UpperArm", side)), Expect(rider, Sided("LowerArm", side)), hand, grip.Position(),
              out * 0.7f + back * 0.5f - up * 0.4f);
        // Set after the arm is solved, as turning the arm would carry the hand away from the
        // grip's rotation.
        hand.SetRotation(grip.Rotation());

        const Engine::SceneObject& pedal = Expect(bicycle, Sided("FootTarget", side));
        Engine::SceneObject& foot = Expect(rider, Sided("Foot", side));
        // The knees bend forward, with a little outward and upward.
        Reach(Expect(rider, Sided("UpperLeg", side)), Expect(rider, Sided("LowerLeg", side)), foot, pedal.Position(),
              ahead + out * 0.12f + up * 0.3f);
        foot.SetRotation(pedal.Rotation());
    }
}

} // namespace Content
