#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace Engine
{

/// The steps of writing a file safely, so that a failure can say which one went wrong.
enum class DiskStep : std::uint8_t
{
    CreateFile,
    Write,
    Sync,
    KeepBackup,
    Replace,
    SyncFolder,
};

/// A failed step of a write and the system's reason; empty when the write went through.
struct DiskError
{
    DiskStep step = DiskStep::CreateFile;
    std::error_code reason;

    explicit operator bool() const { return static_cast<bool>(reason); }
};

/// Makes the storage's writes fail at one step, as a full or failing disk would, so that tests can reach the
/// failure paths. A fault holds until it is cleared or a new Application starts.
class DiskFaults
{
public:
    static void FailAt(DiskStep step, std::errc reason = std::errc::no_space_on_device);
    static void Clear();
};

/// Reports each kind of disk failure once until a write goes through again, so that a full disk that fails every
/// flush does not flood the console.
class DiskFailureReports
{
public:
    bool IsNew(const DiskError& error);
    void Clear() { reported.clear(); }

private:
    std::set<std::pair<DiskStep, int>> reported;
};

namespace Disk
{

/// A file to replace safely: the new text goes to `temporary` in the same folder first, so that a failure at any
/// step leaves `target` whole.
struct SafeWrite
{
    std::filesystem::path target;
    std::filesystem::path temporary;
    std::filesystem::path backup; ///< Where the version before is kept; empty to keep none.
};

/// Writes and syncs the temporary file, keeps the backup, renames the temporary over the target, syncs the folder.
DiskError WriteSafely(const SafeWrite& write, std::string_view text);

/// Reads a whole file. A missing file gives no text and no error.
std::optional<std::string> ReadWhole(const std::filesystem::path& file, std::error_code& error);

/// Makes a rename or removal in `folder` survive a power cut.
DiskError SyncFolder(const std::filesystem::path& folder);

/// What the step was doing, for messages: "writing the temporary file".
std::string_view Describe(DiskStep step);

} // namespace Disk

} // namespace Engine
