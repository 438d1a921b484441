/*
 * Puts the house ads and the native dialog straight into the sample scene, without any ad request,
 * and checks that they are drawn and that the full-screen ads can be closed.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "partners/Services.h"
#include "partners/dialog/NativeDialog.h"
#include "partners/dialog/NativeDialogView.h"
#include "partners/mediation/HouseAdView.h"
#include "partners/mediation/StandInAdMediation.h"
#include "tests/content/BakedSceneTest.h"

using Partners::HouseAdView;

class HouseAdsTest : public BakedSceneTest
{
protected:
    // Makes a live copy of the template in the open scene, so a scene must be open first. The copy
    // belongs to the scene, and the caller only borrows it.
    HouseAdView& Show(const char* path)
    {
        const auto houseAd = Engine::Assets::Load<Engine::Template>(path);
        EXPECT_TRUE(houseAd && houseAd->Root()) << path;
        return *Engine::Instantiate(*houseAd->Root()).GetComponent<HouseAdView>();
    }
};

TEST_F(HouseAdsTest, EveryFullScreenAdIsMarkedAndClosableWithinFiveSeconds)
{
    OpenScene("SdkSample");
    struct Case
    {
        const char* path;
        const char* shot;
    };
    for (const auto [path, shot] :
         {Case{Partners::StandInAdMediation::interstitialTemplatePath, "house_interstitial.png"},
          Case{Partners::StandInAdMediation::rewardedTemplatePath, "house_rewarded.png"}})
    {
        SCOPED_TRACE(path);
        HouseAdView& ad = Show(path);
        ASSERT_TRUE(ad.closeButton);
        EXPECT_TRUE(ad.Owner().Find("Safe Area/Card/Face/Ad Mark") ||
                    ad.Owner().GetComponentInChildren<Engine::Text>());
        // Runs the longest delay allowed before looking, so an ad whose button comes sooner passes
        // too.
        RunSeconds(HouseAdView::longestCloseDelay);
        EXPECT_TRUE(ad.closeButton->Owner().ActiveInHierarchy()) << "the close button is there by five seconds";
        Keep(Frame(), shot);
        ad.closeButton->Press();
        RunFrame();
        // Closing must take the ad out of the scene, which also leaves it empty for the next
        // template.
        EXPECT_EQ(Engine::Scenes::FindObjectOfType<HouseAdView>(), nullptr);
    }
}

TEST_F(HouseAdsTest, TheBannerAndTheDialogAreDrawn)
{
    OpenScene("SdkSample");
    // The banner stays up while the dialog opens, so that one picture shows both.
    Show(Partners::StandInAdMediation::bannerTemplatePath);
    Partners::Services::Dialog().ShowDialogPopup("Like the game?", "Please take a moment to rate us.", "Rate", "Later",
                                                 "Nobody", "OnPopUpCallBack");
    RunFrame();
    auto* dialog = Engine::Scenes::FindObjectOfType<Partners::NativeDialogView>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->yesText->text, "Rate");
    EXPECT_EQ(dialog->noText->text, "Later");
    const auto frame = Frame();
    Keep(frame, "banner_and_dialog.png");
    // The banner's strip at the bottom is the sky colour of the house banner, not the sample's backdrop.
    EXPECT_NE(PixelAt(frame, width / 2, 20).r, 0);
}
