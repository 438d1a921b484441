/*
 * Opens the SDK's privacy pop-ups and an emulated rewarded ad in the sample scene and checks their
 * layout by geometry: buttons that show must lie on the window and must not cover each other. Each
 * screen gets frames to lay itself out before it is measured, and a picture of it is kept. The
 * measuring cuts every visible button to its scroll view first and then compares the rectangles in
 * pairs.
 */
#include "content/sdk/SdkTemplates.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schedule.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/emulation/VorlaAdsEmulation.h"
#include "sdk/emulation/VorlaEmulatedElement.h"
#include "sdk/privacy/PrivacySettingsPopUp.h"
#include "sdk/privacy/VorlaPrivacyManager.h"
#include "sdk/privacy/VorlaToggleVisual.h"
#include "tests/content/BakedSceneTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using namespace Engine;
namespace SdkTemplates = Content::SdkTemplates;

namespace
{
/// The SDK's own screens, each page drawn on the sample scene's window as a player would see it.
class PrivacyScreensTest : public BakedSceneTest
{
protected:
    // Allows one unit over each edge, so rounding in the layout does not fail a button that sits
    // on the border. Against a window starting at 0, an x of -1 passes and -2 does not.
    static bool Inside(const Rect& inner, const Rect& outer)
    {
        constexpr float slack = 1;
        return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
               inner.x + inner.width <= outer.x + outer.width + slack &&
               inner.y + inner.height <= outer.y + outer.height + slack;
    }

    // The comparisons are strict, so rectangles that only share an edge do not overlap: one from 0
    // to 100 and one starting at 100 lie apart.
    static bool Overlap(const Rect& a, const Rect& b)
    {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }

    /// Where a button can be pressed: its rectangle, cut to the scroll view it lies in; none when scrolled away.
    static std::optional<Rect> PressableRect(const Button& button)
    {
        Rect rect = button.GetComponent<RectTransform>()->ScreenRect();
        if (const Mask* mask = button.Owner().GetComponentInParent<Mask>())
        {
            const Rect view = mask->GetComponent<RectTransform>()->ScreenRect();
            // Checked before cutting, so that the width and height worked out below are above
            // zero.
            if (!Overlap(rect, view))
                return std::nullopt;
            const float left = std::max(rect.x, view.x);
            const float bottom = std::max(rect.y, view.y);
            const float right = std::min(rect.x + rect.width, view.x + view.width);
            const float top = std::min(rect.y + rect.height, view.y + view.height);
            // A button from 80 to 140 in a view from 0 to 100 keeps 80 to 100, a height of 20. The
            // hidden part thus cannot clash with a button outside the view.
            rect = {left, bottom, right - left, top - bottom};
        }
        return rect;
    }

    /// Every button that shows lies on the window, and no two of them cover each other.
    void ExpectButtonsApart(const SceneObject& page)
    {
        const Rect window{0, 0, static_cast<float>(width), static_cast<float>(height)};
        std::vector<std::pair<const Button*, Rect>> shown;
        for (const Button* button : page.GetComponentsInChildren<Button>())
        {
            // Hidden buttons are left out, since they cannot be pressed and may share their place
            // with visible ones.
            if (button->Owner().ActiveInHierarchy())
                if (const auto rect = PressableRect(*button))
                    shown.emplace_back(button, *rect);
        }
        for (std::size_t i = 0; i < shown.size(); ++i)
        {
            EXPECT_TRUE(Inside(shown[i].second, window)) << shown[i].first->Owner().Name();
            // Starting after `i` compares each pair once and no button with itself.
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(Overlap(shown[i].second, shown[j].second))
                    << shown[i].first->Owner().Name() << " and " << shown[j].first->Owner().Name();
        }
    }
};
} // namespace

