#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine
{
class Button;
class Text;
} // namespace Engine

namespace VorlaInternal
{

/// A button of the privacy screens: at creation it finds its button and listens to its clicks.
class PrivacyButtonBase : public Engine::Component
{
public:
    static void DescribeBase(auto&) {}
    static void Describe(auto& fields) { DescribeBase(fields); }

    virtual void OnClick() = 0;

protected:
    void OnComponentCreated() override;
    void OnComponentDestroyed() override;

    Engine::Ref<Engine::Button> button;

private:
    void Clicked() { OnClick(); }
};

/// Opens one partner's privacy-policy page, whose address it shows.
class Button_PartnerPrivacyPolicyLink : public PrivacyButtonBase
{
public:
    static void Describe(auto& fields)
    {
        DescribeBase(fields);
        fields("url", &Button_PartnerPrivacyPolicyLink::url);
        fields("textComponent", &Button_PartnerPrivacyPolicyLink::textComponent);
    }

    void OnClick() override;

    std::string url;
    Engine::Ref<Engine::Text> textComponent;

private:
    void OnComponentStarted() override;
};

/// Opens the game's own privacy policy, from the app configuration.
class Button_PrivacyPolicyLink : public PrivacyButtonBase
{
public:
    static void Describe(auto& fields)
    {
        DescribeBase(fields);
        fields("textComponent", &Button_PrivacyPolicyLink::textComponent);
    }

    void OnClick() override;
    static std::string Url();

    Engine::Ref<Engine::Text> textComponent;

private:
    void OnComponentStarted() override;
};

/// The game's button that opens the privacy settings.
class GDPRButton : public Engine::Component
{
public:
    static void Describe(auto&) {}

private:
    void OnComponentStarted() override;
    void Clicked();
};

} // namespace VorlaInternal
