#pragma once

#include "engine/device/Application.h"

namespace Engine
{

/// Steps the animators after the frame's routines, so that the late frame hooks see the frame's pose. Only
/// animators that are enabled on active objects cost anything.
class AnimationSystem : public System
{
public:
    void Animate() override;
};

} // namespace Engine
