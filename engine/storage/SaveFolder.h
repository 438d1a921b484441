#pragma once

#include "engine/storage/Disk.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// The folder where the game keeps its saves. The application opens one per run; the game reads and writes whole
/// files in it by name. A name is a relative path inside the folder, and anything that could reach another file
/// (an absolute path, "..", a link that leads out) is refused. When the folder cannot be made, the files are kept
/// in memory for the run, so the game goes on and loses only what it could not have saved anyway.
class SaveFolder
{
public:
    /// `$XDG_DATA_HOME/kerbside`, or `$HOME/.local/share/kerbside`; empty when neither variable is usable.
    static std::filesystem::path DefaultPath();

    /// Makes the folder if it is missing. On failure it reports why and keeps the files in memory.
    bool Open(const std::filesystem::path& path);

    /// The folder in use, absolute; empty while the files are kept in memory.
    const std::filesystem::path& Path() const { return folder; }

    std::optional<std::string> ReadText(std::string_view name) const;
    std::vector<std::string> ReadLines(std::string_view name) const; ///< Without line ends; a missing file has none.
    bool WriteText(std::string_view name, std::string_view text);    ///< Replaces the file as one step.
    bool Exists(std::string_view name) const;
    bool Delete(std::string_view name); ///< True when a file was removed.
    bool Move(std::string_view from, std::string_view to);

private:
    std::optional<std::filesystem::path> Resolve(std::string_view name) const;
    std::filesystem::path OnDisk(const std::filesystem::path& name) const { return folder / name; }
    void ReportWriteFailure(const std::filesystem::path& name, const DiskError& error);

    std::filesystem::path folder;
    std::map<std::string, std::string, std::less<>> memoryFiles; ///< By normal name, while there is no folder.
    DiskFailureReports writeReports;
};

} // namespace Engine
