#pragma once

#include "framework/core/singletons/SingletonBehavior.h"

#include <cstdint>
#include <functional>
#include <future>
#include <type_traits>
#include <utility>

namespace Maldrek::Utils
{

/// Runs actions queued from any thread on the main thread, once per frame in the step that `executionTime`
/// names. The queue belongs to the run, not to the component: actions queued while no dispatcher is in the
/// scene wait for one. While the queue runs it holds the lock, so producers wait for the pass to end.
/// Threads that queue actions must end with the run; a new run starts with an empty queue.
class MainThreadDispatcher : public SingletonBehavior<MainThreadDispatcher>
{
public:
    enum class EExecutionTime : std::int32_t
    {
        eUpdate = 0,
        eLateUpdate = 1,
        eFixedUpdate = 2,
    };

    using Action = std::function<void()>;

    static void Describe(auto& fields)
    {
        SingletonBehavior::Describe(fields);
        fields("executionTime", &MainThreadDispatcher::executionTime);
    }

    // Callable from any thread, through the instance or the class.

    static void EnqueueAction(Action action);

    template <typename T>
    static void EnqueueAction(std::type_identity_t<std::function<void(T)>> action, T param)
    {
        EnqueueAction([action = std::move(action), param = std::move(param)] { action(param); });
    }

    template <typename T1, typename T2>
    static void EnqueueAction(std::type_identity_t<std::function<void(T1, T2)>> action, T1 param1, T2 param2)
    {
        EnqueueAction([action = std::move(action), param1 = std::move(param1), param2 = std::move(param2)]
                      { action(param1, param2); });
    }

    /// The task completes with true once the action has run, or holds the failure that it raised; a run that
    /// ends before the action ran leaves the task broken.
    static std::future<bool> EnqueueAsync(Action action);

    template <typename T>
    static std::future<bool> EnqueueAsync(std::type_identity_t<std::function<void(T)>> action, T param)
    {
        return EnqueueAsync([action = std::move(action), param = std::move(param)] { action(param); });
    }

    template <typename T1, typename T2>
    static std::future<bool> EnqueueAsync(std::type_identity_t<std::function<void(T1, T2)>> action, T1 param1,
                                          T2 param2)
    {
        return EnqueueAsync([action = std::move(action), param1 = std::move(param1), param2 = std::move(param2)]
                            { action(param1, param2); });
    }

    EExecutionTime executionTime = EExecutionTime::eUpdate; ///< The step in which the queue runs.

protected:
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void RunIn(EExecutionTime step);

    /// Runs every queued action, those queued by the actions included. A failing action ends the pass; the
    /// actions after it wait for the next one.
    static void RunQueue();
};

} // namespace Maldrek::Utils
