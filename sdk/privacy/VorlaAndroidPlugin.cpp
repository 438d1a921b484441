/*
 * Wraps the advertising-id and native-dialog services. Each id query asks the service anew, and a
 * missing answer is logged and treated as the stricter case: tracking counts as limited and the
 * placeholder id is returned. ShowPopUp passes on the object and method names that the answer is
 * addressed to, and GetPopUpResponse decodes the text of such an answer.
 */
#include "sdk/privacy/VorlaAndroidPlugin.h"

#include "partners/Services.h"
#include "partners/device/AdvertisingIdClient.h"
#include "partners/dialog/NativeDialog.h"
#include "sdk/prefs/VorlaSDKLog.h"

#include <charconv>

namespace Vorla::Android
{

using VorlaInternal::VorlaSDKLog;

bool VorlaAndroidPlugin::GetLATStatus()
{
    const auto info = Partners::Services::AdvertisingId().GetAdvertisingIdInfo();
    if (!info)
    {
        VorlaSDKLog::LogError("VorlaAndroidPlugin : GetLATStatus : Can't access lat status");
        return true;
    }
    return info->limitAdTracking;
}

std::string VorlaAndroidPlugin::GetAdvertisingId()
{
    const auto info = Partners::Services::AdvertisingId().GetAdvertisingIdInfo();
    if (!info)
    {
        VorlaSDKLog::LogError("VorlaANdroidPlugin : GetLATStatus : Can't access GAID");
        return noAdvertisingId;
    }
    // An id is withheld under a tracking limit even when the service supplied one, so callers need
    // not check the limit before showing or mailing it.
    if (info->limitAdTracking || info->id.empty())
        return noAdvertisingId;
    return info->id;
}

void VorlaAndroidPlugin::ShowPopUp(const std::string& title, const std::string& message, const std::string& yes,
                                   const std::string& no, const std::string& objectName, const std::string& methodName)
{
    Partners::Services::Dialog().ShowDialogPopup(title, message, yes, no, objectName, methodName);
}

PopUpResponse VorlaAndroidPlugin::GetPopUpResponse(const std::string& message)
{
    int value = 0;
    const char* end = message.data() + message.size();
    const auto [last, error] = std::from_chars(message.data(), end, value);
    // Parsing stops at the first character that is not part of the number, so the end check is
    // what rejects "1x". Empty text, a leading space and a number too large for int give an error
    // instead.
    if (error != std::errc{} || last != end)
        return PopUpResponse::Undefined;
    switch (value)
    {
    case 0:
        return PopUpResponse::Dismiss;
    case 1:
        return PopUpResponse::Positive;
    case 2:
        return PopUpResponse::Negative;
    default:
        return PopUpResponse::Undefined;
    }
}

} // namespace Vorla::Android
