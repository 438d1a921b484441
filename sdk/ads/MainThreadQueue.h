#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace VorlaInternal
{

/// Runs on the main thread what other threads hand it: the ad mediation's callbacks arrive on a thread of their
/// own, are queued here under a lock, and run in the queue's next per-frame (or late-frame, or physics) step, in
/// the order they were queued. The SDK root makes the one queue ("MainThreadExecuter"), kept across scene loads.
class MainThreadQueue : public Engine::Component
{
public:
    static void Describe(auto&) {}

    using Action = std::function<void()>;

    /// Makes the queue's object when none exists; `visible` is kept for the editor's hierarchy, which a build
    /// does not have.
    static void initMainThreadQueue(bool visible); // NOLINT(readability-identifier-naming)

    /// Queues an action for the next per-frame step; safe from any thread. An empty action is the caller's
    /// fault and throws `std::invalid_argument` naming "action".
    static void executeInUpdate(Action action);      // NOLINT(readability-identifier-naming)
    static void executeInLateStep(Action action);    // NOLINT(readability-identifier-naming)
    static void executeInPhysicsStep(Action action); // NOLINT(readability-identifier-naming)
    /// Queues the start of a routine on the queue's component; nothing without a queue.
    static void executeRoutine(Engine::Routine routine); // NOLINT(readability-identifier-naming)

    static MainThreadQueue* Instance();

private:
    void OnComponentCreated() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnPhysicsStep() override;

    std::vector<Action> updateCopy;
    std::vector<Action> lateCopy;
    std::vector<Action> physicsCopy;
};

} // namespace VorlaInternal
