#pragma once

#include "framework/services/panels/DefaultLoseLevelPanel.h"

/// The game's panel after a lost level: closing it restarts the level, after an interstitial for the players of
/// A/B variant 1 only.
class LoseLevelPanel : public Maldrek::DefaultLoseLevelPanel
{
public:
    static constexpr int interstitialCohortVariant = 1;

    static void Describe(auto& fields) { DefaultLoseLevelPanel::Describe(fields); }

    void AdsFinished();

protected:
    void OnClose() override;
};
