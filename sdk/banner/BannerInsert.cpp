/*
 * Lays out the strip under the banner and keeps it fitted to the screen. Creation registers the
 * single instance and hides the strip, the start sets the canvas to pixels and does the first
 * layout, and each frame then compares the orientation and fires the callback that lays it out
 * again.
 */
#include "sdk/banner/BannerInsert.h"

#include "engine/core/PerRun.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Schedule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace VorlaInternal
{

namespace
{
Engine::PerRun<Engine::Ref<BannerInsert>> instance;
}

BannerInsert* BannerInsert::Instance()
{
    return instance->Get();
}

void BannerInsert::DisplayBannerInsert(bool on)
{
    if (UiInsert)
        UiInsert->Owner().SetActive(on);
}

void BannerInsert::SetInsertHeight()
{
    const Engine::Vector2 banner = ScreenUtility::GetBannerSize();
    const float bottom = ScreenUtility::GetSafeArea().y;
    const float stripHeight = banner.y + bottom;

    if (UiInsert)
    {
        // A banner 150 pixels high over a 60-pixel inset gives a strip 210 high with its centre at
        // 105.
        UiInsert->sizeDelta.y = stripHeight;
        UiInsert->anchoredPosition = {0, stripHeight * 0.5f};
    }
    if (VorlaLogo)
    {
        VorlaLogo->sizeDelta = banner;
        // With the same numbers the logo's centre is at 75 + 60 = 135, which matches
        // ScreenUtility::GetBannerPosition.
        VorlaLogo->anchoredPosition = {0, banner.y * 0.5f + bottom};
    }
}

void BannerInsert::OnComponentCreated()
{
    if (instance->Get() && instance->Get() != this)
    {
        Engine::Destroy(Owner());
        return;
    }
    instance.Get() = *this;
    canvasScaler = Owner().GetComponentInParent<Engine::CanvasScaler>();
    if (!canvasScaler)
        canvasScaler = Owner().GetComponentInChildren<Engine::CanvasScaler>(true);
    DisplayBannerInsert(false);
}

void BannerInsert::OnComponentStarted()
{
    if (canvasScaler)
    {
        // At constant pixel size and factor 1 a canvas unit is one pixel, so ScreenUtility's pixel
        // sizes can be used unscaled.
        canvasScaler->uiScaleMode = Engine::ScaleMode::ConstantPixelSize;
        canvasScaler->scaleFactor = 1;
    }
    previousOrientation = ScreenUtility::GetOrientation();
    SetInsertHeight();
    OnOrientationChanged.Add(this, &BannerInsert::SetInsertHeight);
}

void BannerInsert::OnFrame()
{
    const ScreenOrientation orientation = ScreenUtility::GetOrientation();
    if (orientation == previousOrientation)
        return;
    previousOrientation = orientation;
    OnOrientationChanged();
}

void BannerInsert::OnComponentDestroyed()
{
    // A duplicate that is destroyed must not clear the registered instance.
    if (instance->Get() == this)
        instance.Get() = {};
}

} // namespace VorlaInternal
