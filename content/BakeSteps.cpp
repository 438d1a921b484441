#include "content/Bake.h"
#include "content/scenes/MainScene.h"
#include "content/settings/LogSettings.h"

namespace Content
{

const std::vector<BakeStep>& BakeSteps()
{
    static const std::vector<BakeStep> steps{
        {"the log settings", &MakeLogSettings},
        {"the persistent scene", &MakeMainScene},
    };
    return steps;
}

} // namespace Content
