#pragma once

namespace Content::Ui
{

/// The score keeper's `scoreTextObject`: one streak's text, League Spartan cream with an ink outline, left-aligned
/// in a rectangle of `StreakTextSize` anchored at its parent's bottom left, so that the display can stack the texts
/// upward by `yOffset`. Its text starts empty: a streak opened after the win gets a text that is never written. It
/// carries a `ShineEffect` that waits to be played (the display plays it when the multiplier changes) and no
/// `DissolveEffect`: the score keeper adds one as a streak fades, and takes one that is already there for a fade
/// in progress.
inline constexpr const char* StreakTextTemplate = "templates/ui/StreakText";
inline constexpr float StreakTextWidth = 760;
inline constexpr float StreakTextHeight = 84;
inline constexpr int StreakFontSize = 62;
/// The vertical step between two streak texts, for the score keeper's `yOffset` (canvas units at the reference
/// resolution).
inline constexpr float StreakTextStep = 88;

/// The score's screen: a canvas with "Total Score" (the score keeper's `totalScoreText`, empty until the score keeper
/// writes it) at the top under the level's progress bar, and "Streaks" (its `ScoreTextObjectParent`), the column of
/// streak texts at the bottom left, above the banner.
inline constexpr const char* ScoreDisplayTemplate = "templates/ui/ScoreDisplay";

/// Writes both templates.
void MakeScoreTexts();

} // namespace Content::Ui
