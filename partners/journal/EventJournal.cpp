/*
 * Keeps entries in memory and, when a folder is set, appends each as a JSON line to a file that is
 * trimmed by size. Record does both under one mutex, which also guards reads and folder changes,
 * so lines and entries keep the same order. If the file cannot be opened, the entry still goes
 * into memory.
 */
#include "partners/journal/EventJournal.h"

#include "engine/core/Console.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <system_error>

namespace Partners
{

EventJournal::EventJournal(std::filesystem::path folder, std::size_t maximumBytes)
    : folder(std::move(folder))
    , maximumBytes(maximumBytes)
{
}

void EventJournal::Record(JournalEntry entry)
{
    const std::lock_guard lock(mutex);
    // Must come before the move below, which would leave an emptied entry to write.
    Append(entry);
    entries.push_back(std::move(entry));
}

std::vector<JournalEntry> EventJournal::Entries() const
{
    const std::lock_guard lock(mutex);
    return entries;
}

std::vector<JournalEntry> EventJournal::Entries(const std::string& service) const
{
    const std::lock_guard lock(mutex);
    std::vector<JournalEntry> found;
    for (const JournalEntry& entry : entries)
        if (entry.service == service)
            found.push_back(entry);
    return found;
}

void EventJournal::SetFolder(std::filesystem::path newFolder)
{
    const std::lock_guard lock(mutex);
    // Entries recorded earlier are not written to the new folder.
    folder = std::move(newFolder);
}

std::filesystem::path EventJournal::Folder() const
{
    const std::lock_guard lock(mutex);
    return folder;
}

void EventJournal::Clear()
{
    const std::lock_guard lock(mutex);
    // Empties memory only; lines already in the file stay.
    entries.clear();
}

namespace
{
/// Keeps the newer half of the file, cut at a line end, so that it never grows without bound.
void KeepNewerHalf(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();

    // In a text of 100 bytes with a line end at 57, the search starts at 50, cut becomes 58 and
    // the last 42 bytes stay.
    std::size_t cut = text.find('\n', text.size() / 2);
    cut = cut == std::string::npos ? text.size() : cut + 1;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text.substr(cut);
}
} // namespace

// The caller must hold the mutex; locking it again here would be an error, as std::mutex is not
// recursive.
void EventJournal::Append(const JournalEntry& entry)
{
    if (folder.empty())
        return;

    nlohmann::json line = {{"service", entry.service}, {"call", entry.call}, {"name", entry.name}};
    line["values"] = entry.values;

    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path path = folder / fileName;
    {
        // The enclosing block closes the stream, so the new line is flushed before the size is
        // measured.
        std::ofstream out(path, std::ios::binary | std::ios::app);
        if (!out)
        {
            Engine::Console::Warning("EventJournal : Unable to write " + path.filename().string());
            return;
        }
        out << line.dump() << '\n';
    }

    if (std::filesystem::file_size(path, error) > maximumBytes)
        KeepNewerHalf(path);
}

} // namespace Partners
