/*
 * Runs the life of components from their creation hook to their destruction, along with the
 * routines they host. `Activate` puts a component into sorted lists, one per frame hook, and
 * queues its start hook; `RunHook` passes over it until `RunStartHooks` has started it.
 * `Deactivate` takes it out again, and both forms of `DestroyImmediately` go through that step.
 * Outside authoring, `Destroy` only queues a request, which `RunDestruction` carries out. The
 * queues hold handles instead of pointers, because a hook may remove an object that is still
 * waiting in one of them.
 */
#include "engine/scene/Schedule.h"

#include "engine/core/Console.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Rest.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_set>

namespace Engine
{

namespace
{
// A hook's enum value serves as its index in `ScheduleState::hooks` and as its bit in a
// component's `emptyHooks`, so `Count` has to stay after the real hooks.
constexpr std::size_t HookCount = static_cast<std::size_t>(FrameHook::Count);

/// The enabled components that have one hook, sorted by run order and then creation. Entries removed while
/// the list runs leave a hole, and entries added while it runs wait until it is done.
class HookList
{
public:
    // `entries` must not grow or shift while `RunAll` walks it by index, so an entry added then is
    // parked in `pending` and first runs in the next pass.
    void Add(Component& component)
    {
        const Entry entry{&component, component.RunOrder(), component.CreationSerial()};
        if (running)
            pending.push_back(entry);
        else
            Insert(entry);
    }

    // Finds the entry by binary search on run order and serial, so the component must still report
    // the run order it had when added, or the search can miss it. A component that is not listed
    // is ignored.
    void Remove(Component& component)
    {
        // A component added and removed within the same run is only in `pending`, so that list is
        // cleared of it first.
        std::erase_if(pending, [&](const Entry& entry) { return entry.component == &component; });
        const Entry key{&component, component.RunOrder(), component.CreationSerial()};
        const auto found = std::lower_bound(entries.begin(), entries.end(), key, Before);
        if (found == entries.end() || found->component != &component)
            return;
        if (running)
        {
            // The hole keeps its order and serial, so the list stays sorted and later searches
            // during the same run still work.
            found->component = nullptr;
            holes = true;
        }
        else
        {
            entries.erase(found);
        }
    }

    // Calls `run` for the listed components in order, then closes the holes and merges what was
    // added meanwhile. `run` must not let an exception out, or `running` would stay set and later
    // additions would stay in `pending`; `RunHook` meets this by calling through `RunGuarded`.
    template <typename Run>
    void RunAll(Run&& run)
    {
        running = true;
        // The pointer is read at the entry's own turn, so a component removed by an earlier one in
        // the same run is not called.
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (Component* component = entries[i].component)
                run(*component);
        running = false;

        if (holes)
            std::erase_if(entries, [](const Entry& entry) { return entry.component == nullptr; });
        holes = false;
        for (const Entry& entry : std::exchange(pending, {}))
            Insert(entry);
    }

    // During a run this counts holes and waiting entries too, so it is exact only between runs.
    std::size_t Size() const { return entries.size() + pending.size(); }

private:
    struct Entry
    {
        Component* component;
        int order;
        std::uint64_t serial;
    };

    // Lower run order goes first, and the creation serial breaks ties: (order 0, serial 7) comes
    // before (0, 9), and both come before (5, 2).
    static bool Before(const Entry& a, const Entry& b)
    {
        return a.order != b.order ? a.order < b.order : a.serial < b.serial;
    }

    void Insert(const Entry& entry)
    {
        entries.insert(std::upper_bound(entries.begin(), entries.end(), entry, Before), entry);
    }

