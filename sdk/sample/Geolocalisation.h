#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace VorlaInternal
{

/// The answer of an IP-geolocation service, field by field as its JSON names them.
struct GeolocalisationData
{
    static constexpr const char* status_success = "success";

    std::string status;
    std::string country;
    std::string countryCode;
    std::string region;
    std::string regionName;
    std::string city;
    std::string zip;
    std::string lat;
    std::string lon;
    std::string timezone;
    std::string isp;
    std::string org;
    std::string query;

    bool Success() const { return status == status_success; }
    std::string ToString() const;

    /// None when the text is not a JSON object; absent fields stay empty, numbers are kept as their text.
    static std::optional<GeolocalisationData> FromJson(std::string_view json);
};

/// Asks the geolocation service of the settings where the device's address lies.
class GeolocalisationUtility
{
public:
    /// Runs a routine on the asking component: it sends the request and, once answered, calls `onFetchSuccess`
    /// with a successful answer and `onFetchFail` otherwise (a network error, a damaged answer, no address).
    static void FetchGeolocalisationData(Engine::Component& askingComponent,
                                         std::function<void(const GeolocalisationData&)> onFetchSuccess,
                                         std::function<void()> onFetchFail);
};

} // namespace VorlaInternal
