#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Partners
{

/// The social network's service: initialisation, app activation, data-collection switches, app events, and
/// the data-processing options of its ad network.
class SocialSdk
{
public:
    virtual ~SocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    /// `completed` runs on the main thread once the attempt ends, successful or not.
    virtual void Initialize(std::function<void()> completed) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserIdCollectionEnabled(bool enabled) = 0;
    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const std::map<std::string, std::string>& parameters) = 0;
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) = 0;
};

} // namespace Partners
