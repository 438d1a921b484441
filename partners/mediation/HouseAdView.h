#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

namespace Partners
{

class StandInAdMediation;

/// One of the game's own house ads, drawn over the screen while the ad mediation stand-in shows an ad. The
/// close button appears after `closeDelay` real seconds (never later than 5); a rewarded ad counts down
/// `watchSeconds` and rewards a player who waited for it. A banner has no close button and never goes by
/// itself.
class HouseAdView : public Engine::Behaviour
{
public:
    enum class EFormat
    {
        eBanner,
        eInterstitial,
        eRewarded,
    };

    static constexpr float longestCloseDelay = 5; ///< Seconds: every ad can be closed by then.

    static void Describe(auto& fields)
    {
        fields("format", &HouseAdView::format);
        fields("closeDelay", &HouseAdView::closeDelay);
        fields("watchSeconds", &HouseAdView::watchSeconds);
        fields("closeButton", &HouseAdView::closeButton);
        fields("clickButton", &HouseAdView::clickButton);
        fields("countdownText", &HouseAdView::countdownText);
        fields("progressBar", &HouseAdView::progressBar);
        fields.Method("Close", &HouseAdView::Close);
        fields.Method("Click", &HouseAdView::Click);
    }

    EFormat format = EFormat::eInterstitial;
    float closeDelay = 2;   ///< Real seconds before the close button shows.
    float watchSeconds = 5; ///< Real seconds a rewarded ad must stay up to reward.
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> clickButton; ///< The ad's call to action.
    Engine::Ref<Engine::Text> countdownText;
    Engine::Ref<Engine::Slider> progressBar; ///< Fills as a rewarded ad is watched.

    /// Set by the stand-in that opened it; the view tells it of clicks and of its closing.
    void Attach(StandInAdMediation* mediation, std::string adUnit);

    float Elapsed() const { return elapsed; }
    bool CanClose() const;
    bool Watched() const;

    /// What the close button does: tells the stand-in and removes the view.
    void Close();
    void Click();

private:
    void OnComponentCreated() override;
    void OnFrame() override;
    void Refresh();

    StandInAdMediation* mediation = nullptr;
    std::string adUnit;
    float elapsed = 0;
    bool closed = false;
};

} // namespace Partners
