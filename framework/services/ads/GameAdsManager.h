#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Failure.h"
#include "engine/core/PerRun.h"
#include "engine/core/TypeName.h"
#include "framework/core/singletons/SingletonBehavior.h"

#include <any>
#include <memory>
#include <string>
#include <typeinfo>

namespace Maldrek
{

/// The game's one door to advertisements: interstitials, rewarded ads and the banner. It keeps one request at
/// a time, calls the requester back when the ad is over, raises static start and end events, preloads ads and
/// retries failed loads. A replaceable back-end does the ad work and reports back through its callbacks.
class GameAdsManager : public Utils::SingletonBehavior<GameAdsManager>
{
public:
    using AdsEvent = Engine::Callback<>;
    using RewardedEvent = Engine::Callback<bool>; ///< Whether the reward was earned.
    /// Whether the reward was earned, and the requester's data.
    using RewardedCallback = Engine::Callback<bool, std::any>;
    using InterstitialCallback = Engine::Callback<>;

    /// The back-end: it shows and loads ads for the manager it serves, and tells it how each went through the
    /// callbacks, which its constructor binds to the manager. A play ends with its end callback, also when no
    /// ad could be shown; a load ends with its success or fail callback.
    class AdsHandler
    {
    public:
        explicit AdsHandler(GameAdsManager& manager);
        virtual ~AdsHandler() = default;

        AdsHandler(const AdsHandler&) = delete;
        AdsHandler& operator=(const AdsHandler&) = delete;

        GameAdsManager& AdsManager() const { return manager; }

        Engine::Callback<> OnInitialized;
        Engine::Callback<> OnBannerLoadSuccess;
        Engine::Callback<> OnBannerLoadFail;
        Engine::Callback<> OnInterstitialLoadSuccess;
        Engine::Callback<> OnInterstitialLoadFail;
        Engine::Callback<> OnInterstitialStart;
        Engine::Callback<> OnInterstitialEnd;
        Engine::Callback<> OnRewardedLoadSuccess;
        Engine::Callback<> OnRewardedLoadFail;
        Engine::Callback<> OnRewardedStart;
        Engine::Callback<bool> OnRewardedEnd;

        virtual void OnSetAdsEnabled(bool enabled) { (void)enabled; }
        virtual bool IsAvailable() const = 0;
        virtual bool IsInterstitialReady() = 0;
        virtual bool IsRewardedReady() = 0;
        /// Calls `OnInitialized` once the back-end is ready.
        virtual void Initialize() = 0;
        virtual void PlayInterstitial() = 0;
        virtual void PlayRewarded(const std::string& stringId) = 0;
        virtual void LoadRewarded() = 0;
        virtual void LoadInterstitial() = 0;
        virtual void ShowBanner() = 0;
        virtual void HideBanner() = 0;

    private:
        GameAdsManager& manager;
    };

    /// The back-end of last resort: it logs each call under the tag "DefaultAdsHandler" and reports every
    /// load and show as an immediate success. It never reports itself ready.
    class DefaultAdsHandler : public AdsHandler
    {
    public:
        using AdsHandler::AdsHandler;

        bool IsAvailable() const override { return true; }
        bool IsInterstitialReady() override { return true; }
        bool IsRewardedReady() override { return true; }
        void Initialize() override;
        void PlayInterstitial() override;
        void PlayRewarded(const std::string& stringId) override;
        void LoadRewarded() override;
        void LoadInterstitial() override;
        void ShowBanner() override;
        void HideBanner() override;
    };

    static void Describe(auto& fields)
    {
        SingletonBehavior::Describe(fields);
        fields("forceLoadingAds", &GameAdsManager::forceLoadingAds);
        fields("adsEnabled", &GameAdsManager::adsEnabled);
        fields("timeout", &GameAdsManager::timeout);
    }

    // Listeners add themselves to these; they belong to the run.
    static inline Engine::PerRun<AdsEvent> OnInterstitialStart;
    static inline Engine::PerRun<AdsEvent> OnInterstitialEnd; ///< An interstitial request is over.
    static inline Engine::PerRun<AdsEvent> OnRewardedStart;
    static inline Engine::PerRun<RewardedEvent> OnRewardedEnd; ///< A rewarded request is over.

    bool isPlayingAds = false;     ///< Run-time: an ad is on screen.
    bool forceLoadingAds = true;   ///< Preload once ready and after every ad, and retry failed loads.
    bool requestingAds = false;    ///< Run-time: a play request waits for its load or its start.
    bool loadAndRequestAd = false; ///< Run-time: the pending request waits for a load.
    bool adsEnabled = true;        ///< Interstitials and the banner.
    std::string rewardedId;        ///< Run-time: the placement of the pending rewarded request.
    RewardedCallback rewardedCallback;
    InterstitialCallback interstitialCallback;
    float timeout = 10;           ///< Seconds; kept with the settings, read by nothing.
    std::any cachedRewarededData; ///< Run-time: the rewarded requester's data, handed back with the result.

    /// The manager as the subclass `T`; none when there is no manager. A manager of another type is a broken
    /// rule of the game's set-up.
    template <typename T>
    static T* Cast()
    {
        if (!IsValid())
            return nullptr;
        GameAdsManager* instance = Instance();
        T* cast = dynamic_cast<T*>(instance);
        if (!cast)
        {
            Engine::Fail("The ads manager is a " + Engine::ShortTypeName(typeid(*instance)) + ", not a " +
                         Engine::ShortTypeName<T>());
        }
        return cast;
    }

    /// Shows an interstitial; the callback runs once when the request is over, shown, skipped or refused.
    void PlayInterstitial(InterstitialCallback callback);
    /// Shows a rewarded ad for a placement; the callback gets whether the reward was earned, and the data.
    void PlayRewarded(RewardedCallback callback, const std::string& stringId, std::any rewardedData);

    bool AdsEnabled() const { return adsEnabled; }
    void SetAdsEnabled(bool enabled);
    bool IsAvailable() const;
    bool IsPlayingAds() const { return isPlayingAds; }
    bool IsRequestingAds() const { return requestingAds; }
    bool IsInterstitialReady() const;
    bool IsRewardedReady() const;

    void LoadInterstitial(); ///< Only while ads are enabled.
    void LoadRewarded();
    void LoadAds();
    /// Shows the banner while ads are enabled, else hides it.
    void ManageBanner();

    /// The back-end in use; none until set-up.
    AdsHandler* Handler() const { return adsHandler.get(); }

protected:
    /// A subclass can refuse requests.
    virtual bool CanPlayInterstitial() { return true; }
    virtual bool CanPlayRewarded() { return true; }

    /// The back-end: the publisher SDK's. A subclass may give another (the default one, in tests); none falls
    /// back to the default one.
    virtual std::unique_ptr<AdsHandler> MakeHandler();

    void SingletonAwake() override;

private:
    // The back-end's reports
    void Event_OnInitialize();
    void Event_OnBannerLoadSuccess();
    void Event_OnBannerLoadFail();
    void Event_InterstitialLoadSuccess();
    void Event_InterstitialLoadFail();
    void Event_InterstitialStarted();
    void Event_InterstitialFinished();
    void Event_RewardedLoadSuccess();
    void Event_RewardedLoadFail();
    void Event_RewardedStarted();
    void Event_RewardedFinished(bool isValid);

    void RefuseInterstitial(const std::string& reason, const InterstitialCallback& callback);
    void RefuseRewarded(const std::string& reason, const RewardedCallback& callback, const std::any& rewardedData);
    void LogError(const std::string& message) const;

    std::unique_ptr<AdsHandler> adsHandler;
};

} // namespace Maldrek
