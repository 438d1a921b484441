/*
 * Builds the two score templates. Each helper assembles its objects with the layout and label
 * functions and hands the root to WriteTemplate last, once everything on it is set.
 */
#include "content/ui/ScoreTexts.h"

#include "content/export/TemplateFile.h"
#include "content/ui/Layout.h"
#include "content/ui/Widgets.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEffects.h"

namespace Content::Ui
{

namespace
{
constexpr float ProgressBandHeight = 170; ///< The level panel's bar and badges along the top of the safe area.
constexpr float TotalHeight = 110;
constexpr int TotalFontSize = 72;
// Room for four texts: 4 x 88 gives 352 units, and the fourth text spans 264 to 348.
constexpr float StreaksHeight = 4 * StreakTextStep;
constexpr float StreaksAboveBanner = 60;

void MakeStreakText()
{
    Engine::RectTransform& rect = Engine::RectTransform::Create("Streak Text");
    rect.anchorMin = Anchor::BottomLeft;
    rect.anchorMax = Anchor::BottomLeft;
    rect.pivot = Anchor::BottomLeft;
    rect.sizeDelta = {StreakTextWidth, StreakTextHeight};
    Engine::Text& text = Label(rect, "", LabelStyle::OverScene, StreakFontSize);
    // Set after Label, which centres every text it makes.
    text.alignment = Engine::TextAnchor::MiddleLeft;
    auto& shine = rect.Owner().AddComponent<Engine::ShineEffect>();
    shine.playOnEnable = false;
    shine.duration = 0.5f;
    shine.width = 0.3f;
    shine.brightness = 0.8f;
    WriteTemplate(StreakTextTemplate, rect.Owner());
}

void MakeScoreDisplay()
{
    // Order 5 draws over canvases of a lower order, such as those left at MakeCanvas's default of
    // 0.
    Engine::RectTransform& canvas = MakeCanvas("Score Display", 5);
    Engine::RectTransform& safe = SafeArea(canvas);
    // y runs up, so the offset is negative to bring the band down past the progress bar.
    Engine::RectTransform& total = Band(safe, "Total Score", Anchor::Top, TotalHeight, 0, -ProgressBandHeight);
    Label(total, "", LabelStyle::OverScene, TotalFontSize);
    Place(safe, "Streaks", Anchor::BottomLeft, {StreakTextWidth, StreaksHeight}, {0, StreaksAboveBanner});
    WriteTemplate(ScoreDisplayTemplate, canvas.Owner());
}
} // namespace

void MakeScoreTexts()
{
    MakeStreakText();
    MakeScoreDisplay();
}

} // namespace Content::Ui
