#pragma once

namespace Content
{

/// The level's canvas with the default panels: the start panel (title, level number, ride button) over the
/// attract ride, the progress bar while riding, the end and lose panels, and the settings button and menu.
void MakeLevelPanels();

} // namespace Content
