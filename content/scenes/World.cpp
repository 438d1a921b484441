/*
 * Builds the surroundings shared by the preview scenes: a "World" object with atmosphere and time
 * of day, and a separate "Sun" light.
 */
#include "content/scenes/World.h"

#include "engine/render/Atmosphere.h"
#include "engine/render/Light.h"
#include "engine/render/WorldBendController.h"
#include "engine/scene/SceneObject.h"

namespace Content
{

Engine::TimeOfDay& MakeWorld(Engine::DayTime time, bool bend, Engine::SceneObject* bendPivot)
{
    Engine::SceneObject& world = Engine::SceneObject::Create("World");
    if (bend)
    {
        auto& bender = world.AddComponent<Engine::WorldBendController>();
        bender.bendAmount = WorldBendAmount;
        // The pivot is used only when bend is on, and may be null as far as this function is
        // concerned.
        bender.pivot = bendPivot;
    }
    auto& atmosphere = world.AddComponent<Engine::Atmosphere>();
    auto& sun = Engine::SceneObject::Create("Sun").AddComponent<Engine::Light>();
    sun.shadows = Engine::LightShadows::Soft;
    auto& day = world.AddComponent<Engine::TimeOfDay>();
    // Sun and atmosphere are handed over before SetTime is called.
    day.sun = &sun;
    day.atmosphere = &atmosphere;
    day.SetTime(time);
    return day;
}

} // namespace Content
