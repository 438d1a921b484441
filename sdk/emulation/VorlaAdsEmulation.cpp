/*
 * Claims the single overlay slot on creation, gives it up on destruction, and copies the ad view
 * templates under the canvas's object. The slot is static, so callers reach the overlay through
 * `Instance`.
 */
#include "sdk/emulation/VorlaAdsEmulation.h"

#include "engine/scene/Schedule.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "sdk/emulation/VorlaEmulatedElement.h"

namespace VorlaInternal
{

namespace
{
template <typename View>
View* CreateView(const Engine::Ref<View>& view, const Engine::Ref<Engine::RectTransform>& canvas)
{
    if (!view)
        return nullptr;
    // Without a canvas the copy is made with a null parent.
    return &Engine::Instantiate(*view, canvas ? &canvas->Owner() : nullptr);
}
} // namespace

VorlaAdsEmulation* VorlaAdsEmulation::Instance()
{
    return instance->Get();
}

void VorlaAdsEmulation::OnComponentCreated()
{
    if (instance->Get() && instance->Get() != this)
    {
        Engine::Destroy(Owner());
        return;
    }
    *instance = this;
}

void VorlaAdsEmulation::OnComponentDestroyed()
{
    // A rejected copy is destroyed while the first overlay holds the slot, so only the holder may
    // clear it.
    if (instance->Get() == this)
        *instance = nullptr;
}

VorlaEmulatedBanner* VorlaAdsEmulation::CreateEmulatedBanner()
{
    return CreateView(banner, ScreenSizeCanvas);
}

VorlaEmulatedInterstitial* VorlaAdsEmulation::CreateEmulatedInterstitial()
{
    return CreateView(interstitial, ScreenSizeCanvas);
}

VorlaEmulatedRewarded* VorlaAdsEmulation::CreateEmulatedReawarded()
{
    return CreateView(rewarded, ScreenSizeCanvas);
}

} // namespace VorlaInternal
