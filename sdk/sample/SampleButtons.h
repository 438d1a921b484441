#pragma once

#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <string>

/// The buttons of the SDK's sample scene: each calls one operation of the facade, so that every path of the SDK
/// can be tried by hand.
namespace VorlaSDKSample
{

/// Finds the button on its object at creation and calls `OnClick` for each of its clicks.
class ButtonBase : public Engine::Behaviour
{
public:
    Engine::Ref<Engine::Button> button;

    virtual void OnClick() = 0;

protected:
    void OnComponentCreated() override;
    void OnComponentDestroyed() override;
};

class Button_ShowBanner : public ButtonBase
{
public:
    static void Describe(auto&) {}
    void OnClick() override;
};

class Button_HideBanner : public ButtonBase
{
public:
    static void Describe(auto&) {}
    void OnClick() override;
};

/// Starts a game of level -1: a game that reports no level.
class Button_NotifyGameStart : public ButtonBase
{
public:
    static void Describe(auto&) {}
    void OnClick() override;
};

/// Ends the game with the score in its field (a random one when the field holds no number), won.
class Button_NotifyGameEnd : public ButtonBase
{
public:
    static void Describe(auto& fields) { fields("nextScoreInputField", &Button_NotifyGameEnd::nextScoreInputField); }

    Engine::Ref<Engine::InputField> nextScoreInputField;

    void OnClick() override;
    /// The field's integer, or a random score of 1 to 100.
    int NextScore() const;

private:
    void OnComponentStarted() override;
    void PutRandomScore();
};

class Button_NotifyInterstitialOpportunity : public ButtonBase
{
public:
    static void Describe(auto&) {}
    void OnClick() override;
};

/// Interactable only while a rewarded ad is available, and tells the SDK of each opportunity.
class Button_ShowRewarded : public ButtonBase
{
public:
    static void Describe(auto& fields) { fields("id", &Button_ShowRewarded::id); }

    std::string id = "Sample_ShowRewardedButton";

    void OnClick() override;
    void OnRewardedAvailable(bool available);
    void OnRewardedEnd(bool success);

protected:
    void OnComponentStarted() override;
    void OnComponentDestroyed() override;

private:
    bool listening = false;
};

class Button_ShowPrivacySettings : public ButtonBase
{
public:
    static void Describe(auto&) {}
    void OnClick() override;
    /// Shown when the player may manage privacy; otherwise the button's object goes.
    void OnSelectToManagePrivacy(bool managePrivacy);
};

/// Only for device builds: it removes its object at its start hook.
class Button_ShowMediationTestSuite : public ButtonBase
{
public:
    static void Describe(auto&) {}
    void OnClick() override;

protected:
    void OnComponentStarted() override;
};

/// Only for device builds: it removes its object at its start hook.
class Button_SimulateCrash : public ButtonBase
{
public:
    static constexpr const char* crashMessage = "Vorla SDK Sample Crash Test";

    static void Describe(auto&) {}
    void OnClick() override;

protected:
    void OnComponentStarted() override;
};

/// Loads the active scene again.
class Button_Reload : public ButtonBase
{
public:
    static void Describe(auto&) {}
    void OnClick() override;
};

/// Shows the best score, every frame.
class Button_BestScore : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("prefix", &Button_BestScore::prefix);
        fields("textComponent", &Button_BestScore::textComponent);
    }

    std::string prefix = "Best Score = ";
    Engine::Ref<Engine::Text> textComponent;

private:
    void OnFrame() override;
};

/// Shows the player's A/B cohort once, at its start.
class SampleABTestVariantIDDisplay : public Engine::Behaviour
{
public:
    static void Describe(auto& fields) { fields("textComponent", &SampleABTestVariantIDDisplay::textComponent); }

    Engine::Ref<Engine::Text> textComponent; ///< The text on its own object when not set.

private:
    void OnComponentStarted() override;
};

/// Spins its object.
class Rotate : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("rotateSpeed", &Rotate::rotateSpeed);
        fields("rotateAxis", &Rotate::rotateAxis);
    }

    float rotateSpeed = 90; ///< Degrees per second.
    Engine::Vector3 rotateAxis{0.5f, 1, 0.25f};

private:
    void OnFrame() override;
};

} // namespace VorlaSDKSample
