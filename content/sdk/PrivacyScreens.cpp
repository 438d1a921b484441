/*
 * Builds the privacy pop-ups in two versions, the pieces they share and the two managers that
 * refer to them, saving each as a template. PopUpRoot makes a root with a veil, a card, the pop-up
 * component and its screen controller; the makers then lay pages over the same card, and AddPages
 * registers them and leaves the first one on. Toggles, texts and link holders are handed to the
 * pop-up as references, while most buttons call it by method name. Order matters: the partner link
 * precedes the pop-ups that refer to it, and the managers come after everything they look up.
 */
#include "content/sdk/PrivacyScreens.h"

#include "content/Bake.h"
#include "content/paint/Palette.h"
#include "content/sdk/SdkSettings.h"
#include "content/sdk/SdkTemplates.h"
#include "content/ui/Layout.h"
#include "content/ui/Widgets.h"
#include "engine/render/Overlay.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "sdk/privacy/PrivacyButtons.h"
#include "sdk/privacy/PrivacySettingsPopUp.h"
#include "sdk/privacy/UpdatePrivacySettingsPopUp.h"
#include "sdk/privacy/VorlaPrivacyManager.h"
#include "sdk/privacy/VorlaToggleVisual.h"
#include "sdk/privacy/WelcomePrivacySettingsPopUp.h"

#include <string>

