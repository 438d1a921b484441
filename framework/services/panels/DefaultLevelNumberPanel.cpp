/*
 * Substitutes a level number into a configurable format and writes the result to a text. The
 * creation hook binds the text and may push the game manager's number through the same setter that
 * other callers use.
 */
#include "framework/services/panels/DefaultLevelNumberPanel.h"

#include "engine/scene/SceneObject.h"
#include "framework/services/flow/IGameManager.h"

#include <string_view>

namespace Maldrek
{

namespace
{
constexpr std::string_view numberPlaceholder = "{0}";

/// The format with every placeholder replaced; other braces are left as they are, so no format is refused.
std::string FillIn(const std::string& format, int number)
{
    const std::string shown = std::to_string(number);
    std::string filled;
    std::size_t from = 0;
    for (std::size_t at = format.find(numberPlaceholder); at != std::string::npos;
         at = format.find(numberPlaceholder, from))
    {
        filled.append(format, from, at - from);
        filled += shown;
        // The search goes on in the format, not in the output, so inserted digits are never
        // scanned. "Level {0}" with 7 appends "Level ", then "7", then an empty tail.
        from = at + numberPlaceholder.size();
    }
    filled.append(format, from);
    return filled;
}
} // namespace

void DefaultLevelNumberPanel::OnPanelAwake()
{
    // Bound before the number is set, because the setter drops a number while the modifier is
    // unavailable.
    levelNumberModifier = TextModifier(levelNumberText.Get());
    if (automaticLevelNumber && IGameManager::IsValid())
        SetLevelNumber(IGameManager::Instance()->GetLevelNumber());
}

void DefaultLevelNumberPanel::SetLevelNumber(int level)
{
    if (levelNumberModifier.IsAvailable())
        levelNumberModifier.text(FillIn(levelNumberFormat, level));
}

} // namespace Maldrek
