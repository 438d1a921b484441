#pragma once

class WorldCreator;

namespace Content
{

/// What a level holds beside its street, into the active scene: the level and its managers, the player at the
/// intro start of the rightmost lane, the runway and the backdrop, the gameplay camera with its shots and
/// effects, the touch stick and the panels.
void AddLevelPlay(WorldCreator& builder);

} // namespace Content
