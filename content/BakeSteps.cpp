#include "content/Bake.h"
#include "content/scenes/MainScene.h"

namespace Content
{

const std::vector<BakeStep>& BakeSteps()
{
    static const std::vector<BakeStep> steps{
        {"the persistent scene", &MakeMainScene},
    };
    return steps;
}

} // namespace Content
