#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Partners
{

/// The outcome of the cloud service's dependency check; only `Available` lets it start.
enum class DependencyStatus
{
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdaterequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

const char* DependencyStatusName(DependencyStatus status);

enum class CloudLogLevel
{
    Verbose,
    Debug,
    Info,
    Warning,
    Error,
    Assert,
};

using EventParameters = std::vector<std::pair<std::string, std::string>>;

/// The analytics and crash-reporting service. Calls are made on the main thread; the dependency check
/// continues on a thread of the service.
class CloudAnalyticsSdk
{
public:
    virtual ~CloudAnalyticsSdk() = default;

    /// Starts the check; `continuation` runs once, on another thread, with its result.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) = 0;
    virtual void SetLogLevel(CloudLogLevel level) = 0;
    virtual void SetCrashCollectionEnabled(bool enabled) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void LogEvent(const std::string& name) = 0;
};

} // namespace Partners
