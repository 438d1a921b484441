/*
 * Records entries in a journal and reads its file back as one JSON object per line. The file is
 * bounded, while the entries held in memory are not, so the two are checked separately.
 */
#include "partners/journal/EventJournal.h"

#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <thread>

using namespace Partners;

namespace
{
// A line cut short makes parse throw, which fails the calling test.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}
} // namespace

TEST(EventJournalTest, AppendsOneJsonLinePerEntryFromAnyThread)
{
    const TemporaryFolder folder;
    EventJournal journal(folder.Path());
    std::thread other([&] { journal.Record({"attribution", "event", "rewarded_start", {{"value", "1"}}}); });
    // Joining before the next Record fixes the order of the two lines.
    other.join();
    journal.Record({"analytics", "event", "game_start", {{"level", "3"}}});

    const auto lines = ReadLines(folder.Path() / EventJournal::fileName);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0]["service"], "attribution");
    EXPECT_EQ(lines[1]["name"], "game_start");
    EXPECT_EQ(lines[1]["values"]["level"], "3");
    EXPECT_EQ(journal.Entries("analytics").size(), 1U);
}

TEST(EventJournalTest, KeepsTheFileBoundedAndWholeLinesOnly)
{
    const TemporaryFolder folder;
    // The names alone come to 4390 characters over 500 entries, so the file cannot hold them all
    // and older lines have to go while the newest stays.
    constexpr std::size_t maximum = 4096;
    EventJournal journal(folder.Path(), maximum);
    for (int i = 0; i < 500; ++i)
        journal.Record({"analytics", "event", "event_" + std::to_string(i), {}});

    const auto path = folder.Path() / EventJournal::fileName;
    EXPECT_LE(std::filesystem::file_size(path), maximum);
    const auto lines = ReadLines(path); // Every line still parses.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["name"], "event_499");
    EXPECT_EQ(journal.Entries().size(), 500U) << "the run's memory keeps everything";
}