    std::vector<Entry> entries;
    std::vector<Entry> pending;
    bool running = false;
    bool holes = false;
};

// The record of one started routine. It outlives the routine itself: `Finish` drops the routine,
// and `RunRoutines` erases the record at the end of a pass.
struct RunningRoutine
{
    std::uint64_t id = 0;
    Routine routine;
    // Used only to compare addresses; the host is reached through `hostHandle`, since it may be
    // gone.
    const Component* host = nullptr;
    ObjectHandle hostHandle;
    Wait wait;
    double waited = 0;             ///< For timed waits: seconds passed since, in the clock the wait counts.
    std::int64_t countedFrame = 0; ///< The last frame whose time `waited` holds.
    std::int64_t yieldFrame = 0;   ///< The frame in which it last yielded.
    std::uint64_t yieldPass = 0;   ///< The routines pass in which it last yielded, or 0 outside one.
    bool running = false;
    // A stop asked for while the routine was executing; `StepRoutine` acts on it once the step
    // returns.
    bool stopped = false;
    bool finished = false;
};

struct PendingDestroy
{
    ObjectHandle target;
    float dueTime = 0; ///< Game seconds; 0 for the end of this frame.
};

struct ScheduleState
{
    bool authoring = false;
    // A count, not a flag, so holds can nest; activation resumes when the last one ends.
    int hookHolds = 0;
    std::array<HookList, HookCount> hooks;
    std::vector<ObjectHandle> startQueue;
    // Held by pointer so that a `RunningRoutine&` stays good when a routine starts another one and
    // the vector grows.
    std::vector<std::unique_ptr<RunningRoutine>> routines;
    std::uint64_t nextRoutineId = 1;
    std::uint64_t pass = 0;
    // Equal to `pass` while `RunRoutines` is at work and 0 otherwise. Real passes count from 1, so
    // a routine that yielded outside a pass never matches one.
    std::uint64_t currentPass = 0;
    std::vector<PendingDestroy> timedDestroys;
    std::vector<ObjectHandle> destroys;
    std::unordered_set<const Component*> resting; ///< Out of the hook lists while enabled (`SetResting`).
};

PerRun<ScheduleState> sSchedule;

const char* HookName(FrameHook hook)
{
    switch (hook)
    {
    case FrameHook::PhysicsStep:
        return "OnPhysicsStep";
    case FrameHook::Frame:
        return "OnFrame";
    case FrameHook::LateFrame:
        return "OnLateFrame";
    case FrameHook::Overlay:
        return "OnOverlay";
    case FrameHook::Count:
        break;
    }
    return "hook";
}

void ReportFailure(const Object& where, const std::string& what, const char* message)
{
    Console::Error(fmt::format("{} in {} failed: {}", what, where.DisplayName(), message), &where);
}

/// Runs one hook of one component; a failure is logged and does not reach the frame loop.
template <typename Call>
void RunGuarded(Component& component, const char* hook, Call&& call)
{
    try
    {
        call();
    }
    catch (const std::exception& failure)
    {
        ReportFailure(component, ShortTypeName(typeid(component)) + "." + hook, failure.what());
    }
    catch (...)
    {
        ReportFailure(component, ShortTypeName(typeid(component)) + "." + hook, "an unknown failure");
    }
}

// Takes a snapshot of the handles, so a caller can run hooks that add or remove components without
// walking a changing list.
std::vector<ObjectHandle> Handles(const std::vector<std::unique_ptr<Component>>& components)
{
    std::vector<ObjectHandle> handles;
    handles.reserve(components.size());
    for (const auto& component : components)
        handles.push_back(component->Handle());
    return handles;
}

/// Frame times are floats, so sixty frames of 1/60 s can fall short of a second by a rounding; a timed wait
/// that is short by less than this many seconds is over.
constexpr double TimedWaitSlack = 1e-5;

/// Adds this frame's time to a timed wait, from the frame after the one it began in. The time is summed frame
/// by frame rather than read off the clocks, whose float values grow coarse as a run goes on.
void CountWaitedTime(RunningRoutine& routine)
{
    const std::int64_t frame = Time::FrameCount();
    // `countedFrame` keeps a frame's time from being added twice if the `NextFrame` phase runs
    // more than once in that frame.
    if (routine.yieldFrame >= frame || routine.countedFrame == frame)
        return;
    routine.countedFrame = frame;
    if (routine.wait.kind == Wait::Kind::Seconds)
        routine.waited += Time::DeltaTime();
    else if (routine.wait.kind == Wait::Kind::RealSeconds)
        routine.waited += Time::UnscaledDeltaTime();
}

// Frame and timed waits are checked only in the `NextFrame` phase and need a later frame than the
// one they began in, so a wait of 0 seconds still lasts until the next frame. The other two kinds
// compare pass numbers instead of frames, so they can come due again in a later pass of the same
// frame.
bool IsDue(const RunningRoutine& routine, Wait::Kind phase, std::uint64_t pass)
{
    switch (routine.wait.kind)
    {
    case Wait::Kind::NextFrame:
        return phase == Wait::Kind::NextFrame && routine.yieldFrame < Time::FrameCount();
    case Wait::Kind::Seconds:
    case Wait::Kind::RealSeconds:
        return phase == Wait::Kind::NextFrame && routine.yieldFrame < Time::FrameCount() &&
               routine.waited + TimedWaitSlack >= routine.wait.seconds;
    case Wait::Kind::EndOfFrame:
    case Wait::Kind::PhysicsStep:
        return phase == routine.wait.kind && routine.yieldPass != pass;
    }
    return false;
}

void Finish(RunningRoutine& routine)
{
    // Marked before the routine is dropped, so that `Stop` returns at once if it is reached for
    // this record during that assignment.
    routine.finished = true;
    routine.routine = Routine();
}

/// Runs a routine to its next wait, and ends it when it is done, failed or was stopped meanwhile.
void StepRoutine(RunningRoutine& routine)
{
    bool more = false;
    routine.running = true;
    try
    {
        more = routine.routine.Step();
    }
    catch (const std::exception& failure)
    {
        if (const Object* host = Object::Find(routine.hostHandle))
            ReportFailure(*host, "A routine", failure.what());
    }
    catch (...)
    {
        if (const Object* host = Object::Find(routine.hostHandle))
            ReportFailure(*host, "A routine", "an unknown failure");
    }
    // Reached after a failure too; `more` is then still false, so a routine that threw is ended
    // below and is not stepped again.
    routine.running = false;

    if (!more || routine.stopped)
    {
        Finish(routine);
        return;
    }
    // The new wait starts from zero, and time by which the previous wait overran is not carried
    // over.
    routine.wait = routine.routine.CurrentWait();
    routine.yieldFrame = Time::FrameCount();
    routine.yieldPass = sSchedule->currentPass;
    routine.waited = 0;
}

void Stop(RunningRoutine& routine)
{
    if (routine.finished)
        return;
    // A routine cannot be dropped from inside its own step, so here it is only marked.
    if (routine.running)
        routine.stopped = true; // Destroyed once it has yielded.
    else
        Finish(routine);
}

void TeardownComponent(Component& component, bool& wasCreated);

} // namespace

bool Schedule::Authoring()
{
    return sSchedule->authoring;
}

void Schedule::SetAuthoring(bool authoring)
{
    sSchedule->authoring = authoring;
}

// A component that `Activate` turns away during a hold is not remembered; it needs another
// `Activate` call after the last hold has ended.
Schedule::HookHold::HookHold()
{
    ++sSchedule->hookHolds;
}

Schedule::HookHold::~HookHold()
{
    --sSchedule->hookHolds;
}

// Runs the creation hook once in the component's life, then lists the component, queues its start
// and calls `OnEnabled`. Repeated calls are harmless, as an already listed component is left
// alone.
void Schedule::Activate(Component& component)
{
    auto& state = *sSchedule;
    SceneObject& owner = component.Owner();
    if (state.authoring || state.hookHolds > 0 || component.destroyed || !owner.OwningScene() ||
        !owner.ActiveInHierarchy())
        return;

    if (!component.created)
    {
        // Set before the hook, so an `Activate` reached from within it does not run it a second
        // time.
        component.created = true;
        RunGuarded(component, "OnComponentCreated", [&] { component.OnComponentCreated(); });
    }
    // Checked again because the creation hook may have destroyed or disabled the component,
    // deactivated its object, or already brought it into the lists.
    if (component.destroyed || !component.enabled || component.enabledInLists || !owner.ActiveInHierarchy())
        return;

    component.enabledInLists = true;
    state.resting.erase(&component);
    // A set bit in `emptyHooks` skips the list with that index: a mask of 5 keeps the component
    // out of lists 0 and 2 and puts it in the others.
    for (std::size_t hook = 0; hook < HookCount; ++hook)
        if (!(*component.emptyHooks & (1u << hook)))
            state.hooks[hook].Add(component);
    // `startQueued` survives a disable, so a component switched off and on again before its start
    // is queued once.
    if (!component.started && !component.startQueued)
    {
        component.startQueued = true;
        state.startQueue.push_back(component.Handle());
    }
    RunGuarded(component, "OnEnabled", [&] { component.OnEnabled(); });
}

// Routines go on running here; it is `TeardownComponent` that stops them. The flag is cleared
// before `OnDisabled`, so a nested call returns at once.
void Schedule::Deactivate(Component& component)
{
    if (!component.enabledInLists)
        return;
    component.enabledInLists = false;
    // Without this, a later `SetResting(component, false)` would put a disabled component back
    // into the lists.
    sSchedule->resting.erase(&component);
    for (std::size_t hook = 0; hook < HookCount; ++hook)
        sSchedule->hooks[hook].Remove(component);
    RunGuarded(component, "OnDisabled", [&] { component.OnDisabled(); });
}

// Activates the root's own components before going down to its children. Each level works from
// handles taken beforehand, since the hooks may change the tree.
void Schedule::ActivateTree(SceneObject& root)
{
    if (!root.ActiveInHierarchy())
        return;
    const ObjectHandle rootHandle = root.Handle();
    for (const ObjectHandle handle : Handles(root.components))
        if (auto* component = static_cast<Component*>(Object::Find(handle)))
            Activate(*component);

    // The hooks just run may have deleted the root, so it is looked up again before its children
    // are read.
    auto* stillThere = static_cast<SceneObject*>(Object::Find(rootHandle));
    if (!stillThere)
        return;
    std::vector<ObjectHandle> children;
    children.reserve(stillThere->children.size());
    for (const SceneObject* child : stillThere->children)
        children.push_back(child->Handle());
    // A child that a hook moved to another parent is skipped, because it no longer belongs to this
    // walk.
    for (const ObjectHandle handle : children)
        if (auto* child = static_cast<SceneObject*>(Object::Find(handle)); child && child->parent == stillThere)
            ActivateTree(*child);
}

void Schedule::RemoveFromHookList(Component& component, FrameHook hook)
{
    sSchedule->hooks[static_cast<std::size_t>(hook)].Remove(component);
}

void SetResting(Component& component, bool rest)
{
    auto& state = *sSchedule;
    // Asking for the present state does nothing, which also keeps a component from being added to
    // a list twice.
    if (rest == state.resting.contains(&component))
        return;
    if (!rest)
    {
        // Back into every list: a hook that its type lacks finds itself empty at its first run and leaves.
        state.resting.erase(&component);
        for (HookList& list : state.hooks)
            list.Add(component);
        return;
    }
    if (!component.IsActiveAndEnabled() || component.IsBeingDestroyed())
        return;
    state.resting.insert(&component);
    for (HookList& list : state.hooks)
        list.Remove(component);
}

bool IsResting(const Component& component)
{
    return sSchedule->resting.contains(&component);
}

std::size_t Schedule::HookListSize(FrameHook hook)
{
    return sSchedule->hooks[static_cast<std::size_t>(hook)].Size();
}

// Routines

RoutineHandle Schedule::StartRoutine(Component& host, Routine routine)
{
    auto& state = *sSchedule;
    if (state.authoring || !routine.Valid() || routine.Done())
        return {};
    if (!host.Owner().ActiveInHierarchy() || host.destroyed)
    {
        Console::Warning(
            fmt::format("A routine cannot start on {}: its object is inactive or destroyed", host.DisplayName()),
            &host);
        return {};
    }

    auto running = std::make_unique<RunningRoutine>();
    running->id = state.nextRoutineId++;
    running->routine = std::move(routine);
    running->host = &host;
    running->hostHandle = host.Handle();
    RunningRoutine& started = *running;
    state.routines.push_back(std::move(running));

    StepRoutine(started);
    return {started.finished ? 0 : started.id};
}

void Schedule::StopRoutine(RoutineHandle routine)
{
    if (!routine)
        return;
    for (auto& running : sSchedule->routines)
        if (running->id == routine.id)
            Stop(*running);
}

void Schedule::StopAllRoutines(const Component& host)
{
    // A later component could occupy the same address, so the handle has to match as well.
    for (auto& running : sSchedule->routines)
        if (running->host == &host && running->hostHandle == host.Handle())
            Stop(*running);
}

// False as soon as a stop is asked for, even while the last step is still executing;
// `RunningRoutineCount` still counts such a routine.
bool Schedule::IsRunning(RoutineHandle routine)
{
    for (const auto& running : sSchedule->routines)
        if (running->id == routine.id)
            return !running->finished && !running->stopped;
    return false;
}

std::size_t Schedule::RunningRoutineCount()
{
    return static_cast<std::size_t>(std::count_if(sSchedule->routines.begin(), sSchedule->routines.end(),
                                                  [](const auto& running) { return !running->finished; }));
}

// Advances the routines whose wait ends in `phase`, then erases the finished records. Only the
// existence of the host is checked, so a routine goes on while its host is merely disabled.
void Schedule::RunRoutines(Wait::Kind phase)
{
    auto& state = *sSchedule;
    state.currentPass = ++state.pass;
    // Fixed up front: a routine started during the pass has already taken its first step and is
    // not visited until the next one.
    const std::size_t count = state.routines.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        RunningRoutine& routine = *state.routines[i];
        if (routine.finished)
            continue;
        if (!Object::Find(routine.hostHandle))
        {
            Finish(routine);
            continue;
        }
        if (phase == Wait::Kind::NextFrame)
            CountWaitedTime(routine);
        if (IsDue(routine, phase, state.currentPass))
            StepRoutine(routine);
    }
    state.currentPass = 0;
    // Records are erased only here, after the walk, so indices and references hold during it.
    std::erase_if(state.routines, [](const auto& routine) { return routine->finished && !routine->running; });
}

