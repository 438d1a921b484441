#include "content/Bake.h"
#include "content/effects/Chime.h"
#include "content/fonts/Fonts.h"
#include "content/scenes/MainScene.h"
#include "content/scenes/SampleScene.h"
#include "content/scenes/StreetPreview.h"
#include "content/settings/LogSettings.h"
#include "content/street/Buildings.h"
#include "content/street/StreetFurniture.h"
#include "content/textures/RoadMarkings.h"
#include "content/ui/Icons.h"

namespace Content
{

const std::vector<BakeStep>& BakeSteps()
{
    static const std::vector<BakeStep> steps{
        {"the log settings", &MakeLogSettings},
        {"the fonts", &CopyFonts},
        {"the bench", &MakeBench},
        {"the lamp post", &MakeLampPost},
        {"the box tree", &MakeBoxTree},
        {"the road markings", &MakeRoadMarkings},
        {"the buildings", &MakeBuildings},
        {"the UI's icons and switches", &Ui::MakeUiPictures},
        {"the chime", &MakeChime},
        {"the persistent scene", &MakeMainScene},
        {"the street preview", &MakeStreetPreview},
        {"the sample game's managers", &MakeSampleScene},
        {"the sample game's level", &MakeSampleLevelScene},
    };
    return steps;
}

} // namespace Content
