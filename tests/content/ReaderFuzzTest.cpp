#include "content/Bake.h"
#include "content/levels/Levels.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Console.h"
#include "engine/core/Data.h"
#include "engine/device/Application.h"
#include "engine/device/HeadlessDevice.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/core/files/SaveSystem.h"
#include "framework/core/files/SettingsFile.h"
#include "framework/core/log/Log.h"
#include "framework/core/prefs/PrefsData.h"
#include "framework/services/audio/WaveFileMeta.h"
#include "game/GameTypes.h"
#include "game/customization/Clothes.h"
#include "game/unlocks/DataHashList.h"
#include "sdk/core/VorlaSDKSettings.h"
#include "sdk/prefs/XmlUtility.h"
#include "tests/support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;
using Engine::Preferences;

namespace
{
constexpr std::uint64_t Seed = 1104;

/// A save as the game leaves it, which no reader may overwrite with a bad or a default one.
constexpr const char* GoodSave = R"({
    "CurrentLevel": 7,
    "HapticsEnabled": 1,
    "MusicEnabled": 0,
    "SoundEnabled": 1,
    "UnlockProgress": 0.625,
    "unlockedObjects": "BikeParts/Frame1|BikeParts/Wheels2|0123456789ABCDEF0123456789ABCDEF|"
}
)";

std::string ReadFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& file, const std::string& bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// Where edits land: anywhere, or in the first or last half kilobyte, where the headers and the tables of every
/// format here live.
std::size_t SomePlace(std::size_t size, std::mt19937_64& random)
{
    const std::size_t edge = std::min<std::size_t>(512, size);
    switch (random() % 3)
    {
    case 0:
        return random() % size;
    case 1:
        return random() % edge;
    default:
        return size - 1 - random() % edge;
    }
}

/// One to four edits of the kinds that damage files: a flipped bit, a byte set to a telling value, a run taken
/// out, a run repeated, a byte put in.
std::string Mutate(std::string bytes, std::mt19937_64& random)
{
    constexpr char Telling[] = {'\0', '\xff', '\x7f', '\x80', '9', '-', '"', '{', '[', ':', '|', '<'};
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int edit = 0; edit < edits && !bytes.empty(); ++edit)
    {
        const std::size_t at = SomePlace(bytes.size(), random);
        const std::size_t run = std::min<std::size_t>(1 + random() % 16, bytes.size() - at);
        switch (random() % 5)
        {
        case 0:
            bytes[at] = static_cast<char>(bytes[at] ^ (1 << (random() % 8)));
            break;
        case 1:
            bytes[at] = Telling[random() % sizeof Telling];
            break;
        case 2:
            bytes.erase(at, run);
            break;
        case 3:
            bytes.insert(at, bytes.substr(at, run));
            break;
        default:
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), static_cast<char>(random()));
            break;
        }
    }
    return bytes;
}

/// A copy of a JSON tree in which some values are swapped for ones that a hand-edited file may hold, mostly of the
/// same kind, so that they pass the fields' checks and reach what uses them: zero, negative, huge and fractional
/// numbers, the other truth, an empty text; now and then a value of another kind.
Engine::Data WithOddValues(const Engine::Data& value, float share, std::mt19937_64& random)
{
    if (value.IsArray())
    {
        Engine::Data copy = Engine::Data::MakeArray();
        for (const Engine::Data& item : value.Items())
            copy.Append(WithOddValues(item, share, random));
        return copy;
    }
    if (value.IsObject())
    {
        Engine::Data copy = Engine::Data::MakeObject();
        for (const auto& [key, member] : value.Fields())
            copy.Set(key, WithOddValues(member, share, random));
        return copy;
    }
    if (std::uniform_real_distribution<float>(0, 1)(random) >= share)
        return value;
    if (random() % 8 == 0)
        return nullptr;
    if (value.IsInt())
    {
        constexpr std::int64_t integers[] = {0, -1, -2147483647, 2147483647, 100000};
        return integers[random() % std::size(integers)];
    }
    if (value.IsNumber())
    {
        constexpr double numbers[] = {0.0, -1.0, 1e9, -1e30, 1e-30, 0.5};
        return numbers[random() % std::size(numbers)];
    }
    if (value.IsBool())
        return !value.AsBool();
    return random() % 2 == 0 ? "" : "Level99";
}

