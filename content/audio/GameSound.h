#pragma once

namespace Engine
{
class SceneObject;
}

namespace Content
{

/// Where the music is written in the data folder, without ".wav".
namespace MusicPath
{
inline constexpr const char* Base = "sounds/music/Base";
inline constexpr const char* InterlineOff = "sounds/music/InterlineOff";
inline constexpr const char* InterlineOn = "sounds/music/InterlineOn";
inline constexpr const char* Sidewalk = "sounds/music/Sidewalk";
inline constexpr const char* NearMaxAngle = "sounds/music/NearMaxAngle";
inline constexpr const char* Dodge = "sounds/music/Dodge";
inline constexpr const char* WinJingle = "sounds/music/WinJingle";
inline constexpr const char* LoseJingle = "sounds/music/LoseJingle";
} // namespace MusicPath

/// Writes the game's mixer, its music with the beat markers, the jingles and every effect into the data folder.
void MakeGameSounds();

/// Gives the persistent managers the game's sound: the sound manager (found on `managers`, or added) with the mixer,
/// the town and the interface's sounds, and beside it the level music and the filters of the level's start and end.
/// Needs the files of `MakeGameSounds`.
void PlaceGameSound(Engine::SceneObject& managers);

/// The rider's sounds: the wheels and the kerbs on the bicycle, the crashes on the rider's object, which carries the
/// `SidewalkClimber`.
void AddRiderSounds(Engine::SceneObject& rider, Engine::SceneObject& bicycle);

/// A traffic car's engine and brakes, heard from where it drives.
void AddCarSounds(Engine::SceneObject& car);

/// The click of a button, which the button's object must carry already.
void AddClickSound(Engine::SceneObject& button);

} // namespace Content
