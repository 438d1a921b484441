/*
 * Connects the sample scene's buttons and displays to the SDK. The base class finds the button on
 * its object and links its click to the virtual OnClick, where a derived class makes its call.
 * Classes that need more set it up in their start hook, after the button was found at creation.
 * Listeners added to the button or the SDK are removed again on destruction, since they point to
 * the component.
 */
#include "sdk/sample/SampleButtons.h"

#include "engine/core/Failure.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schedule.h"
#include "sdk/ads/VorlaAdsManager.h"
#include "sdk/facade/VorlaSDK.h"
#include "sdk/prefs/VorlaSDKLog.h"

#include <charconv>

namespace VorlaSDKSample
{

using Vorla::VorlaSDK;

namespace
{
// Both bounds can occur: the calls to Range pass the upper one plus 1.
constexpr int lowestRandomScore = 1;
constexpr int highestRandomScore = 100;
} // namespace

void ButtonBase::OnComponentCreated()
{
    // On an object without a button the reference stays empty, and no click is connected or later
    // removed.
    button = Owner().GetComponent<Engine::Button>();
    if (button)
        button->onClick += Engine::Callback<>(this, &ButtonBase::OnClick);
}

void ButtonBase::OnComponentDestroyed()
{
    // The callback is built anew from the same object and method as at creation, which is how the
    // earlier one is found.
    if (button)
        button->onClick -= Engine::Callback<>(this, &ButtonBase::OnClick);
}

void Button_ShowBanner::OnClick()
{
    VorlaSDK::ShowBanner();
}

void Button_HideBanner::OnClick()
{
    VorlaSDK::HideBanner();
}

void Button_NotifyGameStart::OnClick()
{
    VorlaSDK::NotifyGameStart(-1);
}

void Button_NotifyGameEnd::OnComponentStarted()
{
    PutRandomScore();
}

void Button_NotifyGameEnd::PutRandomScore()
{
    if (nextScoreInputField)
        nextScoreInputField->SetText(std::to_string(Engine::Random::Range(lowestRandomScore, highestRandomScore + 1)));
}

int Button_NotifyGameEnd::NextScore() const
{
    const std::string text = nextScoreInputField ? nextScoreInputField->text : std::string();
    int score = 0;
    // The whole text must be one integer that fits: "42" gives 42 and "-5" gives -5, while "42a",
    // " 7", an empty field or a number too large for int gives a random score.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), score);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return Engine::Random::Range(lowestRandomScore, highestRandomScore + 1);
    return score;
}

void Button_NotifyGameEnd::OnClick()
{
    // The field is read before the next random score overwrites it.
    VorlaSDK::NotifyGameEnd(NextScore(), true);
    PutRandomScore();
}

void Button_NotifyInterstitialOpportunity::OnClick()
{
    VorlaSDK::NotifyInterstitialOpportunity();
}

void Button_ShowRewarded::OnComponentStarted()
{
    // Starts as unavailable, so the button cannot be clicked until the SDK reports an ad. Doing
    // this before listening keeps it from overwriting a later report.
    OnRewardedAvailable(false);
    VorlaSDK::AddRewardedAvailableListener(Engine::Callback<bool>(this, &Button_ShowRewarded::OnRewardedAvailable));
    listening = true;
}

void Button_ShowRewarded::OnComponentDestroyed()
{
    // This override replaces the base's hook, so the base must be called or the click callback
    // would stay on the button.
    ButtonBase::OnComponentDestroyed();
    // An object destroyed before its start hook ran has no listener to remove.
    if (listening)
        VorlaSDK::RemoveRewardedAvailableListener(
            Engine::Callback<bool>(this, &Button_ShowRewarded::OnRewardedAvailable));
}

void Button_ShowRewarded::OnRewardedAvailable(bool available)
{
    if (available)
        VorlaSDK::NotifyRewardedOpportunityStart(id);
    else
        VorlaSDK::NotifyRewardedOpportunityEnd(id);
    if (button)
        button->interactable = available;
}

void Button_ShowRewarded::OnRewardedEnd(bool success)
{
    VorlaInternal::VorlaSDKLog::Log(std::string("Button_ShowRewarded : OnRewardedEnd : success = ") +
                                    (success ? "True" : "False"));
}

void Button_ShowRewarded::OnClick()
{
    VorlaSDK::ShowRewarded(id, Engine::Callback<bool>(this, &Button_ShowRewarded::OnRewardedEnd));
}

void Button_ShowPrivacySettings::OnClick()
{
    VorlaSDK::ShowPrivacySettings();
}

void Button_ShowPrivacySettings::OnSelectToManagePrivacy(bool managePrivacy)
{
    if (managePrivacy)
        Owner().SetActive(true);
    else
        Engine::Destroy(Owner());
}

void Button_ShowMediationTestSuite::OnComponentStarted()
{
    Engine::Destroy(Owner());
}

void Button_ShowMediationTestSuite::OnClick()
{
    if (VorlaInternal::VorlaAdsManager* ads = VorlaInternal::VorlaAdsManager::Instance())
        ads->ShowMediationTestSuite();
}

void Button_SimulateCrash::OnComponentStarted()
{
    Engine::Destroy(Owner());
}

void Button_SimulateCrash::OnClick()
{
    Engine::Fail(crashMessage);
}

void Button_Reload::OnClick()
{
    const Engine::SceneHandle active = Engine::Scenes::ActiveScene();
    // Scenes are loaded by name, so the name is looked up from the active scene's build index.
    Engine::Scenes::LoadScene(Engine::Scenes::BuildSceneName(active.BuildIndex()));
}

void Button_BestScore::OnFrame()
{
    if (textComponent)
        textComponent->text = prefix + std::to_string(VorlaSDK::BestScore());
}

void SampleABTestVariantIDDisplay::OnComponentStarted()
{
    // A text that was already assigned takes precedence over the one on this object.
    if (!textComponent)
        textComponent = Owner().GetComponent<Engine::Text>();
    if (textComponent)
        textComponent->text = "AB Test Variant ID = " + std::to_string(VorlaSDK::ABTestCohortVariantIndex());
}

void Rotate::OnFrame()
{
    // Scaling by the frame time keeps the speed independent of the frame rate: 90 degrees per
    // second over a 0.02 s frame turns 1.8 degrees.
    const Engine::Quaternion turn = Engine::AngleAxis(rotateSpeed * Engine::Time::DeltaTime(), rotateAxis);
    // Multiplied on the right, the turn is about the object's own axes, not its parent's.
    Owner().SetLocalRotation(Owner().LocalRotation() * turn);
}

} // namespace VorlaSDKSample
