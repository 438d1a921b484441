#include "tools/playtest/Playtest.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Console.h"
#include "engine/device/Application.h"
#include "engine/device/EngineSystems.h"
#include "engine/device/GraphicsContext.h"
#include "engine/device/HeadlessDevice.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/core/FrameworkCore.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "framework/services/FrameworkServices.h"
#include "framework/services/flow/IGameManager.h"
#include "framework/services/panels/DefaultStartMenuPanel.h"
#include "framework/services/ragdoll/RiggedBodyPart.h"
#include "framework/services/ragdoll/RiggedCharacter.h"
#include "game/GameTypes.h"
#include "game/level/GameManager.h"
#include "game/level/Level.h"
#include "game/level/LevelSceneSettings.h"
#include "game/rider/PlayerController.h"
#include "game/scoring/ScoreKeeper.h"

#include <fmt/format.h>
#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

namespace Playtest
{

namespace
{
namespace GameEvent = Maldrek::Game::GlobalEvent;
using Clock = std::chrono::steady_clock;

constexpr const char* FirstScene = "MainScene";
/// The exit status of a run in which the game stuck or logged an error.
constexpr int FailureStatus = 1;

// The longest that each stretch of an attempt may take on the run's clock before the game counts as stuck.
constexpr double LoadLimit = 30;         ///< From the request of a level to its scene having loaded.
constexpr double ScreenLimit = 30;       ///< From a scene or a win or fall to the press that leads on.
constexpr double RideLimit = 900;        ///< From the start of the level to its win or fall.
constexpr double StandstillLimit = 10;   ///< Riding without getting a metre further.
constexpr double AfterLastPress = 1;     ///< The run goes on this long after the last press, for what it starts.
constexpr double RideShotAfter = 3;      ///< Seconds into the ride of its screenshot.
constexpr double OutcomeShotAfter = 0.5; ///< Seconds after the win or the fall of its screenshot.

/// The headless device's calendar day, so that what reads the date reads the same one every run.
constexpr std::chrono::sys_days WallClockDay{std::chrono::year{2024} / 6 / 1};

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The software renderer allocates and frees large blocks every frame; keeping them costs less than returning
/// them to the system each time.
void KeepLargeAllocations()
{
    constexpr int trimThreshold = 256 * 1024 * 1024;
    constexpr int mmapThreshold = 32 * 1024 * 1024;
    mallopt(M_TRIM_THRESHOLD, trimThreshold);
    mallopt(M_MMAP_THRESHOLD, mmapThreshold);
    // Its shading threads would each take a heap of their own at their first allocation, half a megabyte or more
    // apiece for the little they allocate (7 MB on 15 threads); they share the process's heap instead, with the
    // frame's time unchanged. Set before any thread starts.
    mallopt(M_ARENA_MAX, 1);
}

/// A memory figure of the process's status (such as "VmHWM", the peak resident memory, or "VmRSS", the resident
/// memory now), in megabytes; 0 where the system does not tell.
double StatusMegabytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    const std::string format = field + ": %ld kB";
    std::string line;
    while (std::getline(status, line))
    {
        long kilobytes = 0;
        if (std::sscanf(line.c_str(), format.c_str(), &kilobytes) == 1)
            return static_cast<double>(kilobytes) / 1024;
    }
    return 0;
}

/// When the process started, on the steady clock, as the system recorded it (to its clock tick): the start-up
/// time then counts the loading of the program and its libraries too. Now where the system does not tell.
Clock::time_point ProgramStart()
{
    const Clock::time_point now = Clock::now();
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the program's name, which is in brackets and may hold spaces; the start is the 22nd.
    const std::size_t afterName = text.rfind(')');
    timespec boot{};
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    if (afterName == std::string::npos || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &boot) != 0)
        return now;
    std::istringstream fields(text.substr(afterName + 2));
    std::string skipped;
    for (int field = 3; field < 22; ++field)
        fields >> skipped;
    unsigned long long startTicks = 0;
    if (!(fields >> startTicks))
        return now;
    const double sinceBoot = static_cast<double>(boot.tv_sec) + static_cast<double>(boot.tv_nsec) * 1e-9;
    const double age = sinceBoot - static_cast<double>(startTicks) / static_cast<double>(ticksPerSecond);
    if (age < 0)
        return now;
    return now - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(age));
}

