#pragma once

namespace Content
{

/// The scene names of the framework's small sample game.
inline constexpr const char* SampleSceneName = "SampleScene";
inline constexpr const char* SampleLevelSceneName = "SampleLevelScene";

/// "SampleScene": the sample game's persistent managers. Its game manager keeps the level number and loads
/// "SampleLevelScene" for every level.
void MakeSampleScene();

/// "SampleLevelScene": one level of the sample: a coral cube that rides through a field of buildings drawn from
/// the level number, steered by a touch stick, under the start, level, end, lose and settings panels.
void MakeSampleLevelScene();

} // namespace Content
