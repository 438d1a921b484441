#pragma once

namespace Content
{

/// Writes the privacy screens: the input mask, the partner link, both designs of the welcome and the settings
/// pop-ups with their pages, the iOS pre-prompt, and the privacy manager's two templates (the game's, with the
/// first design of both pop-ups, and the sample's, with the second).
void MakePrivacyScreens();

} // namespace Content
