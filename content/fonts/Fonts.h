#pragma once

namespace Content
{

/// "fonts/": the UI's Latin face, copied from its font package; the Chinese face, five megabytes for a few texts, is
/// read from its package at run time instead.
void CopyFonts();

} // namespace Content
