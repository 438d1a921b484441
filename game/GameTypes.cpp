#include "game/GameTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/camera/CameraBehavior.h"
#include "game/camera/CameraFollow.h"
#include "game/rider/AbdomenRotation.h"
#include "game/rider/FigureController.h"
#include "game/rider/InverseKinematics.h"
#include "game/rider/PectoralController.h"
#include "game/rider/PedalController.h"
#include "game/rider/PedalCrankAI.h"
#include "game/rider/Pelvis.h"

namespace
{
// The order in which the game's components run within each hook; the touch layer and the sticks run before
// all of them. The body's posing follows the bicycle's motion, and the pedals follow the crank.
[[maybe_unused]] constexpr int InputRunOrder = -100;
[[maybe_unused]] constexpr int RiderRunOrder = -90;
[[maybe_unused]] constexpr int PosingRunOrder = -88;
[[maybe_unused]] constexpr int PedalRunOrder = -87;
[[maybe_unused]] constexpr int LevelRunOrder = -80;
[[maybe_unused]] constexpr int ScoringRunOrder = -70;
[[maybe_unused]] constexpr int CameraRunOrder = -60;
[[maybe_unused]] constexpr int MusicRunOrder = -50;
[[maybe_unused]] constexpr int TrafficRunOrder = -40;
[[maybe_unused]] constexpr int CullingRunOrder = -30;
} // namespace

void RegisterGameTypes()
{
    using Engine::TypeRegistry;

    // The rider's body.
    TypeRegistry::AddComponent<InverseKinematics>("InverseKinematics", PosingRunOrder);
    TypeRegistry::AddComponent<PectoralController>("PectoralController", PosingRunOrder);
    TypeRegistry::AddComponent<AbdomenRotation>("AbdomenRotation", PosingRunOrder);
    TypeRegistry::AddComponent<PedalController>("PedalController", PedalRunOrder);
    TypeRegistry::AddComponent<PedalCrankAI>("PedalCrankAI", PosingRunOrder);
    TypeRegistry::AddComponent<Pelvis>("Pelvis");
    TypeRegistry::AddComponent<FigureController>("FigureController", PosingRunOrder);

    // The camera.
    TypeRegistry::AddComponent<CameraFollow>("CameraFollow", CameraRunOrder);
    TypeRegistry::AddComponent<CameraBehavior>("CameraBehavior", CameraRunOrder);
}
