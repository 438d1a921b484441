#pragma once

#include "engine/core/Maths.h"

/// One lane of the street, listed from left to right. Its direction's z is -1 for traffic toward the player
/// (a down lane) and +1 for traffic away from the player (an up lane).
struct Lane
{
    static void Describe(auto& fields) { fields("direction", &Lane::direction); }

    Engine::Vector3 direction{0, 0, 0};
};