// Start hooks

void Schedule::RunStartHooks()
{
    auto& state = *sSchedule;
    // A start hook may enable further components; the loop repeats until none are queued, so those
    // start in the same call.
    while (!state.startQueue.empty())
    {
        for (const ObjectHandle handle : std::exchange(state.startQueue, {}))
        {
            auto* component = static_cast<Component*>(Object::Find(handle));
            if (!component)
                continue;
            // Cleared even when the start is skipped below, so a component that is disabled now
            // can be queued again by its next `Activate`.
            component->startQueued = false;
            if (component->started || !component->enabledInLists || component->destroyed)
                continue;
            component->started = true;
            RunGuarded(*component, "OnComponentStarted", [&] { component->OnComponentStarted(); });
        }
    }
}

void Schedule::RunHook(FrameHook hook)
{
    sSchedule->hooks[static_cast<std::size_t>(hook)].RunAll(
        [hook](Component& component)
        {
            // A component enabled partway through a frame can be in the list before its start hook
            // has run; it stays listed and waits.
            if (!component.started)
                return;
            RunGuarded(component, HookName(hook),
                       [&]
                       {
                           switch (hook)
                           {
                           case FrameHook::PhysicsStep:
                               component.OnPhysicsStep();
                               break;
                           case FrameHook::Frame:
                               component.OnFrame();
                               break;
                           case FrameHook::LateFrame:
                               component.OnLateFrame();
                               break;
                           case FrameHook::Overlay:
                               component.OnOverlay();
                               break;
                           case FrameHook::Count:
                               break;
                           }
                       });
        });
}

