/*
 * Fills the type registry with the names by which scenes and data files refer to the game's types,
 * and with the order in which components run. Each AddComponent call pairs a class with its name
 * and, where order matters, one of the run-order constants below; AddData gives a name alone.
 * Within a hook, a component with a lower number runs before one with a higher number, so the
 * constants carry results from input through the rider to the camera, traffic and culling.
 * RegisterEveryLayersTypes puts the game's types after those of the lower layers. StartGameLayer
 * is a separate, later step, because it needs objects that a scene has already created.
 */
#include "game/GameTypes.h"

#include "engine/EngineTypes.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/FrameworkCore.h"
#include "framework/services/FrameworkServices.h"
#include "framework/services/input/OneAxisAnalog.h"
#include "framework/services/panels/DefaultLevelPanel.h"
#include "framework/services/ragdoll/RiggedCharacter.h"
#include "game/audio/AudioCar.h"
#include "game/audio/AudioPlayerBike.h"
#include "game/audio/AudioPlayerCollisions.h"
#include "game/audio/AudioUiEvent.h"
#include "game/audio/IntroOutroAudio.h"
#include "game/audio/MusicManager.h"
#include "game/audio/SpatializedAudioObject.h"
#include "game/camera/AdditionalLightController.h"
#include "game/camera/BackgroundSphereController.h"
#include "game/camera/CameraBehavior.h"
#include "game/camera/CameraEffects.h"
#include "game/camera/CameraFollow.h"
#include "game/culling/AnimatorCulling.h"
#include "game/culling/CarCulling.h"
#include "game/culling/ColliderDistanceSwapper.h"
#include "game/culling/FramerateLimiter.h"
#include "game/culling/ObjectCullFeeder.h"
#include "game/culling/RoadCulling.h"
#include "game/culling/ShadowCasterRemover.h"
#include "game/culling/StaticObjectsCulling.h"
#include "game/culling/TrafficRest.h"
#include "game/customization/AvatarDebug.h"
#include "game/customization/BikeAvatar.h"
#include "game/customization/BikeParts.h"
#include "game/customization/BodyModifiers.h"
#include "game/customization/CameraCustomization.h"
#include "game/customization/CharacterAvatar.h"
#include "game/customization/Clothes.h"
#include "game/customization/ColorPresetObject.h"
#include "game/customization/ColorPresetPicker.h"
#include "game/customization/CustoMenu.h"
#include "game/customization/CustomizationButtons.h"
#include "game/customization/CustomizationController.h"
#include "game/customization/CustomizationPanel.h"
#include "game/customization/Database.h"
#include "game/customization/Male_body_select.h"
#include "game/debug/SandboxedSaves.h"
#include "game/debug/SceneFlowDebug.h"
#include "game/debug/TestIntersectRay.h"
#include "game/debug/TransformGizmo.h"
#include "game/endless/CarBehavior_legacy.h"
#include "game/endless/CarExample.h"
#include "game/endless/Friend.h"
#include "game/endless/LanesGenerator.h"
#include "game/endless/ObstaclesGenerator.h"
#include "game/endless/RoadCreator.h"
#include "game/endless/RoadGenerator.h"
#include "game/endless/WorldChunk.h"
#include "game/flock/Boid.h"
#include "game/flock/BoidBehaviors.h"
#include "game/flock/BoidFollowTarget.h"
#include "game/level/CreditPanel.h"
#include "game/level/EndLevelPanel.h"
#include "game/level/Ending.h"
#include "game/level/EndingTrafficLight.h"
#include "game/level/GameManager.h"
#include "game/level/IntroGenerator.h"
#include "game/level/Level.h"
#include "game/level/LevelProgressionValue.h"
#include "game/level/LoseLevelPanel.h"
#include "game/level/MainSceneCamera.h"
#include "game/level/PrivacySettingsButton.h"
#include "game/level/StartMenuPanel.h"
#include "game/pedestrians/AL_PasserBy.h"
#include "game/pedestrians/PasserByTextureRandomizer.h"
#include "game/pedestrians/PasserbyBehavior.h"
#include "game/rider/AbdomenRotation.h"
#include "game/rider/BikeCollision.h"
#include "game/rider/BikeController.h"
#include "game/rider/BikeDirection.h"
#include "game/rider/FigureController.h"
#include "game/rider/InputRotation.h"
#include "game/rider/InverseKinematics.h"
#include "game/rider/ObjectVelocity.h"
#include "game/rider/PectoralController.h"
#include "game/rider/PedalController.h"
#include "game/rider/PedalCrankAI.h"
#include "game/rider/PedalCrankController.h"
#include "game/rider/Pelvis.h"
#include "game/rider/PlayerCollision.h"
#include "game/rider/PlayerController.h"
#include "game/rider/PlayerInput.h"
#include "game/rider/PlayerSpawner.h"
#include "game/rider/RideTuning.h"
#include "game/rider/ShadowController.h"
#include "game/rider/SidewalkClimber.h"
#include "game/rider/Wheels.h"
#include "game/scoring/DodgeTag.h"
#include "game/scoring/ScoreDodge.h"
#include "game/scoring/ScoreExtremeAngle.h"
#include "game/scoring/ScoreHighSpeed.h"
#include "game/scoring/ScoreInterLanes.h"
#include "game/scoring/ScoreKeeper.h"
#include "game/street/Building.h"
#include "game/street/FixedSceneryArea.h"
#include "game/street/FixedScenerySpawner.h"
#include "game/street/Junction.h"
#include "game/street/PushableObstacle.h"
#include "game/street/RandomGraffitis.h"
#include "game/street/RoadsTextures.h"
#include "game/street/WorldCreator.h"
#include "game/time/TimeScaleController.h"
#include "game/traffic/CarBehavior.h"
#include "game/traffic/CarDressing.h"
#include "game/traffic/CarProbeCollider.h"
#include "game/traffic/TrafficLight.h"
#include "game/traffic/VehicleSpawner.h"
#include "game/tutorial/TutorialController.h"
#include "game/unlocks/UnlockAnimation.h"
#include "game/unlocks/UnlockDatabase.h"
#include "game/unlocks/UnlockManager.h"
#include "game/unlocks/UnlockObjectDebug.h"
#include "game/unlocks/UnlockSlider.h"
#include "partners/PartnerTypes.h"
#include "sdk/SdkTypes.h"

