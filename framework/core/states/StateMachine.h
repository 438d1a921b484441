#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Routine.h"

#include <any>
#include <concepts>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Maldrek
{

class StateMachine;

/// One state of a `StateMachine`, subclassed for each concrete state. It is created and set up by the
/// machine (`OnCreate`), started on the machine's first unsuspended update (`OnStart`), updated on each one
/// after (`OnUpdate`), and closed when the machine moves on (`OnClosed`). The routines it starts advance one
/// step per update, whatever they wait for.
class State
{
public:
    State() = default;
    virtual ~State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    /// None until the machine has set the state up.
    StateMachine* OwnerStateMachine() const { return stateMachine; }

    /// Remembers the machine, then runs `OnCreate(data)`.
    void Setup(StateMachine& machine, const std::any& data);
    /// Steps the routines, then runs `OnUpdate`.
    void Update();

    /// Queues an event on the machine, delivered at the end of its current pass.
    void RaiseEvent(const std::string& eventName);

    /// The routine takes its first step at the next update.
    Engine::RoutineHandle StartRoutine(Engine::Routine routine);
    void StopRoutine(Engine::RoutineHandle routine);
    void StopAllRoutines();

    /// Suspend or resume the machine, and tell its current state.
    void SuspendState();
    void ContinueState();

protected:
    virtual void OnCreate(const std::any& data) { (void)data; }
    virtual void OnStart() {}
    virtual void OnClosed() {}
    virtual void OnUpdate() {}
    virtual void OnSuspend() {}
    virtual void OnResume() {}

private:
    friend class StateMachine;

    struct RunningRoutine
    {
        Engine::RoutineHandle handle;
        Engine::Routine routine;
        bool stopped = false;
    };

    void UpdateRoutines();

    StateMachine* stateMachine = nullptr;
    std::deque<RunningRoutine> currentRoutines; ///< A deque, so that a routine started by another stays put.
    std::uint64_t lastRoutineId = 0;
    bool steppingRoutines = false;
};

/// Holds at most one current `State`, starts it on the update after it was set, updates it each frame, and
/// delivers the named events that states raise: to `OnStateEvent`, and to the listeners of that name. The
/// owner creates the machine and calls `Update` once per frame, on the main thread.
class StateMachine
{
public:
    using StateEvent = Engine::Callback<const std::string&>;
    using MachineEvent = Engine::Callback<>;
    using FilteredEvent = Engine::Callback<>;

    StateMachine() = default;
    ~StateMachine();
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    StateEvent OnStateEvent;    ///< Hears every delivered event.
    MachineEvent OnStateCreate; ///< A new state has been made current.
    MachineEvent OnStateClose;  ///< The current state was closed.
    MachineEvent OnStateStart;  ///< The current state started, at its first update.

    /// Closes the current state, creates a T and sets it up with `data`, delivers the events raised meanwhile,
    /// then makes the T current; it starts at the next unsuspended update.
    template <std::derived_from<State> T>
        requires std::default_initializable<T>
    void SetCurrentState(const std::any& data = {})
    {
        ChangeState(std::make_unique<T>(), data);
    }

    void CloseCurrentState();

    /// Starts a new current state, steps its routines and updates it, then delivers the pending events.
    /// Nothing while suspended or without a state.
    void Update();

    /// Tells the current state too, even when the flag does not change.
    void SetCurrentStateSuspended(bool suspended);

    bool HaveStateBinded() const { return currentState != nullptr; }
    /// None without a current state.
    const std::type_info* GetCurrentStateType() const;

    void RegisterFilteredEvent(const std::string& eventName, const FilteredEvent& callback);
    /// Nothing for a name that was never registered; a name's entry stays, possibly empty.
    void UnregisterFilteredEvent(const std::string& eventName, const FilteredEvent& callback);

    /// Queues the event; a missing caller is reported, and the event queued all the same.
    void NotifyEvent(const State* caller, const std::string& eventName);

private:
    /// Counts the calls into state and listener code that are running; closed states are kept until the
    /// last of them returns, since one of them may be running the state's own code.
    class Busy
    {
    public:
        explicit Busy(StateMachine& machine);
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        StateMachine& machine;
    };

    void ChangeState(std::unique_ptr<State> state, const std::any& data);
    void CallEvents();

    std::unique_ptr<State> currentState;
    bool stateSuspended = false;
    bool newState = false; ///< The current state has not started yet.
    std::map<std::string, FilteredEvent, std::less<>> filteredEvents;
    std::vector<std::string> eventRaised; ///< Raised and not yet delivered, in order.
    bool raisingEvents = false;

    std::vector<std::unique_ptr<State>> closedStates;
    int busyDepth = 0;
};

} // namespace Maldrek