namespace
{
// Includes disabled components as long as they were once created. The handles are gathered first,
// so a visit may destroy objects, and those that are gone by their turn are skipped.
template <typename Visit>
void ForEachCreatedComponent(Visit&& visit)
{
    std::vector<ObjectHandle> handles;
    for (Scene* scene : Detail::LiveScenes())
    {
        for (SceneObject* object : scene->AllObjects())
        {
            for (const auto& component : object->Components())
                if (component->WasCreated())
                    handles.push_back(component->Handle());
        }
    }
    for (const ObjectHandle handle : handles)
        if (auto* component = static_cast<Component*>(Object::Find(handle)))
            visit(*component);
}
} // namespace

void Schedule::BroadcastPause(bool paused)
{
    ForEachCreatedComponent(
        [paused](Component& component)
        { RunGuarded(component, "OnApplicationPause", [&] { component.OnApplicationPause(paused); }); });
}

void Schedule::BroadcastQuit()
{
    ForEachCreatedComponent([](Component& component)
                            { RunGuarded(component, "OnApplicationQuit", [&] { component.OnApplicationQuit(); }); });
}

// Destruction

namespace
{
void TeardownComponent(Component& component, bool& wasCreated)
{
    wasCreated = component.WasCreated();
    // `OnDisabled` runs before the routines are stopped, so a routine that it starts is stopped
    // too.
    Schedule::Deactivate(component);
    Schedule::StopAllRoutines(component);
}
} // namespace

