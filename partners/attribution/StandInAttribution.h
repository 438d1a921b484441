#pragma once

#include "partners/attribution/AttributionSdk.h"

#include <map>
#include <memory>
#include <string>

namespace Partners
{

class EventJournal;

/// The attribution service of the desktop build: everything it is told goes to the journal as
/// "attribution" entries. The API key is never written anywhere.
class StandInAttribution final : public AttributionSdk
{
public:
    explicit StandInAttribution(EventJournal& journal);
    ~StandInAttribution() override;

    AttributionTracker& Instance(const std::string& apiKey) override;

    int ConnectCount() const;
    /// The parameters of the last opt-in; empty after a full one.
    std::vector<std::string> OptInParameters() const;
    bool OptedInFully() const;

private:
    class Tracker;

    EventJournal& journal;
    std::map<std::string, std::unique_ptr<Tracker>> trackers;
};

} // namespace Partners
