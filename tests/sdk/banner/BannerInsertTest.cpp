/*
 * Checks the arithmetic that sizes a banner from screen density and the layout BannerInsert builds
 * on it. SetScreen feeds the simulated device, ScreenUtility turns that into sizes and positions,
 * and the insert applies them to its strip and logo when a frame runs. The screen is therefore set
 * before the insert is placed, and a frame is run before the layout is read.
 */
#include "sdk/banner/BannerInsert.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "sdk/banner/ScreenUtility.h"
#include "tests/support/EngineTest.h"

using VorlaInternal::BannerInsert;
using VorlaInternal::ScreenUtility;

namespace
{

class BannerInsertTest : public EngineTest
{
protected:
    BannerInsertTest() = default;

    // The safe area spans the full width and loses safeBottom pixels at the lower edge, so its
    // origin rises by the amount its height shrinks.
    void SetScreen(int width, int height, float dpi, float safeBottom = 0)
    {
        Engine::ScreenInfo screen;
        screen.width = width;
        screen.height = height;
        screen.dotsPerInch = dpi;
        screen.safeArea = {0, safeBottom, static_cast<float>(width), static_cast<float>(height) - safeBottom};
        Device().SetScreen(screen);
    }

    /// A canvas holding the strip and the logo anchored at the bottom centre, as the insert's template does.
    BannerInsert& PlaceInsert()
    {
        Engine::RectTransform& canvas = Engine::RectTransform::Create("Insert Canvas");
        // Filled before its creation hook runs, as a copy of its template would be.
        canvas.Owner().SetActive(false);
        canvas.Owner().AddComponent<Engine::Canvas>();
        canvas.Owner().AddComponent<Engine::CanvasScaler>();
        Engine::RectTransform& strip = Engine::RectTransform::Create("Strip", &canvas.Owner());
        // Anchored across the bottom edge: a width delta of 0 means as wide as the canvas. The
        // height of 10 is arbitrary, since the layout must replace it.
        strip.anchorMin = {0, 0};
        strip.anchorMax = {1, 0};
        strip.sizeDelta = {0, 10};
        Engine::RectTransform& logo = Engine::RectTransform::Create("Logo", &strip.Owner());
        // Both anchors meet in one point, so sizeDelta is the logo's actual size, and the tests
        // can compare it with the banner's.
        logo.anchorMin = logo.anchorMax = {0.5f, 0};

        auto& insert = canvas.Owner().AddComponent<BannerInsert>();
        insert.UiInsert = strip;
        insert.VorlaLogo = logo;
        canvas.Owner().SetActive(true);
        return insert;
    }
};

TEST_F(BannerInsertTest, BannerSizeFollowsTheScreensDensityAndClass)
{
    struct Case
    {
        int width;
        int height;
        float dpi;
        bool tablet;
        Engine::Vector2 banner;
    };
    // A phone's banner is 320 by 50 dp, scaled by dpi / 160. At 420 dpi the factor is 2.625, which
    // gives 840 by 131.25 pixels. The tablet row expects 728 by 90 dp at a factor of 1.
    for (const auto& [width, height, dpi, tablet, banner] : {
             Case{1080, 2340, 420, false, {840, 131.25f}}, // a phone: a diagonal of about 6.1 inches
             Case{1080, 1920, 0, false, {600, 93.75f}},    // no density reported: 300 dpi, a factor of 1.875
             Case{1536, 2048, 160, true, {728, 90}},       // a tablet of 16 inches at one pixel per dp
         })
    {
        SCOPED_TRACE(dpi);
        SetScreen(width, height, dpi);

        EXPECT_EQ(ScreenUtility::IsTablet(), tablet);
        EXPECT_NEAR(ScreenUtility::GetBannerSize().x, banner.x, 1e-3f);
        EXPECT_NEAR(ScreenUtility::GetBannerSize().y, banner.y, 1e-3f);
    }
    // The loop left the tablet's screen in place, so the one without a density is set again for
    // the conversions.
    SetScreen(1080, 1920, 0);
    EXPECT_FLOAT_EQ(ScreenUtility::GetScreenDpi(), 300);
    EXPECT_FLOAT_EQ(ScreenUtility::DpToPixel(160), 300);
    EXPECT_FLOAT_EQ(ScreenUtility::PixelToDp(300), 160);
}

TEST_F(BannerInsertTest, TheBannerRestsOnTheSafeAreasBottom)
{
    SetScreen(1080, 2340, 420, 60);

    // The position is the banner's centre: half its height, 65.625, above the inset of 60 gives
    // 125.625.
    EXPECT_EQ(ScreenUtility::GetBannerPosition({840, 131.25f}), (Engine::Vector2{0, 131.25f * 0.5f + 60}));
}

TEST_F(BannerInsertTest, TheStripReservesTheBannersPlaceAndTheLogoSitsUnderIt)
{
    SetScreen(1080, 2340, 420, 60);
    BannerInsert& insert = PlaceInsert();
    RunFrame();

    EXPECT_FALSE(insert.UiInsert->Owner().ActiveSelf()); // hidden until the banner shows
    // The strip covers banner and inset together, 191.25 pixels, and is centred at half of that,
    // 95.625. The logo leaves the inset free and lies exactly where the banner will.
    EXPECT_FLOAT_EQ(insert.UiInsert->sizeDelta.y, 131.25f + 60);
    EXPECT_EQ(insert.UiInsert->anchoredPosition, (Engine::Vector2{0, (131.25f + 60) * 0.5f}));
    EXPECT_EQ(insert.VorlaLogo->sizeDelta, (Engine::Vector2{840, 131.25f}));
    EXPECT_EQ(insert.VorlaLogo->anchoredPosition, (Engine::Vector2{0, 131.25f * 0.5f + 60}));
    EXPECT_EQ(insert.Owner().GetComponent<Engine::CanvasScaler>()->uiScaleMode, Engine::ScaleMode::ConstantPixelSize);

    insert.DisplayBannerInsert(true);
    EXPECT_TRUE(insert.UiInsert->Owner().ActiveSelf());
}

TEST_F(BannerInsertTest, RotatingTheScreenLaysTheStripOutAgainInTheNextFrame)
{
    SetScreen(1080, 2340, 420, 60); // the inset of a gesture bar along the bottom
    BannerInsert& insert = PlaceInsert();
    RunFrame();
    ASSERT_FLOAT_EQ(insert.UiInsert->sizeDelta.y, 131.25f + 60);

    SetScreen(2340, 1080, 420, 0); // held sideways, the bar goes to the side
    // Nothing tells the insert about the new screen; running a frame has to be enough for it to
    // notice.
    RunFrame();

    EXPECT_FLOAT_EQ(insert.UiInsert->sizeDelta.y, 131.25f);
    EXPECT_FLOAT_EQ(insert.VorlaLogo->anchoredPosition.y, 131.25f * 0.5f);
}

TEST_F(BannerInsertTest, ASecondInsertRemovesItself)
{
    BannerInsert& first = PlaceInsert();
    // Held as a Ref because the object destroys itself during the frame: a Ref then tests false,
    // where a plain reference would dangle.
    const Engine::Ref<BannerInsert> second = &PlaceInsert();
    RunFrame();

    EXPECT_EQ(BannerInsert::Instance(), &first);
    EXPECT_FALSE(second);
}

} // namespace
