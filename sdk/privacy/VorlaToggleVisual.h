#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine
{
class Button;
class Image;
class SceneObject;
class Toggle;
} // namespace Engine

namespace VorlaInternal
{

/// The look of a consent switch: its on or off handle, and its background in the matching colour.
class VorlaToggleVisual : public Engine::Component
{
public:
    static void Describe(auto& fields)
    {
        fields("offHandle", &VorlaToggleVisual::offHandle);
        fields("onHandle", &VorlaToggleVisual::onHandle);
        fields("background", &VorlaToggleVisual::background);
        fields("offColor", &VorlaToggleVisual::offColor);
        fields("onColor", &VorlaToggleVisual::onColor);
    }

    void Apply(bool on);

    Engine::Ref<Engine::SceneObject> offHandle;
    Engine::Ref<Engine::SceneObject> onHandle;
    Engine::Ref<Engine::Image> background;
    Engine::Color offColor = Engine::Color::White;
    Engine::Color onColor = Engine::Color::White;

private:
    void OnComponentCreated() override;
    void OnEnabled() override;
    void OnComponentDestroyed() override;

    Engine::Ref<Engine::Toggle> toggle;
};

/// The iOS tracking pre-prompt: its OK button closes it. Nothing opens it on this platform.
class PreIOSIDFATrackingPopUp : public Engine::Component
{
public:
    static void Describe(auto& fields) { fields("okButton", &PreIOSIDFATrackingPopUp::okButton); }

    Engine::Ref<Engine::Button> okButton;

private:
    void OnComponentCreated() override;
    void Dismiss();
};

} // namespace VorlaInternal
