#pragma once

#include <string_view>
#include <vector>

namespace Engine
{
class RectTransform;
}
class CreditPanel;

namespace Content
{

/// One line of the credits: what the game is made with, and the name of its licence.
struct Credit
{
    std::string_view name;
    std::string_view licence;
};

/// The libraries that the game runs on, and the fonts that its texts are set in, as packages.txt brings them.
const std::vector<Credit>& LibraryCredits();
const std::vector<Credit>& FontCredits();

/// The credits panel, closed, over the whole safe area: a cream card with a line for each library and each font,
/// its licence at the right, a close button at its corner and an OK button at its foot.
CreditPanel& MakeCreditsPanel(Engine::RectTransform& safe);

} // namespace Content
