#pragma once

#include "partners/mediation/AdMediationSdk.h"

#include <map>
#include <mutex>
#include <string>

namespace Partners
{

class CallbackThread;

/// When the reward of a rewarded house ad is told, relative to its closing.
enum class RewardTiming
{
    BeforeHidden, ///< The reward arrives first, then the close.
    AfterHidden,  ///< The close arrives first, the reward right after it.
    Held,         ///< The close arrives; the reward waits for `DeliverHeldReward`.
    Never,        ///< The close arrives and no reward ever does.
};

/// How the stand-in behaves, so that tests and demos can make the service fail in each way it can.
struct MediationScript
{
    bool initializes = true;               ///< The initialised callback arrives.
    int bannerFailures = 0;                ///< The next banner loads that fail (-1: every one).
    int interstitialFailures = 0;          ///< The next interstitial loads that fail with no fill (-1: every one).
    int rewardedFailures = 0;              ///< The same for rewarded ads.
    bool interstitialDisplayFails = false; ///< Showing an interstitial fails at once.
    bool rewardedDisplayFails = false;     ///< Showing a rewarded ad fails at once.
    RewardTiming rewardTiming = RewardTiming::BeforeHidden;
    std::string networkName = "HouseAds";
    double revenue = 0;
};

/// The ad mediation of the desktop build: ads load on the callback thread and always fill unless the script
/// says otherwise; shown ads are the game's own house ads, drawn over the screen by `HouseAdView`, and a
/// rewarded one rewards a player who watched it to the end. Every callback comes from the callback thread.
class StandInAdMediation final : public AdMediationSdk
{
public:
    static constexpr int noFillError = 204;
    static constexpr int displayError = -23;
    static constexpr const char* interstitialTemplatePath = "templates/sdk/HouseInterstitial";
    static constexpr const char* rewardedTemplatePath = "templates/sdk/HouseRewarded";
    static constexpr const char* bannerTemplatePath = "templates/sdk/HouseBanner";

    explicit StandInAdMediation(CallbackThread& thread, MediationScript script = {});
    ~StandInAdMediation() override;

    MediationScript& Script() { return script; }

    void SetSdkInitializedCallback(std::function<void()> callback) override;
    void SetSdkKey(const std::string& key) override;
    void Initialize() override;
    bool IsInitialized() const override;

    void SetHasUserConsent(bool consent) override;
    void SetIsAgeRestrictedUser(bool restricted) override;
    void SetDoNotSell(bool doNotSell) override;

    void SetBannerCallbacks(BannerCallbacks callbacks) override;
    void SetInterstitialCallbacks(InterstitialCallbacks callbacks) override;
    void SetRewardedCallbacks(RewardedCallbacks callbacks) override;

    void CreateBanner(const std::string& adUnit, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnit, Engine::Color color) override;
    void ShowBanner(const std::string& adUnit) override;
    void HideBanner(const std::string& adUnit) override;

    void LoadInterstitial(const std::string& adUnit) override;
    bool IsInterstitialReady(const std::string& adUnit) const override;
    void ShowInterstitial(const std::string& adUnit) override;

    void LoadRewarded(const std::string& adUnit) override;
    bool IsRewardedReady(const std::string& adUnit) const override;
    void ShowRewarded(const std::string& adUnit) override;

    AdInfo GetAdInfo(const std::string& adUnit) const override;
    void ShowTestSuite() override;

    // What the service was told, for tests.
    bool HasUserConsent() const;
    bool IsAgeRestrictedUser() const;
    bool DoNotSell() const;
    bool IsBannerShown() const;
    bool IsAdShowing() const; ///< An interstitial or rewarded house ad is on the screen.
    const std::string& SdkKey() const { return sdkKey; }
    int LoadRequests(const std::string& adUnit) const;

    /// Tells the reward of the last rewarded ad, held by `RewardTiming::Held`; nothing when none is held.
    void DeliverHeldReward();

    /// Called by the house ad views when the player closes one; `watched` is whether a rewarded ad ran to
    /// its end.
    void OnHouseAdClosed(const std::string& adUnit, bool rewarded, bool watched);
    void OnHouseAdClicked(const std::string& adUnit, bool rewarded);
    void OnHouseBannerClicked(const std::string& adUnit);

    /// The callbacks of the three formats, as one copy.
    struct AllCallbacks
    {
        BannerCallbacks banner;
        InterstitialCallbacks interstitial;
        RewardedCallbacks rewarded;
    };

private:
    /// Runs `tell` on the callback thread with the callbacks as they stand when it runs.
    void PostToCallbacks(std::function<void(const AllCallbacks&)> tell);
    void LoadFullScreen(const std::string& adUnit, int& failures, bool rewarded);
    void ShowFullScreen(const std::string& adUnit, bool rewarded);
    bool TakeFailure(int& failures);
    bool OpenHouseAd(const std::string& adUnit, bool rewarded);
    void PostDisplayFailure(const std::string& adUnit, bool rewarded);

    CallbackThread& thread;
    MediationScript script;
    mutable std::mutex mutex;
    std::function<void()> initializedCallback;
    BannerCallbacks bannerCallbacks;
    InterstitialCallbacks interstitialCallbacks;
    RewardedCallbacks rewardedCallbacks;
    std::string sdkKey;
    bool initialized = false;
    bool userConsent = false;
    bool ageRestricted = false;
    bool doNotSell = false;
    std::string bannerUnit;
    bool bannerShown = false;
    bool adShowing = false;
    std::map<std::string, bool> ready;
    std::map<std::string, int> loadRequests;
    std::string heldRewardUnit;
};

} // namespace Partners