TEST_F(PrivacyScreensTest, EveryPageOfEveryPopUpShowsItsButtonsApartOnTheWindow)
{
    OpenScene("SdkSample");
    RunFrames(2);
    auto* privacy = VorlaInternal::VorlaPrivacyManager::Instance();
    ASSERT_NE(privacy, nullptr);
    // The pop-ups are put under the privacy manager's first child, which serves as their parent
    // layer.
    SceneObject* layer = privacy->Owner().Child(0);
    ASSERT_NE(layer, nullptr);

    for (const char* path : {SdkTemplates::WelcomePopUpV1, SdkTemplates::WelcomePopUpV2, SdkTemplates::SettingsPopUpV1,
                             SdkTemplates::SettingsPopUpV2})
    {
        SCOPED_TRACE(path);
        const auto made = Assets::Load<Template>(path);
        ASSERT_TRUE(made && made->Root());
        SceneObject& copy = Instantiate(*made->Root(), layer);
        // Fills the layer before the pop-up opens, so that its buttons are measured at the size of
        // the layer and not of the template.
        copy.GetComponent<RectTransform>()->StretchToParent();
        auto* popUp = copy.GetComponent<VorlaInternal::PrivacySettingsPopUp>();
        ASSERT_NE(popUp, nullptr);
        popUp->Open();
        const auto& pages = popUp->screenController->screens;
        ASSERT_EQ(pages.size(), 2u);
        for (std::size_t page = 0; page < pages.size(); ++page)
        {
            popUp->OpenPage(static_cast<int>(page));
            // Lets the change of page and its layout take effect before anything is measured.
            RunFrames(2);
            EXPECT_TRUE(pages[page]->ActiveInHierarchy());
            ExpectButtonsApart(*pages[page]);
            // Keeps what follows the last slash, so "a/b" gives "b". Without a slash, rfind gives
            // npos, adding 1 wraps it to 0, and the whole path remains.
            const std::string name(std::string(path).substr(std::string(path).rfind('/') + 1));
            Keep(Frame(), name + "_" + std::to_string(page) + ".png");
        }
        // The frame after it lets the copy go, so the next pop-up is measured alone.
        Destroy(copy);
        RunFrame();
    }

    const auto preIOS = Assets::Load<Template>(SdkTemplates::PreIOSPopUp);
    ASSERT_TRUE(preIOS && preIOS->Root());
    SceneObject& prompt = Instantiate(*preIOS->Root(), layer);
    prompt.GetComponent<RectTransform>()->StretchToParent();
    RunFrames(2);
    ExpectButtonsApart(prompt);
    Keep(Frame(), "PreIOSPopUp.png");
    prompt.GetComponentInChildren<Button>()->Press();
    RunFrame();
    EXPECT_EQ(Scenes::FindObjectOfType<VorlaInternal::PreIOSIDFATrackingPopUp>(), nullptr) << "OK closes it";
}

TEST_F(PrivacyScreensTest, TheEmulatedAdsAreMarkedAndTheirButtonsLieApart)
{
    OpenScene("SdkSample");
    auto* overlay = VorlaInternal::VorlaAdsEmulation::Instance();
    ASSERT_NE(overlay, nullptr) << "the sample emulates the ads";

    VorlaInternal::VorlaEmulatedRewarded* rewarded = overlay->CreateEmulatedReawarded();
    ASSERT_NE(rewarded, nullptr);
    rewarded->Load();
    rewarded->Show();
    RunSeconds(1);
    // Trying to close after one second brings up the question whether to quit, and that is the
    // page measured here.
    rewarded->TryToClose();
    RunFrames(2);
    ASSERT_TRUE(rewarded->QuitModal->ActiveInHierarchy());
    ExpectButtonsApart(*rewarded->QuitModal);
    Keep(Frame(), "EmulatedRewardedQuit.png");
    bool markedAd = false;
    // One text that reads exactly "AD" is enough, wherever it stands in the ad.
    for (const Text* text : rewarded->Owner().GetComponentsInChildren<Text>())
        markedAd = markedAd || text->text == "AD";
    EXPECT_TRUE(markedAd);
}
