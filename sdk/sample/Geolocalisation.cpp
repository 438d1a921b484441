/*
 * Fetches a location record as JSON and delivers it through callbacks. The public call reads the
 * address from the settings and starts a routine on the asking component; the routine waits for
 * the answer frame by frame, parses it into a GeolocalisationData and picks the callback. All
 * failures meet in one branch at the end, so a caller gets at most one of its two callbacks.
 */
#include "sdk/sample/Geolocalisation.h"

#include "engine/scene/Routine.h"
#include "partners/Services.h"
#include "partners/web/WebClient.h"
#include "sdk/core/VorlaSDKSettings.h"
#include "sdk/prefs/VorlaSDKLog.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace VorlaInternal
{

namespace
{
/// The field's text: a string as it stands, a number or a flag as JSON writes it.
std::string FieldText(const nlohmann::json& object, const char* name)
{
    // An absent field and a JSON null both become empty text. The string "FR" is taken without its
    // quotes, which dump would add, while the number 48.85 becomes "48.85" and a flag "true".
    const auto found = object.find(name);
    if (found == object.end() || found->is_null())
        return {};
    return found->is_string() ? found->get<std::string>() : found->dump();
}

struct Fetch
{
    std::function<void(const GeolocalisationData&)> onFetchSuccess;
    std::function<void()> onFetchFail;
};

// The parameters are taken by value because the routine outlives the call that starts it;
// references to the caller's variables would dangle after the first wait.
Engine::Routine RunFetch(std::string address, Fetch fetch)
{
    // Stays empty for an empty address, a network error or an unreadable answer, which leads each
    // of them to the failure branch.
    std::optional<GeolocalisationData> data;
    if (!address.empty())
    {
        const std::shared_ptr<Partners::WebRequest> request = Partners::Services::Web().Get(address);
        // Looks once per frame, so the game keeps running while the request is under way.
        while (!request->IsDone())
            co_yield Engine::NextFrame();

        const Partners::WebResponse response = request->Response();
        if (response.networkError)
        {
            VorlaSDKLog::Verbose("GeolocalisationUtility : FetchGeolocalisationData : " + response.error);
        }
        else
        {
            VorlaSDKLog::Verbose("GeolocalisationUtility : FetchGeolocalisationData : json = " + response.body);
            data = GeolocalisationData::FromJson(response.body);
            if (!data)
                VorlaSDKLog::LogWarning("GeolocalisationUtility : FetchGeolocalisationData : the answer is not JSON");
            else
                VorlaSDKLog::Verbose("GeolocalisationUtility : FetchGeolocalisationData : " + data->ToString());
        }
    }

    // A readable answer whose status is not "success" also counts as a failure.
    if (data && data->Success())
    {
        // Calling an empty std::function throws, so each callback is tested first; a success
        // without a success callback does not fall through to the failure one.
        if (fetch.onFetchSuccess)
            fetch.onFetchSuccess(*data);
    }
    else if (fetch.onFetchFail)
    {
        fetch.onFetchFail();
    }
}
} // namespace

std::string GeolocalisationData::ToString() const
{
    return "Success = " + std::string(Success() ? "True" : "False") + " | country = " + country +
           " | countryCode = " + countryCode + " | region = " + region + " | regionName = " + regionName +
           " | city = " + city + " | zip = " + zip + " | lat = " + lat + " | lon = " + lon +
           " | timezone = " + timezone + " | isp = " + isp + " | org = " + org + " | query = " + query;
}

std::optional<GeolocalisationData> GeolocalisationData::FromJson(std::string_view json)
{
    // The last argument turns exceptions off, so damaged text gives a discarded value. An array
    // such as [1] parses but is refused below.
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        return std::nullopt;

    GeolocalisationData data;
    data.status = FieldText(parsed, "status");
    data.country = FieldText(parsed, "country");
    data.countryCode = FieldText(parsed, "countryCode");
    data.region = FieldText(parsed, "region");
    data.regionName = FieldText(parsed, "regionName");
    data.city = FieldText(parsed, "city");
    data.zip = FieldText(parsed, "zip");
    data.lat = FieldText(parsed, "lat");
    data.lon = FieldText(parsed, "lon");
    data.timezone = FieldText(parsed, "timezone");
    data.isp = FieldText(parsed, "isp");
    data.org = FieldText(parsed, "org");
    data.query = FieldText(parsed, "query");
    return data;
}

void GeolocalisationUtility::FetchGeolocalisationData(Engine::Component& askingComponent,
                                                      std::function<void(const GeolocalisationData&)> onFetchSuccess,
                                                      std::function<void()> onFetchFail)
{
    const VorlaSDKSettings* settings = VorlaSDKSettings::Instance();
    // Missing settings give an empty address, for which the routine skips the request and reports
    // failure.
    std::string address = settings ? settings->geolocationAddress : std::string();
    askingComponent.StartRoutine(
        RunFetch(std::move(address), Fetch{std::move(onFetchSuccess), std::move(onFetchFail)}));
}

} // namespace VorlaInternal
