#include "sdk/emulation/VorlaEmulatedElement.h"

#include "engine/core/Maths.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/emulation/EmulationSettings.h"
#include "sdk/prefs/VorlaUtility.h"

namespace VorlaInternal
{

namespace
{
/// The alpha a view starts its rise at, and ends it at.
constexpr float RiseStartAlpha = 0.7f;
constexpr float RiseEndAlpha = 1;

/// The height of the screen in the view's units, which is how far below its rest a view starts its rise.
float ScreenHeight(const Engine::RectTransform& rect)
{
    if (const Engine::Canvas* canvas = rect.RootCanvas())
        return canvas->Size().y;
    return Engine::Canvas::ScreenSize().y;
}

/// Moves the visual from one screen below its rest up to it, fading it in, over `duration` real seconds. Each
/// frame closes the fraction t of the way that is left, so the rise slows as it arrives.
Engine::Routine RiseIntoView(Engine::Ref<Engine::RectTransform> visual, Engine::Ref<Engine::CanvasGroup> group,
                             Engine::Vector2 rest, float duration)
{
    float elapsed = 0;
    while (visual)
    {
        const float t = duration > 0 ? elapsed / duration : 1;
        if (t >= 1)
            break;
        visual->anchoredPosition = Engine::Lerp(visual->anchoredPosition, rest, t);
        if (group)
            group->alpha = VorlaUtility::Remap(t, 0, 1, RiseStartAlpha, RiseEndAlpha);
        co_yield Engine::NextFrame();
        elapsed += Engine::Time::UnscaledDeltaTime();
    }
    if (visual)
        visual->anchoredPosition = rest;
    if (group)
        group->alpha = RiseEndAlpha;
}

/// Puts the visual one screen below its rest, transparent, ready to rise.
void PlaceBelowScreen(Engine::RectTransform* visual, Engine::CanvasGroup* group, Engine::Vector2 rest)
{
    if (visual)
        visual->anchoredPosition = rest - Engine::Vector2{0, ScreenHeight(*visual)};
    if (group)
        group->alpha = 0;
}
} // namespace

// The base view

void VorlaEmulatedElement::OnComponentCreated()
{
    if (visual)
        visualTransform = visual->GetComponent<Engine::RectTransform>();
    SetShown(false);
}

void VorlaEmulatedElement::SetShown(bool shown)
{
    if (visual)
        visual->SetActive(shown);
    if (inputMask)
        inputMask->SetActive(shown);
}

void VorlaEmulatedElement::Load()
{
    isReady = true;
    OnLoaded();
}

void VorlaEmulatedElement::Show()
{
    OnOpened();
    SetShown(true);
}

void VorlaEmulatedElement::Close()
{
    OnClosed();
    isReady = false;
    SetShown(false);
}

// The banner

void VorlaEmulatedBanner::Show()
{
    if (visual)
        visual->SetActive(true);
}

void VorlaEmulatedBanner::Close()
{
    if (visual)
        visual->SetActive(false);
}

// The interstitial

void VorlaEmulatedInterstitial::OnComponentCreated()
{
    VorlaEmulatedElement::OnComponentCreated();
    if (visualTransform)
        restPosition = visualTransform->anchoredPosition;
}

void VorlaEmulatedInterstitial::Show()
{
    PlaceBelowScreen(visualTransform.Get(), canvasGroup.Get(), restPosition);
    VorlaEmulatedElement::Show();
    if (SkipAdsInEditor())
    {
        Close();
        return;
    }
    StopRoutine(showRoutine);
    showRoutine = StartRoutine(RiseIntoView(visualTransform, canvasGroup, restPosition, animationDuration));
}

void VorlaEmulatedInterstitial::Close()
{
    StopRoutine(std::exchange(showRoutine, {}));
    VorlaEmulatedElement::Close();
}

// The rewarded ad

void VorlaEmulatedRewarded::OnComponentCreated()
{
    VorlaEmulatedElement::OnComponentCreated();
    if (visualTransform)
        restPosition = visualTransform->anchoredPosition;
    if (QuitModal)
        QuitModal->SetActive(false);
}

void VorlaEmulatedRewarded::Show()
{
    PlaceBelowScreen(visualTransform.Get(), canvasGroup.Get(), restPosition);
    VorlaEmulatedElement::Show();
    if (SkipAdsInEditor())
    {
        hasWaited = true;
        Close();
        return;
    }
    StopRoutine(showRoutine);
    showRoutine = StartRoutine(RiseIntoView(visualTransform, canvasGroup, restPosition, animationDuration));
    StopRoutine(delayRoutine);
    delayRoutine = StartRoutine(Countdown());
}

Engine::Routine VorlaEmulatedRewarded::Countdown()
{
    hasWaited = false;
    if (TimeIndicator)
    {
        TimeIndicator->Owner().SetActive(true);
        TimeIndicator->fillAmount = 1;
    }

    float elapsed = 0;
    while (elapsed < delay)
    {
        co_yield Engine::NextFrame();
        if (isPaused)
            continue;
        elapsed += Engine::Time::UnscaledDeltaTime();
        if (TimeIndicator)
            TimeIndicator->fillAmount = std::max(0.0f, 1 - elapsed / delay);
    }

    if (TimeIndicator)
        TimeIndicator->Owner().SetActive(false);
    hasWaited = true;
}

void VorlaEmulatedRewarded::TryToClose()
{
    if (hasWaited)
    {
        Close();
        return;
    }
    isPaused = true;
    if (QuitModal)
        QuitModal->SetActive(true);
}

void VorlaEmulatedRewarded::CloseChoice(bool quit)
{
    if (QuitModal)
        QuitModal->SetActive(false);
    if (quit)
    {
        Close();
        return;
    }
    isPaused = false;
}

void VorlaEmulatedRewarded::Close()
{
    StopRoutine(std::exchange(delayRoutine, {}));
    StopRoutine(std::exchange(showRoutine, {}));

    // Closing before the countdown is over earns nothing.
    OnClosedSuccess(hasWaited);
    hasWaited = false;
    isPaused = false;
    VorlaEmulatedElement::Close();
}

} // namespace VorlaInternal
