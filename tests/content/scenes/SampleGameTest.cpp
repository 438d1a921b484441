#include "content/Bake.h"
#include "content/paint/Palette.h"
#include "content/scenes/SampleScene.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/device/EngineSystems.h"
#include "engine/device/GraphicsContext.h"
#include "engine/device/HeadlessDevice.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/FrameworkCore.h"
#include "framework/services/FrameworkServices.h"
#include "framework/services/audio/AudioManager.h"
#include "game/GameTypes.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
/// The sample game as `kerbside --scene SampleScene` runs it, played by touches on the headless device: the
/// player sees the screen (which panels show, their texts, where their buttons are) and the street (where the
/// buildings and the cube stand), and acts only by touching.
class SampleGameTest : public EngineTest
{
protected:
    static constexpr int Width = 540;
    static constexpr int Height = 960;
    static constexpr double StepSeconds = 1.0 / 60.0;

    void SetUp() override
    {
        RegisterEveryLayersTypes();
        settings.authoring = true;
        Relaunch();
        ASSERT_EQ(Content::BakeAll(), 0) << testing::PrintToString(Errors());
        settings.authoring = false;
    }

    void TearDown() override
    {
        systems.reset();
        context.reset();
    }

    /// Starts the game as the program does; with `draw`, on an offscreen surface when the machine has one.
    void Launch(bool draw = false)
    {
        systems.reset();
        Relaunch();
        ScreenInfo screen;
        screen.width = Width;
        screen.height = Height;
        screen.safeArea = {0, 0, static_cast<float>(Width), static_cast<float>(Height)};
        Device().SetScreen(screen);
        systems = std::make_unique<EngineSystems>(App(), draw ? context.get() : nullptr,
                                                  std::make_unique<MemoryAudioOutput>());
        Maldrek::StartFrameworkCore();
        ASSERT_TRUE(Scenes::LoadScene(Content::SampleSceneName).IsValid());
        Maldrek::StartFrameworkServices();
        ClearLog();
    }

    // ---- What the player sees

    /// The object of that name, or of a path below it ("Music/Switch").
    static SceneObject* Find(std::string_view path)
    {
        const std::size_t slash = path.find('/');
        if (slash == std::string_view::npos)
            return FindNamed(path);
        SceneObject* top = FindNamed(path.substr(0, slash));
        return top ? top->Find(path.substr(slash + 1)) : nullptr;
    }

    static SceneObject* FindNamed(std::string_view name)
    {
        for (Scene* scene : Scenes::LiveScenes())
        {
            for (SceneObject* root : scene->Roots())
                if (SceneObject* found = FindIn(*root, name))
                    return found;
        }
        return nullptr;
    }

    static SceneObject* FindIn(SceneObject& object, std::string_view name)
    {
        if (object.Name() == name)
            return &object;
        for (SceneObject* child : object.Children())
            if (SceneObject* found = FindIn(*child, name))
                return found;
        return nullptr;
    }

    static bool Shows(std::string_view name)
    {
        const SceneObject* object = Find(name);
        return object && object->ActiveInHierarchy();
    }

    static std::string TextOf(std::string_view name)
    {
        const SceneObject* object = Find(name);
        const Text* text = object ? object->GetComponent<Text>() : nullptr;
        return text ? text->text : "";
    }

    /// Whether a switch of the settings shows its "on" face.
    static bool SwitchShowsOn(std::string_view row)
    {
        const SceneObject* line = Find(row);
        const SceneObject* face = line ? line->Find("Switch/On") : nullptr;
        const Image* image = face ? face->GetComponent<Image>() : nullptr;
        return image && image->Enabled();
    }

    static std::optional<Vector2> CentreOf(std::string_view name)
    {
        const SceneObject* object = Find(name);
        const RectTransform* rect = object ? object->GetComponent<RectTransform>() : nullptr;
        if (!rect || !object->ActiveInHierarchy())
            return std::nullopt;
        return rect->ScreenRect().Center();
    }

    // ---- What the player does

    /// Runs frames until the player sees what was waited for; false when it does not come within the time.
    bool WaitFor(const std::function<bool()>& seen, double seconds = 5)
    {
        for (double waited = 0; waited < seconds; waited += StepSeconds)
        {
            if (seen())
                return true;
            RunFrame(StepSeconds);
        }
        return seen();
    }