/// One damaged input, and its name for the messages.
struct Case
{
    std::string name;
    std::string bytes;
};

/// Every cut up to 32 bytes, a sample of the others (some near the end), and seeded mutations.
std::vector<Case> CasesOf(const std::string& original, int mutations, std::mt19937_64& random)
{
    std::vector<Case> cases;
    const std::size_t size = original.size();
    for (std::size_t length = 0; length < std::min<std::size_t>(32, size); ++length)
        cases.push_back({fmt::format("cut to {}", length), original.substr(0, length)});
    for (int sample = 0; sample < 12 && size > 32; ++sample)
    {
        const std::size_t length =
            sample % 2 == 0 ? 32 + random() % (size - 32) : size - 1 - random() % std::min<std::size_t>(size - 32, 300);
        cases.push_back({fmt::format("cut to {}", length), original.substr(0, length)});
    }
    for (int mutation = 0; mutation < mutations; ++mutation)
        cases.push_back({fmt::format("mutation {}", mutation), Mutate(original, random)});
    // A JSON file is also given well-formed text with odd values in it, which reaches past the parser.
    if (const auto json = Engine::ParseJson(original); json && (json->IsObject() || json->IsArray()))
    {
        for (int mutation = 0; mutation < mutations / 4; ++mutation)
        {
            const float share = mutation % 2 == 0 ? 0.02f : 0.2f;
            cases.push_back(
                {fmt::format("odd values {}", mutation), Engine::ToJson(WithOddValues(*json, share, random))});
        }
    }
    return cases;
}

/// A reader of outside data: it is given one input and says whether it took it; one that refuses must say why,
/// by the reason it gives or an error on the console.
struct Reader
{
    std::string name;
    std::function<std::string()> original; ///< The good file that the damaged inputs are made from.
    std::function<bool(const std::string& bytes, std::string& reason)> read;
    int mutations = 160;
    bool refuses = true; ///< False for a reader that falls back to defaults for anything, and so takes everything.
};

/// Whether the console has said that something was wrong since it was last cleared.
bool Complained()
{
    const auto& entries = Engine::Console::Captured();
    return std::any_of(entries.begin(), entries.end(), [](const Engine::ConsoleEntry& entry)
                       { return entry.level == Engine::LogLevel::Error || entry.level == Engine::LogLevel::Warning; });
}