/// A start panel is open or opening on the screen.
bool StartPanelShown()
{
    for (const Maldrek::DefaultStartMenuPanel* panel :
         Engine::Scenes::FindObjectsOfType<Maldrek::DefaultStartMenuPanel>())
    {
        const auto state = panel->CurrentState();
        if (panel->Owner().ActiveInHierarchy() &&
            (state == Maldrek::Panel::EPanelState::eOpenning || state == Maldrek::Panel::EPanelState::eOpenned))
            return true;
    }
    return false;
}

/// The value below which `share` of the samples lie (nearest rank); 0 for none.
double Percentile(std::vector<double> samples, double share)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size())));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

const char* LoadName(LoadKind kind)
{
    switch (kind)
    {
    case LoadKind::First:
        return "first";
    case LoadKind::Next:
        return "next";
    case LoadKind::Restart:
        break;
    }
    return "restart";
}

const char* OutcomeName(Outcome outcome)
{
    switch (outcome)
    {
    case Outcome::Won:
        return "won";
    case Outcome::Lost:
        return "lost";
    case Outcome::Stuck:
        break;
    }
    return "stuck";
}

/// A trick's kind as the JSON line names it.
const char* TrickName(trickType type)
{
    switch (type)
    {
    case trickType::dodgeSmall:
        return "dodgeSmall";
    case trickType::dodgeBig:
        return "dodgeBig";
    case trickType::dodgeFixed:
        return "dodgeFixed";
    case trickType::dodgePasserBy:
        return "dodgePasserBy";
    case trickType::interlane:
        return "interlane";
    case trickType::extremeAngle:
        return "extremeAngle";
    case trickType::highSpeed:
        break;
    }
    return "highSpeed";
}

/// A folder of its own under the system's temporary folder, removed when the run ends.
class TemporarySaveFolder
{
public:
    TemporarySaveFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kerbside-playtest-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            path = pattern;
    }
    ~TemporarySaveFolder()
    {
        std::error_code ignored;
        if (!path.empty())
            std::filesystem::remove_all(path, ignored);
    }
    TemporarySaveFolder(const TemporarySaveFolder&) = delete;
    TemporarySaveFolder& operator=(const TemporarySaveFolder&) = delete;

    std::filesystem::path path;
};

/// What the game flow has told so far of the attempt under way; the bus's handlers fill it in.
struct Flow
{
    std::optional<double> loadedAt;
    std::optional<double> startedAt;
    std::optional<double> endedAt;
    Outcome outcome = Outcome::Stuck;
    int level = 0;
};

/// One run of the game under the pilot: the device, the engine, the game's scenes, and the attempts' figures.
class Session
{
public:
    Session(const Options& options, const std::function<void(const Attempt&)>& report)
        : options(options)
        , report(report)
        , pilot(options.pilot, options.reaction)
        , programStart(ProgramStart())
    {
        flow.level = options.level;
    }

    int Run();

private:
    bool OpenGraphics();
    void ListenToTheFlow();
    bool StartTheGame();
    void StepOneFrame(bool piloted);
    /// Ends the attempt when it is over or stuck; true when the run is over.
    bool FollowTheAttempt();
    void Finish(Outcome outcome);
    void BeginAttempt(LoadKind load);
    bool IsStuck(double now);
    /// The rider is past the middle of the way from the intro to the finish.
    bool PastHalfway();
    void CountTricks();
    void FollowThePath();
    void KeepShot(const std::string& moment);
    void WriteSound() const;

    const Options& options;
    const std::function<void(const Attempt&)>& report;
    Pilot pilot;
    Clock::time_point programStart;

    std::unique_ptr<Engine::GraphicsContext> graphics;
    std::unique_ptr<Engine::HeadlessDevice> device;
    std::unique_ptr<Engine::Application> application;
    std::unique_ptr<Engine::EngineSystems> systems;
    Engine::MemoryAudioOutput* sound = nullptr;

    Flow flow;
    int attempts = 0;
    bool stuck = false;
    double attemptStartedAt = 0;
    Clock::time_point attemptWallStart;
    Clock::time_point loadRequestedAt; ///< The press that led on, or the game's request of the scene after it.
    Attempt current;
    std::vector<double> rideFrameMs;
    double lastPressSeen = -1;
    Engine::Ref<PlayerController> rider;
    bool movingSeen = false;
    double furthestZ = 0;
    double furthestAt = 0;
    bool rideShotTaken = false;
    bool midwayShotTaken = false;
    bool outcomeShotTaken = false;
    Engine::Ref<ScoreKeeper> scoreKeeper;
    std::map<const Streak*, int> tricksInStreaks; ///< The tricks counted so far of each running streak.
};