    /// Waits for a button to show and to stop moving, then taps its middle.
    bool TapWhenShown(std::string_view button)
    {
        if (!WaitFor([&] { return CentreOf(button).has_value(); }))
            return false;
        RunSeconds(0.4, StepSeconds); // the panel eases in
        const std::optional<Vector2> at = CentreOf(button);
        if (!at)
            return false;
        Device().TouchDown(1, *at);
        RunFrame(StepSeconds);
        Device().TouchUp(1, *at);
        RunFrame(StepSeconds);
        return true;
    }

    struct Block
    {
        float x;
        float z;
    };

    static std::vector<Block> Blocks()
    {
        std::vector<Block> blocks;
        if (const SceneObject* environment = Find("Environment"))
        {
            for (const SceneObject* child : environment->Children())
                if (child->Name().starts_with("Building_"))
                    blocks.push_back({child->Position().x, child->Position().z});
        }
        return blocks;
    }

    /// Where to steer to stay clear of the blocks, planned on a grid of lanes a fifth of a metre apart, half a
    /// metre at a time, changing at most two lanes a step (slower than the stick allows).
    static float ClearLane(Vector3 cube, const std::vector<Block>& blocks)
    {
        constexpr float lane = 0.2f;
        constexpr float step = 0.5f;
        constexpr int steps = 30;
        constexpr int lanes = 161;               // 20 metres either side
        constexpr int lanesEachSide = lanes / 2; // of the middle lane
        // A cube and a block touch within 1 metre each way; the steps are half a metre apart.
        constexpr float roomAcross = 1.1f;
        constexpr float roomAlong = 1.3f;
        const float left = cube.x - lane * lanesEachSide;
        auto free = [&](int k, int i)
        {
            const float x = left + lane * static_cast<float>(i);
            const float z = cube.z + step * static_cast<float>(k);
            return std::none_of(blocks.begin(), blocks.end(), [&](const Block& block)
                                { return std::abs(block.x - x) < roomAcross && std::abs(block.z - z) < roomAlong; });
        };
        // onward: a clear way leads on to the end from there; run: how many steps the lane stays clear from there.
        std::vector<std::vector<bool>> onward(steps + 2, std::vector<bool>(lanes, true));
        std::vector<std::vector<int>> run(steps + 2, std::vector<int>(lanes, 0));
        for (int k = steps; k >= 1; --k)
        {
            for (int i = 0; i < lanes; ++i)
            {
                const bool clear = free(k, i);
                run[k][i] = clear ? 1 + run[k + 1][i] : 0;
                bool next = false;
                for (int d = -2; d <= 2 && !next; ++d)
                    next = i + d >= 0 && i + d < lanes && onward[k + 1][i + d];
                onward[k][i] = clear && next;
            }
        }
        // Follow the way, each step into the lane that stays clear the longest, and steer for where it is a
        // little ahead: so the cube moves over early rather than at the last moment.
        constexpr int lead = 4;
        int at = lanes / 2;
        for (int k = 1; k <= lead; ++k)
        {
            int best = at;
            for (int d = -2; d <= 2; ++d)
            {
                const int i = at + d;
                if (i < 0 || i >= lanes)
                    continue;
                // Where no way leads through, the lane that stays clear the longest is the best left.
                if (onward[k][best] && !onward[k][i])
                    continue;
                if ((onward[k][i] && !onward[k][best]) || run[k][i] > run[k][best] ||
                    (run[k][i] == run[k][best] && std::abs(d) < std::abs(best - at)))
                    best = i;
            }
            at = best;
        }
        return left + lane * static_cast<float>(at);
    }

    /// The nearest block ahead of the cube.
    static float NearestBlockAhead(Vector3 cube, const std::vector<Block>& blocks)
    {
        float best = cube.x;
        float nearest = 1e9f;
        for (const Block& block : blocks)
        {
            const float ahead = block.z - cube.z;
            const float distance = ahead + std::abs(block.x - cube.x);
            if (ahead > 2 && distance < nearest)
            {
                nearest = distance;
                best = block.x;
            }
        }
        return best;
    }

