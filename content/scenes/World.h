#pragma once

#include "engine/render/TimeOfDay.h"

namespace Engine
{
class SceneObject;
} // namespace Engine

namespace Content
{

/// How far the world bends away from its pivot: a point d metres away sinks by this x d x d.
constexpr float WorldBendAmount = 0.0006f;

/// The scene's "World": the haze and a sun with soft shadows, set to `time` of day, and the world bend about
/// `bendPivot` (none: the world object itself) unless `bend` is off.
Engine::TimeOfDay& MakeWorld(Engine::DayTime time, bool bend = true, Engine::SceneObject* bendPivot = nullptr);

} // namespace Content
