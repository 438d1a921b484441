#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Engine
{

class Object;
class SceneObject;

/// Runs the components' hooks and routines in the order of the frame, and destroys what was asked to go.
/// The scene objects tell it when components appear, activate and deactivate; the application's frame loop
/// calls the steps. A failure thrown by a hook or a routine is logged as an error naming the component and
/// the hook, and the frame goes on.
class Schedule
{
public:
    // Authoring: while on, no hook runs and timed destruction is ignored.
    static bool Authoring();
    static void SetAuthoring(bool authoring);

    /// While one of these lives, components that appear in scenes wait for `ActivateTree`: loaders and copies
    /// hold the hooks until every field and reference of what they build is set.
    class HookHold
    {
    public:
        HookHold();
        ~HookHold();
        HookHold(const HookHold&) = delete;
        HookHold& operator=(const HookHold&) = delete;
    };

    // Life of components, told by the scene objects.
    static void Activate(Component& component);
    static void Deactivate(Component& component);
    static void ActivateTree(SceneObject& root);

    // Destruction
    static void Destroy(SceneObject& object, float delaySeconds = 0);
    static void Destroy(Component& component, float delaySeconds = 0);
    static void DestroyImmediately(SceneObject& object);
    static void DestroyImmediately(Component& component);

    // Routines
    static RoutineHandle StartRoutine(Component& host, Routine routine);
    static void StopRoutine(RoutineHandle routine);
    static void StopAllRoutines(const Component& host);
    static bool IsRunning(RoutineHandle routine);
    static std::size_t RunningRoutineCount();

    // Steps of the frame, called by the application in this order.
    static void RunStartHooks();
    static void RunHook(FrameHook hook);
    static void RunRoutines(Wait::Kind phase); ///< NextFrame also runs the timed waits that are due.
    static void RunDestruction();
    static void BroadcastPause(bool paused);
    static void BroadcastQuit();

    /// How many components are in a hook's list (for tests and the benchmark).
    static std::size_t HookListSize(FrameHook hook);

private:
    friend class Component;
    static void RemoveFromHookList(Component& component, FrameHook hook);
};

/// Shortcuts that read like the rest of the game's code.
inline void Destroy(SceneObject& object, float delaySeconds = 0)
{
    Schedule::Destroy(object, delaySeconds);
}
inline void Destroy(Component& component, float delaySeconds = 0)
{
    Schedule::Destroy(component, delaySeconds);
}
inline void DestroyImmediately(SceneObject& object)
{
    Schedule::DestroyImmediately(object);
}
inline void DestroyImmediately(Component& component)
{
    Schedule::DestroyImmediately(component);
}

} // namespace Engine
