#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Partners
{

/// One thing sent to an outside service: which service, what kind of call, its name and its values.
struct JournalEntry
{
    std::string service; ///< "analytics", "attribution", "social", "mediation".
    std::string call;    ///< "event", "optIn", "connect", "consent" ...
    std::string name;
    std::map<std::string, std::string> values;
};

/// What the stand-ins were sent, kept in memory for the run and appended as JSON lines to `events.jsonl` in
/// the save folder, which is cut to its newer half once it passes its maximum size. Nothing leaves the machine.
/// Safe to call from any thread.
class EventJournal
{
public:
    static constexpr std::size_t defaultMaximumBytes = 1 << 20;
    static constexpr const char* fileName = "events.jsonl";

    /// No folder: memory only.
    explicit EventJournal(std::filesystem::path folder = {}, std::size_t maximumBytes = defaultMaximumBytes);

    void Record(JournalEntry entry);

    std::vector<JournalEntry> Entries() const;
    std::vector<JournalEntry> Entries(const std::string& service) const;
    void Clear();

    /// Where the lines go from now on; empty: memory only.
    void SetFolder(std::filesystem::path newFolder);
    std::filesystem::path Folder() const;

private:
    void Append(const JournalEntry& entry);

    mutable std::mutex mutex;
    std::filesystem::path folder;
    std::size_t maximumBytes;
    std::vector<JournalEntry> entries;
};

} // namespace Partners
