#pragma once

#include "framework/services/ads/GameAdsManager.h"
#include "framework/services/analytics/GameAnalyticsManager.h"

#include <memory>

/// The facades on their logging back-ends, for tests of the facades themselves: the shipped ones talk to the
/// publisher's SDK.
class DefaultBackEndAdsManager : public Maldrek::GameAdsManager
{
public:
    static void Describe(auto& fields) { GameAdsManager::Describe(fields); }

protected:
    std::unique_ptr<AdsHandler> MakeHandler() override { return std::make_unique<DefaultAdsHandler>(*this); }
};

class DefaultBackEndAnalyticsManager : public Maldrek::GameAnalyticsManager
{
public:
    static void Describe(auto& fields) { GameAnalyticsManager::Describe(fields); }

protected:
    std::unique_ptr<Maldrek::AnalyticsHandler> MakeHandler() override
    {
        return std::make_unique<DefaultAnalyticsHandler>();
    }
};

/// The facades when their back-end cannot be made.
class NoBackEndAdsManager : public Maldrek::GameAdsManager
{
protected:
    std::unique_ptr<AdsHandler> MakeHandler() override { return nullptr; }
};

class NoBackEndAnalyticsManager : public Maldrek::GameAnalyticsManager
{
protected:
    std::unique_ptr<Maldrek::AnalyticsHandler> MakeHandler() override { return nullptr; }
};