namespace
{
// The order in which the game's components run within each hook; the touch layer and the sticks run before
// all of them. The body's posing follows the bicycle's motion, and the pedals follow the crank.
constexpr int InputRunOrder = -100;
// Lower numbers run first. At -90 the rider follows the input at -100, so within one hook it can
// act on input that has just been handled.
constexpr int RiderRunOrder = -90;
// Two steps after the rider's -90, so the limbs are posed on a bicycle that has already moved in
// this hook. A number below -90 would pose them on the motion of the run before.
constexpr int PosingRunOrder = -88;
// One step after the cranks, which run at -88, and still ahead of the level at -80. If the two
// numbers were equal, nothing here would make a pedal wait for its crank.
constexpr int PedalRunOrder = -87;
// After the whole rider band, -90 to -87, so the level's components look at a rider who has
// finished moving and posing for this hook.
constexpr int LevelRunOrder = -80;
// The band takes up two numbers, -70 for the detectors and -69 for the keeper. Keep -69 in mind
// when placing another group between scoring and the camera.
constexpr int ScoringRunOrder = -70;
// After the rider, the posing and the level, so that a camera component reads this hook's bicycle
// position and not the one before it, which would show as a lag of one run.
constexpr int CameraRunOrder = -60;
// Later than the rider, scoring and camera bands, so a sound component here that reads the
// bicycle's speed gets the value left by this hook's rider run.
constexpr int MusicRunOrder = -50;
constexpr int TrafficRestRunOrder = -45; ///< After the rider has moved, before the traffic that it wakes runs.
// Shared by the street traffic, the flock, the endless road's generators and the pedestrians.
// Changing it moves all of them together, and it must stay above the -45 of TrafficRest, which has
// to run first.
constexpr int TrafficRunOrder = -40;
// The last of the numbered bands. Culling follows the camera at -60 and the traffic at -40, so it
// can judge what to hide from where the view and the cars are now.
constexpr int CullingRunOrder = -30;
} // namespace

