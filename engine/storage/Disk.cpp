/*
 * Replaces and reads whole files through POSIX calls, and reports a failure as the step that
 * failed with its reason. WriteSafely leads through the steps in order and stops at the first
 * failure: temporary file, backup, rename, folder sync. Each step first looks at the shared
 * injected fault, so a fault set by a test takes the same way out as a real one.
 */
#include "engine/storage/Disk.h"

#include "engine/core/PerRun.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace Engine
{

namespace
{
struct Fault
{
    DiskStep step;
    std::errc reason;
};

// Empty while no fault is set. There is one at a time, so a later FailAt replaces the earlier one.
PerRun<std::optional<Fault>> sFault;

std::error_code InjectedFault(DiskStep step)
{
    // The fault is not used up: it fails its step each time until it is cleared.
    const auto& fault = *sFault;
    if (!fault || fault->step != step)
        return {};
    return std::make_error_code(fault->reason);
}

std::error_code LastSystemError()
{
    // Call this straight after the failed call, as a later one may overwrite errno.
    return {errno, std::system_category()};
}

/// Runs one step: an injected fault wins, otherwise `action` returns false on failure and leaves errno set.
template <typename Action>
DiskError RunStep(DiskStep step, Action action)
{
    // With a fault set the action does not run at all, so a descriptor it would have opened stays
    // -1.
    if (const auto fault = InjectedFault(step))
        return {step, fault};

    if (!action())
        return {step, LastSystemError()};
    return {};
}

bool WriteAll(int descriptor, std::string_view text)
{
    while (!text.empty())
    {
        // A write may take only part of the text: if 4 of 10 bytes are taken, the next round sends
        // the other 6. One interrupted by a signal is repeated. Empty text succeeds without a
        // write.
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

DiskError WriteAndSync(const std::filesystem::path& file, std::string_view text)
{
    int descriptor = -1;
    const auto create = [&]
    {
        // O_TRUNC empties a temporary file left over from an earlier attempt.
        descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        return descriptor >= 0;
    };
    if (auto error = RunStep(DiskStep::CreateFile, create))
        return error;

    auto error = RunStep(DiskStep::Write, [&] { return WriteAll(descriptor, text); });
    // The text has to be on disk before the rename, or a power cut could leave the target's name
    // on an incomplete file.
    if (!error)
        error = RunStep(DiskStep::Sync, [&] { return ::fsync(descriptor) == 0; });

    // A network file system may report a failed write only when the file is closed.
    if (::close(descriptor) != 0 && !error)
        error = {DiskStep::Write, LastSystemError()};
    return error;
}

/// Keeps the target's current version under the backup's name. A hard link costs nothing and never leaves the
/// target missing; a file system without links gets a copy.
DiskError KeepBackup(const std::filesystem::path& target, const std::filesystem::path& backup)
{
    // On the first write there is no earlier version to keep, which is no failure.
    if (!std::filesystem::exists(target))
        return {};

    if (const auto fault = InjectedFault(DiskStep::KeepBackup))
        return {DiskStep::KeepBackup, fault};

    std::error_code error;
    // A hard link cannot be made over an existing name, so the old backup goes first. Each call
    // here resets `error`, so a copy that succeeds clears the link's failure.
    std::filesystem::remove(backup, error);
    std::filesystem::create_hard_link(target, backup, error);
    if (error)
        std::filesystem::copy_file(target, backup, std::filesystem::copy_options::overwrite_existing, error);
    // With an empty reason this counts as success, although it names a step.
    return {DiskStep::KeepBackup, error};
}

DiskError Replace(const std::filesystem::path& from, const std::filesystem::path& to)
{
    // On POSIX the rename swaps the file in one go, so a reader finds either the old text or the
    // new.
    return RunStep(DiskStep::Replace, [&] { return std::rename(from.c_str(), to.c_str()) == 0; });
}
} // namespace

void DiskFaults::FailAt(DiskStep step, std::errc reason)
{
    *sFault = Fault{step, reason};
}

void DiskFaults::Clear()
{
    sFault->reset();
}

bool DiskFailureReports::IsNew(const DiskError& error)
{
    // The same step and code give true once, then false until Clear. No space while writing and no
    // space while syncing count as two kinds.
    return reported.emplace(error.step, error.reason.value()).second;
}

namespace Disk
{

DiskError WriteSafely(const SafeWrite& write, std::string_view text)
{
    auto error = WriteAndSync(write.temporary, text);
    // The backup is touched only once the new text is synced, so a full disk does not cost the
    // older version.
    if (!error && !write.backup.empty())
        error = KeepBackup(write.target, write.backup);
    if (!error)
        error = Replace(write.temporary, write.target);

    if (error)
    {
        // Failing to clean up is ignored, so that the caller gets the error that stopped the
        // write.
        std::error_code ignored;
        std::filesystem::remove(write.temporary, ignored);
        return error;
    }
    // An error from here comes after the rename: the target already has the new text, but the
    // change may not outlast a power cut.
    return SyncFolder(write.target.parent_path());
}

std::optional<std::string> ReadWhole(const std::filesystem::path& file, std::error_code& error)
{
    error.clear();
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
    {
        if (errno != ENOENT)
            error = LastSystemError();
        return std::nullopt;
    }

    std::string text;
    char buffer[16384];
    ssize_t count = 0;
    // Zero marks the end of the file, so an empty file gives an empty text, unlike a missing one.
    while ((count = ::read(descriptor, buffer, sizeof buffer)) != 0)
    {
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
        {
            error = LastSystemError();
            break;
        }
        text.append(buffer, static_cast<size_t>(count));
    }
    ::close(descriptor);

    // Text read before a failure is dropped, so a caller never takes part of a file for the whole.
    if (error)
        return std::nullopt;
    return text;
}

DiskError SyncFolder(const std::filesystem::path& folder)
{
    int descriptor = -1;
    const auto sync = [&]
    {
        descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        return descriptor >= 0 && ::fsync(descriptor) == 0;
    };
    auto error = RunStep(DiskStep::SyncFolder, sync);
    // The descriptor is also open when only the fsync failed, so closing depends on the descriptor
    // and not on the error.
    if (descriptor >= 0)
        ::close(descriptor);
    return error;
}

std::string_view Describe(DiskStep step)
{
    switch (step)
    {
    case DiskStep::CreateFile:
        return "creating the temporary file";
    case DiskStep::Write:
        return "writing the temporary file";
    case DiskStep::Sync:
        return "syncing the temporary file";
    case DiskStep::KeepBackup:
        return "keeping the backup";
    case DiskStep::Replace:
        return "renaming the temporary file into place";
    case DiskStep::SyncFolder:
        return "syncing the folder";
    }
    // Reached only by a value that is none of the named steps.
    return "writing";
}

} // namespace Disk

} // namespace Engine
