#pragma once

#include "engine/scene/Component.h"
#include "sdk/analytics/EventProperty.h"

#include <string>

namespace VorlaInternal
{

/// The analytics back-end of an emulated run: events go to the SDK's verbose log and nowhere else.
class VorlaAnalyticsEmulationManager : public Engine::Behaviour
{
public:
    static void Describe(auto&) {}

    void Initialize() { isInitialized = true; }
    void UpdatePrivacySettings();
    void SendEvent(const std::string& eventName, const Vorla::EventProperties& properties);

    bool IsInitialized() const { return isInitialized; }

private:
    bool isInitialized = false;
};

} // namespace VorlaInternal