bool Session::OpenGraphics()
{
    if (!options.draw && !options.breakdown && options.shotsFolder.empty())
        return true;
    KeepLargeAllocations();
    // The headless run draws into a surface of SDL's offscreen driver, whatever display there is.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string failure;
    graphics = Engine::GraphicsContext::OpenOffscreen(options.width, options.height, failure);
    if (!graphics)
    {
        fmt::print(stderr, "playtest: cannot draw: {}\n", failure);
        return false;
    }
    Engine::GraphicsContext::KeepDriverLoaded();
    return true;
}

void Session::ListenToTheFlow()
{
    using Maldrek::Game::GlobalGameEvents;
    GlobalGameEvents::RegisterEvent(GameEvent::Game::LevelLoaded,
                                    Engine::Callback<>(
                                        [this]
                                        {
                                            flow.loadedAt = device->Now();
                                            current.loadMs = MillisecondsSince(loadRequestedAt);
                                            if (Maldrek::IGameManager::IsValid())
                                                flow.level = Maldrek::IGameManager::Instance()->GetLevelNumber();
                                        }));
    // Leaving a level asks for the next scene or the same one again; the load is timed from there.
    for (const auto& leave : {GameEvent::Game::GoToNextLevel, GameEvent::Game::LevelRestart})
    {
        GlobalGameEvents::RegisterEvent(leave, Engine::Callback<>(
                                                   [this]
                                                   {
                                                       loadRequestedAt = Clock::now();
                                                       current.loadFrames = 0;
                                                   }));
    }
    GlobalGameEvents::RegisterEvent(GameEvent::Game::StartLevel,
                                    Engine::Callback<>([this] { flow.startedAt = device->Now(); }));
    GlobalGameEvents::RegisterEvent(GameEvent::Game::LevelWin, Engine::Callback<>(
                                                                   [this]
                                                                   {
                                                                       flow.endedAt = device->Now();
                                                                       flow.outcome = Outcome::Won;
                                                                   }));
    GlobalGameEvents::RegisterEvent(GameEvent::Game::LevelLose, Engine::Callback<>(
                                                                    [this]
                                                                    {
                                                                        flow.endedAt = device->Now();
                                                                        flow.outcome = Outcome::Lost;
                                                                    }));
}

bool Session::StartTheGame()
{
    Engine::Console::Capture(true);
    // The run's own lines stay quiet; what is wrong still shows.
    Engine::Console::SetListener(
        [](const Engine::ConsoleEntry& entry)
        {
            if (entry.level != Engine::LogLevel::Info)
                fmt::print(stderr, "{}\n", entry.text);
        });

    Maldrek::StartFrameworkCore();
    LevelSceneSettings::SetKeyboardInput(false);
    ListenToTheFlow();
    if (Engine::Scenes::BuildIndexOf(FirstScene) < 0)
    {
        Engine::Console::Error(fmt::format("playtest: the data folder {} holds no {}: is it baked?",
                                           Engine::Assets::DataFolder().string(), FirstScene));
        return false;
    }

    // The level to start from is the saved level, as a player who had come that far would have it.
    Engine::Preferences::SetInt(GameManager::currentLevelKey, options.level);
    Engine::Preferences::Save();
    BeginAttempt(LoadKind::First);
    if (!Engine::Scenes::LoadScene(FirstScene, Engine::LoadSceneMode::Single).IsValid())
        return false;
    Maldrek::StartFrameworkServices();
    StartGameLayer();
    return true;
}

