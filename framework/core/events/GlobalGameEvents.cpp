#include "framework/core/events/GlobalGameEvents.h"

#include "engine/core/Console.h"

namespace Maldrek::Game
{

Engine::PerRun<std::unordered_map<GlobalEvent::GlobalEventStruct, GlobalGameEvents::GlobalEventCallback>>
    GlobalGameEvents::sGlobalEventsCallbacks;

void GlobalGameEvents::RegisterEvent(const GlobalEvent::GlobalEventStruct& globalEvent,
                                     const GlobalEventCallback& callback)
{
    (*sGlobalEventsCallbacks)[globalEvent] += callback;
}

void GlobalGameEvents::UnregisterEvent(const GlobalEvent::GlobalEventStruct& globalEvent,
                                       const GlobalEventCallback& callback)
{
    const auto found = sGlobalEventsCallbacks->find(globalEvent);
    if (found == sGlobalEventsCallbacks->end())
        return;
    found->second -= callback;
}

void GlobalGameEvents::DispatchEvent(const GlobalEvent::GlobalEventStruct& globalEvent, const Engine::Object*)
{
    Engine::Console::Log("Dispatch event " + globalEvent.Name());

    const auto found = sGlobalEventsCallbacks->find(globalEvent);
    if (found == sGlobalEventsCallbacks->end())
        return;

    // A copy, so that handlers may register and unregister (for any event) while this list runs.
    const GlobalEventCallback handlers = found->second;
    handlers();
}

void GlobalGameEvents::Initialize()
{
    // The table is made empty with every run, so it already exists; the step keeps the start-up order in
    // one visible list.
}

} // namespace Maldrek::Game
