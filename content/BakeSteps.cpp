/*
 * Holds the ordered table that a full bake walks, pairing a name for the log with a function that
 * does the work. The functions take no arguments and return nothing, so a step reports failure
 * only through the console's error count. The active scene is emptied between steps, so a step
 * cannot find an earlier step's objects there and has to load what was written to the data folder.
 */
#include "content/Bake.h"
#include "content/audio/GameSound.h"
#include "content/bicycle/Bicycle.h"
#include "content/catalogue/Catalogue.h"
#include "content/effects/Chime.h"
#include "content/effects/ContactParticles.h"
#include "content/endless/EndlessPieces.h"
#include "content/fonts/Fonts.h"
#include "content/levels/Levels.h"
#include "content/levels/Player.h"
#include "content/levels/StandIns.h"
#include "content/people/Flock.h"
#include "content/people/Pedestrians.h"
#include "content/rider/Rider.h"
#include "content/scenes/EndlessRoad.h"
#include "content/scenes/MainScene.h"
#include "content/scenes/OutfitMenu.h"
#include "content/scenes/RiderPreview.h"
#include "content/scenes/SampleScene.h"
#include "content/scenes/StreetKit.h"
#include "content/scenes/StreetPreview.h"
#include "content/scenes/Toolbox.h"
#include "content/scenes/TrafficPreview.h"
#include "content/sdk/EmulatedAds.h"
#include "content/sdk/HouseAds.h"
#include "content/sdk/PrivacyScreens.h"
#include "content/sdk/SdkSample.h"
#include "content/sdk/SdkSettings.h"
#include "content/settings/LogSettings.h"
#include "content/settings/RideTuningFile.h"
#include "content/street/Buildings.h"
#include "content/street/StreetFurniture.h"
#include "content/street/StreetTemplates.h"
#include "content/textures/RoadMarkings.h"
#include "content/traffic/TrafficLights.h"
#include "content/traffic/Vehicles.h"
#include "content/ui/Icons.h"
#include "content/ui/ScoreTexts.h"
#include "content/ui/TutorialScreen.h"

namespace Content
{

// The order is part of the result. A step that loads a file must stand below the step that writes
// it, as the persistent scene stands below the SDK's templates. The order also shows in the build
// list, which takes scenes as they are first saved: moving a step that saves a new scene moves
// that scene's name in "scenes/build.json".
const std::vector<BakeStep>& BakeSteps()
{
    // Built once, at the first call, and kept until the program ends, so the returned reference
    // stays valid and later calls give the same vector. The entries are plain function pointers: a
    // new step must be a function without parameters or captured state, and it runs only once it
    // is listed here.
    static const std::vector<BakeStep> steps{
        {"the log settings", &MakeLogSettings},
        {"the ride's tuning", &CopyRideTuning},
        {"the fonts", &CopyFonts},
        {"the bench", &MakeBench},
        {"the lamp post", &MakeLampPost},
        {"the box tree", &MakeBoxTree},
        {"the road markings", &MakeRoadMarkings},
        {"the buildings", &MakeBuildings},
        {"the street's templates", &StreetKit::MakeStreetTemplates},
        {"the UI's icons and switches", &Ui::MakeUiPictures},
        {"the steering lesson's hand", &Ui::MakeTutorialPictures},
        {"the chime", &MakeChime},
        {"the music and the game's sounds", &MakeGameSounds},
        {"the SDK's settings", &MakeSdkSettings},
        {"the SDK's templates", &MakeSdkCoreTemplates},
        {"the house ads and the device dialog", &MakeHouseAds},
        {"the privacy screens", &MakePrivacyScreens},
        {"the emulated ads", &MakeEmulatedAds},
        {"the SDK's managers", &MakeSdkManagerTemplates},
        // The SDK's managers' templates come before the scenes that hold the SDK's root.
        {"the persistent scene", &MakeMainScene},
        {"the SDK's sample scene", &MakeSdkSampleScene},
        {"the street preview", &MakeStreetPreview},
        {"the street kit", &MakeStreetKit},
        {"the street's stand-in pieces", &MakeStreetStandIns},
        {"the bicycle", &MakeBicycle},
        {"the rider", &MakeRider},
        {"the rider preview", &MakeRiderPreview},
        {"the catalogue", &MakeCatalogue},
        {"the sample game's managers", &MakeSampleScene},
        {"the sample game's level", &MakeSampleLevelScene},
        {"the traffic's vehicles", &Traffic::MakeVehicles},
        {"the traffic lights", &Traffic::MakeTrafficLights},
        {"the contact particles", &MakeContactParticles},
        {"the score texts", &Ui::MakeScoreTexts},
        {"the pedestrians", &People::MakePedestrians},
        {"the flock", &People::MakeFlock},
        {"the traffic preview", &MakeTrafficPreview},
        {"the endless road's pieces", &Endless::MakeEndlessPieces},
        {"the endless road", &MakeEndlessRoad},
        {"the player", &MakePlayerTemplate},
        {"the levels", &MakeLevels},
        {"the toolbox", &MakeToolbox},
        {"the outfit menu", &MakeOutfitMenu},
    };
    return steps;
}

} // namespace Content
