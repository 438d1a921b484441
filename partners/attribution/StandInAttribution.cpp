/*
 * Keeps one tracker per API key and writes the calls the trackers receive to one shared journal.
 * Instance creates a tracker on first request, and the map owns it from then on. Trackers also
 * hold their opt-in state and connect count, so the query methods need not search the journal.
 */
#include "partners/attribution/StandInAttribution.h"

#include "partners/journal/EventJournal.h"

namespace Partners
{

class StandInAttribution::Tracker final : public AttributionTracker
{
public:
    explicit Tracker(EventJournal& journal) : journal(journal) {}

    void OptIn() override
    {
        fullOptIn = true;
        parameters.clear();
        journal.Record({"attribution", "optIn", "full", {}});
    }

    void OptIn(const std::vector<std::string>& only) override
    {
        // Replaces an earlier opt-in, full or partial, rather than adding to it.
        fullOptIn = false;
        parameters = only;
        std::map<std::string, std::string> values;
        for (const std::string& parameter : only)
            values[parameter] = "on";
        journal.Record({"attribution", "optIn", "partial", std::move(values)});
    }

    void Connect() override
    {
        ++connects;
        journal.Record({"attribution", "connect", "", {}});
    }

    void SendEvent(const std::string& name, const std::string& value) override
    {
        journal.Record({"attribution", "event", name, {{"value", value}}});
    }

    EventJournal& journal;
    bool fullOptIn = false;
    std::vector<std::string> parameters;
    int connects = 0;
};

StandInAttribution::StandInAttribution(EventJournal& journal) : journal(journal) {}

// Defined here because destroying the map's pointers needs the complete Tracker, which the header
// only declares.
StandInAttribution::~StandInAttribution() = default;

AttributionTracker& StandInAttribution::Instance(const std::string& apiKey)
{
    // A new key gets a null pointer, which the check below fills. The tracker lives on the heap,
    // so the returned reference stays valid as the map grows.
    auto& tracker = trackers[apiKey];
    if (!tracker)
        tracker = std::make_unique<Tracker>(journal);
    return *tracker;
}

int StandInAttribution::ConnectCount() const
{
    int count = 0;
    // Repeated connects count too: two on one key and one on another give 3.
    for (const auto& [key, tracker] : trackers)
        count += tracker->connects;
    return count;
}

std::vector<std::string> StandInAttribution::OptInParameters() const
{
    return trackers.empty() ? std::vector<std::string>{} : trackers.begin()->second->parameters;
}

bool StandInAttribution::OptedInFully() const
{
    return !trackers.empty() && trackers.begin()->second->fullOptIn;
}

} // namespace Partners