namespace Content
{

using Engine::RectTransform;
using namespace Ui;
using namespace VorlaInternal;

namespace
{
// Ads sort at 1000 and the drawn dialog at 1100; 950 must stay below both.
constexpr int PrivacySortingOrder = 950; ///< Over the game's screens, under an ad and the device's dialog.
constexpr float VeilAlpha = 0.78f;
constexpr Engine::Vector2 CardSize{960, 1560};
// The card is 960 wide and keeps one Gap at either side. Headers, rows, paragraphs and lists all
// take their width from this, so changing the card's width carries through to them.
constexpr float CardInner = CardSize.x - 2 * Gap; ///< Width of what a card's page holds.
constexpr float HeaderHeight = 230;
constexpr float RowHeight = 118;
constexpr Engine::Vector2 MainButton{720, 170};
constexpr Engine::Vector2 SideButton{720, 130};
// Lists use the height alone, as their grid takes the cell width from CardInner. The width is the
// link template's own size.
constexpr Engine::Vector2 LinkCell{860, 44};
constexpr float LinkSpacing = 6;
constexpr int LinkFont = 26;
constexpr int BodyFont = 44;
constexpr int WelcomeFont = 56; ///< The size of what a player reads first on a page: the welcome, their data.

// The component's object must have a RectTransform, since the result is dereferenced without a
// check.
RectTransform& RectOf(Engine::Component& component)
{
    return *component.Owner().GetComponent<RectTransform>();
}

/// The root of a pop-up: it fills the privacy manager's screen layer, veils the game and holds a cream card.
/// Gives the card's face, where the pages go.
RectTransform& PopUpCard(RectTransform& root)
{
    auto& veil = Stretch(root, "Veil").Owner().AddComponent<Engine::Image>();
    veil.color = Palette::Ink;
    veil.color.a = VeilAlpha;
    // The veil above covers the whole root, but the card is kept inside the screen margin, so the
    // game is dimmed right to the edges.
    RectTransform& safe = Stretch(root, "Safe Area", Margins::All(ScreenMargin));
    return RectOf(Card(Place(safe, "Card", Anchor::Center, CardSize)));
}

/// A page of a pop-up: a sky header with its title, over the card's face. Gives the page.
RectTransform& Page(RectTransform& card, const std::string& name, const std::string& title, Engine::Text** titleText)
{
    // Each page stretches over the whole card, so pages of one pop-up lie on top of each other and
    // only one may be active at a time.
    RectTransform& page = Stretch(card, name);
    RectTransform& header =
        RectOf(Card(Place(page, "Header", Anchor::Top, {CardInner, HeaderHeight}, {0, -Gap}), Palette::Sky));
    Engine::Text& text = Label(Stretch(header, "Title", Margins::All(Gap)), title, LabelStyle::Title, 96);
    // Callers that need the title later pass a pointer to receive it; nullptr means that it is not
    // wanted.
    if (titleText)
        *titleText = &text;
    return page;
}

/// Where a page's content starts, below its header.
constexpr float BelowHeader = -HeaderHeight - 2 * Gap;

// `top` is an offset from the page's top edge and grows more negative downwards. Content starts at
// BelowHeader, which is -(230 + 2 x Gap): one Gap over the header, the header, and one Gap under
// it. The height is not measured from the text, so a longer text needs a larger value and the
// items below it need moving.
Engine::Text& Paragraph(RectTransform& page, const std::string& name, float top, float height, std::string text,
                        int fontSize = BodyFont)
{
    Engine::Text& label = Label(Place(page, name, Anchor::Top, {CardInner - Gap, height}, {0, top}), std::move(text),
                                LabelStyle::OnCard, fontSize);
    // Set after Label, so that it replaces whatever alignment the style gave: running text starts
    // at the upper left.
    label.alignment = Engine::TextAnchor::UpperLeft;
    return label;
}

/// A button whose click calls the pop-up's method of that name.
Engine::Button& ActionButton(RectTransform& page, const std::string& name, float bottom, Engine::Vector2 size,
                             const std::string& text, const Engine::Color& color, Engine::Component& popUp,
                             const std::string& method)
{
    Engine::Button& button = PushButton(Place(page, name, Anchor::Bottom, size, {0, bottom}), text, color);
    // An empty name adds no listener. The V2 welcome page relies on this for ACCEPT, whose click
    // the pop-up wires itself; a name here would make the button act in two ways.
    if (!method.empty())
        button.onClick.AddPersistent(popUp, method);
    return button;
}

/// One consent: what it allows at the left, its switch at the right, with the SDK's look on the switch.
Engine::Toggle& ConsentRow(RectTransform& page, const std::string& name, float top, const std::string& text)
{
    RectTransform& row = Place(page, name, Anchor::Top, {CardInner - Gap, RowHeight}, {0, top});
    // The row is CardInner - Gap wide. Taking off the switch and this label leaves exactly one Gap
    // between them.
    Engine::Text& label = Label(Place(row, "Label", Anchor::Left, {CardInner - SwitchSize.x - 2 * Gap, RowHeight}),
                                text, LabelStyle::OnCard, 50);
    label.alignment = Engine::TextAnchor::MiddleLeft;
    RectTransform& knob = Place(row, "Switch", Anchor::Right, SwitchSize);
    Engine::Toggle& toggle = Switch(knob, false);
    auto& look = knob.Owner().AddComponent<VorlaToggleVisual>();
    // Switch must have set the toggle's graphic and put an Image on the knob itself, because both
    // are dereferenced here unchecked. The graphic's object serves as the handle of the "on"
    // state.
    look.onHandle = &toggle.graphic->Owner();
    look.background = *knob.Owner().GetComponent<Engine::Image>();
    // Both states get the same white, so the look is given no colour difference between on and
    // off.
    look.onColor = Engine::Color::White;
    look.offColor = Engine::Color::White;
    return toggle;
}

/// A small heading over a list of partner links.
void LinkHeading(RectTransform& page, const std::string& name, float top, const std::string& text)
{
    // The heading is 60 high, which is the 60 that callers subtract again to place the list right
    // under it.
    Engine::Text& label =
        Label(Place(page, name, Anchor::Top, {CardInner - Gap, 60}, {0, top}), text, LabelStyle::OnCard, 40);
    label.alignment = Engine::TextAnchor::MiddleLeft;
}

/// A scroll view, `visibleRows` links high, onto the holder that the pop-up fills with partner links, one to a row;
/// the holder is long enough for `rows` links.
Engine::SceneObject& LinkHolder(RectTransform& page, const std::string& name, float top, int visibleRows, int rows)
{
    // One row takes 44 + 6 = 50, so seven visible rows give 350, plus 6 and the Gap / 4 of the
    // grid's top padding.
    const float height = static_cast<float>(visibleRows) * (LinkCell.y + LinkSpacing) + Gap / 4 + LinkSpacing;
    RectTransform& view = Place(page, name + " View", Anchor::Top, {CardInner - Gap, height}, {0, top});
    // The image shows the window's ground and rounded corners, and the mask on the same object
    // cuts the longer list to it.
    auto& window = view.Owner().AddComponent<Engine::Image>();
    window.color = Palette::Shaded(Palette::Cream, 0.05f);
    window.cornerRadius = 24;
    view.Owner().AddComponent<Engine::Mask>();

    const float rowStep = LinkCell.y + LinkSpacing;
    // The length is fixed here and not fitted to the links added later: 16 rows give 800 + Gap /
    // 2. Any heading inside the list takes a cell as well, so `rows` has to cover links and
    // headings together, or the last of them lie beyond what scrolls.
    RectTransform& holder =
        Place(view, name, Anchor::Top, {CardInner - Gap, static_cast<float>(rows) * rowStep + Gap / 2});
    auto& grid = holder.Owner().AddComponent<Engine::GridLayoutGroup>();
    // The holder is CardInner - Gap wide, so a cell of CardInner - 2 x Gap with Gap / 2 at its
    // left leaves the same Gap / 2 at its right.
    grid.cellSize = {CardInner - 2 * Gap, LinkCell.y};
    grid.spacing = {0, LinkSpacing};
    grid.padding.left = Gap / 2;
    grid.padding.top = Gap / 4;
    grid.constraint = Engine::GridConstraint::FixedColumnCount;
    grid.constraintCount = 1;

    // The scroll view sits on the window and moves the holder inside it, up and down only, since a
    // row is never wider than the window.
    auto& scroll = view.Owner().AddComponent<Engine::ScrollRect>();
    scroll.content = holder;
    scroll.horizontal = false;
    return holder.Owner();
}

/// The game's own privacy policy as a link under the text that speaks of it.
void PolicyLink(RectTransform& page, float top)
{
    RectTransform& rect = Place(page, "Privacy Policy", Anchor::Top, {CardInner - Gap, 60}, {0, top});
    // Label puts its text on the rectangle's own object, which is why the lookup two lines further
    // down can find it there.
    rect.Owner().AddComponent<Engine::Button>().targetGraphic = &Label(rect, "", LabelStyle::OnCard, 36);
    auto& link = rect.Owner().AddComponent<Button_PrivacyPolicyLink>();
    link.textComponent = *rect.Owner().GetComponent<Engine::Text>();
    link.textComponent->color = Palette::Shaded(Palette::Teal, 0.25f);
    // No image lies behind the link, so the text itself has to catch the touch.
    link.textComponent->raycastTarget = true;
}

/// The page that mails the publisher a request about the player's data.
RectTransform& DataPage(RectTransform& card, Engine::Component& popUp, Engine::Ref<Engine::Text>& idText)
{
    // Both settings pop-ups use this page, passing themselves as a plain component. The methods
    // named here, AccessData, DeleteData and ManageDataBack, must therefore exist in both
    // versions.
    RectTransform& page = Page(card, "Page Data", "YOUR DATA", nullptr);
    Paragraph(page, "Explanation", BelowHeader, 420,
              "You may ask us for a copy of the data we hold about you, or ask us to delete it. Each button "
              "writes the mail for you; send it from your mail app.\n\nYour device's advertising id:",
              WelcomeFont);
    // The explanation is 420 high and this starts 440 below the header, which leaves 20 between
    // them.
    Engine::Text& id = Paragraph(page, "Advertising Id", BelowHeader - 440, 80, "0000-0000-0000-0000", WelcomeFont);
    id.alignment = Engine::TextAnchor::MiddleCenter;
    idText = id;
    // The stack is counted from the bottom: BACK at 2 x Gap, DELETE one side button and a Gap
    // higher at 130 + 3 x Gap, and this one at 260 + 4 x Gap.
    ActionButton(page, "Access", 2 * Gap + 2 * (SideButton.y + Gap), MainButton, "SEND ME MY DATA", Palette::Teal,
                 popUp, "AccessData");
    ActionButton(page, "Delete", 2 * Gap + SideButton.y + Gap, SideButton, "DELETE MY DATA", Palette::Coral, popUp,
                 "DeleteData");
    ActionButton(page, "Back", 2 * Gap, SideButton, "BACK", Palette::Violet, popUp, "ManageDataBack");
    return page;
}

// Gives the pop-up component and, through `card`, the face its pages go on. AddPages needs the
// screen controller set here, so every paged pop-up starts with this call.
template <typename PopUp>
PopUp& PopUpRoot(const std::string& name, RectTransform*& card)
{
    RectTransform& root = RectTransform::Create(name);
    // The pages below are switched by the controller; the root fills the screen layer when it is copied there.
    root.StretchToParent();
    card = &PopUpCard(root);
    auto& popUp = root.Owner().AddComponent<PopUp>();
    popUp.screenController = root.Owner().AddComponent<PrivacySettingsPopUp_ScreenController>();
    return popUp;
}

// Registers the pages in the order given and leaves the first one active. With {&welcome,
// &choices}, welcome is on and choices is off in the saved template. The controller's list follows
// the same order, so swapping two entries changes both the opening page and the positions in that
// list.
void AddPages(PrivacySettingsPopUp& popUp, std::initializer_list<RectTransform*> pages)
{
    for (RectTransform* page : pages)
    {
        popUp.screenController->screens.push_back(page->Owner());
        page->Owner().SetActive(page == *pages.begin());
    }
}

const char* WelcomeText = "We and our partners use data to show you ads that suit you, to learn how the game is "
                          "played and to make it better.\n\nAccept all, or choose what you allow. You can change "
                          "your mind at any time in the settings.";

void MakeInputMask()
{
    RectTransform& mask = RectTransform::Create("Input Mask");
    auto& image = mask.Owner().AddComponent<Engine::Image>();
    // Clear: it only keeps the game's screens from being touched until consent is settled.
    image.color = Engine::Color{0, 0, 0, 0};
    SaveTemplate(mask.Owner(), SdkTemplates::InputMask);
}

// One link row, which the four paged pop-ups refer to as their partnerLinkTemplate. The text is
// the button's target and the link component's text at once, and it takes the touches because the
// row has no image.
void MakePartnerLink()
{
    RectTransform& rect = RectTransform::Create("Partner Link");
    rect.sizeDelta = LinkCell;
    Engine::Text& text = Label(rect, "", LabelStyle::OnCard, LinkFont);
    text.alignment = Engine::TextAnchor::MiddleLeft;
    text.color = Palette::Shaded(Palette::Teal, 0.25f);
    text.raycastTarget = true;
    rect.Owner().AddComponent<Engine::Button>().targetGraphic = &text;
    rect.Owner().AddComponent<Button_PartnerPrivacyPolicyLink>().textComponent = text;
    SaveTemplate(rect.Owner(), SdkTemplates::PartnerLink);
}

// Gives null when no link template has been saved, and the pop-ups would then be saved without
// one. This is why MakePartnerLink runs before them.
Engine::Ref<Button_PartnerPrivacyPolicyLink> PartnerLinkTemplate()
{
    const Engine::Ref<Engine::SceneObject> root = BakedTemplate(SdkTemplates::PartnerLink);
    return root ? root->GetComponent<Button_PartnerPrivacyPolicyLink>() : nullptr;
}

// The first page offers ACCEPT ALL or the way to the second, where the three consents are set one
// by one and saved.
void MakeWelcomeV1()
{
    RectTransform* card = nullptr;
    auto& popUp = PopUpRoot<WelcomePrivacySettingsPopUpV1>("Welcome Pop-Up", card);
    popUp.partnerLinkTemplate = PartnerLinkTemplate();

    Engine::Text* title = nullptr;
    RectTransform& welcome = Page(*card, "Page Welcome", "KERBSIDE GDPR", &title);
    popUp.Label = *title;
    // The first thing a player reads: large enough to fill the card down to its link and read at arm's length.
    constexpr float explanationHeight = 560;
    Paragraph(welcome, "Explanation", BelowHeader, explanationHeight, WelcomeText, WelcomeFont);
    PolicyLink(welcome, BelowHeader - explanationHeight - Gap);
    ActionButton(welcome, "Accept All", 2 * Gap + SideButton.y + Gap, MainButton, "ACCEPT ALL", Palette::Coral, popUp,
                 "AcceptAll");
    ActionButton(welcome, "Choose", 2 * Gap, SideButton, "LET ME CHOOSE", Palette::Teal, popUp, "ShowSettings");

    RectTransform& choices = Page(*card, "Page Choices", "YOUR CHOICES", nullptr);
    popUp.AdsToggle = ConsentRow(choices, "Ads", BelowHeader, "Ads picked for me");
    popUp.AnalyticsToggle = ConsentRow(choices, "Analytics", BelowHeader - RowHeight, "Game analytics");
    popUp.AgeToggle = ConsentRow(choices, "Age", BelowHeader - 2 * RowHeight, "I am 16 or older");
    LinkHeading(choices, "Partners", BelowHeader - 3 * RowHeight - Gap / 2, "Our partners' privacy policies");
    // Seven rows show, so that the list ends clear of the buttons under it; the rest scroll.
    popUp.linkHolder = LinkHolder(choices, "Links", BelowHeader - 3 * RowHeight - 60 - Gap / 2, 7, 16);
    ActionButton(choices, "Save", 2 * Gap + SideButton.y + Gap, MainButton, "SAVE AND PLAY", Palette::Coral, popUp,
                 "AcceptSettings");
    ActionButton(choices, "Back", 2 * Gap, SideButton, "BACK", Palette::Violet, popUp, "Back");

    AddPages(popUp, {&welcome, &choices});
    SaveTemplate(popUp.Owner(), SdkTemplates::WelcomePopUpV1);
}

// Here the consents stand on the first page, under one ACCEPT, and the second page only lists the
// partners.
void MakeWelcomeV2()
{
    RectTransform* card = nullptr;
    auto& popUp = PopUpRoot<WelcomePrivacySettingsPopUpV2>("Welcome Pop-Up", card);
    popUp.partnerLinkTemplate = PartnerLinkTemplate();

    Engine::Text* title = nullptr;
    RectTransform& welcome = Page(*card, "Page Welcome", "Thanks for downloading", &title);
    // This title is longer than the others, which are made at 96. The upper limit is lowered along
    // with the size, so that fitting the text cannot enlarge it again.
    title->fontSize = 72;
    title->maxSize = 72;
    popUp.Label = *title;
    popUp.ExplanationText = Paragraph(welcome, "Explanation", BelowHeader, 200,
                                      "To play, please allow each of these. They keep the game free: ads that "
                                      "suit you, and analytics that help us make it better.");
    // The explanation is 200 high, and 40 stays free under it. The rows then start at 240, 358 and
    // 476 below BelowHeader, and the last one ends at 594.
    popUp.AdsToggle = ConsentRow(welcome, "Ads", BelowHeader - 240, "Ads picked for me");
    popUp.AnalyticsToggle = ConsentRow(welcome, "Analytics", BelowHeader - 240 - RowHeight, "Game analytics");
    popUp.AgeToggle = ConsentRow(welcome, "Age", BelowHeader - 240 - 2 * RowHeight, "I am 16 or older");
    // Its click is wired by the pop-up, which lets it work only once all three are on.
    popUp.AcceptButton = ActionButton(welcome, "Accept", 2 * Gap + 2 * (SideButton.y + Gap), MainButton, "ACCEPT",
                                      Palette::Coral, popUp, "");
    ActionButton(welcome, "Policy", 2 * Gap + SideButton.y + Gap, SideButton, "PRIVACY POLICY", Palette::Teal, popUp,
                 "OpenPrivacyPolicy");
    ActionButton(welcome, "Partners", 2 * Gap, SideButton, "OUR PARTNERS", Palette::Violet, popUp, "ShowPartners");

    RectTransform& partners = Page(*card, "Page Partners", "OUR PARTNERS", nullptr);
    // The heading made below takes the first of the 18 cells, and its copy for the ad networks
    // takes another.
    Engine::SceneObject& holder = LinkHolder(partners, "Links", BelowHeader, 19, 18);
    // The holder's first child heads the list; the pop-up copies it to head the ad networks.
    RectTransform& heading = RectTransform::Create("Heading", &holder);
    Engine::Text& headingText = Label(heading, "Analytics", LabelStyle::OnCard, 38);
    // The copy's text starts with blank lines, which stand above the cell rather than shrink the word.
    headingText.alignment = Engine::TextAnchor::LowerLeft;
    headingText.bestFit = false;
    popUp.linkHolder = holder;
    ActionButton(partners, "Back", 2 * Gap, SideButton, "BACK", Palette::Violet, popUp, "Back");

    AddPages(popUp, {&welcome, &partners});
    SaveTemplate(popUp.Owner(), SdkTemplates::WelcomePopUpV2);
}

// Both settings versions open on the consents and share the data page as their second page.
void MakeSettingsV1()
{
    RectTransform* card = nullptr;
    auto& popUp = PopUpRoot<UpdatePrivacySettingsPopUpV1>("Settings Pop-Up", card);
    popUp.partnerLinkTemplate = PartnerLinkTemplate();

    RectTransform& settings = Page(*card, "Page Settings", "PRIVACY", nullptr);
    popUp.AdsToggle = ConsentRow(settings, "Ads", BelowHeader, "Ads picked for me");
    popUp.AnalyticsToggle = ConsentRow(settings, "Analytics", BelowHeader - RowHeight, "Game analytics");
    popUp.AgeToggle = ConsentRow(settings, "Age", BelowHeader - 2 * RowHeight, "I am 16 or older");
    LinkHeading(settings, "Partners", BelowHeader - 3 * RowHeight - Gap / 2, "Our partners' privacy policies");
    // The third button takes 130 + Gap more of the page than the two on the welcome's choices.
    // Showing four rows instead of seven gives back 150.
    popUp.linkHolder = LinkHolder(settings, "Links", BelowHeader - 3 * RowHeight - 60 - Gap / 2, 4, 16);
    ActionButton(settings, "Accept", 2 * Gap + 2 * (SideButton.y + Gap), MainButton, "SAVE", Palette::Coral, popUp,
                 "Accept");
    // MY DATA is both wired to ManageData and handed to the pop-up, which can then reach the
    // button itself.
    popUp.manageDatasButton = ActionButton(settings, "Manage Data", 2 * Gap + SideButton.y + Gap, SideButton, "MY DATA",
                                           Palette::Teal, popUp, "ManageData");
    ActionButton(settings, "Back", 2 * Gap, SideButton, "BACK", Palette::Violet, popUp, "Back");

    RectTransform& dataPage = DataPage(*card, popUp, popUp.idfaGaidText);
    AddPages(popUp, {&settings, &dataPage});
    SaveTemplate(popUp.Owner(), SdkTemplates::SettingsPopUpV1);
}

// Differs from V1 in having a subtitle, no age row, and a separate list for ad networks and for
// analytics. Its settings page has no BACK: the one way off besides MY DATA is SAVE, which calls
// CloseAndSave.
void MakeSettingsV2()
{
    RectTransform* card = nullptr;
    auto& popUp = PopUpRoot<UpdatePrivacySettingsPopUpV2>("Settings Pop-Up", card);
    popUp.partnerLinkTemplate = PartnerLinkTemplate();

    RectTransform& settings = Page(*card, "Page Settings", "PRIVACY", nullptr);
    popUp.subTitle = Paragraph(settings, "Subtitle", BelowHeader, 90, "What you allow, and who it goes to.");
    // Leaves 10 under the 90 high subtitle.
    const float rows = BelowHeader - 100;
    popUp.AdsToggle = ConsentRow(settings, "Ads", rows, "Ads picked for me");
    popUp.AnalyticsToggle = ConsentRow(settings, "Analytics", rows - RowHeight, "Game analytics");
    const float lists = rows - 2 * RowHeight - Gap / 2;
    LinkHeading(settings, "Ads Partners", lists, "Ad networks");
    popUp.adsLinkHolder = LinkHolder(settings, "Ads Links", lists - 60, 3, 12);
    // The first heading takes 60 and its three rows 156 + Gap / 4, so the second heading is set
    // 234 below the first, and its list another 60 lower at 294. Showing one more ad network row
    // means moving both by 50.
    LinkHeading(settings, "Analytics Partners", lists - 234, "Analytics");
    popUp.analyticsLinkHolder = LinkHolder(settings, "Analytics Links", lists - 294, 2, 4);
    // SAVE stands at the bottom here and is 170 high, so this offset counts MainButton's height
    // where the other pages count SideButton's.
    popUp.manageDatasButton = ActionButton(settings, "Manage Data", 2 * Gap + MainButton.y + Gap, SideButton, "MY DATA",
                                           Palette::Teal, popUp, "ManageData");
    ActionButton(settings, "Save", 2 * Gap, MainButton, "SAVE", Palette::Coral, popUp, "CloseAndSave");

    RectTransform& dataPage = DataPage(*card, popUp, popUp.idfaGaidText);
    AddPages(popUp, {&settings, &dataPage});
    SaveTemplate(popUp.Owner(), SdkTemplates::SettingsPopUpV2);
}

// A pop-up with a single page, so it needs no screen controller and does not go through PopUpRoot
// or AddPages. Its OK button is handed over as a reference and not wired by name.
void MakePreIOSPopUp()
{
    RectTransform& root = RectTransform::Create("Tracking Pre-Prompt");
    root.StretchToParent();
    RectTransform& card = PopUpCard(root);
    RectTransform& page = Page(card, "Page", "A GAME FOR YOU", nullptr);
    Paragraph(page, "Explanation", BelowHeader, 520,
              "Next, your phone asks whether this game may follow what you do in other apps.\n\nAllowing it keeps "
              "the ads you see fewer and closer to what you like. Either answer is fine: the game is the same.",
              WelcomeFont);
    auto& popUp = root.Owner().AddComponent<PreIOSIDFATrackingPopUp>();
    popUp.okButton = PushButton(Place(page, "OK", Anchor::Bottom, MainButton, {0, 2 * Gap}), "OK", Palette::Coral);
    SaveTemplate(root.Owner(), SdkTemplates::PreIOSPopUp);
}

// Looks up the exact pop-up type but returns it as the common base, so that one manager class can
// hold either version. A missing template gives null.
template <typename PopUp>
Engine::Ref<PrivacySettingsPopUp> PopUpTemplate(const char* path)
{
    const Engine::Ref<Engine::SceneObject> root = BakedTemplate(path);
    PrivacySettingsPopUp* popUp = root ? root->GetComponent<PopUp>() : nullptr;
    return popUp;
}

/// A privacy manager on its own screen layer, its first child, which the mask and the pop-ups are copied onto.
template <typename Welcome, typename Settings>
void MakePrivacyManager(const char* welcomePath, const char* settingsPath, const char* path)
{
    // The canvas is made first and hung under the manager's object, which itself is no UI element.
    Engine::SceneObject& object = Engine::SceneObject::Create("VorlaPrivacyManager");
    MakeCanvas("Privacy Screen", PrivacySortingOrder).Owner().SetParent(&object);
    auto& manager = object.AddComponent<VorlaPrivacyManager>();
    manager.firstOpenPopUpTemplate = PopUpTemplate<Welcome>(welcomePath);
    manager.settingsPopUpTemplate = PopUpTemplate<Settings>(settingsPath);
    const Engine::Ref<Engine::SceneObject> preIOS = BakedTemplate(SdkTemplates::PreIOSPopUp);
    // Both managers share this pre-prompt and the input mask; just the welcome and settings
    // pop-ups differ between them.
    manager.preIOSPopUpTemplate = preIOS ? preIOS->GetComponent<PreIOSIDFATrackingPopUp>() : nullptr;
    manager.inputMaskTemplate = BakedTemplate(SdkTemplates::InputMask);
    SaveTemplate(object, path);
}
} // namespace

// The link must be saved before the four pop-ups, and those, the mask and the pre-prompt before
// the managers. Clearing the scene in between keeps one pop-up's objects out of the next one's
// way; the mask and the link are separate roots, each saved on its own, and can share a scene.
void MakePrivacyScreens()
{
    MakeInputMask();
    MakePartnerLink();
    ClearActiveScene();
    MakeWelcomeV1();
    ClearActiveScene();
    MakeWelcomeV2();
    ClearActiveScene();
    MakeSettingsV1();
    ClearActiveScene();
    MakeSettingsV2();
    ClearActiveScene();
    MakePreIOSPopUp();
    ClearActiveScene();
    // The types and the paths must be of the same version, as the component is searched by type on
    // the template at that path. The two managers are saved under different paths, so neither
    // replaces the other.
    MakePrivacyManager<WelcomePrivacySettingsPopUpV1, UpdatePrivacySettingsPopUpV1>(
        SdkTemplates::WelcomePopUpV1, SdkTemplates::SettingsPopUpV1, SdkTemplates::PrivacyManager);
    ClearActiveScene();
    MakePrivacyManager<WelcomePrivacySettingsPopUpV2, UpdatePrivacySettingsPopUpV2>(
        SdkTemplates::WelcomePopUpV2, SdkTemplates::SettingsPopUpV2, SdkTemplates::PrivacyManagerV2);
    ClearActiveScene();
}

} // namespace Content
