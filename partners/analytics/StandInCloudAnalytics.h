#pragma once

#include "partners/analytics/CloudAnalyticsSdk.h"

#include <atomic>

namespace Partners
{

class CallbackThread;
class EventJournal;

/// The analytics service of the desktop build: the dependency check answers on the callback thread with the
/// scripted status, and events logged while collection is on go to the journal as "analytics" entries.
class StandInCloudAnalytics final : public CloudAnalyticsSdk
{
public:
    StandInCloudAnalytics(CallbackThread& thread, EventJournal& journal);

    /// What the next dependency check answers.
    void ScriptDependencyStatus(DependencyStatus status) { dependencyStatus = status; }

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) override;
    void SetLogLevel(CloudLogLevel level) override;
    void SetCrashCollectionEnabled(bool enabled) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name, const EventParameters& parameters) override;
    void LogEvent(const std::string& name) override;

    bool CollectionEnabled() const { return collectionEnabled; }
    bool CrashCollectionEnabled() const { return crashCollection; }
    CloudLogLevel LogLevel() const { return logLevel; }

private:
    CallbackThread& thread;
    EventJournal& journal;
    std::atomic<DependencyStatus> dependencyStatus = DependencyStatus::Available;
    bool collectionEnabled = true; ///< The service collects until told otherwise.
    bool crashCollection = false;
    CloudLogLevel logLevel = CloudLogLevel::Info;
};

} // namespace Partners
