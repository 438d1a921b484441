#pragma once

#include "engine/core/Callback.h"
#include "engine/core/PerRun.h"
#include "framework/core/events/GlobalEvent.h"

#include <unordered_map>

namespace Engine
{
class Object;
}

namespace Maldrek::Game
{

/// The global game-event bus: the channel over which the game flow travels. An event is only its id; its
/// handlers take nothing and run at once, in the order they were registered, inside the dispatcher's call.
/// Main thread only.
class GlobalGameEvents
{
public:
    /// A list of handlers; registering and unregistering work on it like `+=` and `-=`.
    using GlobalEventCallback = Engine::Callback<>;

    /// Appends the handlers to the event's list. A handler registered twice runs twice.
    static void RegisterEvent(const GlobalEvent::GlobalEventStruct& globalEvent, const GlobalEventCallback& callback);

    /// Removes the most recent registration of the handlers; nothing when they are not registered.
    static void UnregisterEvent(const GlobalEvent::GlobalEventStruct& globalEvent, const GlobalEventCallback& callback);

    /// Writes "Dispatch event <name>" to the console and runs the event's handlers as they stand now. Handlers
    /// of destroyed objects are skipped. A handler's failure propagates to the caller and stops the dispatch.
    /// `caller` names the dispatching object; the bus does not use it.
    static void DispatchEvent(const GlobalEvent::GlobalEventStruct& globalEvent,
                              const Engine::Object* caller = nullptr);

    /// The start-up step that makes the table before the first scene is built.
    static void Initialize();

private:
    /// Every event ever registered, with its handlers (possibly none). Emptied for each run.
    static Engine::PerRun<std::unordered_map<GlobalEvent::GlobalEventStruct, GlobalEventCallback>>
        sGlobalEventsCallbacks;
};

} // namespace Maldrek::Game