/// The shipped data folder, linked file by file into a folder of the test's own, so that what the readers are
/// given (under "fuzz/") and what a level bake writes never reach the shipped files.
class ReaderFuzzTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const fs::path shipped = Engine::Assets::DefaultDataFolder();
        ASSERT_TRUE(fs::exists(shipped / "scenes" / "build.json")) << "no baked data folder at " << shipped;
        for (const auto& entry : fs::recursive_directory_iterator(shipped))
        {
            const fs::path to = data.Path() / fs::relative(entry.path(), shipped);
            if (entry.is_directory())
                fs::create_directories(to);
            else if (std::error_code linked; fs::create_hard_link(entry.path(), to, linked), linked)
                fs::copy_file(entry.path(), to);
        }
        save.Write("prefs.json", GoodSave);

        RegisterEveryLayersTypes();
        Engine::ApplicationSettings settings;
        settings.dataFolder = data.Path();
        settings.saveFolder = save.Path();
        settings.authoring = true;
        application = std::make_unique<Engine::Application>(device, settings);
        Engine::Console::Capture(true);
        Maldrek::StartFrameworkCore();
    }

    void TearDown() override
    {
        application.reset();
        Engine::Console::Capture(false);
    }

    fs::path Data(std::string_view path) const { return data.Path() / path; }

    /// The file that a case writes for a reader that reads files itself, under the data folder's "fuzz/".
    std::string Fuzzed(std::string_view path, const std::string& bytes) const
    {
        WriteFile(Data("fuzz") / path, bytes);
        return "fuzz/" + std::string(path);
    }

    /// Feeds the reader its cases and holds each to taking it or saying why it did not; the good save must
    /// stay as it was.
    void Feed(const Reader& reader, std::mt19937_64& random)
    {
        const std::string original = reader.original();
        ASSERT_FALSE(original.empty()) << reader.name << ": no file to start from";
        std::string reason;
        ASSERT_TRUE(reader.read(original, reason)) << reader.name << " refuses the good file: " << reason;

        int refused = 0;
        for (const Case& input : CasesOf(original, reader.mutations, random))
        {
            Engine::Console::ClearCaptured();
            reason.clear();
            const bool taken = reader.read(input.bytes, reason);
            if (!taken)
            {
                ++refused;
                EXPECT_TRUE(!reason.empty() || Complained())
                    << reader.name << ", " << input.name << ": refused without a word";
            }
        }
        if (reader.refuses)
        {
            EXPECT_GT(refused, 0) << reader.name << " took every damaged input";
        }
        EXPECT_EQ(save.Read("prefs.json").value_or(""), GoodSave) << reader.name << " overwrote the save";
        std::cout << reader.name << ": " << refused << " refused with a reason\n";
    }

    TemporaryFolder data;
    TemporaryFolder save;
    Engine::HeadlessDevice device;
    std::unique_ptr<Engine::Application> application;
};

/// Loads the store from `bytes` as its file beside a good backup. A damaged file leaves the store holding the
/// backup, is kept aside, and the next save writes the backup's values, never an empty store.
bool ReadPreferences(const TemporaryFolder& folder, const std::string& bytes, std::string& reason)
{
    const fs::path store = folder / "store";
    fs::remove_all(store);
    fs::create_directories(store);
    WriteFile(store / "prefs.json", bytes);
    WriteFile(store / "prefs.json.bak", GoodSave);
    Preferences::Open(store);
    const bool damaged = fs::exists(store / "prefs.json.damaged");
    if (damaged)
    {
        reason = "damaged, the backup taken";
        EXPECT_EQ(Preferences::GetInt("CurrentLevel"), 7) << "the backup was not taken";
        EXPECT_EQ(ReadFile(store / "prefs.json.damaged"), bytes) << "the damaged file was not kept";
        Preferences::SetInt("Launches", 1);
    }
    Preferences::Save();
    Preferences::Close();
    if (damaged)
    {
        EXPECT_NE(ReadFile(store / "prefs.json").find("\"CurrentLevel\": 7"), std::string::npos)
            << "a save after a damaged load lost the backup's values";
    }
    return !damaged;
}

/// Every kind of typed variable over one stored text; the variables never refuse, they fall back to their defaults.
template <typename Variable, typename Default>
void LoadVariable(const Default& fallback)
{
    Variable variable("Fuzzed", fallback);
    variable.Release();
}

bool ReadStoredValues(const std::string& bytes)
{
    using namespace Maldrek::Data;
    Preferences::BeginScratch();
    Preferences::SetString("Fuzzed", bytes);
    LoadVariable<PrefsBool>(true);
    LoadVariable<PrefsInt>(3);
    LoadVariable<PrefsLong>(std::int64_t{3});
    LoadVariable<PrefsString>(std::string("x"));
    LoadVariable<PrefsFloat>(0.5f);
    LoadVariable<PrefsVector2>(Engine::Vector2{1, 2});
    LoadVariable<PrefsVector3>(Engine::Vector3{1, 2, 3});
    LoadVariable<PrefsColor>(Engine::Color{1, 1, 1, 1});
    const std::optional<std::vector<std::string>> noTexts;
    LoadVariable<PrefsListBool>(std::optional<std::vector<bool>>{});
    LoadVariable<PrefsListInt>(std::optional<std::vector<std::int32_t>>{});
    LoadVariable<PrefsListLong>(std::optional<std::vector<std::int64_t>>{});
    LoadVariable<PrefsListString>(noTexts);
    LoadVariable<PrefsListFloat>(std::optional<std::vector<float>>{});
    LoadVariable<PrefsListVector2>(std::optional<std::vector<Engine::Vector2>>{});
    LoadVariable<PrefsListVector3>(std::optional<std::vector<Engine::Vector3>>{});
    LoadVariable<PrefsListColor>(std::optional<std::vector<Engine::Color>>{});
    LoadVariable<PrefsArrayColor>(std::optional<std::vector<Engine::Color>>{});
    LoadVariable<PrefsArrayLong>(std::optional<std::vector<std::int64_t>>{});
    Preferences::EndScratch();
    return true;
}

