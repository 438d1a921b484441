#pragma once

#include "engine/core/Callback.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Component.h"
#include "partners/analytics/CloudAnalyticsSdk.h"

#include <atomic>
#include <memory>

namespace VorlaInternal
{

/// Starts the cloud analytics and crash-reporting service once per run: its dependency check answers on a
/// thread of the service, and the outcome is taken up in the next frame on the main thread, where the waiting
/// back-ends hear of it. There is no retry within a run.
class CloudServiceManager : public Engine::Behaviour
{
public:
    static void Describe(auto&) {}

    /// Whether the service started successfully.
    static bool IsInitialized();
    /// Calls `callback` with true at once when the service has started; otherwise once, with the outcome.
    static void AddOnInitializationComplete(const Engine::Callback<bool>& callback);

    void Initialize();

    /// The check's outcome has arrived and waits for the next frame.
    bool WaitsOneFrameAfterInitialization() const { return check->doWaitOneFrameAfterInitilization.load(); }

protected:
    void OnComponentCreated() override;
    void OnFrame() override;

private:
    /// What the check's continuation writes. It is shared with the continuation, so that a manager that goes
    /// before the answer comes leaves it nothing dangling to write to.
    struct Check
    {
        /// "Available" is success.
        std::atomic<Partners::DependencyStatus> status = Partners::DependencyStatus::UnavailableOther;
        /// Written after `status`, so that whoever sees it set sees the outcome.
        std::atomic<bool> doWaitOneFrameAfterInitilization = false;
    };

    void Complete();

    static inline Engine::PerRun<bool> isInitialized;
    static inline Engine::PerRun<Engine::Callback<bool>> onInitialisationComplete;

    std::shared_ptr<Check> check = std::make_shared<Check>();
};

} // namespace VorlaInternal
