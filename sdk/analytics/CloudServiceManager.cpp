/*
 * Starts the cloud service through an asynchronous dependency check and tells the waiting
 * callbacks how it went. The check's continuation writes into a shared `Check`, `OnFrame` picks
 * the answer up, and `Complete` publishes it. The started flag and the callback list are static,
 * so callers can register without having a manager at hand.
 */
#include "sdk/analytics/CloudServiceManager.h"

#include "partners/Services.h"
#include "partners/analytics/CloudAnalyticsSdk.h"
#include "sdk/prefs/VorlaSDKLog.h"

namespace VorlaInternal
{

bool CloudServiceManager::IsInitialized()
{
    return *isInitialized;
}

void CloudServiceManager::AddOnInitializationComplete(const Engine::Callback<bool>& callback)
{
    if (*isInitialized)
    {
        callback(true);
        return;
    }
    *onInitialisationComplete += callback;
}

void CloudServiceManager::OnComponentCreated()
{
    Initialize();
}

void CloudServiceManager::Initialize()
{
    if (*isInitialized)
    {
        VorlaSDKLog::LogWarning("CloudServiceManager : Initialize : The cloud service is already initialized");
        return;
    }

    // The continuation runs on a thread of the service: it only writes the shared outcome, and everything
    // else, the log included, happens on the main thread.
    Partners::Services::CloudAnalytics().CheckAndFixDependencies(
        [check = check](Partners::DependencyStatus status)
        {
            // The status has to be stored before the flag: `OnFrame` reads the status as soon as
            // it sees the flag, and in the other order could take the initial `UnavailableOther`
            // for the answer.
            check->status.store(status);
            check->doWaitOneFrameAfterInitilization.store(true);
        });
}

void CloudServiceManager::OnFrame()
{
    // The exchange clears the flag while reading it, so one answer leads to one `Complete`, not
    // one in every following frame.
    if (*isInitialized || !check->doWaitOneFrameAfterInitilization.exchange(false))
        return;
    Complete();
}

void CloudServiceManager::Complete()
{
    const Partners::DependencyStatus status = check->status.load();
    const bool success = status == Partners::DependencyStatus::Available;
    if (success)
        VorlaSDKLog::Log("CloudServiceManager : Initialize : Initialization succeeded");
    else
    {
        VorlaSDKLog::LogError(std::string("CloudServiceManager : Initialize : Could not resolve all dependencies : ") +
                              Partners::DependencyStatusName(status));
    }

    Partners::CloudAnalyticsSdk& service = Partners::Services::CloudAnalytics();
    service.SetLogLevel(Partners::CloudLogLevel::Error);
    service.SetCrashCollectionEnabled(true);
    *isInitialized = success;

    // Each waiting back-end hears once.
    const Engine::Callback<bool> waiting = std::exchange(*onInitialisationComplete, {});
    // The list was emptied and the flag set before this call, so a callback that asks
    // `IsInitialized` sees the outcome, and one registered from inside a callback is not added to
    // the list being run.
    waiting(success);
}

} // namespace VorlaInternal