int Session::Run()
{
    if (!OpenGraphics())
        return FailureStatus;

    TemporarySaveFolder temporary;
    Engine::ApplicationSettings settings;
    settings.dataFolder = options.dataFolder.empty() ? Engine::Assets::DefaultDataFolder() : options.dataFolder;
    settings.saveFolder = options.saveFolder.empty() ? temporary.path : options.saveFolder;
    settings.seed = options.seed;

    device = std::make_unique<Engine::HeadlessDevice>();
    Engine::ScreenInfo screen;
    screen.width = options.width;
    screen.height = options.height;
    screen.safeArea = {0, 0, static_cast<float>(options.width), static_cast<float>(options.height)};
    device->SetScreen(screen);
    device->SetWallClock(WallClockDay);

    RegisterEveryLayersTypes();
    application = std::make_unique<Engine::Application>(*device, settings);
    auto output = std::make_unique<Engine::MemoryAudioOutput>();
    sound = output.get();
    sound->KeepSamples(!options.wavFile.empty());
    systems = std::make_unique<Engine::EngineSystems>(*application, graphics.get(), std::move(output));
    if (options.breakdown && systems->Render())
        systems->Render()->CountMeshes(true);

    if (StartTheGame())
    {
        while (!FollowTheAttempt())
            StepOneFrame(true);
        // The pilot's hands are off now: the game only finishes what the last press started.
        for (double after = 0; after < AfterLastPress && !stuck; after += 1 / options.fps)
            StepOneFrame(false);
    }
    WriteSound();

    const bool errors = Engine::Console::ErrorCount() > 0;
    Engine::Console::SetListener({});
    systems.reset();
    application.reset();
    return stuck || errors ? FailureStatus : 0;
}

void Session::StepOneFrame(bool piloted)
{
    const double now = device->Now();
    const auto frameSeconds = static_cast<float>(1 / options.fps);
    if (piloted)
        pilot.Act(*device, now, frameSeconds);
    if (piloted && pilot.LastPressTime() != lastPressSeen)
    {
        // The screen as the pilot saw it when it pressed: the frame drawn last.
        KeepShot(ScreenName(pilot.LastPressed()));
    }

    device->Advance(frameSeconds);
    const bool loading = !flow.loadedAt;
    const Clock::time_point frameStart = Clock::now();
    application->StepFrame();
    const double frameMs = MillisecondsSince(frameStart);
    Engine::Console::ClearCaptured();

    if (loading)
        ++current.loadFrames;
    if (flow.loadedAt && !flow.startedAt && current.startPanelMs == 0 && StartPanelShown())
        current.startPanelMs = MillisecondsSince(current.load == LoadKind::First ? programStart : loadRequestedAt);

    // The path goes on through a fall, whose push the generator draws, until the pilot presses on.
    if (flow.startedAt)
        FollowThePath();
    if (!flow.startedAt || flow.endedAt)
        return;
    rideFrameMs.push_back(frameMs);
    if (const Engine::RenderSystem* render = systems->Render())
    {
        const Engine::FrameStats stats = render->LastFrame();
        current.drawCalls = std::max(current.drawCalls, stats.drawCalls);
        current.triangles = std::max(current.triangles, stats.triangles);
        if (options.breakdown && stats.triangles > current.heaviestFrame.triangles)
        {
            current.heaviestFrame = stats;
            current.heaviestFrameMeshes = render->LastMeshCounts();
        }
    }
}

void Session::BeginAttempt(LoadKind load)
{
    const int lastLevel = flow.level;
    flow = {};
    flow.level = lastLevel;
    current = {};
    current.load = load;
    current.pathDigest = 0xcbf29ce484222325;
    movingSeen = false;
    rideFrameMs.clear();
    attemptStartedAt = device->Now();
    attemptWallStart = Clock::now();
    loadRequestedAt = attemptWallStart;
    rideShotTaken = false;
    midwayShotTaken = false;
    outcomeShotTaken = false;
    scoreKeeper = nullptr;
    tricksInStreaks.clear();
}

bool Session::FollowTheAttempt()
{
    const double now = device->Now();
    CountTricks();
    if (flow.startedAt && !flow.endedAt && !rideShotTaken && now - *flow.startedAt >= RideShotAfter)
    {
        KeepShot("ride");
        rideShotTaken = true;
    }
    if (flow.startedAt && !flow.endedAt && !midwayShotTaken && PastHalfway())
    {
        KeepShot("midway");
        midwayShotTaken = true;
    }
    if (flow.endedAt && !outcomeShotTaken && now - *flow.endedAt >= OutcomeShotAfter)
    {
        KeepShot(flow.outcome == Outcome::Won ? "win" : "fall");
        outcomeShotTaken = true;
    }

    // The attempt is over when the pilot has pressed on from the end or the lose screen.
    const bool pressed = pilot.LastPressTime() != lastPressSeen;
    lastPressSeen = pilot.LastPressTime();
    const bool pressedOn = pressed && (pilot.LastPressed() == Screen::End || pilot.LastPressed() == Screen::Lose);
    if (pressedOn && flow.endedAt)
    {
        Finish(flow.outcome);
        return attempts >= options.levels;
    }
    if (IsStuck(now) || application->QuitRequested())
    {
        Finish(Outcome::Stuck);
        stuck = true;
        return true;
    }
    return false;
}

