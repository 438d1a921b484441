/*
 * Turns a save file name into a checked relative path, then works on that file on disk or in a map
 * in memory. `Open` decides which: `folder` holds a path once it succeeds and is empty otherwise,
 * and the file methods branch on that. They first pass their names through `Resolve`, which logs a
 * refusal and yields the normal path used as the map key or joined to the folder. Writes to disk
 * make the parent folders and name a temporary file beside the target.
 */
#include "engine/storage/SaveFolder.h"

#include "engine/core/Console.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>

namespace Engine
{

namespace
{
namespace fs = std::filesystem;

constexpr const char* folderName = "kerbside";

// An unset, empty or relative value gives an empty path, which `DefaultPath` takes as the sign to
// try the next variable.
fs::path AbsoluteVariable(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr)
        return {};

    fs::path path(value);
    return path.is_absolute() ? path : fs::path{};
}

/// Why the folder cannot hold saves, or nothing when it can.
std::optional<std::string> MakeFolder(const fs::path& path)
{
    std::error_code error;
    if (fs::exists(path, error) && !fs::is_directory(path, error))
        return "it exists and is not a folder";

    fs::create_directories(path, error);
    if (error)
        return error.message();

    // Making entries in a folder takes both write and search permission, so a folder that exists
    // can still be refused here. `errno` is read before another call can change it.
    if (::access(path.c_str(), W_OK | X_OK) != 0)
        return fmt::format("it is not writable ({})", std::error_code(errno, std::system_category()).message());
    return std::nullopt;
}

/// The name as it can be shown in a message: a NUL would cut the line short.
std::string Printable(std::string_view name)
{
    std::string text;
    // A NUL becomes two characters, a backslash and a 0.
    for (const char character : name)
        text += character == '\0' ? std::string("\\0") : std::string(1, character);
    return text;
}

/// Why `name` cannot be a file inside the folder, judged from its text alone.
std::optional<std::string> ProblemWithName(std::string_view name)
{
    if (name.empty())
        return "it is empty";
    if (name.find('\0') != std::string_view::npos)
        return "it holds a NUL character";

    const fs::path path(name);
    if (path.has_root_path())
        return "it is an absolute path";

    // Whole parts are compared, so "a..b" passes, while "a/../b" is refused even though it would
    // stay inside. This must look at the path as given: the normal form would already have folded
    // that ".." away.
    for (const auto& part : path)
    {
        if (part == "..")
            return "it climbs out with \"..\"";
    }

    const auto normal = path.lexically_normal();
    // The normal form of "slots/" ends in a separator and has no file name, while "." counts as
    // its own file name and needs the second test.
    if (!normal.has_filename() || normal == ".")
        return "it names no file";
    return std::nullopt;
}

/// Why a name that reads as inside the folder leads out of it once links are followed: someone may have placed a
/// link inside the folder.
std::optional<std::string> ProblemOnDisk(const fs::path& folder, const fs::path& normal)
{
    std::error_code error;
    // `weakly_canonical` follows links in the part of the path that exists and keeps the rest as
    // text, so a file not yet written can be checked too. The base goes through it as well, since
    // the save folder may itself be reached through a link and the two would not compare
    // otherwise.
    const auto base = fs::weakly_canonical(folder, error);
    const auto resolved = error ? fs::path{} : fs::weakly_canonical(folder / normal, error);
    if (error)
        return fmt::format("it cannot be followed ({})", error.message());

    // With the folder /home/a/saves and a link in it to /tmp, "link/x" resolves to /tmp/x, which
    // is "../../../tmp/x" from the base and is refused by its first part. The empty test comes
    // first because an empty path has no first part to read.
    const auto inside = resolved.lexically_relative(base);
    if (inside.empty() || inside == "." || *inside.begin() == "..")
        return "it leads outside the save folder";
    return std::nullopt;
}

// Appends to the whole name instead of replacing the extension: "slot.json" gives "slot.json.tmp",
// in the same folder as the target.
fs::path TemporaryFor(const fs::path& target)
{
    return fs::path(target) += ".tmp";
}

// Folders that exist already are no error. A failure is labelled as the file creation step, so
// `WriteText` reports it like one from the write itself.
DiskError MakeParentFolders(const fs::path& file)
{
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    return {DiskStep::CreateFile, error};
}
} // namespace

fs::path SaveFolder::DefaultPath()
{
    if (const auto data = AbsoluteVariable("XDG_DATA_HOME"); !data.empty())
        return data / folderName;
    if (const auto home = AbsoluteVariable("HOME"); !home.empty())
        return home / ".local" / "share" / folderName;
    return {};
}

bool SaveFolder::Open(const fs::path& path)
{
    // Cleared first, so that every failed return below leaves the store in memory; `folder` is set
    // again only after all the checks have passed.
    folder.clear();
    if (path.empty())
    {
        Console::Error("No save folder was given, so saves are kept in memory for this run.");
        return false;
    }

    std::error_code error;
    auto absolute = fs::absolute(path, error).lexically_normal();
    // "/data/saves/" stays "/data/saves/" when made normal and has no file name; its parent path
    // is "/data/saves", without the separator.
    if (!absolute.has_filename())
        absolute = absolute.parent_path();

    const auto problem = error ? error.message() : MakeFolder(absolute);
    if (problem)
    {
        Console::Error(fmt::format("Could not open the save folder {}: {}. Saves are kept in memory for this run.",
                                   absolute.string(), *problem));
        return false;
    }

    folder = absolute;
    return true;
}

