/*
 * Declares a scriptable social service whose state lives in memory behind one mutex and whose
 * calls are reported to an `EventJournal` owned elsewhere. A test scripts the outcome first, then
 * calls `Initialize`, since the script is read only during that call.
 */
#pragma once

#include "partners/social/SocialSdk.h"

#include <mutex>

namespace Partners
{

class EventJournal;

/// The social network of the desktop build: initialising succeeds unless scripted otherwise, and what it is
/// told goes to the journal as "social" entries.
class StandInSocial final : public SocialSdk
{
public:
    explicit StandInSocial(EventJournal& journal);

    void ScriptInitializeFails(bool fails) { initializeFails = fails; }

    bool IsInitialized() const override;
    void Initialize(std::function<void()> completed) override;
    void ActivateApp() override;
    void SetAdvertiserIdCollectionEnabled(bool enabled) override;
    void SetAutoLogAppEventsEnabled(bool enabled) override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const std::map<std::string, std::string>& parameters) override;
    void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) override;

    bool AdvertiserIdCollection() const { return advertiserIdCollection; }
    bool AutoLogAppEvents() const { return autoLogAppEvents; }
    int ActivationCount() const { return activations; }
    std::vector<std::string> DataProcessingOptions() const;

private:
    // Held by reference, so the journal must outlive this object.
    EventJournal& journal;
    // Mutable, so that const readers such as `IsInitialized` can lock it.
    mutable std::mutex mutex;
    bool initializeFails = false;
    bool initialized = false;
    // Both collection switches start on: they read true until a setter turns them off.
    bool advertiserIdCollection = true;
    bool autoLogAppEvents = true;
    int activations = 0;
    std::vector<std::string> dataProcessingOptions;
};

} // namespace Partners
