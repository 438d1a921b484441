#include "engine/storage/PreferenceStore.h"
#include "tests/engine/storage/StorageTest.h"

#include <fmt/format.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <string>

using Engine::Preferences;

namespace
{
constexpr std::uint64_t Seed = 20270104;
constexpr int Kills = 200;

/// What a player's save holds after some play: the level reached, the switches, the unlocks and outfits as hashed
/// lists, the rating prompt's and the SDK's records. `version` changes every value, so that two versions differ in
/// each line of the file.
void FillWithASave(int version)
{
    Preferences::DeleteAll();
    Preferences::SetInt("CurrentLevel", 3 + version);
    Preferences::SetInt("MusicEnabled", version % 2);
    Preferences::SetInt("SoundEnabled", 1 - version % 2);
    Preferences::SetInt("HapticsEnabled", 1);
    Preferences::SetFloat("UnlockProgress", 0.25f * static_cast<float>(version + 1));
    std::string unlocked;
    for (int item = 0; item < 17 + version; ++item)
        unlocked += fmt::format("BikeParts/Frame{}|", item);
    Preferences::SetString("unlockedObjects", unlocked + fmt::format("{:032X}|", 0xABCDEFull * (version + 1)));
    Preferences::SetString("currentUnlockingObject", fmt::format("BikeParts/Wheels{}~{}|", version, version * 7));
    for (int body = 0; body < 2; ++body)
        Preferences::SetString(fmt::format("CharacterClothes_{}", body),
                               fmt::format("Clothes/Top{}|Clothes/Bottom{}|Clothes/Shoes{}|", version, body, version));
    Preferences::SetString("RatingPrompt_FirstLaunch", std::to_string(1798000000 + version));
    Preferences::SetInt("RatingPrompt_Launches", 10 * version);
    for (int key = 0; key < 24; ++key)
        Preferences::SetString(fmt::format("Vorla_Consent_{:02}", key), fmt::format("granted-{}-{}", version, key));
}

/// The file that a save of `version` writes, byte for byte.
std::string FileOf(int version, const std::filesystem::path& folder)
{
    Engine::ResetPerRunState();
    Preferences::Open(folder);
    FillWithASave(version);
    Preferences::Save();
    Preferences::Close();
    Engine::ResetPerRunState();
    std::ifstream file(folder / "prefs.json", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// Saves over the folder's save again and again, the two versions in turn, and tells the parent of each save
/// through the pipe; it runs until it is killed.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& folder, int tell)
{
    Preferences::Open(folder);
    for (int save = 0;; ++save)
    {
        FillWithASave(save % 2 == 0 ? 1 : 0);
        Preferences::Save();
        const char done = 1;
        if (::write(tell, &done, 1) != 1)
            ::_exit(1);
    }
}

class KilledWhileSavingTest : public StorageTest
{
protected:
    TemporaryFolder oldVersion;
    TemporaryFolder newVersion;
};

TEST_F(KilledWhileSavingTest, TheSaveOnDiskIsAlwaysTheOldOrTheNewOne)
{
    const std::string oldFile = FileOf(0, oldVersion.Path());
    const std::string newFile = FileOf(1, newVersion.Path());
    ASSERT_NE(oldFile, newFile);
    std::filesystem::copy_file(oldVersion / "prefs.json", folder / "prefs.json");
    RecordProperty("seed", std::to_string(Seed));
    std::cout << "seed " << Seed << "\n";

    std::mt19937_64 random(Seed);
    int midSave = 0; ///< Kills that left a half-made temporary file behind: the moments that matter most.
    int sawNew = 0;
    for (int kill = 0; kill < Kills; ++kill)
    {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            ::close(pipe[0]);
            SaveUntilKilled(folder.Path(), pipe[1]);
        }
        ::close(pipe[1]);

        // A moment from the seed: after some whole saves, and some way into the next.
        const int saves = static_cast<int>(random() % 3);
        for (int save = 0; save < saves; ++save)
        {
            char done = 0;
            ASSERT_EQ(::read(pipe[0], &done, 1), 1) << "the saver died by itself";
        }
        const auto spin = static_cast<std::uint32_t>(random() % 400000);
        for (std::uint32_t step = 0; step < spin; ++step)
            asm volatile("" : "+r"(step)); // a busy wait that the optimiser keeps
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(pipe[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "kill " << kill << ": the saver ended by itself";

        midSave += std::filesystem::exists(folder / "prefs.json.tmp") ? 1 : 0;
        const std::optional<std::string> onDisk = folder.Read("prefs.json");
        ASSERT_TRUE(onDisk) << "kill " << kill << ": the save is gone";
        ASSERT_TRUE(*onDisk == oldFile || *onDisk == newFile) << "kill " << kill << " left:\n" << *onDisk;
        sawNew += *onDisk == newFile ? 1 : 0;
        if (const std::optional<std::string> backup = folder.Read("prefs.json.bak"))
        {
            ASSERT_TRUE(*backup == oldFile || *backup == newFile) << "kill " << kill << " left the backup:\n"
                                                                  << *backup;
        }

        // The game's next launch reads it as a sound save, without setting anything aside.
        StartNewRun();
        Preferences::Open(folder.Path());
        EXPECT_EQ(Errors(), std::vector<std::string>{}) << "kill " << kill;
        EXPECT_TRUE(Preferences::GetInt("CurrentLevel") == 3 || Preferences::GetInt("CurrentLevel") == 4);
        Preferences::Close();
        StartNewRun();
        ASSERT_FALSE(std::filesystem::exists(folder / "prefs.json.damaged")) << "kill " << kill;
    }
    std::cout << midSave << " kills landed while a temporary file was on disk; " << sawNew << " left the new version\n";
    RecordProperty("killsMidSave", midSave);
}
} // namespace
