/*
 * Passes the button's click straight on to the SDK.
 */
#include "game/level/PrivacySettingsButton.h"

#include "sdk/facade/VorlaSDK.h"

void PrivacySettingsButton::OpenPrivacySettings()
{
    Vorla::VorlaSDK::ShowPrivacySettings();
}
