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

/// The skinned pieces of the rider, all on `RiderRig`, drawn with the "Character" shader: the alpha of a vertex
/// colour picks the skin (1), eyes (2), hair (3), top (4), bottom (5) or none (255).
Engine::Mesh RiderBody(const Rig& rig);   ///< Head, face, hair, neck, arms and legs.
Engine::Mesh RiderTop(const Rig& rig);    ///< A short-sleeved jersey with a collar, a zip and a band.
Engine::Mesh RiderBottom(const Rig& rig); ///< Shorts with a belt and hems.
Engine::Mesh RiderHands(const Rig& rig);  ///< Fingerless gloves, closed round a grip.
Engine::Mesh RiderShoes(const Rig& rig);  ///< Trainers and socks.
Engine::Mesh RiderHelmet(const Rig& rig);
/// The backpack, in the chest bone's space: a plain mesh that rides on the chest.
Engine::Mesh RiderBackpack(const Rig& rig);

/// Writes the models, the materials, the avatar and "templates/Rider".
void MakeRider();

/// Seats a rider made from "templates/Rider" on a bicycle made from "templates/Bicycle" (the rider under the
/// bicycle's "RiderMount"): the hips on the saddle, and each arm and leg turned, bone by bone, so that the hands
/// reach the grips' targets and the feet the pedals'.
void PoseOnBicycle(Engine::SceneObject& rider, const Engine::SceneObject& bicycle);

} // namespace Content
