#include "content/ui/Widgets.h"

#include "content/ui/Layout.h"
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/services/panels/PanelTransitions.h"

#include <algorithm>

namespace Content::Ui
{

using Engine::Color;
using Engine::Vector2;

namespace
{
constexpr float SmallestText = 0.5f;  ///< A text may shrink to this part of its size to fit.
constexpr float TitleOutline = 0.09f; ///< Outline widths, as parts of the text's size.
constexpr float SceneOutline = 0.07f;
constexpr float ButtonOutline = 0.05f;
constexpr float TextOnButton = 0.5f; ///< A label's size, as a part of its button's face's height.
constexpr float IconOnButton = 0.5f; ///< An icon's size beside a label, as a part of the face's height.
constexpr float IconAlone = 0.55f;   ///< An icon's size on a round button, as a part of the face's height.
constexpr float IconGap = 20;        ///< Units between an icon and the label after it.
constexpr float LabelSlack = 12;     ///< Units a label's rectangle keeps beyond its measured text, for its outline.
constexpr float BadgeInset = 0.12f;  ///< A badge's label keeps this part of its size from the rim.
constexpr float TextOnBadge = 0.55f; ///< A badge's label's size, as a part of the badge's.
constexpr float MutedTrack = 0.12f;  ///< How far an empty bar's track is shaded from the sidewalk's colour.
constexpr float BarKnob = 1.5f;      ///< A slider's knob, as a part of the bar's height.

struct Look
{
    Color color;
    float outline = 0;
};

Look LookOf(LabelStyle style)
{
    switch (style)
    {
    case LabelStyle::OverScene:
        return {Palette::Cream, SceneOutline};
    case LabelStyle::OnCard:
        return {Palette::Ink, 0};
    case LabelStyle::Title:
        return {Palette::Sun, TitleOutline};
    case LabelStyle::OnButton:
        return {Palette::Cream, ButtonOutline};
    }
    return {Palette::Ink, 0};
}

Engine::Image& Rounded(Engine::RectTransform& rect, const Color& color, float corner)
{
    auto& image = rect.Owner().AddComponent<Engine::Image>();
    image.color = color;
    image.cornerRadius = corner;
    return image;
}

/// The lip on the rectangle itself, drawn first, and the face over it, raised by the lip's depth.
Engine::Image& Raised(Engine::RectTransform& rect, const Color& color, float corner)
{
    Rounded(rect, Palette::Shaded(color, LipShade), corner).raycastTarget = false;
    return Rounded(Stretch(rect, "Face", {0, LipDepth, 0, 0}), color, corner);
}

Engine::Button& ButtonOn(Engine::Image& face)
{
    Engine::RectTransform& rect = *face.Owner().Parent()->GetComponent<Engine::RectTransform>();
    auto& button = rect.Owner().AddComponent<Engine::Button>();
    button.targetGraphic = &face;
    button.sinkDepth = LipDepth;
    return button;
}

std::shared_ptr<Engine::Sprite> Picture(const std::string& path)
{
    return Engine::Assets::Load<Engine::Sprite>(path);
}

/// The width of a label's text on one line at its full size, in units; 0 without the typeface.
float WidthOf(const Engine::Text& label)
{
    const auto font = Engine::Font::Default();
    if (!font)
        return 0;
    Engine::TextSettings settings;
    settings.fontSize = static_cast<float>(label.fontSize);
    settings.horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
    settings.outlineWidth = label.outlineWidth;
    return font->Layout(label.text, settings).preferredSize.x;
}
} // namespace

Engine::Text& Label(Engine::RectTransform& rect, std::string text, LabelStyle style, int fontSize)
{
    const Look look = LookOf(style);
    auto& label = rect.Owner().AddComponent<Engine::Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = look.color;
    label.outlineColor = Palette::Ink;
    label.outlineWidth = look.outline * static_cast<float>(fontSize);
    label.alignment = Engine::TextAnchor::MiddleCenter;
    label.bestFit = true;
    label.maxSize = fontSize;
    label.minSize = std::max(1, static_cast<int>(static_cast<float>(fontSize) * SmallestText));
    label.raycastTarget = false;
    return label;
}

Engine::Image& Card(Engine::RectTransform& rect, const Color& color)
{
    return Raised(rect, color, CardCorner);
}

void GrowsAsItOpens(Engine::RectTransform& rect)
{
    auto& grow = rect.Owner().AddComponent<Maldrek::PanelTransitionScale>();
    grow.transitionName = "Grow";
    grow.animationDuration = 0.25f;
    grow.basedAffectedTransform = rect;
    grow.lerpType = Maldrek::TransitionUtils::ELerpType::eOutCubic;
    grow.closeScale = {0.85f, 0.85f};
    grow.openScale = {1, 1};
}

Engine::Button& PushButton(Engine::RectTransform& rect, std::string text, const Color& color, std::optional<Icon> icon)
{
    Engine::Button& button = ButtonOn(Raised(rect, color, ButtonCorner));
    Engine::RectTransform& face = Face(button);
    const float height = rect.sizeDelta.y - LipDepth;
    const int fontSize = static_cast<int>(height * TextOnButton);
    if (!icon)
    {
        Label(Stretch(face, "Label", Margins::All(Gap / 2)), std::move(text), LabelStyle::OnButton, fontSize);
        return button;
    }
    // The icon just before the label, the pair centred on the face as one word would be. The label is measured in
    // its own typeface; a label too long for the face keeps the room the face has and shrinks into it.
    const float iconSize = height * IconOnButton;
    const float faceWidth = rect.sizeDelta.x;
    const float room = std::max(0.0f, faceWidth - iconSize - IconGap - 2 * Gap);
    Engine::Text& label = Label(Place(face, "Label", Anchor::Center, {room, height - Gap}), std::move(text),
                                LabelStyle::OnButton, fontSize);
    const float measured = WidthOf(label);
    const float textWidth = measured > 0 ? std::min(room, measured + LabelSlack) : room;
    const float pairWidth = iconSize + IconGap + textWidth;
    label.GetRectTransform()->sizeDelta = {textWidth, height - Gap};
    label.GetRectTransform()->anchoredPosition = {(pairWidth - textWidth) / 2, 0};
    IconImage(Place(face, "Icon", Anchor::Center, {iconSize, iconSize}, {(iconSize - pairWidth) / 2, 0}), *icon,
              Palette::Cream);
    return button;
}

Engine::Button& IconButton(Engine::RectTransform& rect, Icon icon, const Color& color, const Color& iconColor)
{
    const float corner = std::min(rect.sizeDelta.x, rect.sizeDelta.y) / 2;
    Engine::Button& button = ButtonOn(Raised(rect, color, corner));
    const float iconSize = (rect.sizeDelta.y - LipDepth) * IconAlone;
    IconImage(Place(Face(button), "Icon", Anchor::Center, {iconSize, iconSize}), icon, iconColor);
    return button;
}

Engine::RectTransform& Face(Engine::Button& button)
{
    return *button.targetGraphic->GetRectTransform();
}

Engine::Image& IconImage(Engine::RectTransform& rect, Icon icon, const Color& color)
{
    auto& image = rect.Owner().AddComponent<Engine::Image>();
    image.sprite = Picture(IconPath(icon));
    image.color = color;
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

Engine::Image& Badge(Engine::RectTransform& rect, std::string text, const Color& color)
{
    const float size = std::min(rect.sizeDelta.x, rect.sizeDelta.y);
    Engine::Image& disc = Rounded(rect, color, size / 2);
    disc.raycastTarget = false;
    Label(Stretch(rect, "Label", Margins::All(size * BadgeInset)), std::move(text), LabelStyle::OnCard,
          static_cast<int>(size * TextOnBadge));
    return disc;
}

Engine::Slider& ProgressBar(Engine::RectTransform& rect, const Color& fill, const Color& track)
{
    const float corner = rect.sizeDelta.y / 2;
    Rounded(rect, track, corner).raycastTarget = false;
    Engine::RectTransform& fillRect = Stretch(rect, "Fill");
    Rounded(fillRect, fill, corner).raycastTarget = false;

    auto& bar = rect.Owner().AddComponent<Engine::Slider>();
    bar.fillRect = &fillRect;
    bar.interactable = false;
    bar.transition = Engine::SelectableTransition::None;
    return bar;
}

Engine::Slider& ValueSlider(Engine::RectTransform& rect, float value, const Color& fill)
{
    const float height = rect.sizeDelta.y;
    Rounded(rect, Palette::Shaded(Palette::Sidewalk, MutedTrack), height / 2);
    Engine::RectTransform& fillRect = Stretch(rect, "Fill");
    Rounded(fillRect, fill, height / 2).raycastTarget = false;
    // The knob rides on an area inset by half its width, so that it stays on the bar at either end.
    const float knob = height * BarKnob;
    Engine::RectTransform& area = Stretch(rect, "KnobArea", {knob / 2, 0, knob / 2, 0});
    Engine::RectTransform& handle = Place(area, "Knob", Anchor::Left, {knob, knob});
    Engine::Image& face = Rounded(handle, Palette::Cream, knob / 2);

    auto& slider = rect.Owner().AddComponent<Engine::Slider>();
    slider.fillRect = &fillRect;
    slider.handleRect = &handle;
    slider.targetGraphic = &face;
    slider.SetValueWithoutNotify(value);
    return slider;
}

Engine::Toggle& Switch(Engine::RectTransform& rect, bool on)
{
    auto& off = rect.Owner().AddComponent<Engine::Image>();
    off.sprite = Picture(SwitchPath(false));
    Engine::Image& onFace = Stretch(rect, "On").Owner().AddComponent<Engine::Image>();
    onFace.sprite = Picture(SwitchPath(true));
    onFace.raycastTarget = false;

    auto& toggle = rect.Owner().AddComponent<Engine::Toggle>();
    toggle.targetGraphic = &off;
    toggle.graphic = &onFace;
    toggle.SetIsOnWithoutNotify(on);
    onFace.SetEnabled(on);
    return toggle;
}

} // namespace Content::Ui
