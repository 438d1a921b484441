#pragma once

#include "framework/services/ads/GameAdsManager.h"

#include <memory>
#include <string>
#include <vector>

/// The ads facade over a back-end that has every advertisement ready and holds each rewarded one until the test
/// says how it ended. An interstitial ends at once, or, with `holdInterstitials`, when the test ends it.
class HeldAdsManager : public Maldrek::GameAdsManager
{
public:
    class Handler : public AdsHandler
    {
    public:
        using AdsHandler::AdsHandler;

        bool IsAvailable() const override { return true; }
        bool IsInterstitialReady() override { return true; }
        bool IsRewardedReady() override { return true; }
        void Initialize() override { OnInitialized(); }
        void PlayInterstitial() override
        {
            ++interstitials;
            OnInterstitialStart();
            if (!holdInterstitials)
                OnInterstitialEnd();
        }
        void PlayRewarded(const std::string& stringId) override
        {
            placements.push_back(stringId);
            OnRewardedStart();
        }
        void LoadRewarded() override { OnRewardedLoadSuccess(); }
        void LoadInterstitial() override { OnInterstitialLoadSuccess(); }
        void ShowBanner() override {}
        void HideBanner() override {}

        bool holdInterstitials = false;
        int interstitials = 0;
        std::vector<std::string> placements; ///< Of the rewarded requests, in order.
    };

    static void Describe(auto& fields) { GameAdsManager::Describe(fields); }

    Handler& Held() const { return static_cast<Handler&>(*GameAdsManager::Handler()); }
    /// Ends the rewarded advertisement on screen, watched to the end or not.
    void Answer(bool watched) const { Held().OnRewardedEnd(watched); }

protected:
    std::unique_ptr<AdsHandler> MakeHandler() override { return std::make_unique<Handler>(*this); }
};
