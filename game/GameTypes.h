#pragma once

/// Registers the game's component and data types, so that scenes and data files can name them. Components that
/// run in a fixed order are registered with their place in it: input, rider, level, scoring, camera, music,
/// traffic, culling.
void RegisterGameTypes();
