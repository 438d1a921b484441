#pragma once

#include "engine/core/Color.h"

#include <functional>
#include <string>

namespace Partners
{

/// What the mediation tells of a shown or loaded ad.
struct AdInfo
{
    std::string networkName;
    double revenue = 0; ///< In the currency of the account, per impression.
};

enum class BannerPosition
{
    BottomCenter,
    TopCenter,
};

/// The callbacks of the banner format; each arrives with the ad unit id, on any thread.
struct BannerCallbacks
{
    std::function<void(const std::string& adUnit, const AdInfo& info)> loaded;
    std::function<void(const std::string& adUnit, int errorCode)> loadFailed;
    std::function<void(const std::string& adUnit, const AdInfo& info)> clicked;
    std::function<void(const std::string& adUnit, const AdInfo& info)> expanded;
    std::function<void(const std::string& adUnit, const AdInfo& info)> collapsed;
};

struct InterstitialCallbacks
{
    std::function<void(const std::string& adUnit, const AdInfo& info)> loaded;
    std::function<void(const std::string& adUnit, int errorCode)> loadFailed;
    std::function<void(const std::string& adUnit, int errorCode, const AdInfo& info)> displayFailed;
    std::function<void(const std::string& adUnit, const AdInfo& info)> displayed;
    std::function<void(const std::string& adUnit, const AdInfo& info)> hidden;
    std::function<void(const std::string& adUnit, const AdInfo& info)> clicked;
};

struct RewardedCallbacks
{
    std::function<void(const std::string& adUnit, const AdInfo& info)> loaded;
    std::function<void(const std::string& adUnit, int errorCode)> loadFailed;
    std::function<void(const std::string& adUnit, int errorCode, const AdInfo& info)> displayFailed;
    std::function<void(const std::string& adUnit, const AdInfo& info)> displayed;
    std::function<void(const std::string& adUnit, const AdInfo& info)> clicked;
    std::function<void(const std::string& adUnit, const AdInfo& info)> hidden;
    std::function<void(const std::string& adUnit, const std::string& label, int amount, const AdInfo& info)>
        receivedReward;
};

/// The ad mediation service: banner, interstitial and rewarded formats behind ad unit ids, the player's
/// consent flags, and a test suite. Calls are made on the main thread; callbacks may come on any thread.
class AdMediationSdk
{
public:
    virtual ~AdMediationSdk() = default;

    virtual void SetSdkInitializedCallback(std::function<void()> callback) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetIsAgeRestrictedUser(bool restricted) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;

    virtual void SetBannerCallbacks(BannerCallbacks callbacks) = 0;
    virtual void SetInterstitialCallbacks(InterstitialCallbacks callbacks) = 0;
    virtual void SetRewardedCallbacks(RewardedCallbacks callbacks) = 0;

    virtual void CreateBanner(const std::string& adUnit, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnit, Engine::Color color) = 0;
    virtual void ShowBanner(const std::string& adUnit) = 0;
    virtual void HideBanner(const std::string& adUnit) = 0;

    virtual void LoadInterstitial(const std::string& adUnit) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnit) const = 0;
    virtual void ShowInterstitial(const std::string& adUnit) = 0;

    virtual void LoadRewarded(const std::string& adUnit) = 0;
    virtual bool IsRewardedReady(const std::string& adUnit) const = 0;
    virtual void ShowRewarded(const std::string& adUnit) = 0;

    virtual AdInfo GetAdInfo(const std::string& adUnit) const = 0;
    virtual void ShowTestSuite() = 0;
};

} // namespace Partners