// The quoted name, not the C++ class name, is what scenes and data files use. Renaming a class is
// free as long as its string stays; changing a string leaves files that hold the old one without a
// match. Each type must be registered before a scene or data file that names it is read. A
// component given no number has no place in the bands above, so other code must not count on it
// running before or after them.
void RegisterGameTypes()
{
    using Engine::TypeRegistry;

    // These three share -100, so the numbers set no order among them, only that they come before
    // the rider and everything else numbered here.
    TypeRegistry::AddComponent<PlayerInput>("PlayerInput", InputRunOrder);
    TypeRegistry::AddComponent<InputRotation>("InputRotation", InputRunOrder);
    TypeRegistry::AddComponent<TutorialController>("TutorialController", InputRunOrder);

    // Everything from here to BikeCollision runs at -90. The shared number promises no order
    // between, say, the controller and the wheels; a component that needs another's result from
    // the same hook needs a higher number of its own, as the posing has.
    TypeRegistry::AddComponent<PlayerController>("PlayerController", RiderRunOrder);
    TypeRegistry::AddComponent<BikeController>("BikeController", RiderRunOrder);
    TypeRegistry::AddComponent<BikeDirection>("BikeDirection", RiderRunOrder);
    TypeRegistry::AddComponent<FrontWheel>("FrontWheel", RiderRunOrder);
    TypeRegistry::AddComponent<BackWheel>("BackWheel", RiderRunOrder);
    TypeRegistry::AddComponent<ShadowController>("ShadowController", RiderRunOrder);
    TypeRegistry::AddComponent<ObjectVelocity>("ObjectVelocity", RiderRunOrder);
    TypeRegistry::AddComponent<SidewalkClimber>("SidewalkClimber", RiderRunOrder);
    TypeRegistry::AddComponent<PlayerSpawner>("PlayerSpawner", RiderRunOrder);
    TypeRegistry::AddComponent<PlayerCollision>("PlayerCollision", RiderRunOrder);
    TypeRegistry::AddComponent<BikeCollision>("BikeCollision", RiderRunOrder);
    // Data takes a name and no run order: it is a set of values that components read, not
    // something that is run in a hook.
    TypeRegistry::AddData<RideTuning>("RideTuning");

    // The posing group at -88 reads a bicycle that the group above has already moved. Moving one
    // of these into the rider's band would drop that guarantee for it.
    TypeRegistry::AddComponent<InverseKinematics>("InverseKinematics", PosingRunOrder);
    TypeRegistry::AddComponent<PectoralController>("PectoralController", PosingRunOrder);
    TypeRegistry::AddComponent<AbdomenRotation>("AbdomenRotation", PosingRunOrder);
    // Both crank drivers, the player's and the AI one, sit at -88, so whichever a bicycle carries
    // has turned the crank before its pedals run at -87.
    TypeRegistry::AddComponent<PedalCrankController>("PedalCrankController", PosingRunOrder);
    TypeRegistry::AddComponent<PedalCrankAI>("PedalCrankAI", PosingRunOrder);
    // The only component at -87. It has to come after the crank, since a pedal placed first would
    // sit where the crank was in the previous run.
    TypeRegistry::AddComponent<PedalController>("PedalController", PedalRunOrder);
    // Registered without a run order, unlike its neighbours, so it must not be relied on to run
    // before or after the posing.
    TypeRegistry::AddComponent<Pelvis>("Pelvis");
    TypeRegistry::AddComponent<FigureController>("FigureController", PosingRunOrder);

    // The level band, from here to TimeScaleController, runs at -80, after the rider is posed and
    // before tricks are scored.
    TypeRegistry::AddComponent<GameManager>("GameManager", LevelRunOrder);
    TypeRegistry::AddComponent<Level>("Level", LevelRunOrder);
    TypeRegistry::AddComponent<LevelProgressionValue>("LevelProgressionValue", LevelRunOrder);
    TypeRegistry::AddComponent<Ending>("Ending", LevelRunOrder);
    TypeRegistry::AddComponent<EndingTrafficLight>("EndingTrafficLight", LevelRunOrder);
    TypeRegistry::AddComponent<IntroGenerator>("IntroGenerator", LevelRunOrder);
    TypeRegistry::AddComponent<IntroChunk>("IntroChunk", LevelRunOrder);
    // Shares the level's -80, so in each hook it runs after the input, rider and posing bands and
    // before scoring, camera and traffic. A change of time scale made here therefore comes between
    // those two halves of the frame's work.
    TypeRegistry::AddComponent<TimeScaleController>("TimeScaleController", LevelRunOrder);

    // The tricks: the detectors report to the keeper within the frame, and the keeper validates after them.
    TypeRegistry::AddComponent<ScoreDodge>("ScoreDodge", ScoringRunOrder);
    TypeRegistry::AddComponent<ScoreInterLanes>("ScoreInterLanes", ScoringRunOrder);
    TypeRegistry::AddComponent<ScoreExtremeAngle>("ScoreExtremeAngle", ScoringRunOrder);
    TypeRegistry::AddComponent<ScoreHighSpeed>("ScoreHighSpeed", ScoringRunOrder);
    // Runs at -70 + 1 = -69, after the four detectors at -70 and well before the camera at -60. A
    // new detector belongs at -70; at -69 or later its report could reach the keeper only after it
    // had validated.
    TypeRegistry::AddComponent<ScoreKeeper>("ScoreKeeper", ScoringRunOrder + 1);
    // Needs no place in the scoring band and is registered by name only.
    TypeRegistry::AddComponent<DodgeTag>("DodgeTag");

    // The five camera components share -60, so the numbers do not say whether the effects run
    // before or after the follow.
    TypeRegistry::AddComponent<CameraFollow>("CameraFollow", CameraRunOrder);
    TypeRegistry::AddComponent<CameraEffects>("CameraEffects", CameraRunOrder);
    TypeRegistry::AddComponent<CameraBehavior>("CameraBehavior", CameraRunOrder);
    TypeRegistry::AddComponent<BackgroundSphereController>("BackgroundSphereController", CameraRunOrder);
    TypeRegistry::AddComponent<AdditionalLightController>("AdditionalLightController", CameraRunOrder);

    // The music and the game's sounds
    TypeRegistry::AddComponent<MusicManager>("MusicManager", MusicRunOrder);
    // The music and the sounds of the bicycle, the collisions and the cars share -50. AudioCar is
    // in this band and not in the traffic's, so it runs before the cars do at -40.
    TypeRegistry::AddComponent<IntroOutroAudio>("IntroOutroAudio", MusicRunOrder);
    TypeRegistry::AddComponent<AudioPlayerBike>("AudioPlayerBike", MusicRunOrder);
    TypeRegistry::AddComponent<AudioPlayerCollisions>("AudioPlayerCollisions", MusicRunOrder);
    TypeRegistry::AddComponent<AudioCar>("AudioCar", MusicRunOrder);
    // From here to SoundMeta no run order is given: these do not depend on the music band or on
    // the rider having moved first.
    TypeRegistry::AddComponent<AudioUiEvent>("AudioUiEvent");
    TypeRegistry::AddComponent<AudioUiEvent_Click>("AudioUiEvent_Click");
    TypeRegistry::AddComponent<SpatializedAudioObject>("SpatializedAudioObject");
    TypeRegistry::AddComponent<SoundMeta>("SoundMeta");

    // The level's panels, the unlock gauge and the customisation screen
    TypeRegistry::AddComponent<StartMenuPanel>("StartMenuPanel");
    // None of the panels, buttons and customisation components down to CameraCustomization has a
    // number. CameraCustomization in particular is outside the camera band, so it has no fixed
    // order against CameraFollow.
    TypeRegistry::AddComponent<EndLevelPanel>("EndLevelPanel");
    TypeRegistry::AddComponent<LoseLevelPanel>("LoseLevelPanel");
    TypeRegistry::AddComponent<MainSceneCamera>("MainSceneCamera");
    TypeRegistry::AddComponent<PrivacySettingsButton>("PrivacySettingsButton");
    TypeRegistry::AddComponent<CreditPanel>("CreditPanel");
    TypeRegistry::AddComponent<UnlockSlider>("UnlockSlider");
    TypeRegistry::AddComponent<UnlockAnimation>("UnlockAnimation");
    TypeRegistry::AddComponent<AnimListener_UnlockAnimationSFX>("AnimListener_UnlockAnimationSFX");
    TypeRegistry::AddComponent<UnlockObjectDebug>("UnlockObjectDebug");
    TypeRegistry::AddComponent<CustomizationPanel>("CustomizationPanel");
    TypeRegistry::AddComponent<CategoryButton>("CategoryButton");
    TypeRegistry::AddComponent<SubCategoryButton>("SubCategoryButton");
    TypeRegistry::AddComponent<CustomizationObjectButton>("CustomizationObjectButton");
    TypeRegistry::AddComponent<RewardedUnlockButton>("RewardedUnlockButton");
    TypeRegistry::AddComponent<CustomizationButton>("CustomizationButton");
    TypeRegistry::AddComponent<CustomizationController>("CustomizationController");
    TypeRegistry::AddComponent<CameraCustomization>("CameraCustomization");

    // The street and its builder
    TypeRegistry::AddComponent<WorldCreator>("WorldCreator");
    // The street's components are unnumbered too, so traffic code at -40 cannot assume that they
    // have run earlier in the same hook.
    TypeRegistry::AddComponent<Junction>("Junction");
    // Data types stand among the components that belong with them. The call decides which kind a
    // type is: AddData for a set of values that is loaded, AddComponent for something attached to
    // a scene object.
    TypeRegistry::AddData<RoadsTextures>("RoadsTextures");
    TypeRegistry::AddData<BuildingPreset>("BuildingPreset");
    TypeRegistry::AddComponent<PushableObstacle>("PushableObstacle");
    TypeRegistry::AddComponent<RandomGraffitis>("RandomGraffitis");
    TypeRegistry::AddData<FixedSceneryPreset>("FixedSceneryPreset");
    TypeRegistry::AddComponent<FixedSceneryArea>("FixedSceneryArea");
    TypeRegistry::AddComponent<FixedScenerySpawner>("FixedScenerySpawner");

    // Traffic
    TypeRegistry::AddComponent<VehicleSpawner>("VehicleSpawner", TrafficRunOrder);
    // The spawner, lights, probes and cars run at -40, five after TrafficRest at -45, so a car
    // that it wakes can already run in the same hook.
    TypeRegistry::AddComponent<TrafficLight>("TrafficLight", TrafficRunOrder);
    TypeRegistry::AddComponent<CarProbeCollider>("CarProbeCollider", TrafficRunOrder);
    TypeRegistry::AddComponent<CarBehavior>("CarBehavior", TrafficRunOrder);
    TypeRegistry::AddComponent<CarTextureRandomizer>("CarTextureRandomizer", TrafficRunOrder);
    TypeRegistry::AddComponent<CarWheel>("CarWheel", TrafficRunOrder);

    // The flock of computer-controlled riders
    TypeRegistry::AddComponent<Boid>("Boid", TrafficRunOrder);
    // The steering behaviours, the boids, their manager and their spawner share -40 with the cars.
    // The numbers leave open which of them goes first, so a behaviour should not assume that the
    // manager has run before it in this hook.
    TypeRegistry::AddComponent<BoidAlignementBehavior>("BoidAlignementBehavior", TrafficRunOrder);
    TypeRegistry::AddComponent<BoidCohesionBehavior>("BoidCohesionBehavior", TrafficRunOrder);
    TypeRegistry::AddComponent<BoidSeparationBehavior>("BoidSeparationBehavior", TrafficRunOrder);
    TypeRegistry::AddComponent<BoidFollowBehavior>("BoidFollowBehavior", TrafficRunOrder);
    TypeRegistry::AddComponent<BoidAvoidPlayerBehavior>("BoidAvoidPlayerBehavior", TrafficRunOrder);
    TypeRegistry::AddComponent<BoidObstacleBehavior>("BoidObstacleBehavior", TrafficRunOrder);
    TypeRegistry::AddComponent<BoidInclination>("BoidInclination", TrafficRunOrder);
    TypeRegistry::AddComponent<BoidRagdoll>("BoidRagdoll", TrafficRunOrder);
    TypeRegistry::AddComponent<BoidsManager>("BoidsManager", TrafficRunOrder);
    TypeRegistry::AddComponent<BoidFollowTarget>("BoidFollowTarget", TrafficRunOrder);
    TypeRegistry::AddComponent<BoidSpawner>("BoidSpawner", TrafficRunOrder);

    // The endless road, its older traffic and the follower
    TypeRegistry::AddComponent<RoadGenerator>("RoadGenerator", TrafficRunOrder);
    // A chunk has no run order although the generator has one, so only the generator has a fixed
    // place among the traffic.
    TypeRegistry::AddComponent<WorldChunk>("WorldChunk");
    TypeRegistry::AddComponent<ObstaclesGenerator>("ObstaclesGenerator", TrafficRunOrder);
    TypeRegistry::AddComponent<LanesGenerator>("LanesGenerator");
    // Registered beside CarBehavior under its own name, so both kinds of car can be loaded, and a
    // scene chooses by the name it holds.
    TypeRegistry::AddComponent<CarBehavior_legacy>("CarBehavior_legacy", TrafficRunOrder);
    TypeRegistry::AddComponent<CarExample>("CarExample", TrafficRunOrder);
    TypeRegistry::AddComponent<RoadCreatorInterface>("RoadCreatorInterface");
    TypeRegistry::AddComponent<Friend>("Friend", TrafficRunOrder);

    // Pedestrians
    TypeRegistry::AddComponent<PasserbyBehavior>("PasserbyBehavior", TrafficRunOrder);
    // The pedestrians share the traffic's -40, after TrafficRest and before culling.
    TypeRegistry::AddComponent<AL_PasserBy>("AL_PasserBy", TrafficRunOrder);
    TypeRegistry::AddComponent<PasserByTextureRandomizer>("PasserByTextureRandomizer", TrafficRunOrder);

    // The catalogue: its items, databases and avatars, and the unlock order
    TypeRegistry::AddData<WheelPart>("WheelPart");
    // The parts, clothes, modifiers and databases are all data. A new kind of item needs its own
    // line here, because its files are matched to a class through this name.
    TypeRegistry::AddData<TirePart>("TirePart");
    TypeRegistry::AddData<SaddlePart>("SaddlePart");
    TypeRegistry::AddData<FramePart>("FramePart");
    TypeRegistry::AddData<BrakePart>("BrakePart");
    TypeRegistry::AddData<PegsPart>("PegsPart");
    TypeRegistry::AddData<CranksetPart>("CranksetPart");
    TypeRegistry::AddData<HandlebarPart>("HandlebarPart");
    TypeRegistry::AddData<TopClothes>("TopClothes");
    TypeRegistry::AddData<HeadClothes>("HeadClothes");
    TypeRegistry::AddData<BottomClothes>("BottomClothes");
    TypeRegistry::AddData<HandsClothes>("HandsClothes");
    TypeRegistry::AddData<ShoesClothes>("ShoesClothes");
    TypeRegistry::AddData<BodyTypeModifier>("BodyTypeModifier");
    TypeRegistry::AddData<SkinColorModifier>("SkinColorModifier");
    TypeRegistry::AddData<EyeColorModifier>("EyeColorModifier");
    TypeRegistry::AddData<HairColorModifier>("HairColorModifier");
    TypeRegistry::AddData<BikePartDatabase>("BikePartDatabase");
    TypeRegistry::AddData<BodyModifierDatabase>("BodyModifierDatabase");
    TypeRegistry::AddData<ClothesDatabase>("ClothesDatabase");
    TypeRegistry::AddData<CategoryIconsDatabase>("CategoryIconsDatabase");
    TypeRegistry::AddData<UnlockDatabase>("UnlockDatabase");
    // Listed with the catalogue but run with the rider at -90, so the two avatars come before the
    // posing at -88 that works on the body.
    TypeRegistry::AddComponent<BikeAvatar>("BikeAvatar", RiderRunOrder);
    TypeRegistry::AddComponent<CharacterAvatar>("CharacterAvatar", RiderRunOrder);

    // The older outfit menu, colour presets and the development drivers and tools
    TypeRegistry::AddComponent<CustoMenu>("CustoMenu");
    // A preset is data, while the picker registered next to it is a component.
    TypeRegistry::AddData<ColorPresetObject>("ColorPresetObject");
    TypeRegistry::AddComponent<ColorPresetPicker>("ColorPresetPicker");
    // The name keeps its underscores and capital exactly as the class has them; the string has to
    // match what the files hold, whatever the naming style elsewhere.
    TypeRegistry::AddComponent<Male_body_select>("Male_body_select");
    TypeRegistry::AddComponent<BikeAvatarDebug>("BikeAvatarDebug");
    // The development components are registered unconditionally, as the rest are, so a scene that
    // contains one loads in every build that calls this function.
    TypeRegistry::AddComponent<CharacterAvatarDebug>("CharacterAvatarDebug");
    TypeRegistry::AddComponent<SceneFlowDebug>("SceneFlowDebug");
    TypeRegistry::AddComponent<TestIntersectRay>("TestIntersectRay");
    TypeRegistry::AddComponent<TransformGizmo>("TransformGizmo");
    TypeRegistry::AddComponent<SandboxedSaves>("SandboxedSaves");

    // Culling
    TypeRegistry::AddComponent<RoadCulling>("RoadCulling", CullingRunOrder);
    // The culling components share -30 and do not depend on one another's order, only on coming
    // after the camera and the traffic.
    TypeRegistry::AddComponent<StaticObjectsCulling>("StaticObjectsCulling", CullingRunOrder);
    TypeRegistry::AddComponent<ObjectCullFeeder>("ObjectCullFeeder", CullingRunOrder);
    TypeRegistry::AddComponent<CarCulling>("CarCulling", CullingRunOrder);
    TypeRegistry::AddComponent<AnimatorCulling>("AnimatorCulling", CullingRunOrder);
    TypeRegistry::AddComponent<ColliderDistanceSwapper>("ColliderDistanceSwapper", CullingRunOrder);
    TypeRegistry::AddComponent<ShadowCasterRemover>("ShadowCasterRemover", CullingRunOrder);
    TypeRegistry::AddComponent<FramerateLimiter>("FramerateLimiter", CullingRunOrder);
    // Stands in the culling list but does not run with it: its -45 puts it after the rider at -90
    // and just before the traffic at -40. At -30, a car woken by it would wait for the next run.
    TypeRegistry::AddComponent<TrafficRest>("TrafficRest", TrafficRestRunOrder);
}

// Kept apart from the registration because the two happen at opposite ends of loading: types must
// be known before the first scene is read, and this may run only after that scene's objects exist.
void StartGameLayer()
{
    UnlockManager::Initialize();
}

// Runs each layer's registration from the bottom up and the game's last, so a layer's types are
// known before those of the layers built on it. It only registers: the unlock progression is not
// started here, and a program that needs it must call StartGameLayer itself later. Call this
// before loading scenes or data files.
void RegisterEveryLayersTypes()
{
    Engine::RegisterEngineTypes();
    Partners::RegisterPartnerTypes();
    VorlaInternal::RegisterSdkTypes();
    Maldrek::RegisterFrameworkCoreTypes();
    Maldrek::RegisterFrameworkServicesTypes();
    RegisterGameTypes();
}