    /// Holds a finger on the lower screen and drags it left or right, as a thumb on the stick, steering the cube
    /// to the place that `target` picks each frame, until `done` shows.
    bool Steer(const std::function<float(Vector3, const std::vector<Block>&)>& target,
               const std::function<bool()>& done, double seconds)
    {
        constexpr float travel = 0.3f * Width; // the stick's half travel, in pixels
        const Vector2 thumb{Width / 2.0f, Height * 0.25f};
        Device().TouchDown(0, thumb);
        RunFrame(StepSeconds);
        const std::vector<Block> blocks = Blocks();
        bool reached = false;
        for (double ridden = 0; ridden < seconds && !reached; ridden += StepSeconds)
        {
            const SceneObject* cube = Find("Player");
            if (!cube)
                break;
            const Vector3 at = cube->Position();
            const float lean = std::clamp((target(at, blocks) - at.x) * 2.0f, -0.9f, 0.9f);
            Device().TouchMove(0, {thumb.x + lean * travel, thumb.y});
            RunFrame(StepSeconds);
            reached = done();
        }
        Device().TouchUp(0, {thumb.x, thumb.y});
        RunFrame(StepSeconds);
        return reached;
    }

    static float MusicVolume()
    {
        float volume = 1;
        auto* audio = Maldrek::Audio::AudioManager::Instance();
        if (audio && audio->mainAudioMixer)
            audio->mainAudioMixer->GetFloat("musicVolume", volume);
        return volume;
    }

    /// The frame as drawn, written as a PNG into the folder that KERBSIDE_SHOTS names, when it names one.
    static std::vector<Color32> Shoot(const std::string& name)
    {
        std::vector<Color32> pixels;
        Graphics::ReadPixels(nullptr, Rect{0, 0, Width, Height}, pixels);
        if (const char* folder = std::getenv("KERBSIDE_SHOTS"); folder && !pixels.empty())
        {
            auto shot = Texture::Create(Width, Height, TextureFormat::RGBA32, false);
            shot->SetPixels32(pixels);
            const auto png = shot->EncodeToPNG();
            std::ofstream(std::filesystem::path(folder) / (name + ".png"), std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
        return pixels;
    }

    static Color32 PixelOf(const std::vector<Color32>& pixels, Vector2 at)
    {
        const auto x = static_cast<std::size_t>(std::clamp(static_cast<int>(at.x), 0, Width - 1));
        const auto y = static_cast<std::size_t>(std::clamp(static_cast<int>(at.y), 0, Height - 1));
        return pixels[y * Width + x];
    }

    static int Difference(Color32 a, Color color)
    {
        const Color32 b = color.ToColor32();
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }

    std::unique_ptr<GraphicsContext> context;
    std::unique_ptr<EngineSystems> systems;
    bool shotWhilePlaying = false;
};
} // namespace

TEST_F(SampleGameTest, EachScreenIsDrawnOverTheLevelsStreet)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string failure;
    context = GraphicsContext::OpenOffscreen(Width, Height, failure);
    if (!context)
        GTEST_SKIP() << "This machine gives no offscreen OpenGL ES 3 surface: " << failure;
    Launch(true);
    ASSERT_TRUE(WaitFor([] { return Shows("PlayButton"); }));
    Engine::GraphicsContext::KeepDriverLoaded(); // once the first frames have loaded the whole driver
    RunSeconds(0.5, StepSeconds);
    const std::vector<Color32> start = Shoot("start");
    // The face toward its left end: its icon and label stand together in the middle.
    const std::optional<Vector2> play = CentreOf("PlayButton");
    ASSERT_TRUE(play);
    EXPECT_LT(Difference(PixelOf(start, *play + Vector2{-115, 0}), Content::Palette::Coral), 60) << "the coral button";
    const Vector3 ground = Camera::Main()->WorldToScreenPoint({4, -0.5f, 2});
    EXPECT_LT(Difference(PixelOf(start, {ground.x, ground.y}), Color::FromRgb24(0xA8DDA0)), 120)
        << "the first level's ground, in its colour and light";

    ASSERT_TRUE(TapWhenShown("PlayButton"));
    ASSERT_TRUE(WaitFor([] { return Shows("Bar"); }));
    Steer(
        &ClearLane,
        [this]
        {
            if (Find("Player")->Position().z > 20 && !shotWhilePlaying)
                shotWhilePlaying = !Shoot("playing").empty();
            return Shows("NextButton") || Shows("RetryButton");
        },
        12);
    ASSERT_TRUE(WaitFor([] { return Shows("NextButton"); }));
    RunSeconds(0.5, StepSeconds);
    Shoot("end");

    ASSERT_TRUE(TapWhenShown("NextButton"));
    ASSERT_TRUE(TapWhenShown("PlayButton"));
    ASSERT_TRUE(WaitFor([] { return Shows("Bar"); }));
    Steer(&NearestBlockAhead, [] { return Shows("RetryButton"); }, 12);
    RunSeconds(0.5, StepSeconds);
    Shoot("lose");

