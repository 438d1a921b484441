/*
 * Builds four UI templates in the active scene and saves them: a banner, an interstitial, a
 * rewarded ad and the overlay canvas that refers to them. ViewRoot gives each ad a stretched root
 * with its view component and a visual; the ad's maker then hangs a strip or a card under the
 * visual and saves the root. The overlay comes last, because it reads the three ads back from the
 * paths they were saved under. Buttons are tied to the views by method name, so those strings must
 * match the view classes.
 */
#include "content/sdk/EmulatedAds.h"

#include "content/Bake.h"
#include "content/paint/Palette.h"
#include "content/sdk/SdkSettings.h"
#include "content/sdk/SdkTemplates.h"
#include "content/ui/Layout.h"
#include "content/ui/Widgets.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/emulation/VorlaAdsEmulation.h"
#include "sdk/emulation/VorlaEmulatedElement.h"

namespace Content
{

using Engine::RectTransform;
using namespace Ui;
using namespace VorlaInternal;

namespace
{
// The privacy screens sort at 950 and the drawn device dialog at 1100, so this value has to stay
// between the two.
constexpr int EmulationSortingOrder = 1000; ///< Where the ad service draws its ads: over every screen.
constexpr float VeilAlpha = 0.82f;
constexpr Engine::Vector2 AdCardSize{900, 1060};
constexpr Engine::Vector2 CloseSize{130, 130};
constexpr Engine::Vector2 BadgeSize{150, 90};
constexpr Engine::Vector2 TimerSize{150, 150};

// The result is dereferenced unchecked, so the component must sit on an object that has a
// RectTransform.
RectTransform& RectOf(Engine::Component& component)
{
    return *component.Owner().GetComponent<RectTransform>();
}

/// A view's root fills the overlay's canvas; its visual fills the root, and its mask is a veil under the visual.
template <typename View>
View& ViewRoot(const std::string& name, bool masked)
{
    RectTransform& root = RectTransform::Create(name);
    root.StretchToParent();
    auto& view = root.Owner().AddComponent<View>();
    if (masked)
    {
        // The mask is made before the visual, so that the ad lies over the veil and not under it.
        // A view made with `masked` false gets no inputMask from here.
        auto& veil = Stretch(root, "Input Mask").Owner().AddComponent<Engine::Image>();
        veil.color = Palette::Ink;
        veil.color.a = VeilAlpha;
        view.inputMask = veil.Owner();
    }
    view.visual = Stretch(root, "Visual").Owner();
    return view;
}

/// The card of a full-screen emulated ad: a poster that says it is a test ad, the "AD" mark, and the close button
/// that calls the view's `closeMethod`.
RectTransform& TestAdCard(RectTransform& visual, Engine::Component& view, const std::string& kind,
                          const std::string& line, const Engine::Color& poster, const std::string& closeMethod)
{
    RectTransform& safe = Stretch(visual, "Safe Area", Margins::All(ScreenMargin));
    RectTransform& card = RectOf(Card(Place(safe, "Card", Anchor::Center, AdCardSize)));
    // The poster keeps one Gap to the card's top and sides: its width is 900 - 2 x Gap.
    RectTransform& art =
        RectOf(Card(Place(card, "Poster", Anchor::Top, {AdCardSize.x - 2 * Gap, 620}, {0, -Gap}), poster));
    Label(Place(art, "Kind", Anchor::Center, {760, 200}, {0, -40}), kind, LabelStyle::Title, 120);
    Label(Place(card, "Line", Anchor::Center, {780, 200}, {0, -200}), line, LabelStyle::OnCard, 52);
    Badge(Place(card, "Ad Mark", Anchor::TopLeft, BadgeSize, {BadgeSize.x / 2 + Gap, -BadgeSize.y / 2 - Gap}), "AD",
          Palette::Sun);
    Engine::Button& close = IconButton(
        Place(card, "Close", Anchor::TopRight, CloseSize, {-CloseSize.x / 2 + 20, -CloseSize.y / 2 + 20}), Icon::Close);
    // The method is given as text, which the compiler cannot check: renaming it in the view means
    // changing the string too. The two callers pass different names, "Close" for the interstitial
    // and "TryToClose" for the rewarded ad, whose early exit leads to a question.
    close.onClick.AddPersistent(view, closeMethod);
    return card;
}

// The banner has no veil and no canvas group. Its visual fills the root but carries no image of
// its own; the cream face belongs to the strip alone.
void MakeBanner()
{
    auto& view = ViewRoot<VorlaEmulatedBanner>("Emulated Banner", false);
    RectTransform& visual = RectOf(*view.visual->GetComponent<RectTransform>());
    RectTransform& strip = Band(visual, "Strip", Anchor::Bottom, BannerHeight);
    auto& face = strip.Owner().AddComponent<Engine::Image>();
    face.color = Palette::Cream;
    Badge(Place(strip, "Ad Mark", Anchor::Left, {110, 70}, {55 + Gap, 0}), "AD", Palette::Sun);
    Label(Place(strip, "Line", Anchor::Center, {700, 90}, {40, 0}), "Test banner", LabelStyle::OnCard, 56);
    SaveTemplate(view.Owner(), SdkTemplates::EmulatedBanner);
}

void MakeInterstitial()
{
    auto& view = ViewRoot<VorlaEmulatedInterstitial>("Emulated Interstitial", true);
    view.canvasGroup = view.visual->AddComponent<Engine::CanvasGroup>();
    RectTransform& card = TestAdCard(RectOf(*view.visual->GetComponent<RectTransform>()), view, "TEST AD",
                                     "An interstitial stands here in a real build.", Palette::Violet, "Close");
    // Takes the same place and size on the card as the rewarded ad's timer.
    IconImage(Place(card, "Play", Anchor::Bottom, TimerSize, {0, 3 * Gap}), Icon::Play, Palette::Violet);
    SaveTemplate(view.Owner(), SdkTemplates::EmulatedInterstitial);
}

/// The question asked when the player closes a rewarded ad before its countdown ends.
Engine::SceneObject& QuitQuestion(RectTransform& visual, Engine::Component& view)
{
    RectTransform& modal = Stretch(visual, "Quit Modal");
    auto& veil = modal.Owner().AddComponent<Engine::Image>();
    veil.color = Palette::Ink;
    // This veil lies over the ad card as well as the ad's own veil. The game then shows through at
    // 0.18 x 0.4, about 0.07, while the card keeps 0.4.
    veil.color.a = 0.6f;
    RectTransform& card = RectOf(Card(Place(modal, "Card", Anchor::Center, {840, 700})));
    Label(Place(card, "Question", Anchor::Top, {740, 120}, {0, -70}), "Leave now?", LabelStyle::OnCard, 80);
    Label(Place(card, "Line", Anchor::Top, {740, 90}, {0, -190}), "You will miss your reward.", LabelStyle::OnCard, 50);
    // Raised by the 140 and a Gap above QUIT's own offset of 2 x Gap, so that the two buttons do
    // not touch.
    PushButton(Place(card, "Keep Watching", Anchor::Bottom, {680, 140}, {0, 2 * Gap + 140 + Gap}), "KEEP WATCHING",
               Palette::Coral)
        .onClick.AddPersistent(view, "KeepWatching");
    PushButton(Place(card, "Quit", Anchor::Bottom, {680, 120}, {0, 2 * Gap}), "QUIT", Palette::Violet)
        .onClick.AddPersistent(view, "Quit");
    return modal.Owner();
}

void MakeRewarded()
{
    auto& view = ViewRoot<VorlaEmulatedRewarded>("Emulated Rewarded", true);
    view.canvasGroup = view.visual->AddComponent<Engine::CanvasGroup>();
    RectTransform& visual = RectOf(*view.visual->GetComponent<RectTransform>());
    RectTransform& card =
        TestAdCard(visual, view, "TEST AD", "Watch to the end for your reward.", Palette::Teal, "TryToClose");

    RectTransform& timer = Place(card, "Timer", Anchor::Bottom, TimerSize, {0, 3 * Gap});
    auto& track = timer.Owner().AddComponent<Engine::Image>();
    track.color = Palette::Shaded(Palette::Sidewalk, 0.12f);
    // Half of the 150 side rounds the square into a disc. The fill below uses the same radius, so
    // that it covers the track exactly when full.
    track.cornerRadius = TimerSize.x / 2;
    track.raycastTarget = false;
    auto& fill = Stretch(timer, "Fill").Owner().AddComponent<Engine::Image>();
    fill.color = Palette::Sun;
    fill.type = Engine::ImageType::Filled;
    fill.fillMethod = Engine::FillMethod::Radial360;
    fill.cornerRadius = TimerSize.x / 2;
    fill.raycastTarget = false;
    // The view gets the fill and not the track: the fill is the radial image whose sweep can show
    // the time.
    view.TimeIndicator = fill;
    IconImage(Place(timer, "Play", Anchor::Center, {70, 70}), Icon::Play, Palette::Ink);

    // Made after the card under the same visual, so that the question and its veil lie over the
    // whole ad.
    view.QuitModal = QuitQuestion(visual, view);
    SaveTemplate(view.Owner(), SdkTemplates::EmulatedRewarded);
}

// Finds the view component on a saved template's root. A path with no template gives a null
// reference, which the overlay would then be saved with.
template <typename View>
Engine::Ref<View> ViewTemplate(const char* path)
{
    const Engine::Ref<Engine::SceneObject> root = BakedTemplate(path);
    return root ? root->GetComponent<View>() : nullptr;
}

void MakeOverlay()
{
    RectTransform& canvas = MakeCanvas("VorlaAdsEmulation", EmulationSortingOrder);
    auto& overlay = canvas.Owner().AddComponent<VorlaAdsEmulation>();
    overlay.ScreenSizeCanvas = canvas;
    overlay.banner = ViewTemplate<VorlaEmulatedBanner>(SdkTemplates::EmulatedBanner);
    overlay.interstitial = ViewTemplate<VorlaEmulatedInterstitial>(SdkTemplates::EmulatedInterstitial);
    overlay.rewarded = ViewTemplate<VorlaEmulatedRewarded>(SdkTemplates::EmulatedRewarded);
    SaveTemplate(canvas.Owner(), SdkTemplates::AdsEmulation);
}
} // namespace

// The three ads must be saved before the overlay looks them up. Clearing the scene after each save
// lets the next template start without the objects of the one before.
void MakeEmulatedAds()
{
    MakeBanner();
    ClearActiveScene();
    MakeInterstitial();
    ClearActiveScene();
    MakeRewarded();
    ClearActiveScene();
    MakeOverlay();
    ClearActiveScene();
}

} // namespace Content
