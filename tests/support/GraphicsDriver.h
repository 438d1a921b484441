#pragma once

/// Keeps the graphics driver loaded until the process ends, so that what it keeps for the process's life is
/// reported under its own name, and left out, by the leak checker. Every test binary that draws calls it once
/// its first surface is open.
void KeepGraphicsDriverLoaded();
