#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

/// Marks a street object that the rider can dodge, and which dodge it gives.
class DodgeTag : public Engine::Behaviour
{
public:
    enum class Tag : std::int32_t
    {
        notMoving = 0,
        smallMoving = 1,
        bigMoving = 2,
        passerBy = 3,
    };

    static void Describe(auto& fields) { fields("dodgeTag", &DodgeTag::dodgeTag); }

    Tag dodgeTag = Tag::notMoving;
};
