/*
 * Runs the emulated ad views alone and behind the emulated ads back-end, in simulated time.
 * MakeView builds a view on the shared canvas; StartEmulatedBackEnd turns three such views into
 * templates, hands them to the overlay and starts a back-end that loads its own ads from them.
 * Outcomes are read from the views' visible objects, the back-end's availability answers and the
 * reward reported through OnClosedSuccess. Time moves when a test runs frames, so whatever is
 * checked right after a call happened within that call.
 */
#include "engine/EngineTypes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "partners/PartnerTypes.h"
#include "sdk/SdkTypes.h"
#include "sdk/core/VorlaSDKSettings.h"
#include "sdk/emulation/VorlaAdsEmulation.h"
#include "sdk/emulation/VorlaAdsEmulationManager.h"
#include "sdk/emulation/VorlaEmulatedElement.h"
#include "tests/support/EngineTest.h"

#include <memory>
#include <optional>

using namespace VorlaInternal;

namespace
{

/// The emulated views on a canvas of their own, and the overlay that copies them for the emulated back-end.
class EmulationTest : public EngineTest
{
protected:
    EmulationTest()
    {
        Engine::RegisterEngineTypes();
        Partners::RegisterPartnerTypes();
        RegisterSdkTypes();
        settings = std::make_shared<VorlaSDKSettings>();
        VorlaSDKSettings::SetInstance(settings);
        canvas = &Engine::RectTransform::Create("Canvas");
        canvas->Owner().AddComponent<Engine::Canvas>();
    }

    template <typename T>
    static T& AddTo(Engine::SceneObject& object)
    {
        return object.AddComponent<T>();
    }

    // Builds the object tree a view expects. The object is inactive while its component is added,
    // which holds the creation hook back until SetActive(true), when the visual and the mask are
    // already in place. An active object would run the hook with empty fields.
    template <typename View>
    View& MakeView(const std::string& name)
    {
        Engine::RectTransform& root = Engine::RectTransform::Create(name, &canvas->Owner());
        root.StretchToParent();
        // Its fields are set before its creation hook, as a scene's are.
        root.Owner().SetActive(false);
        auto& view = root.Owner().AddComponent<View>();
        view.visual = &Engine::RectTransform::Create("Visual", &root.Owner()).Owner();
        view.inputMask = &Engine::RectTransform::Create("Mask", &root.Owner()).Owner();
        // if constexpr drops the branch for the other view types, so the template compiles for a
        // view without these members.
        if constexpr (!std::is_same_v<View, VorlaEmulatedBanner>)
            view.canvasGroup = &AddTo<Engine::CanvasGroup>(*view.visual);
        if constexpr (std::is_same_v<View, VorlaEmulatedRewarded>)
        {
            view.TimeIndicator =
                &AddTo<Engine::Image>(Engine::RectTransform::Create("Time", view.visual.Get()).Owner());
            view.QuitModal = &Engine::RectTransform::Create("Quit", view.visual.Get()).Owner();
        }
        root.Owner().SetActive(true);
        return view;
    }

    // Each close overwrites the recorded reward, so a test that closes the view twice clears it in
    // between.
    VorlaEmulatedRewarded& MakeRewarded()
    {
        VorlaEmulatedRewarded& view = MakeView<VorlaEmulatedRewarded>("Rewarded");
        view.OnClosedSuccess += [this](bool earned) { reward = earned; };
        return view;
    }

    /// An overlay whose templates are copies of the three views, and a back-end started on it.
    VorlaAdsEmulationManager& StartEmulatedBackEnd()
    {
        auto& overlay = MakeObject("Overlay").AddComponent<VorlaAdsEmulation>();
        overlay.ScreenSizeCanvas = canvas;
        // The overlay points into the template's own copy of the view, so something has to own
        // that template for the whole test; the vector's shared pointer does. The view it was
        // copied from stays on the canvas as a separate object.
        keep.push_back(Engine::Template::CopyOf(MakeView<VorlaEmulatedBanner>("Banner").Owner()));
        overlay.banner = keep.back()->Root()->GetComponent<VorlaEmulatedBanner>();
        keep.push_back(Engine::Template::CopyOf(MakeView<VorlaEmulatedInterstitial>("Interstitial").Owner()));
        overlay.interstitial = keep.back()->Root()->GetComponent<VorlaEmulatedInterstitial>();
        keep.push_back(Engine::Template::CopyOf(MakeView<VorlaEmulatedRewarded>("Rewarded").Owner()));
        overlay.rewarded = keep.back()->Root()->GetComponent<VorlaEmulatedRewarded>();

        auto& backEnd = MakeObject("Emulation").AddComponent<VorlaAdsEmulationManager>();
        // Comes last, because the back-end needs the overlay with its canvas and three templates
        // in place.
        backEnd.InitializeAdsManager();
        return backEnd;
    }

