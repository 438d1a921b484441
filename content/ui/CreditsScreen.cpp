/*
 * Builds the credits card from two fixed lists, so that its rows and its height follow from the
 * same data. MakeCreditsPanel counts the entries to size the card, then stacks the lists from the
 * top down, CreditList handing back the offset where the next list starts. Each list is built on
 * first use and shared by reference after that, so a new entry needs no change to the layout code.
 */
#include "content/ui/CreditsScreen.h"

#include "content/paint/Palette.h"
#include "content/ui/Layout.h"
#include "content/ui/Widgets.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/CreditPanel.h"

#include <string>

namespace Content
{

using Engine::RectTransform;
using namespace Ui;

namespace
{
constexpr float CardWidth = 900;
constexpr float LineHeight = 62;
constexpr float HeadingHeight = 80;
constexpr int LineFontSize = 42;

/// A line of the list: the name at the left, the licence at the right in teal.
void CreditLine(RectTransform& list, const Credit& credit, float top)
{
    RectTransform& line =
        Place(list, std::string(credit.name), Anchor::Top, {CardWidth - 2 * Gap, LineHeight}, {0, top});
    // Both columns have fixed widths and hang from opposite ends of the row, so the length of a
    // name never moves the licence beside it.
    Engine::Text& name = Label(Place(line, "Name", Anchor::Left, {470, LineHeight}), std::string(credit.name),
                               LabelStyle::OnCard, LineFontSize);
    name.alignment = Engine::TextAnchor::MiddleLeft;
    Engine::Text& licence = Label(Place(line, "Licence", Anchor::Right, {360, LineHeight}), std::string(credit.licence),
                                  LabelStyle::OnCard, LineFontSize);
    licence.alignment = Engine::TextAnchor::MiddleRight;
    licence.color = Palette::Shaded(Palette::Teal, 0.25f);
}

/// A heading and its lines; gives where the next part starts.
float CreditList(RectTransform& face, const std::string& heading, const std::vector<Credit>& credits, float top)
{
    Engine::Text& title = Label(Place(face, heading, Anchor::Top, {CardWidth - 2 * Gap, HeadingHeight}, {0, top}),
                                heading, LabelStyle::OnCard, 50);
    title.color = Palette::Coral;
    // Offsets from a top anchor grow more negative going down. Starting at -150, the first line
    // lands at -230, and 14 lines of 62 bring the offset to -1098 before the half gap.
    top -= HeadingHeight;
    for (const Credit& credit : credits)
    {
        CreditLine(face, credit, top);
        top -= LineHeight;
    }
    return top - Gap / 2;
}
} // namespace

const std::vector<Credit>& LibraryCredits()
{
    // A Credit only views its text, which works here because string literals live as long as the
    // program. An entry made from a temporary string would be left dangling.
    static const std::vector<Credit> libraries{
        {"SDL2", "zlib"},
        {"OpenGL ES (Mesa)", "MIT"},
        {"GLM", "MIT"},
        {"Bullet Physics", "zlib"},
        {"Recast & Detour", "zlib"},
        {"FreeType", "FreeType License"},
        {"tinygltf", "MIT"},
        {"stb", "MIT"},
        {"JSON for Modern C++", "MIT"},
        {"pugixml", "MIT"},
        {"libmd", "BSD 3-Clause"},
        {"{fmt}", "MIT"},
        {"CLI11", "BSD 3-Clause"},
        {"libcurl", "curl License"},
    };
    return libraries;
}

const std::vector<Credit>& FontCredits()
{
    static const std::vector<Credit> fonts{
        {"League Spartan", "SIL Open Font License 1.1"},
        {"WenQuanYi Micro Hei", "Apache 2.0 or GPL 3"},
    };
    return fonts;
}

CreditPanel& MakeCreditsPanel(RectTransform& safe)
{
    RectTransform& rect = Stretch(safe, "Credits Panel");
    auto& panel = rect.Owner().AddComponent<CreditPanel>();
    panel.enableOnStart = false;
    GrowsAsItOpens(rect);

    constexpr float okHeight = 130;
    const auto lines = static_cast<float>(LibraryCredits().size() + FontCredits().size());
    // The leading 150 is the title's share and has to match the -150 at which the first list
    // starts. With 14 libraries and 2 fonts the lines take 16 * 62 = 992, giving 1432 plus four
    // gaps; each further entry adds 62.
    const float cardHeight = 150 + 2 * HeadingHeight + lines * LineHeight + 2 * Gap + okHeight + 2 * Gap;
    RectTransform& card = Place(rect, "Card", Anchor::Center, {CardWidth, cardHeight});
    RectTransform& face = *Card(card).GetRectTransform();
    Label(Place(face, "Title", Anchor::Top, {600, 110}, {0, -Gap}), "CREDITS", LabelStyle::OnCard, 80);
    float top = CreditList(face, "LIBRARIES", LibraryCredits(), -150);
    CreditList(face, "FONTS", FontCredits(), top);

    panel.alternativeCloseButton =
        PushButton(Place(face, "OK", Anchor::Bottom, {360, okHeight}, {0, Gap}), "OK", Palette::Coral);
    // The offset is positive on both axes from the top right corner, so this button overhangs the
    // card by 20 units.
    panel.closeButton = IconButton(Place(card, "Close", Anchor::TopRight, {110, 110}, {20, 20}), Icon::Close);
    return panel;
}

} // namespace Content
