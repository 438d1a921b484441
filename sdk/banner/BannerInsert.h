#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "sdk/banner/ScreenUtility.h"

namespace Engine
{
class CanvasScaler;
class RectTransform;
} // namespace Engine

namespace VorlaInternal
{

/// Reserves the strip at the bottom of the screen where the banner is drawn: a coloured insert as high as the
/// banner plus the bottom safe-area inset, with the logo exactly under the banner's place, so that the banner
/// never covers the game and the strip is filled while no banner is loaded. The ads manager shows and hides it
/// with the banner. The strip and the logo are anchored at the bottom centre.
class BannerInsert : public Engine::Component
{
public:
    static void Describe(auto& fields)
    {
        fields("UiInsert", &BannerInsert::UiInsert);
        fields("VorlaLogo", &BannerInsert::VorlaLogo);
        fields("OnOrientationChanged", &BannerInsert::OnOrientationChanged);
        fields.Method("SetInsertHeight", &BannerInsert::SetInsertHeight);
    }

    static BannerInsert* Instance();

    void DisplayBannerInsert(bool on);
    /// Lays the strip and the logo out for the banner of this screen.
    void SetInsertHeight();

    Engine::Ref<Engine::RectTransform> UiInsert;
    Engine::Ref<Engine::RectTransform> VorlaLogo;
    Engine::Callback<> OnOrientationChanged;

private:
    void OnComponentCreated() override;
    void OnComponentStarted() override;
    void OnFrame() override;
    void OnComponentDestroyed() override;

    Engine::Ref<Engine::CanvasScaler> canvasScaler;
    ScreenOrientation previousOrientation = ScreenOrientation::Portrait;
};

} // namespace VorlaInternal