std::optional<Engine::Data> Parsed(const std::string& bytes, std::string& reason)
{
    return Engine::ParseJson(bytes, &reason);
}

TEST_F(ReaderFuzzTest, DamagedFilesGiveAClearErrorOrADefaultAndLeaveTheSaveAlone)
{
    std::mt19937_64 random(Seed);
    std::cout << "seed " << Seed << "\n";
    RecordProperty("seed", std::to_string(Seed));
    const std::string levelDesign = ReadFile(Content::LevelDesignFolder() / "level-03.json");

    const std::vector<Reader> readers = {
        {"preferences", [] { return std::string(GoodSave); },
         [this](const std::string& bytes, std::string& reason)
         {
             const bool taken = ReadPreferences(save, bytes, reason);
             Preferences::Open(save.Path());
             return taken;
         }},
        {"stored values",
         [] { return std::string("0.2:0.4:0.6:1|1:2:3:4|-9223372036854775808|BikeParts/Frame1|2.5|0|"); },
         [](const std::string& bytes, std::string&) { return ReadStoredValues(bytes); }, 160, false},
        {"hashed list",
         [this]
         {
             // A worn outfit as the game saves it, its digest last.
             Preferences::BeginScratch();
             std::vector<std::string> outfit;
             for (const auto& entry : fs::directory_iterator(Data("Clothes/Top")))
                 outfit.push_back("Clothes/Top/" + entry.path().stem().string());
             HashedList::Save("Fuzzed", outfit);
             const std::string saved = Preferences::GetString("Fuzzed");
             Preferences::EndScratch();
             return saved;
         },
         [](const std::string& bytes, std::string&)
         {
             Preferences::BeginScratch();
             Preferences::SetString("Fuzzed", bytes);
             CustomizationPartList<Clothes> outfit;
             const bool loaded = outfit.Load("Fuzzed");
             Preferences::EndScratch();
             // An empty text is no saved list at all: the outfit's defaults, with nothing to report.
             return loaded || bytes.empty();
         }},
        {"scene", [this] { return ReadFile(Data("scenes/MainScene.json")); },
         [](const std::string& bytes, std::string& reason)
         {
             const auto parsed = Parsed(bytes, reason);
             if (!parsed)
                 return false;
             const bool loaded =
                 Engine::SceneFile::Load(*Engine::Scenes::ActiveScene().Get(), *parsed, "fuzz/Fuzzed.json");
             Content::ClearActiveScene();
             return loaded;
         }},
        {"template", [this] { return ReadFile(Data("templates/street/Bench.json")); },
         [this](const std::string& bytes, std::string&)
         {
             Fuzzed("Template.json", bytes);
             Engine::Assets::Unload("fuzz/Template");
             const auto loaded = Engine::Assets::Load<Engine::Template>("fuzz/Template");
             return loaded != nullptr;
         }},
        {"level design", [&levelDesign]() -> const std::string& { return levelDesign; },
         [this](const std::string& bytes, std::string&)
         {
             // A bake writes the scene that the design names: the linked shipped file goes first, so that the
             // bake writes a file of its own.
             if (const auto parsed = Engine::ParseJson(bytes); parsed && parsed->IsObject())
                 if (const std::string scene = (*parsed)["scene"].AsString(); !scene.empty())
                     fs::remove(Data("scenes") / (scene + ".json"));
             WriteFile(Data("fuzz/level.json"), bytes);
             Content::ClearActiveScene();
             const bool baked = Content::BakeLevel(Data("fuzz/level.json")) == 0;
             Content::ClearActiveScene();
             return baked;
         },
         24},
        {"sound", [this] { return ReadFile(Data("sounds/effects/Click2.wav")); },
         [](const std::string& bytes, std::string& reason)
         {
             const auto* start = reinterpret_cast<const std::uint8_t*>(bytes.data());
             return Engine::DecodeWav({start, bytes.size()}, "fuzz", reason) != nullptr;
         }},
        {"sound markers", [this] { return ReadFile(Data("sounds/music/Base.wav")); },
         [this](const std::string& bytes, std::string& reason)
         {
             WriteFile(Data("fuzz/markers.wav"), bytes);
             try
             {
                 const Maldrek::Audio::WaveFileMeta meta(Data("fuzz/markers.wav"));
                 for (int marker = 0; marker < meta.MarkerCount() + 1; ++marker)
                     meta.GetMarker(marker);
                 if (!meta.IsValid())
                     reason = "not a valid WAVE file";
                 return meta.IsValid();
             }
             catch (const std::out_of_range& error)
             {
                 reason = error.what();
                 return false;
             }
         },
         40},
        {"XML", [this] { return ReadFile(Data("VorlaSDKAppConfig.xml")); },
         [](const std::string& bytes, std::string& reason)
         {
             VorlaInternal::XmlDocument document;
             if (!document.Parse(bytes))
             {
                 reason = document.Error();
                 return false;
             }
             VorlaInternal::XmlUtility::GetNode(document, "application");
             document.ToString();
             return true;
         }},
        {"SDK settings", [this] { return ReadFile(Data("VorlaSDKSettings.json")); },
         [this](const std::string& bytes, std::string&)
         {
             Fuzzed("Settings.json", bytes);
             Engine::Assets::Unload("fuzz/Settings");
             return Engine::Assets::Load<VorlaInternal::VorlaSDKSettings>("fuzz/Settings") != nullptr;
         }},
        {"settings file", [] { return std::string("speed:2.5\nlives:3\nname:a:b\r\nlanguage:en\n"); },
         [](const std::string& bytes, std::string&)
         {
             Engine::Application::Current()->Saves().WriteText("settings.txt", bytes);
             Maldrek::Data::SettingsFile settings;
             settings.LoadFromFile("settings.txt");
             settings.GetSettingType("speed");
             return true;
         },
         160, false},
        {"texture", [this] { return ReadFile(Data("textures/ui/SelectionRing.png")); },
         [](const std::string& bytes, std::string&)
         {
             const auto* start = reinterpret_cast<const std::uint8_t*>(bytes.data());
             return Engine::Texture::Decode({start, bytes.size()}, "fuzz/Texture.png") != nullptr;
         }},
        {"saved texture",
         []
         {
             auto texture = Engine::Texture::Create(3, 2);
             Maldrek::Data::SaveSystem::SaveTextureRaw(*texture, "texture.raw",
                                                       Maldrek::Data::SaveSystem::EWriteProperty::eReplace);
             return Engine::Application::Current()->Saves().ReadText("texture.raw").value_or("");
         },
         [](const std::string& bytes, std::string& reason)
         {
             Engine::Application::Current()->Saves().WriteText("texture.raw", bytes);
             if (bytes.size() >= 4 && bytes.compare(0, 4, std::string("\x45\x23\x01\x00", 4)) != 0 &&
                 bytes.compare(0, 4, std::string("\x34\x12\x00\x00", 4)) != 0)
                 reason = "of no kind of texture file";
             return Maldrek::Data::SaveSystem::LoadTexture("texture.raw") != nullptr;
         }},
    };

    for (const Reader& reader : readers)
        Feed(reader, random);
}
} // namespace
