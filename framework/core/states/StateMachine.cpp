#include "framework/core/states/StateMachine.h"

#include "framework/core/log/Log.h"

#include <utility>

namespace Maldrek
{

namespace
{
/// Clears a flag when the scope ends, also when a state's code throws through it.
class ClearOnExit
{
public:
    explicit ClearOnExit(bool& flag) : flag(flag) { flag = true; }
    ~ClearOnExit() { flag = false; }
    ClearOnExit(const ClearOnExit&) = delete;
    ClearOnExit& operator=(const ClearOnExit&) = delete;

private:
    bool& flag;
};
} // namespace

void State::Setup(StateMachine& machine, const std::any& data)
{
    stateMachine = &machine;
    OnCreate(data);
}

void State::Update()
{
    UpdateRoutines();
    OnUpdate();
}

void State::RaiseEvent(const std::string& eventName)
{
    if (stateMachine)
        stateMachine->NotifyEvent(this, eventName);
}

Engine::RoutineHandle State::StartRoutine(Engine::Routine routine)
{
    const Engine::RoutineHandle handle{++lastRoutineId};
    currentRoutines.push_back({handle, std::move(routine)});
    return handle;
}

void State::StopRoutine(Engine::RoutineHandle routine)
{
    for (RunningRoutine& running : currentRoutines)
    {
        if (running.handle == routine)
            running.stopped = true;
    }
    if (!steppingRoutines)
        std::erase_if(currentRoutines, [](const RunningRoutine& running) { return running.stopped; });
}

void State::StopAllRoutines()
{
    // A routine may stop them all from inside its own step: it is destroyed only once that step is over.
    if (!steppingRoutines)
    {
        currentRoutines.clear();
        return;
    }
    for (RunningRoutine& running : currentRoutines)
        running.stopped = true;
}

void State::SuspendState()
{
    if (stateMachine)
        stateMachine->SetCurrentStateSuspended(true);
}

void State::ContinueState()
{
    if (stateMachine)
        stateMachine->SetCurrentStateSuspended(false);
}

void State::UpdateRoutines()
{
    if (currentRoutines.empty())
        return;

    {
        const ClearOnExit stepping(steppingRoutines);
        // By index: routines started during the pass are appended and reached in it too.
        for (std::size_t i = 0; i < currentRoutines.size(); ++i)
        {
            RunningRoutine& running = currentRoutines[i];
            if (!running.stopped && !running.routine.Step())
                running.stopped = true;
        }
    }
    std::erase_if(currentRoutines, [](const RunningRoutine& running) { return running.stopped; });
}

StateMachine::Busy::Busy(StateMachine& machine) : machine(machine)
{
    ++machine.busyDepth;
}

StateMachine::Busy::~Busy()
{
    if (--machine.busyDepth == 0)
        machine.closedStates.clear();
}

StateMachine::~StateMachine() = default;

void StateMachine::CloseCurrentState()
{
    if (!currentState)
        return;

    const Busy busy(*this);
    // Out of the slot first, so that a state that closes the machine from its own OnClosed ends there.
    closedStates.push_back(std::move(currentState));
    closedStates.back()->OnClosed();
    OnStateClose();
    CallEvents();
}

void StateMachine::Update()
{
    if (stateSuspended || !currentState)
        return;

    const Busy busy(*this);
    if (newState)
    {
        currentState->OnStart();
        newState = false;
        OnStateStart();
    }

    if (currentState)
        currentState->Update();
    CallEvents();
}

void StateMachine::SetCurrentStateSuspended(bool suspended)
{
    stateSuspended = suspended;
    if (!currentState)
        return;

    const Busy busy(*this);
    if (suspended)
    {
        currentState->OnSuspend();
    }
    else
    {
        currentState->OnResume();
    }
}

const std::type_info* StateMachine::GetCurrentStateType() const
{
    if (!currentState)
        return nullptr;
    const State& current = *currentState;
    return &typeid(current);
}

void StateMachine::RegisterFilteredEvent(const std::string& eventName, const FilteredEvent& callback)
{
    filteredEvents[eventName] += callback;
}

void StateMachine::UnregisterFilteredEvent(const std::string& eventName, const FilteredEvent& callback)
{
    if (const auto entry = filteredEvents.find(eventName); entry != filteredEvents.end())
        entry->second -= callback;
}

void StateMachine::NotifyEvent(const State* caller, const std::string& eventName)
{
    if (!caller)
        Log::LogMsg(Log::EMsgType::eError, "StateMachine", "Notify event is called by another object than");
    eventRaised.push_back(eventName);
}

void StateMachine::ChangeState(std::unique_ptr<State> state, const std::any& data)
{
    const Busy busy(*this);
    CloseCurrentState();

    state->Setup(*this, data);
    CallEvents();

    // A listener may have set a state of its own meanwhile; the one asked for here wins.
    CloseCurrentState();
    newState = true;
    currentState = std::move(state);
    OnStateCreate();
}

void StateMachine::CallEvents()
{
    if (raisingEvents)
        return;

    const ClearOnExit raising(raisingEvents);
    // One at a time from the front: an event raised by a listener is delivered in this pass too, and one whose
    // listener fails is not delivered again.
    while (!eventRaised.empty())
    {
        const std::string name = std::move(eventRaised.front());
        eventRaised.erase(eventRaised.begin());

        OnStateEvent(name);
        if (const auto entry = filteredEvents.find(name); entry != filteredEvents.end() && !entry->second.Empty())
            entry->second();
    }
}

} // namespace Maldrek
