/*
 * Answers dependency checks from a scripted status and turns analytics calls into journal entries.
 * A check takes its status on the calling thread and hands the answer to the callback thread,
 * while the other calls finish before they return. The collection switch decides whether events
 * are written; log level and crash collection are only stored for the getters.
 */
#include "partners/analytics/StandInCloudAnalytics.h"

#include "partners/journal/EventJournal.h"
#include "partners/threading/CallbackThread.h"

namespace Partners
{

const char* DependencyStatusName(DependencyStatus status)
{
    switch (status)
    {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::UnavailableDisabled:
        return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
        return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
        return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired:
        return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating:
        return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther:
        return "UnavailableOther";
    }
    // Reached only by a number outside the enum. The switch has no default, so compilers can warn
    // when a new status has no name here.
    return "UnavailableOther";
}

StandInCloudAnalytics::StandInCloudAnalytics(CallbackThread& thread, EventJournal& journal)
    : thread(thread)
    , journal(journal)
{
}

void StandInCloudAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation)
{
    // Read before posting, so a status scripted after this call changes later checks but not the
    // one on its way.
    const DependencyStatus status = dependencyStatus.load();
    thread.Post([continuation = std::move(continuation), status] { continuation(status); });
}

void StandInCloudAnalytics::SetLogLevel(CloudLogLevel level)
{
    logLevel = level;
}

void StandInCloudAnalytics::SetCrashCollectionEnabled(bool enabled)
{
    crashCollection = enabled;
}

void StandInCloudAnalytics::SetAnalyticsCollectionEnabled(bool enabled)
{
    collectionEnabled = enabled;
    journal.Record({"analytics", "collection", enabled ? "on" : "off", {}});
}

void StandInCloudAnalytics::SetUserProperty(const std::string& name, const std::string& value)
{
    journal.Record({"analytics", "userProperty", name, {{"value", value}}});
}

void StandInCloudAnalytics::LogEvent(const std::string& name, const EventParameters& parameters)
{
    if (!collectionEnabled)
        return;
    // The map sorts by key and keeps the last value of a repeated one: {a, 1}, {a, 2} is recorded
    // as a = 2.
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : parameters)
        values[key] = value;
    journal.Record({"analytics", "event", name, std::move(values)});
}

void StandInCloudAnalytics::LogEvent(const std::string& name)
{
    LogEvent(name, {});
}

} // namespace Partners
