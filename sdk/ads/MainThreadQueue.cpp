#include "sdk/ads/MainThreadQueue.h"

#include "engine/core/PerRun.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace VorlaInternal
{

namespace
{
/// One step's shared list. The flag lets the main thread skip the lock while nothing was queued.
struct SharedList
{
    std::mutex lock;
    std::vector<MainThreadQueue::Action> actions;
    std::atomic<bool> noActionQueued{true};

    void Add(MainThreadQueue::Action action)
    {
        if (!action)
            throw std::invalid_argument("action");
        const std::scoped_lock guard(lock);
        actions.push_back(std::move(action));
        noActionQueued.store(false);
    }

    /// Swaps the queued actions out under the lock and runs them outside it, so that an action may queue
    /// another (which waits for the next step).
    void RunInto(std::vector<MainThreadQueue::Action>& copy)
    {
        if (noActionQueued.load())
            return;
        copy.clear();
        {
            const std::scoped_lock guard(lock);
            copy.swap(actions);
            noActionQueued.store(true);
        }
        for (const auto& action : copy)
            action();
        copy.clear();
    }
};

struct Queues
{
    SharedList update;
    SharedList late;
    SharedList physics;
};

// Shared, so that a thread still holding the lists of a run that ended cannot reach freed memory.
Engine::PerRun<std::shared_ptr<Queues>> queues([] { return std::make_shared<Queues>(); });
Engine::PerRun<Engine::Ref<MainThreadQueue>> instance;
} // namespace

void MainThreadQueue::initMainThreadQueue(bool visible)
{
    (void)visible;
    if (instance->Get())
        return;
    Engine::SceneObject& object = Engine::SceneObject::Create("MainThreadExecuter");
    instance.Get() = object.AddComponent<MainThreadQueue>();
}

void MainThreadQueue::executeInUpdate(Action action)
{
    queues.Get()->update.Add(std::move(action));
}

void MainThreadQueue::executeInLateStep(Action action)
{
    queues.Get()->late.Add(std::move(action));
}

void MainThreadQueue::executeInPhysicsStep(Action action)
{
    queues.Get()->physics.Add(std::move(action));
}

void MainThreadQueue::executeRoutine(Engine::Routine routine)
{
    if (!instance->Get())
        return;
    auto held = std::make_shared<Engine::Routine>(std::move(routine));
    executeInUpdate(
        [held]
        {
            if (MainThreadQueue* queue = Instance())
                queue->StartRoutine(std::move(*held));
        });
}

MainThreadQueue* MainThreadQueue::Instance()
{
    return instance->Get();
}

void MainThreadQueue::OnComponentCreated()
{
    if (!Owner().Parent())
        Engine::Scenes::DontDestroyOnLoad(Owner());
    if (!instance->Get())
        instance.Get() = *this;
}

void MainThreadQueue::OnDisabled()
{
    if (instance->Get() == this)
        instance.Get() = {};
}

void MainThreadQueue::OnFrame()
{
    queues.Get()->update.RunInto(updateCopy);
}

void MainThreadQueue::OnLateFrame()
{
    queues.Get()->late.RunInto(lateCopy);
}

void MainThreadQueue::OnPhysicsStep()
{
    queues.Get()->physics.RunInto(physicsCopy);
}

} // namespace VorlaInternal