// While authoring, the object goes at once and a delayed request does nothing. Otherwise a delay
// of 2 requested at 10 seconds comes due in the first `RunDestruction` at 12 seconds or later.
void Schedule::Destroy(SceneObject& object, float delaySeconds)
{
    auto& state = *sSchedule;
    if (state.authoring)
    {
        if (delaySeconds <= 0)
            DestroyImmediately(object);
        return;
    }
    if (delaySeconds > 0)
    {
        state.timedDestroys.push_back({object.Handle(), Time::TimeSinceStart() + delaySeconds});
        return;
    }
    // Repeated requests without a delay are queued once. Delayed ones do not set this mark, so an
    // object can be in both queues.
    if (object.destroyRequested)
        return;
    object.MarkDestroyRequested();
    state.destroys.push_back(object.Handle());
}

void Schedule::Destroy(Component& component, float delaySeconds)
{
    auto& state = *sSchedule;
    if (state.authoring)
    {
        if (delaySeconds <= 0)
            DestroyImmediately(component);
        return;
    }
    if (delaySeconds > 0)
    {
        state.timedDestroys.push_back({component.Handle(), Time::TimeSinceStart() + delaySeconds});
        return;
    }
    if (component.destroyRequested)
        return;
    component.destroyRequested = true;
    state.destroys.push_back(component.Handle());
}

