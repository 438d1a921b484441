#include "partners/mediation/StandInAdMediation.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "partners/PartnerTypes.h"
#include "partners/mediation/HouseAdView.h"
#include "partners/threading/CallbackThread.h"
#include "tests/support/EngineTest.h"

#include <mutex>
#include <thread>

using namespace Partners;

namespace
{
/// What the mediation called back, in order, and whether any of it came on the test's own thread.
class Recorder
{
public:
    // Runs on whichever thread makes the callback, so the lock covers both the list and the flag.
    void Add(std::string line)
    {
        const std::lock_guard lock(mutex);
        if (std::this_thread::get_id() == mainThread)
            onMainThread = true;
        lines.push_back(std::move(line));
    }

    // Returns a copy, so the caller can compare it without holding the lock.
    std::vector<std::string> Lines()
    {
        const std::lock_guard lock(mutex);
        return lines;
    }

    bool onMainThread = false;

private:
    std::mutex mutex;
    std::vector<std::string> lines;
    // Taken when the recorder is constructed, which happens on the test's thread along with the
    // fixture.
    std::thread::id mainThread = std::this_thread::get_id();
};

constexpr const char* unit = "unit";
} // namespace

class StandInAdMediationTest : public EngineTest
{
protected:
    StandInAdMediationTest()
    {
        RegisterPartnerTypes();
        CacheHouseAd(StandInAdMediation::interstitialTemplatePath, HouseAdView::EFormat::eInterstitial);
        CacheHouseAd(StandInAdMediation::rewardedTemplatePath, HouseAdView::EFormat::eRewarded);
        mediation.SetInterstitialCallbacks({
            .loaded = [this](const std::string&, const AdInfo&) { calls.Add("interstitial loaded"); },
            .loadFailed = [this](const std::string&, int code)
            { calls.Add("interstitial failed " + std::to_string(code)); },
            .displayFailed = [this](const std::string&, int, const AdInfo&)
            { calls.Add("interstitial display failed"); },
            .displayed = [this](const std::string&, const AdInfo& info)
            { calls.Add("interstitial displayed " + info.networkName); },
            .hidden = [this](const std::string&, const AdInfo&) { calls.Add("interstitial hidden"); },
            .clicked = {},
        });
        // Designated initializers have to follow the order in which the members are declared,
        // which is why clicked comes before hidden here and after it above.
        mediation.SetRewardedCallbacks({
            .loaded = [this](const std::string&, const AdInfo&) { calls.Add("rewarded loaded"); },
            .loadFailed = [this](const std::string&, int) { calls.Add("rewarded failed"); },
            .displayFailed = [this](const std::string&, int, const AdInfo&) { calls.Add("rewarded display failed"); },
            .displayed = [this](const std::string&, const AdInfo&) { calls.Add("rewarded displayed"); },
            .clicked = {},
            .hidden = [this](const std::string&, const AdInfo&) { calls.Add("rewarded hidden"); },
            .receivedReward = [this](const std::string&, const std::string&, int, const AdInfo&)
            { calls.Add("reward"); },
        });
    }

    // Builds a template with one HouseAdView at its root and caches it under the given path, so
    // the mediation can find it there without a file in the data folder.
    static void CacheHouseAd(const char* path, HouseAdView::EFormat format)
    {
        auto houseAd = std::make_shared<Engine::Template>(path);
        Engine::SceneObject& root = houseAd->CreateRoot("House ad");
        auto& view = root.AddComponent<HouseAdView>();
        view.format = format;
        Engine::Detail::CacheAsset(path, typeid(Engine::Template), houseAd);
    }

    static HouseAdView* ShownAd() { return Engine::Scenes::FindObjectOfType<HouseAdView>(); }

    // Draining first makes the list complete: without it a callback still in the queue could be
    // missing.
    std::vector<std::string> Calls()
    {
        thread.Drain();
        return calls.Lines();
    }

    // Declared before the mediation, which is constructed with a reference to it.
    CallbackThread thread;
    StandInAdMediation mediation{thread};
    Recorder calls;
};

