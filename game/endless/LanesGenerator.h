#pragma once

#include "engine/scene/Component.h"

#include <vector>

/// Where the endless road's traffic drives and its people walk: x positions across the road, in metres. Lanes
/// left of the middle (x < 0) carry oncoming traffic.
class LanesGenerator : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("roadLanesPositions", &LanesGenerator::roadLanesPositions);
        fields("sideWalksLanesPositions", &LanesGenerator::sideWalksLanesPositions);
    }

    std::vector<float> roadLanesPositions;
    std::vector<float> sideWalksLanesPositions;
};
