#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Partners
{

/// The install-attribution service's instance for one API key.
class AttributionTracker
{
public:
    virtual ~AttributionTracker() = default;

    virtual void OptIn() = 0;
    /// Opts in to the named parameters only.
    virtual void OptIn(const std::vector<std::string>& parameters) = 0;
    virtual void Connect() = 0;
    virtual void SendEvent(const std::string& name, const std::string& value) = 0;
};

/// The install-attribution service.
class AttributionSdk
{
public:
    virtual ~AttributionSdk() = default;

    /// The instance for an API key, made on first use and the same object afterwards.
    virtual AttributionTracker& Instance(const std::string& apiKey) = 0;
};

} // namespace Partners
