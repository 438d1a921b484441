#pragma once

#include "engine/core/Data.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Content
{

/// The folder of the level designs: one JSON file for each level, "level-01.json" and on, played in the order
/// of their names.
std::filesystem::path LevelDesignFolder();

/// The designs' files, in play order.
std::vector<std::filesystem::path> LevelDesigns();

/// The scene of each level, in play order: what the game's level list holds.
std::vector<std::string> LevelSceneNames();

/// The scenes of the designs that say `"loop": true`, in play order: the levels played again and again once every
/// level has been played.
std::vector<std::string> LoopLevelSceneNames();

/// Builds the level scene of one design into the active scene, by running the level builder's commands over
/// the design's settings, and saves it unless that gave an error; the last good scene then stays. Gives the
/// number of errors.
/// With `stretch` above 1, the design's street is laid that many times over (`StretchedDesign`).
int BakeLevel(const std::filesystem::path& design, int stretch = 1);

/// The bake step of every level.
void MakeLevels();

/// What `bake --level FILE` does: bakes that design into the data folder that a whole bake wrote before (its
/// templates must be there), keeping the other scenes listed. Gives the number of errors.
int BakeOneLevel(const std::filesystem::path& design, int stretch = 1);

/// The metres along z of a builder's road parts, the finish left out.
double StreetLength(const Engine::Data& worldCreator);

/// A design whose street is `times` as long at the same density: its road parts one after another `times` over,
/// each obstacle again at the same place of every stretch, and `times` as much trash. The finish, the flock and
/// everything else stay as they are. For measuring how the game's costs grow with a street's length.
Engine::Data StretchedDesign(const Engine::Data& design, int times);

} // namespace Content
