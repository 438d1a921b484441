#pragma once

#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine
{
class RectTransform;
}

namespace VorlaInternal
{

class VorlaEmulatedBanner;
class VorlaEmulatedInterstitial;
class VorlaEmulatedRewarded;

/// The overlay that the emulated ads are drawn on: a full-screen canvas and the templates of the three views.
/// The first one lives; a later copy removes itself.
class VorlaAdsEmulation : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("ScreenSizeCanvas", &VorlaAdsEmulation::ScreenSizeCanvas);
        fields("banner", &VorlaAdsEmulation::banner);
        fields("interstitial", &VorlaAdsEmulation::interstitial);
        fields("rewarded", &VorlaAdsEmulation::rewarded);
    }

    /// The live overlay, or none.
    static VorlaAdsEmulation* Instance();

    Engine::Ref<Engine::RectTransform> ScreenSizeCanvas;
    Engine::Ref<VorlaEmulatedBanner> banner;
    Engine::Ref<VorlaEmulatedInterstitial> interstitial;
    Engine::Ref<VorlaEmulatedRewarded> rewarded;

    // Each copies its template onto the canvas; none without a template.
    VorlaEmulatedBanner* CreateEmulatedBanner();
    VorlaEmulatedInterstitial* CreateEmulatedInterstitial();
    VorlaEmulatedRewarded* CreateEmulatedReawarded();

protected:
    void OnComponentCreated() override;
    void OnComponentDestroyed() override;

private:
    static inline Engine::PerRun<Engine::Ref<VorlaAdsEmulation>> instance;
};

} // namespace VorlaInternal