/// The level's total as the screen shows it, and every trick that the score keeper took into a streak, whether the
/// streak was validated or lost to a hit later: an instant trick each time, a continuous one once per streak.
void Session::CountTricks()
{
    if (!scoreKeeper)
        scoreKeeper = Engine::Scenes::FindObjectOfType<ScoreKeeper>();
    if (!scoreKeeper)
        return;

    current.score = static_cast<int>(std::nearbyint(scoreKeeper->totalScore));
    std::map<const Streak*, int> running;
    for (const auto& streak : scoreKeeper->streaks)
    {
        const int count = streak->trick->isInstant() ? streak->multiplier : 1;
        const auto counted = tricksInStreaks.find(streak.get());
        const int before = counted == tricksInStreaks.end() ? 0 : counted->second;
        if (count > before)
            current.tricks[TrickName(streak->type)] += count - before;
        running[streak.get()] = count;
    }
    tricksInStreaks = std::move(running);
}

void Session::FollowThePath()
{
    if (!rider)
        rider = Engine::Scenes::FindObjectOfType<PlayerController>();
    if (!rider)
        return;
    // FNV-1a over the bits of the rider's place and of each limb of its body, frame after frame.
    const auto follow = [this](Engine::Vector3 at)
    {
        constexpr std::uint64_t prime = 0x100000001b3;
        for (const float coordinate : {at.x, at.y, at.z})
        {
            for (int byte = 0; byte < 4; ++byte)
                current.pathDigest =
                    (current.pathDigest ^ ((std::bit_cast<std::uint32_t>(coordinate) >> (8 * byte)) & 0xff)) * prime;
        }
    };
    follow(rider->Owner().Position());
    if (const Maldrek::RiggedCharacter* body = rider->riggedCharacter.Get())
    {
        for (const auto& part : body->BodyParts())
            if (const Maldrek::RiggedBodyPart* limb = part.Get())
                follow(limb->Owner().Position());
    }
    ++current.rideFrames;
}

bool Session::PastHalfway()
{
    if (options.shotsFolder.empty())
        return false;
    if (!rider)
        rider = Engine::Scenes::FindObjectOfType<PlayerController>();
    const Level* level = Engine::Scenes::FindObjectOfType<Level>();
    if (!rider || !level || !level->endingPoint)
        return false;
    const double start = level->playerZPositionIntro;
    const double finish = level->endingPoint->Position().z;
    return finish > start && rider->Owner().Position().z >= (start + finish) / 2;
}

bool Session::IsStuck(double now)
{
    if (!flow.loadedAt)
        return now - attemptStartedAt > LoadLimit;
    if (!flow.startedAt)
        return now - *flow.loadedAt > ScreenLimit;
    if (flow.endedAt)
        return now - *flow.endedAt > ScreenLimit;
    if (now - *flow.startedAt > RideLimit)
        return true;

    // A ride that gets nowhere: the rider stands still, or is held back without end.
    if (!rider)
        rider = Engine::Scenes::FindObjectOfType<PlayerController>();
    const double z = rider ? rider->Owner().Position().z : furthestZ;
    if (!movingSeen || z > furthestZ + 1)
    {
        movingSeen = true;
        furthestZ = z;
        furthestAt = now;
    }
    return now - furthestAt > StandstillLimit;
}

void Session::Finish(Outcome outcome)
{
    current.level = flow.level;
    current.outcome = outcome;
    if (flow.startedAt)
        current.seconds = (flow.endedAt ? *flow.endedAt : device->Now()) - *flow.startedAt;
    CountTricks();
    current.frameMsMedian = Percentile(rideFrameMs, 0.5);
    current.frameMsP99 = Percentile(rideFrameMs, 0.99);
    current.rssMb = StatusMegabytes("VmHWM");
    current.residentMb = StatusMegabytes("VmRSS");
    report(current);
    ++attempts;
    BeginAttempt(outcome == Outcome::Won ? LoadKind::Next : LoadKind::Restart);
}

