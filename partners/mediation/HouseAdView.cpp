#include "partners/mediation/HouseAdView.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Schedule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "partners/mediation/StandInAdMediation.h"

#include <algorithm>
#include <cmath>

namespace Partners
{

void HouseAdView::Attach(StandInAdMediation* owner, std::string unit)
{
    mediation = owner;
    adUnit = std::move(unit);
}

bool HouseAdView::CanClose() const
{
    // With closeDelay 2 the ad can be closed from 2 seconds on; with 30 the cap applies and it can
    // be closed from 5.
    return format != EFormat::eBanner && elapsed >= std::min(closeDelay, longestCloseDelay);
}

bool HouseAdView::Watched() const
{
    return format == EFormat::eRewarded && elapsed >= watchSeconds;
}

void HouseAdView::Close()
{
    if (closed || !CanClose())
        return;

    closed = true;
    if (mediation)
        mediation->OnHouseAdClosed(adUnit, format == EFormat::eRewarded, Watched());
    Engine::Destroy(Owner());
}

void HouseAdView::Click()
{
    if (!mediation)
        return;
    if (format == EFormat::eBanner)
        mediation->OnHouseBannerClicked(adUnit);
    else
        mediation->OnHouseAdClicked(adUnit, format == EFormat::eRewarded);
}

void HouseAdView::OnComponentCreated()
{
    if (closeButton)
        closeButton->onClick += Engine::Callback<>(this, &HouseAdView::Close);
    if (clickButton)
        clickButton->onClick += Engine::Callback<>(this, &HouseAdView::Click);
    Refresh();
}

void HouseAdView::OnFrame()
{
    elapsed += Engine::Time::UnscaledDeltaTime();
    Refresh();
}

void HouseAdView::Refresh()
{
    if (closeButton)
        closeButton->Owner().SetActive(CanClose());

    if (format != EFormat::eRewarded)
        return;

    const float left = std::max(0.0f, watchSeconds - elapsed);
    // Rounding up means 1.8 seconds left reads "Reward in 2", and 0 is not shown before the reward
    // is earned.
    if (countdownText)
        countdownText->text =
            left > 0 ? "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) : "Reward earned";
    // A watch time of zero shows a full bar instead of dividing by zero.
    if (progressBar)
        progressBar->SetValueWithoutNotify(watchSeconds > 0 ? std::min(1.0f, elapsed / watchSeconds) : 1.0f);
}

} // namespace Partners