void Schedule::RunDestruction()
{
    auto& state = *sSchedule;
    const float now = Time::TimeSinceStart();
    for (const PendingDestroy& pending : state.timedDestroys)
        if (pending.dueTime <= now)
            state.destroys.push_back(pending.target);
    std::erase_if(state.timedDestroys, [now](const PendingDestroy& pending) { return pending.dueTime <= now; });

    // Hooks run by a destruction may ask for more; they go in the same frame.
    while (!state.destroys.empty())
    {
        for (const ObjectHandle handle : std::exchange(state.destroys, {}))
        {
            // A target listed twice, or deleted along with its parent, may be gone by now; both
            // casts then give null and the entry is skipped.
            Object* target = Object::Find(handle);
            if (auto* object = dynamic_cast<SceneObject*>(target))
                DestroyImmediately(*object);
            else if (auto* component = dynamic_cast<Component*>(target))
                DestroyImmediately(*component);
        }
    }
}

void Schedule::DestroyImmediately(Component& component)
{
    if (component.destroyed)
        return;
    bool wasCreated = false;
    TeardownComponent(component, wasCreated);
    // Set before the destruction hook, so a nested call for the same component returns early and
    // `StartRoutine` refuses it as a host.
    component.destroyed = true;
    if (wasCreated && !sSchedule->authoring)
        RunGuarded(component, "OnComponentDestroyed", [&] { component.OnComponentDestroyed(); });
    // Comes last, since the hook above still needs the component attached to its owner.
    component.Owner().DetachComponent(component);
}

void Schedule::DestroyImmediately(SceneObject& object)
{
    const ObjectHandle handle = object.Handle();
    object.MarkDestroyRequested();

    // Every hook first, parents before children, while the whole tree still stands.
    std::vector<SceneObject*> tree{&object};
    // Walks level by level: A with children B and C, and D under B, gives A, B, C, D. The index
    // matters, as `push_back` may move the vector's storage during the loop.
    for (std::size_t i = 0; i < tree.size(); ++i)
        for (SceneObject* child : tree[i]->Children())
            tree.push_back(child);
    std::vector<ObjectHandle> components;
    for (const SceneObject* member : tree)
        for (const ObjectHandle component : Handles(member->Components()))
            components.push_back(component);

    // The whole tree is disabled before any destruction hook runs, so those hooks see it quiet.
    std::vector<std::pair<ObjectHandle, bool>> tornDown;
    for (const ObjectHandle componentHandle : components)
    {
        auto* component = static_cast<Component*>(Object::Find(componentHandle));
        if (!component || component->destroyed)
            continue;
        bool wasCreated = false;
        TeardownComponent(*component, wasCreated);
        component->destroyed = true;
        // Only components torn down by this call are noted, so one destroyed earlier does not get
        // its destruction hook twice.
        tornDown.emplace_back(componentHandle, wasCreated);
    }
    for (const auto& [componentHandle, wasCreated] : tornDown)
    {
        // Looked up again because a previous component's hook may have removed this one.
        auto* component = static_cast<Component*>(Object::Find(componentHandle));
        if (component && wasCreated && !sSchedule->authoring)
            RunGuarded(*component, "OnComponentDestroyed", [&] { component->OnComponentDestroyed(); });
    }

    // A hook may already have deleted the object, so the reference passed in is not used again
    // after the hooks have run.
    if (auto* stillThere = static_cast<SceneObject*>(Object::Find(handle)))
        stillThere->DeleteTree();
}

} // namespace Engine
