#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Engine
{
class CanvasGroup;
class Image;
class RectTransform;
} // namespace Engine

namespace VorlaInternal
{

/// An ad view that the SDK draws itself when no mediation service is there: it loads at once, shows its
/// `visual` (with an optional `inputMask` that keeps touches off the game) and tells of each step.
class VorlaEmulatedElement : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("visual", &VorlaEmulatedElement::visual);
        fields("inputMask", &VorlaEmulatedElement::inputMask);
        fields("OnOpened", &VorlaEmulatedElement::OnOpened);
        fields("OnClosed", &VorlaEmulatedElement::OnClosed);
        fields("OnLoaded", &VorlaEmulatedElement::OnLoaded);
    }

    Engine::Ref<Engine::SceneObject> visual;
    Engine::Ref<Engine::SceneObject> inputMask; ///< Optional.

    Engine::Callback<> OnOpened;
    Engine::Callback<> OnClosed;
    Engine::Callback<> OnLoaded;

    bool IsReady() const { return isReady; }

    virtual void Load();
    virtual void Show();
    virtual void Close();

protected:
    void OnComponentCreated() override;

    void SetShown(bool shown);

    Engine::Ref<Engine::RectTransform> visualTransform; ///< The visual's rectangle, found at creation.
    bool isReady = false;
};

/// The emulated banner: it only shows and hides its visual, and stays loaded.
class VorlaEmulatedBanner : public VorlaEmulatedElement
{
public:
    static void Describe(auto& fields) { VorlaEmulatedElement::Describe(fields); }

    void Show() override;
    void Close() override;
};

/// The emulated interstitial: it rises from below the screen while it fades in.
class VorlaEmulatedInterstitial : public VorlaEmulatedElement
{
public:
    static void Describe(auto& fields)
    {
        VorlaEmulatedElement::Describe(fields);
        fields("canvasGroup", &VorlaEmulatedInterstitial::canvasGroup);
        fields("animationDuration", &VorlaEmulatedInterstitial::animationDuration);
        fields.Method("Close", &VorlaEmulatedInterstitial::CloseButton);
    }

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    float animationDuration = 0.5f; ///< Real seconds of the rise.

    void Show() override;
    void Close() override;

protected:
    void OnComponentCreated() override;

private:
    void CloseButton() { Close(); }

    Engine::RoutineHandle showRoutine;
    Engine::Vector2 restPosition{0, 0};
};

/// The emulated rewarded ad: it rises like the interstitial and counts down `delay` seconds, after which
/// closing it earns the reward; closing earlier asks first, and gives none.
class VorlaEmulatedRewarded : public VorlaEmulatedElement
{
public:
    static void Describe(auto& fields)
    {
        VorlaEmulatedElement::Describe(fields);
        fields("TimeIndicator", &VorlaEmulatedRewarded::TimeIndicator);
        fields("QuitModal", &VorlaEmulatedRewarded::QuitModal);
        fields("canvasGroup", &VorlaEmulatedRewarded::canvasGroup);
        fields("animationDuration", &VorlaEmulatedRewarded::animationDuration);
        fields("delay", &VorlaEmulatedRewarded::delay);
        fields("OnClosedSuccess", &VorlaEmulatedRewarded::OnClosedSuccess);
        fields.Method("TryToClose", &VorlaEmulatedRewarded::TryToClose);
        fields.Method("CloseChoice", &VorlaEmulatedRewarded::CloseChoice);
        fields.Method("Quit", &VorlaEmulatedRewarded::Quit);
        fields.Method("KeepWatching", &VorlaEmulatedRewarded::KeepWatching);
    }

    Engine::Ref<Engine::Image> TimeIndicator; ///< A radial fill that empties as the countdown runs.
    Engine::Ref<Engine::SceneObject> QuitModal;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    float animationDuration = 0.5f; ///< Real seconds of the rise.
    float delay = 3;                ///< Real seconds to watch for the reward.

    /// Whether the reward was earned.
    Engine::Callback<bool> OnClosedSuccess;

    void Show() override;
    void Close() override;

    /// The close button: closes once the countdown is over, else pauses it and asks.
    void TryToClose();
    /// The quit dialog's answer: quit closes without reward, otherwise the countdown goes on.
    void CloseChoice(bool quit);

    bool HasWaited() const { return hasWaited; }
    bool IsPaused() const { return isPaused; }

protected:
    void OnComponentCreated() override;

private:
    void Quit() { CloseChoice(true); }
    void KeepWatching() { CloseChoice(false); }
    Engine::Routine Countdown();

    bool hasWaited = false;
    bool isPaused = false;
    Engine::RoutineHandle delayRoutine;
    Engine::RoutineHandle showRoutine;
    Engine::Vector2 restPosition{0, 0};
};

} // namespace VorlaInternal
