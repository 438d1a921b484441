#pragma once

#include "content/rigs/Rig.h"
#include "engine/render/Mesh.h"

namespace Engine
{
class SceneObject;
}

namespace Content
{

/// The rider's skeleton, standing at its bind pose: y up, facing +z, the origin on the ground between the feet.
/// Spine, neck and head bones keep the model's axes. Limb bones point their z along the bone and their y toward
/// where the joint below them bends away to (elbows back, knees forward); a hand's z points to the fingertips and
/// its y out of the back of the hand; a foot's z to the toes and its y up.
Rig RiderRig();

/// The head bone's joint and the middle of the head, in the model's space at the bind pose.
inline constexpr Engine::Vector3 RiderHeadJoint{0, 1.47f, 0};
inline constexpr Engine::Vector3 RiderHeadMiddle = RiderHeadJoint + Engine::Vector3{0, 0.12f, 0.015f};

/// The garments that the catalogue offers; the first of each kind is the rider's own.
enum class TopStyle
{
    Jersey, ///< Short sleeves, a collar, a zip and a band.
    Tee,    ///< Short sleeves and a round neck.
    Hoodie, ///< Long sleeves, a hood on the back and a pocket.
};
enum class BottomStyle
{
    Shorts,
    Trousers,
};
enum class GloveStyle
{
    Fingerless,
    Full,
};
enum class ShoeStyle
{
    Trainers,
    HighTops,
};
enum class HeadStyle
{
    Helmet,
    Cap,
};

/// The skinned pieces of the rider, all on `RiderRig`, drawn with the "Character" shader: the alpha of a vertex
/// colour picks the skin (1), eyes (2), hair (3), top (4), bottom (5) or none (255). A garment's main colour is
/// in the top's slot (the bottom's for trousers and shorts), which its own material sets.
Engine::Mesh RiderBody(const Rig& rig); ///< Head, face, hair, neck, arms and legs.
/// `broad` for the second body type: a wider chest and shoulders.
Engine::Mesh RiderTop(const Rig& rig, TopStyle style = TopStyle::Jersey, bool broad = false);
Engine::Mesh RiderBottom(const Rig& rig, BottomStyle style = BottomStyle::Shorts);
Engine::Mesh RiderHands(const Rig& rig, GloveStyle style = GloveStyle::Fingerless); ///< Closed round a grip.
Engine::Mesh RiderShoes(const Rig& rig, ShoeStyle style = ShoeStyle::Trainers);     ///< With socks.
Engine::Mesh RiderHelmet(const Rig& rig);
Engine::Mesh RiderHeadwear(const Rig& rig, HeadStyle style);
/// The backpack, in the chest bone's space: a plain mesh that rides on the chest.
Engine::Mesh RiderBackpack(const Rig& rig);

/// Writes the models, the materials, the avatar and "templates/Rider".
void MakeRider();

/// Seats a rider made from "templates/Rider" on a bicycle made from "templates/Bicycle" (the rider under the
/// bicycle's "RiderMount"): the hips on the saddle, and each arm and leg turned, bone by bone, so that the hands
/// reach the grips' targets and the feet the pedals'.
void PoseOnBicycle(Engine::SceneObject& rider, const Engine::SceneObject& bicycle);

} // namespace Content
