#pragma once

#include <optional>
#include <string>

namespace Partners
{

struct AdvertisingIdInfo
{
    std::string id;
    bool limitAdTracking = true;
};

/// The device's advertising id and its limit-ad-tracking flag. None when the device cannot tell.
class AdvertisingIdClient
{
public:
    virtual ~AdvertisingIdClient() = default;

    virtual std::optional<AdvertisingIdInfo> GetAdvertisingIdInfo() = 0;
};

/// A desktop has no advertising id, so tracking counts as limited; tests may script another answer.
class StandInAdvertisingId final : public AdvertisingIdClient
{
public:
    void Script(std::optional<AdvertisingIdInfo> info) { answer = std::move(info); }

    std::optional<AdvertisingIdInfo> GetAdvertisingIdInfo() override { return answer; }

private:
    std::optional<AdvertisingIdInfo> answer = AdvertisingIdInfo{"", true};
};

} // namespace Partners
