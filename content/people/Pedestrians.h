#pragma once

#include "content/rigs/Rig.h"
#include "content/shapes/Lod.h"
#include "engine/render/Mesh.h"

#include <string>
#include <vector>

namespace Content::People
{

// The pedestrians of the sidewalks, for the level builder's `templatesPasserBy`, each standing on its origin and
// facing +z. They are skinned on a rig with the rider's bones and names, in three builds, and dressed in several
// looks:
//
//     Pedestrian Teal Tee          layer "PasserBy"; NavMeshAgent; RiggedCharacter (its animator and body parts set)
//       Model                      the animated body: Animator ("animators/people/<Build>", avatar
//                                  "avatars/people/<Build>"); the pedestrian's animation events land here
//         Armature/Hips/...        the bones; eleven of them carry the ragdoll's bodies, on layer "PasserBy"
//         Body                     one skinned renderer: skin, face, hair, clothes
//
// The animator plays "Walking" until told otherwise. "Start_Ducking" crouches with the arms over the head and holds
// it; "Start_Dodging" plays "Dodging Back", a hop back and a step home again, whose last moment calls
// `OnDodgeBackEnd`, and then stands; "Start_Falling" falls over backwards.

/// The three builds, each with a rig, an avatar, its clips and a controller.
enum class Build
{
    Slim,
    Tall,
    Stout,
};

inline constexpr const char* WalkingState = "Walking";
inline constexpr const char* StandingState = "Standing";
inline constexpr const char* DuckingState = "Ducking";
inline constexpr const char* DodgingState = "Dodging Back";
inline constexpr const char* FallingState = "Falling";
inline constexpr const char* DuckTrigger = "Start_Ducking";
inline constexpr const char* DodgeTrigger = "Start_Dodging";
inline constexpr const char* FallTrigger = "Start_Falling";
inline constexpr const char* DodgeEndEvent = "OnDodgeBackEnd";

inline constexpr float WalkSeconds = 1.1f;  ///< One stride of each foot.
inline constexpr float DuckSeconds = 0.45f; ///< Down into the crouch, which then holds.
inline constexpr float DodgeSeconds = 1.4f; ///< The hop back, the pause, and the step home.
inline constexpr float DodgeReach = 1.3f;   ///< How far back the hop goes, in metres.
inline constexpr float FallSeconds = 0.9f;
inline constexpr float WalkingSpeed = 1.3f; ///< Metres a second that the stride is made for: the agent's speed.
/// Metres from the camera where people (and the flock's riders) take their far models.
inline constexpr float FarPerson = 40;

/// The rider's skeleton in one of the three builds: the same bones, names and axes, other proportions.
Rig PedestrianRig(Build build);
const char* BuildName(Build build);

/// The rider's figure in the pedestrians' few triangles (helmet, jersey, shorts and trainers in one skinned mesh on
/// the rider's own rig), coloured by the rider's material: for the flock, which is seen from a few metres on.
/// From afar (`Detail::Far`), in fewer still: also the shadow that the player's rider casts.
Engine::Mesh LightRiderFigure(const Rig& riderRig, Detail detail = Detail::Near);

/// For `templatesPasserBy`.
std::vector<std::string> PedestrianTemplates();

/// Writes the rigs' avatars, clips and controllers, the looks' models and materials, and every template.
void MakePedestrians();

} // namespace Content::People
