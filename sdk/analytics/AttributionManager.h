#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace VorlaInternal
{

/// The back-end over the install-attribution service: it connects with the API key, opts in as far as the
/// player's consent allows, tells of the monetization events, and connects again at every resume.
class AttributionManager : public Engine::Behaviour
{
public:
    static void Describe(auto& fields) { fields("apiKey", &AttributionManager::apiKey); }

    /// The service's key; from the SDK's settings when empty. Never logged.
    std::string apiKey;

    bool Started() const { return started; }

    void Initialize();
    void Connect();
    /// Full opt-in with consent; without it, only the device id, the country and the platform.
    void UpdatePrivacySettings();
    void SendEvent(const std::string& eventName, const std::string& parameter);

protected:
    void OnApplicationPause(bool paused) override;

private:
    const std::string& ApiKey();

    bool started = false;
};

} // namespace VorlaInternal
