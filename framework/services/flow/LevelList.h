#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Maldrek
{

/// The level scenes of a game by level number: a default list played once, then a loop list for every level
/// after it, with a rule for numbers past the end of a list. It remembers the last scene it chose.
class LevelList
{
public:
    /// What a level number past the end of its list becomes.
    enum class EIndexLimit : std::int32_t
    {
        eClamp = 0, ///< The last scene.
        eMod = 1,   ///< Around the list again.
        eRand = 2,  ///< Any scene but the last one chosen.
        eNone = 3,  ///< Not corrected: an error, and the last scene.
    };

    static void Describe(auto& fields)
    {
        fields("defaultLevelList", &LevelList::defaultLevelList);
        fields("loopLevelList", &LevelList::loopLevelList);
        fields("indexLimitManagement", &LevelList::indexLimitManagement);
    }

    std::vector<std::string> defaultLevelList; ///< Levels 0 .. n-1, played once.
    std::vector<std::string> loopLevelList;    ///< Every level past the default list.
    EIndexLimit indexLimitManagement = EIndexLimit::eMod;

    int lastSelectedIndex = 0;                                ///< Chosen by the last `GetSceneName`.
    std::optional<std::vector<std::string>> lastSelectedList; ///< The list of that index; none before.

    /// Both lists together.
    int LevelCount() const;

    /// The scene of a level number, remembered as the last selection. A negative number is reported and read
    /// as level 0; with no scene at all it reports that and gives an empty name.
    std::string GetSceneName(int index);

    /// The index-limit rule for one list; -1, after an error, for an empty list.
    int GetIndex(int index, const std::vector<std::string>& list) const;

    /// The scene of the last selection; an empty name, after an error, when nothing was selected yet.
    std::string GetLastSceneName() const;

    /// The first level number whose scene has that name, or -1. It moves the last selection.
    int GetIndexFromScene(const std::string& sceneName);

    /// The first level number whose scene the scene manager has loaded, or -1. It moves the last selection.
    int GetLevelSceneLoadedIndex();
};

} // namespace Maldrek
