#pragma once

#include "sdk/privacy/PopUpResponse.h"

#include <string>

namespace Vorla::Android
{

/// The device's side of the SDK: the advertising id with its limit-ad-tracking flag, and the native two-button
/// dialog, which answers with a message to a named scene object's named method.
class VorlaAndroidPlugin
{
public:
    static constexpr const char* noAdvertisingId = "0000-0000-0000-0000";

    /// Whether the device limits ad tracking; true when it cannot tell.
    static bool GetLATStatus();
    /// The advertising id, or the all-zero id when tracking is limited or the id cannot be read.
    static std::string GetAdvertisingId();
    static void ShowPopUp(const std::string& title, const std::string& message, const std::string& yes,
                          const std::string& no, const std::string& objectName, const std::string& methodName);
    /// "0", "1" and "2" are `Dismiss`, `Positive` and `Negative`; anything else is `Undefined`.
    static PopUpResponse GetPopUpResponse(const std::string& message);
};

} // namespace Vorla::Android
