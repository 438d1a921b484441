#pragma once

/// Registers the game's component and data types, so that scenes and data files can name them. Components that
/// run in a fixed order are registered with their place in it: input, rider, level, scoring, camera, music,
/// traffic, culling.
void RegisterGameTypes();

/// The game's start-up step once the first scene's objects exist: the unlock progression reads its database and
/// saved lists.
void StartGameLayer();

/// Registers the types of every layer up to the game's, in layer order, as the program, the bake tool and the
/// playtest need them all.
void RegisterEveryLayersTypes();