    ASSERT_TRUE(TapWhenShown("RetryButton"));
    ASSERT_TRUE(TapWhenShown("SettingsButton"));
    RunSeconds(0.5, StepSeconds);
    const std::vector<Color32> settings = Shoot("settings");
    const std::optional<Vector2> music = CentreOf("Music/Switch");
    ASSERT_TRUE(music);
    EXPECT_LT(Difference(PixelOf(settings, *music + Vector2{-20, 0}), Content::Palette::Teal), 90) << "the music is on";
    EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

TEST_F(SampleGameTest, APlayerWinsLosesTurnsTheMusicOffAndFindsBothKeptAfterARelaunch)
{
    Launch();
    ASSERT_TRUE(WaitFor([] { return Shows("PlayButton") && TextOf("Number") == "LEVEL 1"; }));
    EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());

    // Level 1: ride it through, round the blocks that stand in the way.
    ASSERT_TRUE(TapWhenShown("PlayButton"));
    ASSERT_TRUE(WaitFor([] { return Shows("Bar"); }));
    const std::vector<Block> blocks = Blocks();
    EXPECT_TRUE(std::any_of(blocks.begin(), blocks.end(),
                            [](const Block& block) { return std::abs(block.x) < 1 && block.z < 50; }))
        << "riding straight on would hit one";
    EXPECT_FALSE(Shows("PlayButton"));
    EXPECT_TRUE(Steer(&ClearLane, [] { return Shows("NextButton") || Shows("RetryButton"); }, 12));
    ASSERT_TRUE(WaitFor([] { return Shows("NextButton"); })) << "the cube reached the line untouched";
    EXPECT_FALSE(Shows("RetryButton"));
    EXPECT_TRUE(Shows("SettingsButton")) << "the corner button is back once the level ends";

    // Level 2: ride into a block, and try again.
    ASSERT_TRUE(TapWhenShown("NextButton"));
    ASSERT_TRUE(WaitFor([] { return Shows("PlayButton") && TextOf("Number") == "LEVEL 2"; }));
    ASSERT_TRUE(TapWhenShown("PlayButton"));
    ASSERT_TRUE(WaitFor([] { return Shows("Bar"); }));
    EXPECT_EQ(TextOf("CurrentLevel/Label"), "2");
    EXPECT_EQ(TextOf("NextLevel/Label"), "3");
    EXPECT_TRUE(Steer(&NearestBlockAhead, [] { return Shows("RetryButton"); }, 12));
    EXPECT_FALSE(Shows("NextButton"));
    ASSERT_TRUE(TapWhenShown("RetryButton"));
    ASSERT_TRUE(WaitFor([] { return Shows("PlayButton") && TextOf("Number") == "LEVEL 2"; }))
        << "a retry plays the same level";

    // The settings: the music goes off.
    EXPECT_FLOAT_EQ(MusicVolume(), 0);
    ASSERT_TRUE(TapWhenShown("SettingsButton"));
    ASSERT_TRUE(WaitFor([] { return Shows("Music"); }));
    RunSeconds(0.4, StepSeconds); // the menu eases in
    EXPECT_TRUE(SwitchShowsOn("Music"));
    EXPECT_TRUE(SwitchShowsOn("Sounds"));
    ASSERT_TRUE(TapWhenShown("Music/Switch"));
    EXPECT_FALSE(SwitchShowsOn("Music"));
    EXPECT_TRUE(SwitchShowsOn("Sounds"));
    EXPECT_FLOAT_EQ(MusicVolume(), Maldrek::Audio::AudioManager::mutedVolume);
    ASSERT_TRUE(TapWhenShown("CloseButton"));
    ASSERT_TRUE(WaitFor([] { return !Shows("Music") && Shows("SettingsButton"); }));

    // Quit, and open the game again on the same saves.
    Launch();
    ASSERT_TRUE(WaitFor([] { return Shows("PlayButton"); }));
    EXPECT_EQ(TextOf("Number"), "LEVEL 2");
    EXPECT_FLOAT_EQ(MusicVolume(), Maldrek::Audio::AudioManager::mutedVolume) << "silent from the start";
    ASSERT_TRUE(TapWhenShown("SettingsButton"));
    ASSERT_TRUE(WaitFor([] { return Shows("Music"); }));
    RunSeconds(0.4, StepSeconds); // the menu eases in
    EXPECT_FALSE(SwitchShowsOn("Music"));
    EXPECT_TRUE(SwitchShowsOn("Sounds"));
    EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}
