/*
 * Builds the house interstitial, rewarded ad and banner, and the two-button dialog, each on a
 * canvas of its own that is saved as a template. The ad makers add a HouseAdView to the canvas,
 * set its format and timing, and hand it the buttons and texts it works with; the dialog does the
 * same with a NativeDialogView. No click is wired here: the views receive references to the
 * buttons instead of method names. The save paths are constants of StandInAdMediation and
 * NativeDialog, so the template's place is defined once.
 */
#include "content/sdk/HouseAds.h"

#include "content/Bake.h"
#include "content/paint/Palette.h"
#include "content/ui/Layout.h"
#include "content/ui/Widgets.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "partners/dialog/NativeDialog.h"
#include "partners/dialog/NativeDialogView.h"
#include "partners/mediation/HouseAdView.h"
#include "partners/mediation/StandInAdMediation.h"

namespace Content
{

using Engine::RectTransform;
using namespace Ui;

namespace
{
constexpr int AdSortingOrder = 1000;     ///< Over every screen of the game.
constexpr int DialogSortingOrder = 1100; ///< Over an ad too.
constexpr float BackdropAlpha = 0.82f;
constexpr Engine::Vector2 AdCardSize{900, 1280};
constexpr Engine::Vector2 CloseSize{130, 130};
constexpr Engine::Vector2 BadgeSize{150, 90};

// Takes the colour by value, so the palette's own entry keeps its alpha.
Engine::Color Dimmed(Engine::Color color, float alpha)
{
    color.a = alpha;
    return color;
}

/// A full-screen veil that takes every touch, so that nothing under an ad or a dialog can be pressed.
Engine::Image& Backdrop(RectTransform& canvas)
{
    // Callers make the backdrop before the card, which keeps the card above it. It stretches over
    // the whole canvas, while the cards stay within the safe area.
    RectTransform& rect = Stretch(canvas, "Backdrop");
    auto& veil = rect.Owner().AddComponent<Engine::Image>();
    veil.color = Dimmed(Palette::Ink, BackdropAlpha);
    return veil;
}

// Content goes onto the face that Card returns, so this gives the rectangle to place it in. The
// face must have a RectTransform, as the result is not checked.
RectTransform& FaceOf(Engine::Image& face)
{
    return *face.Owner().GetComponent<RectTransform>();
}

/// The card of a full-screen ad: a sky poster with the game's name, a line about what it offers, the "AD"
/// mark in the corner and the close button beside it, which the view shows once it may be used.
RectTransform& AdCard(RectTransform& safe, Partners::HouseAdView& view, const std::string& headline,
                      const std::string& line, const Engine::Color& poster)
{
    RectTransform& card = FaceOf(Card(Place(safe, "Card", Anchor::Center, AdCardSize)));
    // The width of 900 - 2 x Gap leaves one Gap at either side, the same as above the poster.
    RectTransform& art =
        FaceOf(Card(Place(card, "Poster", Anchor::Top, {AdCardSize.x - 2 * Gap, 640}, {0, -Gap}), poster));
    IconImage(Place(art, "Play", Anchor::Center, {240, 240}, {0, -140}), Icon::Play, Palette::Cream);
    // Below the "AD" mark, which sits over the poster's corner.
    Label(Place(art, "Name", Anchor::Top, {780, 150}, {0, -165}), "KERBSIDE", LabelStyle::Title, 130);

    Label(Place(card, "Headline", Anchor::Center, {800, 120}, {0, -90}), headline, LabelStyle::OnCard, 80);
    Label(Place(card, "Line", Anchor::Center, {800, 90}, {0, -190}), line, LabelStyle::OnCard, 48);

    Badge(Place(card, "Ad Mark", Anchor::TopLeft, BadgeSize, {BadgeSize.x / 2 + Gap, -BadgeSize.y / 2 - Gap}), "AD",
          Palette::Sun);
    Engine::Button& close = IconButton(
        Place(card, "Close", Anchor::TopRight, CloseSize, {-CloseSize.x / 2 + 20, -CloseSize.y / 2 + 20}), Icon::Close);
    // The view is given the button itself and no listener is added, so the click is the view's to
    // handle.
    view.closeButton = close;
    return card;
}

void MakeInterstitial()
{
    RectTransform& canvas = MakeCanvas("House Interstitial", AdSortingOrder);
    Backdrop(canvas);
    auto& view = canvas.Owner().AddComponent<Partners::HouseAdView>();
    view.format = Partners::HouseAdView::EFormat::eInterstitial;
    // Together with the format this is the interstitial's only timing; watchSeconds is set for the
    // rewarded ad alone.
    view.closeDelay = 2;

    RectTransform& card =
        AdCard(SafeArea(canvas), view, "New streets every week", "Ride them all and unlock new parts", Palette::Violet);
    view.clickButton = PushButton(Place(card, "Ride", Anchor::Bottom, {560, 170}, {0, 3 * Gap}), "RIDE NOW",
                                  Palette::Coral, Icon::Play);
    SaveTemplate(canvas.Owner(), Partners::StandInAdMediation::interstitialTemplatePath);
}

void MakeRewarded()
{
    RectTransform& canvas = MakeCanvas("House Rewarded", AdSortingOrder);
    Backdrop(canvas);
    auto& view = canvas.Owner().AddComponent<Partners::HouseAdView>();
    view.format = Partners::HouseAdView::EFormat::eRewarded;
    view.closeDelay = 0;
    // The countdown's first text below, "Reward in 5", repeats this number; change both together.
    view.watchSeconds = 5;

    RectTransform& card =
        AdCard(SafeArea(canvas), view, "Golden frame, this week", "Watch to the end for your reward", Palette::Teal);
    // The countdown starts at 110 and is 90 high, so it ends at 200 and leaves 30 free under the
    // bar at 230.
    view.progressBar = ProgressBar(Place(card, "Progress", Anchor::Bottom, {760, 60}, {0, 230}));
    view.countdownText =
        Label(Place(card, "Countdown", Anchor::Bottom, {760, 90}, {0, 110}), "Reward in 5", LabelStyle::OnCard, 60);
    SaveTemplate(canvas.Owner(), Partners::StandInAdMediation::rewardedTemplatePath);
}

// The banner has no backdrop, so the game around the strip is not covered. It also sets no close
// button, since it does not go through AdCard.
void MakeBanner()
{
    RectTransform& canvas = MakeCanvas("House Banner", AdSortingOrder);
    auto& view = canvas.Owner().AddComponent<Partners::HouseAdView>();
    view.format = Partners::HouseAdView::EFormat::eBanner;

    RectTransform& strip = Band(canvas, "Strip", Anchor::Bottom, BannerHeight);
    // The button fills the strip without margins, so the whole banner can be tapped.
    Engine::Button& button = PushButton(Stretch(strip, "Banner", Margins{0, 0, 0, 0}), "", Palette::Sky);
    view.clickButton = button;
    // The mark and the line go on the button's face, not on the strip, so they are part of what is
    // pressed.
    RectTransform& face = Face(button);
    Badge(Place(face, "Ad Mark", Anchor::Left, {110, 70}, {55 + Gap, 0}), "AD", Palette::Sun);
    Label(Place(face, "Line", Anchor::Center, {700, 90}, {40, 0}), "KERBSIDE  -  ride every street",
          LabelStyle::OverScene, 56);
    SaveTemplate(canvas.Owner(), Partners::StandInAdMediation::bannerTemplatePath);
}

// Title, message and both button labels are saved empty; the view holds references to all four
// texts.
void MakeDialog()
{
    RectTransform& canvas = MakeCanvas("Native Dialog", DialogSortingOrder);
    auto& view = canvas.Owner().AddComponent<Partners::NativeDialogView>();
    Engine::Image& veil = Backdrop(canvas);
    // A tap beside the dialog dismisses it, as on the device.
    view.dismissButton = veil.Owner().AddComponent<Engine::Button>();

    RectTransform& card = FaceOf(Card(Place(SafeArea(canvas), "Card", Anchor::Center, {880, 640})));
    view.titleText = Label(Place(card, "Title", Anchor::Top, {780, 120}, {0, -90}), "", LabelStyle::OnCard, 76);
    view.messageText = Label(Place(card, "Message", Anchor::Center, {780, 160}, {0, 40}), "", LabelStyle::OnCard, 50);

    // Yes is centred 200 to the right and No 200 to the left, each 360 wide. They span 20 to 380
    // and -380 to -20, so 40 lies between them and 60 is left to either edge of the 880 card.
    Engine::Button& yes =
        PushButton(Place(card, "Yes", Anchor::Bottom, {360, 150}, {200, 2 * Gap}), "", Palette::Coral);
    Engine::Button& no = PushButton(Place(card, "No", Anchor::Bottom, {360, 150}, {-200, 2 * Gap}), "", Palette::Teal);
    view.yesButton = yes;
    view.noButton = no;
    // PushButton must make a Text under the face even for an empty label, because the found
    // component is dereferenced without a check.
    view.yesText = *Face(yes).Owner().GetComponentInChildren<Engine::Text>();
    view.noText = *Face(no).Owner().GetComponentInChildren<Engine::Text>();
    SaveTemplate(canvas.Owner(), Partners::NativeDialog::templatePath);
}
} // namespace

// The scene is cleared between the templates so that each is built without the objects of the one
// before. The four do not refer to each other, so their order is free.
void MakeHouseAds()
{
    MakeInterstitial();
    ClearActiveScene();
    MakeRewarded();
    ClearActiveScene();
    MakeBanner();
    ClearActiveScene();
    MakeDialog();
}

} // namespace Content
