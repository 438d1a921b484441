#pragma once

namespace Content
{

/// "fonts/": the UI's faces, copied from the system's font packages, since the game reads only its data folder.
void CopyFonts();

} // namespace Content