TEST_F(StandInAdMediationTest, LoadsAnswerFromAnotherThreadAndFailAsScripted)
{
    // Of the three loads the first two use up the scripted failures and the third succeeds.
    mediation.Script().interstitialFailures = 2;
    for (int load = 0; load < 3; ++load)
        mediation.LoadInterstitial(unit);

    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"interstitial failed 204", "interstitial failed 204", "interstitial loaded"}));
    EXPECT_FALSE(calls.onMainThread);
    EXPECT_TRUE(mediation.IsInterstitialReady(unit));
    EXPECT_EQ(mediation.LoadRequests(unit), 3);
}

TEST_F(StandInAdMediationTest, AnInterstitialIsAHouseAdThatClosesOnlyAfterItsDelay)
{
    mediation.Script().networkName = "Kerbside";
    mediation.LoadInterstitial(unit);
    // The load is answered on the other thread, so showing waits until the ad is ready.
    thread.Drain();
    mediation.ShowInterstitial(unit);
    HouseAdView* ad = ShownAd();
    ASSERT_NE(ad, nullptr);
    EXPECT_TRUE(mediation.IsAdShowing());

    // Closing at once must have no effect, and it must not be remembered either: the ad is still
    // there when the delay has run out, until Close is called again.
    ad->Close();
    RunSeconds(ad->closeDelay + 0.1);
    EXPECT_EQ(ShownAd(), ad) << "the close button is not there yet";
    ad->Close();
    RunFrame();

    EXPECT_EQ(ShownAd(), nullptr);
    EXPECT_FALSE(mediation.IsAdShowing());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"interstitial loaded", "interstitial displayed Kerbside",
                                                 "interstitial hidden"}));
}

TEST_F(StandInAdMediationTest, ShowingWithoutAReadyAdOrWithAScriptedFailureFailsToDisplay)
{
    // Nothing was loaded, so this show fails for want of an ad. The rewarded one below is loaded
    // and fails only because the script says so.
    mediation.ShowInterstitial(unit);
    mediation.Script().rewardedDisplayFails = true;
    mediation.LoadRewarded(unit);
    thread.Drain();
    mediation.ShowRewarded(unit);

    EXPECT_EQ(ShownAd(), nullptr);
    EXPECT_FALSE(mediation.IsAdShowing());
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"interstitial display failed", "rewarded loaded", "rewarded display failed"}));
}

TEST_F(StandInAdMediationTest, TheRewardArrivesAsScriptedAndOnlyForAWatchedAd)
{
    struct Case
    {
        RewardTiming timing;
        double watchedSeconds;
        std::vector<std::string> after;
    };
    // The first four cases watch for 5.5 seconds and differ only in timing. The last repeats the
    // first with 3 seconds, too short to earn the reward, so only the hidden callback follows.
    const std::vector<Case> cases{
        {RewardTiming::BeforeHidden, 5.5, {"reward", "rewarded hidden"}},
        {RewardTiming::AfterHidden, 5.5, {"rewarded hidden", "reward"}},
        {RewardTiming::Never, 5.5, {"rewarded hidden"}},
        {RewardTiming::Held, 5.5, {"rewarded hidden"}},
        {RewardTiming::BeforeHidden, 3, {"rewarded hidden"}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(static_cast<int>(test.timing));
        SCOPED_TRACE(test.watchedSeconds);
        mediation.Script().rewardTiming = test.timing;
        mediation.LoadRewarded(unit);
        thread.Drain();
        mediation.ShowRewarded(unit);
        HouseAdView* ad = ShownAd();
        ASSERT_NE(ad, nullptr);
        RunSeconds(test.watchedSeconds);
        // The recorder keeps the calls of earlier cases, so the count before closing marks where
        // this case's last callbacks begin.
        const auto before = Calls().size();
        ad->Close();
        RunFrame();

        const auto lines = Calls();
        EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end()),
                  test.after);
        // A held reward arrives only with this call and adds one line. For the other timings
        // nothing is waiting and the list must not grow.
        mediation.DeliverHeldReward();
        const bool held = test.timing == RewardTiming::Held;
        EXPECT_EQ(Calls().size(), lines.size() + (held ? 1 : 0));
        EXPECT_FALSE(calls.onMainThread);
    }
}