    std::shared_ptr<VorlaSDKSettings> settings;
    Engine::RectTransform* canvas = nullptr;
    std::vector<std::shared_ptr<Engine::Template>> keep;
    // Three states: empty while no close was reported, false for a close without reward, true for
    // an earned one. An empty value equals neither true nor false, so a missing report fails
    // either comparison.
    std::optional<bool> reward;
};

} // namespace

TEST_F(EmulationTest, ARewardedAdClosedBeforeItsCountdownEarnsNothingAndAfterItEarnsTheReward)
{
    VorlaEmulatedRewarded& view = MakeRewarded();
    view.Load();

    view.Show();
    // The countdown stands at 2 seconds when the question opens. The 5 seconds behind the question
    // do not count, and 0.5 more after it bring the total to 2.5, still too short. Had the pause
    // counted, 7.5 seconds would have passed and HasWaited would be true.
    RunSeconds(2);
    view.TryToClose();
    EXPECT_TRUE(view.QuitModal->ActiveSelf()) << "closing early asks first";
    EXPECT_TRUE(view.IsPaused());
    RunSeconds(5);
    view.CloseChoice(false);
    RunSeconds(0.5);
    EXPECT_FALSE(view.HasWaited()) << "the countdown waited while the question was open";
    view.TryToClose();
    view.CloseChoice(true);
    EXPECT_EQ(reward, false);
    EXPECT_FALSE(view.visual->ActiveSelf());
    EXPECT_FALSE(view.IsReady());

    // The closed ad is used up, so the view is loaded again. Clearing the old answer makes sure
    // that the value checked below comes from this second close.
    reward.reset();
    view.Load();
    view.Show();
    // Uninterrupted this time, and long enough for the countdown to end: its indicator disappears,
    // and TryToClose closes at once without opening the question.
    RunSeconds(3.1);
    EXPECT_FALSE(view.TimeIndicator->Owner().ActiveSelf());
    view.TryToClose();
    EXPECT_EQ(reward, true);
    EXPECT_FALSE(view.QuitModal->ActiveSelf());
}

TEST_F(EmulationTest, AnInterstitialRisesFromBelowTheScreenAndFadesIn)
{
    auto& view = MakeView<VorlaEmulatedInterstitial>("Interstitial");
    // Lets the creation hook and a layout pass finish, so the position read next is the resting
    // place the animation has to return to.
    RunFrame();
    const Engine::Vector2 rest = view.visual->GetComponent<Engine::RectTransform>()->anchoredPosition;

    view.Show();
    auto& rect = *view.visual->GetComponent<Engine::RectTransform>();
    EXPECT_LT(rect.anchoredPosition.y, rest.y - 100) << "it starts a screen below";
    EXPECT_LT(view.canvasGroup->alpha, 1);
    // Long enough for the animation to end. The comparisons below are exact, so the last step must
    // land on the final position and alpha, not merely near them.
    RunSeconds(0.6);

    EXPECT_EQ(rect.anchoredPosition, rest);
    EXPECT_EQ(view.canvasGroup->alpha, 1);
    EXPECT_TRUE(view.inputMask->ActiveSelf());
}

TEST_F(EmulationTest, TheEmulatedBackEndLoadsEachFormatAndLoadsAgainAfterAnAd)
{
    VorlaAdsEmulationManager& backEnd = StartEmulatedBackEnd();
    EXPECT_FALSE(backEnd.InterstitialAvailable());

    // Loading takes simulated time: the interstitial was not available right after the start, and
    // after 4.1 seconds each of the three formats is.
    RunSeconds(4.1);
    EXPECT_TRUE(backEnd.BannerAvailable());
    EXPECT_TRUE(backEnd.InterstitialAvailable());
    EXPECT_TRUE(backEnd.RewardedAvailable());

    backEnd.ShowInterstitial();
    // Closes the back-end's own copy of the view, not the one MakeView put on the canvas. The ad
    // is spent at once, and the next one arrives by itself without another request.
    backEnd.interstitial->Close();
    EXPECT_FALSE(backEnd.InterstitialAvailable());
    RunSeconds(4.1);
    EXPECT_TRUE(backEnd.InterstitialAvailable());
}

TEST_F(EmulationTest, SkippingAdsLoadsNoBannerAndClosesTheOthersAtOnce)
{
    // Set before the back-end starts, so that its first loads already follow the setting.
    settings->skipAdsInEditor = true;
    VorlaAdsEmulationManager& backEnd = StartEmulatedBackEnd();
    backEnd.rewarded->OnClosedSuccess += [this](bool earned) { reward = earned; };
    RunSeconds(4.1);

    EXPECT_FALSE(backEnd.BannerAvailable());
    ASSERT_TRUE(backEnd.InterstitialAvailable());
    backEnd.ShowInterstitial();
    EXPECT_FALSE(backEnd.interstitial->visual->ActiveSelf());

    ASSERT_TRUE(backEnd.RewardedAvailable());
    // No time runs between showing and checking: the ad closes within the call, and still grants
    // the reward.
    backEnd.ShowRewarded();
    EXPECT_EQ(reward, true);
    EXPECT_FALSE(backEnd.rewarded->visual->ActiveSelf());
}
