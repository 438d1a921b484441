#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine
{

/// The key-value store that the game keeps its settings and progress in: 32-bit integers, 32-bit floats and texts
/// under text keys. Values live in memory; `Save` writes them to `prefs.json` in the folder given to `Open`, keeping
/// the version before as `prefs.json.bak`. Before `Open`, or with an empty folder, the store lives in memory only.
/// A damaged file is set aside as `prefs.json.damaged` and the backup is loaded instead. The store belongs to the
/// run: a new Application starts with an empty one.
class Preferences
{
public:
    /// Flushes and closes the store that is open, then loads the folder's file in place of the values in memory.
    static void Open(const std::filesystem::path& folder);
    /// Flushes if anything changed and detaches from the folder; the values stay in memory.
    static void Close();

    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value); ///< A NaN or an infinity is refused: JSON cannot hold it.
    static void SetString(std::string_view key, std::string_view value);

    /// Each gives `fallback` when the key is missing or holds another kind, except that an integer reads as a float.
    static std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the values if anything changed. False when the changes could not be written, or there is no folder to
    /// write them to; the values stay in memory either way, and the next call tries again.
    static bool Save();
    static bool IsDirty(); ///< Changed since the last write.

    /// Sets the values aside and goes on with a copy of them that is never written, so that a development scene can
    /// save as it likes without touching the saved game. `EndScratch` puts the values back as they were set aside.
    /// Calls nest: the outermost end restores. `Open` and `Close` end the scratch first.
    static void BeginScratch();
    static void EndScratch();
    static bool InScratch();
};

} // namespace Engine
