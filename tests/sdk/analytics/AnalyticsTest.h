#pragma once

#include "engine/EngineTypes.h"
#include "partners/PartnerTypes.h"
#include "partners/Services.h"
#include "partners/analytics/CloudAnalyticsSdk.h"
#include "partners/attribution/StandInAttribution.h"
#include "partners/threading/CallbackThread.h"
#include "sdk/SdkTypes.h"
#include "sdk/analytics/CloudServiceManager.h"
#include "sdk/analytics/VorlaAnalyticsManager.h"
#include "sdk/core/VorlaSDKSettings.h"
#include "sdk/privacy/VorlaPrivacyManager.h"
#include "tests/support/EngineTest.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

/// One event as the cloud service was given it, its parameters in order.
struct SentEvent
{
    std::string name;
    Partners::EventParameters parameters;

    /// The value of a parameter; empty when it has none.
    std::string Value(const std::string& parameter) const
    {
        for (const auto& [key, value] : parameters)
            if (key == parameter)
                return value;
        return {};
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& parameter : parameters)
            names.push_back(parameter.first);
        return names;
    }
};

/// A cloud analytics service that keeps what it is sent in order, and answers its dependency check on the
/// services' callback thread with the scripted status.
class RecordingCloudAnalytics final : public Partners::CloudAnalyticsSdk
{
public:
    Partners::DependencyStatus status = Partners::DependencyStatus::Available;
    std::vector<SentEvent> events;
    std::map<std::string, std::string> userProperties;
    bool collection = true;
    bool crashCollection = false;

    void CheckAndFixDependencies(std::function<void(Partners::DependencyStatus)> continuation) override
    {
        Partners::Services::Thread().Post([continuation, answer = status] { continuation(answer); });
    }
    void SetLogLevel(Partners::CloudLogLevel) override {}
    void SetCrashCollectionEnabled(bool enabled) override { crashCollection = enabled; }
    void SetAnalyticsCollectionEnabled(bool enabled) override { collection = enabled; }
    void SetUserProperty(const std::string& name, const std::string& value) override { userProperties[name] = value; }
    void LogEvent(const std::string& name, const Partners::EventParameters& parameters) override
    {
        events.push_back({name, parameters});
    }
    void LogEvent(const std::string& name) override { events.push_back({name, {}}); }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        names.reserve(events.size());
        for (const SentEvent& event : events)
            names.push_back(event.name);
        return names;
    }
};

/// A run with the SDK's settings, a recording cloud service, the stand-in attribution, and the analytics
/// manager with the cloud service manager beside it, as the SDK root makes them.
class AnalyticsTest : public EngineTest
{
protected:
    AnalyticsTest()
    {
        Engine::RegisterEngineTypes();
        Partners::RegisterPartnerTypes();
        VorlaInternal::RegisterSdkTypes();
        SetUpRun();
    }

    /// What every launch needs: new settings and services, the run's console kept.
    void SetUpRun()
    {
        VorlaInternal::VorlaSDKSettings::SetInstance(std::make_shared<VorlaInternal::VorlaSDKSettings>());
        cloud = &Partners::Services::Install(std::make_unique<RecordingCloudAnalytics>());
    }

    void RelaunchRun()
    {
        Relaunch();
        SetUpRun();
    }

    static void GiveConsent(bool allowed = true)
    {
        VorlaInternal::VorlaPrivacyManager::SetAnalyticsEnabled(allowed);
        VorlaInternal::VorlaPrivacyManager::SetAdsEnabled(allowed);
        VorlaInternal::VorlaPrivacyManager::SetAgeEnabled(allowed);
    }

    /// The SDK root's two analytics children; the cloud service starts its check at once.
    VorlaInternal::VorlaAnalyticsManager& MakeManagers()
    {
        Engine::SceneObject& root = MakeObject("VorlaSDKManager");
        Engine::SceneObject::Create("CloudServiceManager", &root).AddComponent<VorlaInternal::CloudServiceManager>();
        return Engine::SceneObject::Create("VorlaAnalyticsManager", &root)
            .AddComponent<VorlaInternal::VorlaAnalyticsManager>();
    }

    /// Lets the dependency check answer from its thread, and the next frame take the answer up.
    void LetTheCloudServiceStart()
    {
        Partners::Services::Drain();
        RunFrame();
    }

    static Partners::StandInAttribution& Attribution()
    {
        return dynamic_cast<Partners::StandInAttribution&>(Partners::Services::Attribution());
    }

    /// The attribution events, as "name=value".
    static std::vector<std::string> AttributionEvents();

    RecordingCloudAnalytics* cloud = nullptr;
};
