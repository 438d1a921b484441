#include "engine/physics/LayerMask.h"

#include "engine/core/PerRun.h"

#include <array>

namespace Engine
{

namespace
{
using LayerNames = std::array<std::string, LayerMask::LayerCount>;

/// The project's layer table. The numbers of the vehicles (10) and of the computer-controlled riders (17) are
/// fixed: game code looks for them by number.
LayerNames ProjectLayers()
{
    LayerNames names;
    names[0] = "Default";
    names[8] = "Road";
    names[9] = "Sidewalk";
    names[10] = "Obstacle";
    names[11] = "PushableObstacle";
    names[12] = "PasserBy";
    names[13] = "TrafficLights";
    names[14] = "Player";
    names[15] = "Bike";
    names[17] = "Boid";
    names[20] = "Customization"; ///< The customisation screen's stand, which only its own camera draws.
    return names;
}

PerRun<LayerNames> sLayerNames(ProjectLayers);

bool InRange(int layer)
{
    return layer >= 0 && layer < LayerMask::LayerCount;
}
} // namespace

int LayerMask::NameToLayer(std::string_view name)
{
    if (name.empty())
        return -1;
    for (int layer = 0; layer < LayerCount; ++layer)
        if ((*sLayerNames)[static_cast<std::size_t>(layer)] == name)
            return layer;
    return -1;
}

std::string LayerMask::LayerToName(int layer)
{
    return InRange(layer) ? (*sLayerNames)[static_cast<std::size_t>(layer)] : std::string();
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names)
{
    LayerMask mask;
    for (const std::string_view name : names)
        mask = mask | Of(NameToLayer(name));
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name)
{
    if (InRange(layer))
        (*sLayerNames)[static_cast<std::size_t>(layer)] = std::move(name);
}

} // namespace Engine
