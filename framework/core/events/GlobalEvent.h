#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace Maldrek::Game::GlobalEvent
{

/// The id of an event of the global game-event bus: a number and a name, both part of the key. Two ids with
/// the same number and different names are different events.
class GlobalEventStruct
{
public:
    GlobalEventStruct(int val, std::string eventName) : value(val), name(std::move(eventName)) {}

    const std::string& Name() const { return name; }

    bool operator==(const GlobalEventStruct&) const = default;
    std::size_t Hash() const;

private:
    int value;
    std::string name;
};

/// The game-flow events.
struct Game
{
    static inline const GlobalEventStruct StartGame{256, "StartGame"};
    static inline const GlobalEventStruct StartLevel{257, "StartLevel"};
    static inline const GlobalEventStruct LevelLoaded{300, "LevelLoaded"};
    static inline const GlobalEventStruct LevelLose{301, "LevelLose"};
    static inline const GlobalEventStruct LevelWin{302, "LevelWin"};
    static inline const GlobalEventStruct LevelFinished{303, "LevelFinished"};
    static inline const GlobalEventStruct LevelSkipped{304, "LevelSkipped"}; ///< Reserved; nothing sends it.
    static inline const GlobalEventStruct LevelRestart{305, "LevelRestart"};
    static inline const GlobalEventStruct GoToNextLevel{1000, "GoToNextLevel"};
    static inline const GlobalEventStruct GoBackToMainMenu{1001, "GoBackToMainMenu"};
};

/// The settings menu's events. Callers compute some of these from a switch's state, so the numbers are
/// fixed: music has off before on, sounds and haptics on before off.
struct Settings
{
    static inline const GlobalEventStruct SwitchOffMusic{0, "SwitchOffMusic"};
    static inline const GlobalEventStruct SwitchOnMusic{1, "SwitchOnMusic"};
    static inline const GlobalEventStruct SwitchOnSounds{2, "SwitchOnSounds"};
    static inline const GlobalEventStruct SwitchOffSounds{3, "SwitchOffSounds"};
    static inline const GlobalEventStruct SwitchOnHaptics{4, "SwitchOnHaptics"};
    static inline const GlobalEventStruct SwitchOffHaptics{5, "SwitchOffHaptics"};
    static inline const GlobalEventStruct OpenSettingsPanel{6, "OpenSettingsPanel"};
    static inline const GlobalEventStruct CloseSettingsPanel{7, "CloseSettingsPanel"};
};

/// The place for events that are neither game flow nor settings; none yet.
struct Other
{
};

} // namespace Maldrek::Game::GlobalEvent

template <>
struct std::hash<Maldrek::Game::GlobalEvent::GlobalEventStruct>
{
    std::size_t operator()(const Maldrek::Game::GlobalEvent::GlobalEventStruct& id) const { return id.Hash(); }
};
