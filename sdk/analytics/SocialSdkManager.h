#pragma once

#include "engine/scene/Component.h"
#include "sdk/analytics/EventProperty.h"

#include <string>

namespace VorlaInternal
{

/// The back-end over the social network's service: it starts the service and activates the app, and lets
/// the service collect the advertiser id and log app events only with the player's consent.
class SocialSdkManager : public Engine::Behaviour
{
public:
    static void Describe(auto&) {}

    void Initialize();
    void UpdatePrivacySettings();
    /// Ignored until the service has started.
    void SendEvent(const std::string& eventName, const Vorla::EventProperties& properties);

    bool Initialized() const { return initialized; }

private:
    void InitCallback();
    void ActivateApp();

    bool initialized = false;
};

} // namespace VorlaInternal