void Session::KeepShot(const std::string& moment)
{
    if (options.shotsFolder.empty() || !systems->Render())
        return;
    std::vector<Engine::Color32> pixels;
    const Engine::Rect whole{0, 0, static_cast<float>(options.width), static_cast<float>(options.height)};
    if (!Engine::Graphics::ReadPixels(nullptr, whole, pixels))
        return;
    auto shot = Engine::Texture::Create(options.width, options.height, Engine::TextureFormat::RGBA32, false);
    shot->SetPixels32(pixels);
    const std::vector<std::uint8_t> png = shot->EncodeToPNG();

    std::error_code ignored;
    std::filesystem::create_directories(options.shotsFolder, ignored);
    const auto file =
        options.shotsFolder / fmt::format("attempt-{:02}-level-{:02}-{}.png", attempts + 1, flow.level, moment);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out)
        Engine::Console::Error(fmt::format("playtest: cannot write {}", file.string()));
}

void Session::WriteSound() const
{
    if (options.wavFile.empty() || !sound)
        return;
    const auto clip = Engine::AudioClip::Create("playtest", 2, sound->SampleRate(), sound->Samples());
    if (!clip)
        return;
    const std::vector<std::uint8_t> wav = Engine::EncodeWav(*clip);
    std::ofstream out(options.wavFile, std::ios::binary);
    out.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    if (!out)
        Engine::Console::Error(fmt::format("playtest: cannot write {}", options.wavFile.string()));
}

/// The breakdown of the heaviest frame as a last field of the line, or nothing when it was not asked for.
std::string HeaviestFrameJson(const Attempt& attempt)
{
    if (attempt.heaviestFrameMeshes.empty())
        return {};
    std::vector<Engine::MeshTally> meshes = attempt.heaviestFrameMeshes;
    std::stable_sort(meshes.begin(), meshes.end(), [](const Engine::MeshTally& a, const Engine::MeshTally& b)
                     { return a.Triangles() > b.Triangles(); });
    std::string list;
    for (const Engine::MeshTally& mesh : meshes)
    {
        list +=
            fmt::format("{}{{\"mesh\":\"{}\",\"view\":{},\"viewInstances\":{},\"shadow\":{},\"shadowInstances\":{}}}",
                        list.empty() ? "" : ",", mesh.mesh, mesh.viewTriangles, mesh.viewInstances,
                        mesh.shadowTriangles, mesh.shadowInstances);
    }
    const Engine::FrameStats& frame = attempt.heaviestFrame;
    return fmt::format(",\"heaviestFrame\":{{\"triangles\":{},\"shadowTriangles\":{},\"drawCalls\":{},"
                       "\"shadowDrawCalls\":{},\"renderers\":{},\"meshes\":[{}]}}",
                       frame.triangles, frame.shadowTriangles, frame.drawCalls, frame.shadowDrawCalls,
                       frame.visibleRenderers, list);
}
} // namespace

std::string JsonLine(const Attempt& attempt)
{
    std::string tricks;
    for (const auto& [kind, count] : attempt.tricks)
        tricks += fmt::format("{}\"{}\":{}", tricks.empty() ? "" : ",", kind, count);
    return fmt::format("{{\"level\":{},\"outcome\":\"{}\",\"seconds\":{:.2f},\"score\":{},\"tricks\":{{{}}},"
                       "\"load\":\"{}\",\"loadMs\":{:.1f},\"loadFrames\":{},\"startPanelMs\":{:.1f},"
                       "\"frameMsMedian\":{:.2f},\"frameMsP99\":{:.2f},\"drawCalls\":{},\"triangles\":{},"
                       "\"rssMb\":{:.1f},\"residentMb\":{:.1f}{}}}",
                       attempt.level, OutcomeName(attempt.outcome), attempt.seconds, attempt.score, tricks,
                       LoadName(attempt.load), attempt.loadMs, attempt.loadFrames, attempt.startPanelMs,
                       attempt.frameMsMedian, attempt.frameMsP99, attempt.drawCalls, attempt.triangles, attempt.rssMb,
                       attempt.residentMb, HeaviestFrameJson(attempt));
}

int Run(const Options& options, const std::function<void(const Attempt&)>& report)
{
    Session session(options, report);
    return session.Run();
}

} // namespace Playtest