std::optional<std::string> SaveFolder::ReadText(std::string_view name) const
{
    const auto file = Resolve(name);
    if (!file)
        return std::nullopt;

    if (folder.empty())
    {
        // The key is the normal name, so "a//b" and "a/./b" both find the file stored as "a/b".
        const auto found = memoryFiles.find(file->generic_string());
        return found == memoryFiles.end() ? std::nullopt : std::optional(found->second);
    }

    std::error_code error;
    auto text = Disk::ReadWhole(OnDisk(*file), error);
    if (error)
    {
        Console::Warning(fmt::format("Could not read {} in the save folder {}: {}.", file->string(), folder.string(),
                                     error.message()));
    }
    return text;
}

// "a\r\nb\n" gives "a" and "b": the last line end opens no further line. An empty line in the
// middle is kept as an empty string. A refused name gives no lines, just as a missing file does.
std::vector<std::string> SaveFolder::ReadLines(std::string_view name) const
{
    std::vector<std::string> lines;
    const auto text = ReadText(name);
    if (!text)
        return lines;

    std::string_view rest = *text;
    while (!rest.empty())
    {
        const auto end = rest.find('\n');
        // Without another line end, `end` is `npos` and `substr` takes all that is left; the loop
        // then stops before `end + 1` could wrap round to 0.
        auto line = rest.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.emplace_back(line);

        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    return lines;
}

bool SaveFolder::WriteText(std::string_view name, std::string_view text)
{
    const auto file = Resolve(name);
    if (!file)
        return false;

    if (folder.empty())
    {
        memoryFiles.insert_or_assign(file->generic_string(), std::string(text));
        return true;
    }

    const auto target = OnDisk(*file);
    // Made before the write so that a name such as "slots/one.json" works on the first save. If
    // this fails, the write is not tried.
    auto error = MakeParentFolders(target);
    if (!error)
        error = Disk::WriteSafely({target, TemporaryFor(target), {}}, text);

    if (error)
    {
        ReportWriteFailure(*file, error);
        return false;
    }
    // Reached only after a write to disk that worked; writes to memory have returned by now and
    // leave the reports alone.
    writeReports.Clear();
    return true;
}

bool SaveFolder::Exists(std::string_view name) const
{
    const auto file = Resolve(name);
    if (!file)
        return false;

    if (folder.empty())
        return memoryFiles.contains(file->generic_string());

    std::error_code error;
    // A folder of that name does not count as a file, and a path that cannot be examined reads as
    // missing, without a message.
    return fs::is_regular_file(OnDisk(*file), error);
}

bool SaveFolder::Delete(std::string_view name)
{
    const auto file = Resolve(name);
    if (!file)
        return false;

    if (folder.empty())
        return memoryFiles.erase(file->generic_string()) > 0;

    std::error_code error;
    // `fs::remove` would also delete an empty folder, so anything but a regular file stops here.
    // For a link to a file, the check follows the link but the removal takes the link itself.
    if (!fs::is_regular_file(OnDisk(*file), error))
        return false;

    const bool removed = fs::remove(OnDisk(*file), error);
    if (error)
    {
        Console::Warning(fmt::format("Could not delete {} in the save folder {}: {}.", file->string(), folder.string(),
                                     error.message()));
    }
    return removed;
}

bool SaveFolder::Move(std::string_view from, std::string_view to)
{
    // Both names are resolved before either is judged, so two bad names give two messages.
    const auto source = Resolve(from);
    const auto destination = Resolve(to);
    if (!source || !destination)
        return false;

    if (folder.empty())
    {
        const auto found = memoryFiles.find(source->generic_string());
        if (found == memoryFiles.end())
            return false;

        // The old entry goes before the new one is stored. In the other order, moving a file onto
        // its own name would erase the text just stored.
        std::string text = std::move(found->second);
        memoryFiles.erase(found);
        memoryFiles.insert_or_assign(destination->generic_string(), std::move(text));
        return true;
    }

    std::error_code error;
    if (!fs::is_regular_file(OnDisk(*source), error))
        return false;

    const auto target = OnDisk(*destination);
    fs::create_directories(target.parent_path(), error);
    // Replaces a file already at the destination. The call sets `error` anew, so a parent folder
    // that could not be made shows up as the failure of this rename.
    fs::rename(OnDisk(*source), target, error);
    if (error)
    {
        Console::Warning(fmt::format("Could not move {} to {} in the save folder {}: {}.", source->string(),
                                     destination->string(), folder.string(), error.message()));
        return false;
    }

    Disk::SyncFolder(target.parent_path());
    return true;
}

/// The name made normal, or nothing when it is refused.
std::optional<fs::path> SaveFolder::Resolve(std::string_view name) const
{
    // The text is judged before the disk: joining an absolute name to the folder would drop the
    // folder altogether. In memory there are no links to follow, so the text check is enough.
    auto problem = ProblemWithName(name);
    if (!problem && !folder.empty())
        problem = ProblemOnDisk(folder, fs::path(name).lexically_normal());

    if (problem)
    {
        Console::Error(fmt::format("Refused the save file name \"{}\": {}.", Printable(name), *problem));
        return std::nullopt;
    }
    return fs::path(name).lexically_normal();
}

void SaveFolder::ReportWriteFailure(const fs::path& name, const DiskError& error)
{
    // This holds back only the message; `WriteText` still returns false for each failed write.
    if (!writeReports.IsNew(error))
        return;

    Console::Error(fmt::format("Could not save {} in the save folder {}: {} failed ({}).", name.string(),
                               folder.string(), Disk::Describe(error.step), error.reason.message()));
}

} // namespace Engine
