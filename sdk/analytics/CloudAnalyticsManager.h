#pragma once

#include "engine/scene/Component.h"
#include "sdk/analytics/EventProperty.h"
#include "sdk/analytics/VorlaSnapshot.h"

#include <string>
#include <vector>

namespace VorlaInternal
{

/// The back-end over the cloud analytics service. Until the service has started it keeps the first ten
/// events and drops the rest; once started it sends the kept ones in order, then every event as it comes.
class CloudAnalyticsManager : public Engine::Behaviour
{
public:
    static void Describe(auto&) {}

    static constexpr std::size_t MaximumStoredEvents = 10;

    /// Waits for the cloud service to start.
    void Initialize();
    void SendEvent(const std::string& eventName, const Vorla::EventProperties& properties);
    /// The ad-personalisation signal and the collection switch follow the player's consent.
    void UpdatePrivacySettings();

    bool Initialised() const { return initialised; }
    const std::vector<VorlaStoredEvent>& StoredEvents() const { return storedEvents; }

private:
    void OnInitialisationComplete(bool success);

    bool initialised = false;
    std::vector<VorlaStoredEvent> storedEvents;
};

} // namespace VorlaInternal
