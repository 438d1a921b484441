#pragma once

#include "engine/scene/Component.h"

/// The settings menu's privacy button: its click (`OpenPrivacySettings`, called by name) opens the SDK's privacy
/// settings, where the player can change the consents given at the first launch.
class PrivacySettingsButton : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields.Method("OpenPrivacySettings", &PrivacySettingsButton::OpenPrivacySettings);
    }

    void OpenPrivacySettings();
};
