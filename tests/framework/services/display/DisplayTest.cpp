/*
 * Checks the components that react to the screen and the frame rate: a camera that backs away on
 * tall screens, a panel fitted to the safe area, a frame counter and a graph of past rates. Each
 * test sets a simulated screen or fixed frame times, runs frames and reads the result from the
 * transforms, the log or the overlay's recorded lines. The overlay collects entries until it is
 * cleared, so it is cleared before a graph is drawn for counting.
 */
#include "engine/core/Time.h"
#include "engine/render/Overlay.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Schedule.h"
#include "engine/ui/RectTransform.h"
#include "framework/services/display/CameraResolutionAdapter.h"
#include "framework/services/display/FPSCounter.h"
#include "framework/services/display/FramerateProfiler.h"
#include "framework/services/display/SafeArea.h"
#include "tests/framework/services/ServicesTest.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

using Engine::Color;
using Engine::Vector2;
using namespace Maldrek;

namespace
{
class DisplayTest : public ServicesTest
{
protected:
    DisplayTest() { StartFrameworkWithLog(); }

    void SetScreen(int width, int height, Engine::Vector4 safeArea,
                   Engine::ScreenOrientation orientation = Engine::ScreenOrientation::Portrait)
    {
        Engine::ScreenInfo screen;
        screen.width = width;
        screen.height = height;
        screen.safeArea = safeArea;
        screen.orientation = orientation;
        Device().SetScreen(screen);
    }

    void SetScreen(int width, int height) { SetScreen(width, height, {0, 0, width, height}); }
};
} // namespace

TEST_F(DisplayTest, ACameraMovesBackOnlyOnScreensTallerThanItsFraming)
{
    struct Case
    {
        int width;
        int height;
        float back;
    };
    // No shift at a width to height ratio of 0.8 or more, the full 0.15 at 1440 / 2960, and a
    // linear blend between. 1080 x 1920 is 0.5625, which gives 0.15 * 0.2375 / 0.3135, about
    // 0.114. 1000 x 3000 is narrower still and stays at 0.15.
    for (const auto [width, height, back] :
         {Case{1080, 1920, 0.15f * (0.8f - 0.5625f) / (0.8f - 1440.0f / 2960)}, Case{1920, 1080, 0}, Case{800, 1000, 0},
          Case{1440, 2960, 0.15f}, Case{1000, 3000, 0.15f}})
    {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        SetScreen(width, height);
        Engine::SceneObject& view = MakeObject("Camera");
        view.SetTag("MainCamera");
        view.SetEulerAngles({0, 90, 0}); // Looking along +x.
        view.AddComponent<Engine::Camera>();
        view.AddComponent<CameraResolutionAdapter>();
        // Several frames, because a shift applied again in each of them would add up to three
        // times the distance.
        RunFrames(3);
        EXPECT_NEAR(view.Position().x, -back, 1e-4f) << "once, back along its view";
        EXPECT_NEAR(view.Position().z, 0, 1e-5f);
        // Otherwise the next case would have two objects tagged as the main camera.
        Engine::Destroy(view);
        RunFrame();
    }
}

TEST_F(DisplayTest, APanelFollowsTheSafeAreaWhenTheScreenTurns)
{
    // The area is x, y, width and height in pixels; its top edge is 100 + 1720 = 1820, and the
    // anchors are these edges divided by the screen size.
    SetScreen(1080, 1920, {0, 100, 1080, 1720});
    Engine::SceneObject& panel = MakeObject("Panel");
    auto& rect = panel.AddComponent<Engine::RectTransform>();
    panel.AddComponent<SafeArea>();
    RunFrame();
    EXPECT_EQ(rect.anchorMin, Vector2(0, 100.0f / 1920));
    EXPECT_EQ(rect.anchorMax, Vector2(1, 1820.0f / 1920));

    // Written once: anchors moved by hand stay while nothing changes.
    rect.anchorMin = {0, 0};
    RunFrames(3);
    EXPECT_EQ(rect.anchorMin, Vector2(0, 0));

    SetScreen(1920, 1080, {100, 0, 1720, 1080}, Engine::ScreenOrientation::LandscapeLeft);
    RunFrame();
    EXPECT_EQ(rect.anchorMin, Vector2(100.0f / 1920, 0));
    EXPECT_EQ(rect.anchorMax, Vector2(1820.0f / 1920, 1));

    // A platform that reports garbage is not followed.
    SetScreen(1080, 1920, {0, 0, std::numeric_limits<float>::quiet_NaN(), 1920});
    RunFrame();
    // The anchors of the last good screen stay, although width, height and orientation have
    // changed as well.
    EXPECT_EQ(rect.anchorMin, Vector2(100.0f / 1920, 0));
}

TEST_F(DisplayTest, ASafeAreaWithoutARectangleRemovesItsObject)
{
    Engine::SceneObject& stray = MakeObject("Stray");
    stray.AddComponent<SafeArea>();
    // No frame has run, so the component asks for the removal as soon as it is created.
    EXPECT_TRUE(stray.IsBeingDestroyed());
}

TEST_F(DisplayTest, FrameRatesAreColouredAgainstTheTarget)
{
    // Neither is attached to an object: the colour depends only on the rate and the default
    // settings.
    const FPSCounter counter;
    const FramerateProfiler profiler;
    struct Case
    {
        float fps;
        Color color;
    };
    // 60 itself is green, while 30 and 10 belong to the band below them, as the neighbours 30.5
    // and 10.5 show.
    for (const auto [fps, color] :
         {Case{60, Color::Green}, Case{75, Color::Green}, Case{45, Color::Yellow}, Case{30.5f, Color::Yellow},
          Case{30, Color{1, 0.8f, 0, 1}}, Case{10.5f, Color{1, 0.8f, 0, 1}}, Case{10, Color::Red}, Case{0, Color::Red}})
    {
        SCOPED_TRACE(fps);
        EXPECT_EQ(counter.GetColor(fps), color);
        EXPECT_EQ(profiler.GetColor(fps), color);
    }
}

TEST_F(DisplayTest, TheCounterShowsTheSmoothedFrameAndLogsFrameTimesInBatches)
{
    auto& counter = MakeObject("Counter").AddComponent<FPSCounter>();
    counter.logFrameTimes = true;
    counter.numberOfFramesToLog = 3;
    // Long enough for the smoothed time to settle on 1 / 50 s, which is shown as 20.0 ms.
    RunFrames(300, 1.0 / 50);
    EXPECT_EQ(counter.Text(), "20.0 ms (50 fps)");
    EXPECT_EQ(counter.GetColor(1 / counter.deltaTime), Color::Yellow);

    ClearLog();
    // Starts a fresh batch, so that the third frame below completes it. The log has the raw 16 ms
    // of each frame; the smoothed time would still be close to 20.
    counter.frameTimes.clear();
    RunFrames(3, 0.016);
    EXPECT_EQ(Infos(), (std::vector<std::string>{"FRAMETIMES - 16 | 16 | 16 | "}));
    EXPECT_TRUE(counter.frameTimes.empty());
}

TEST_F(DisplayTest, WithNoFrameTimeYetNothingIsDividedByZero)
{
    // A time scale of zero makes each frame's time zero. The scale is global, so it is put back at
    // the end for the tests that follow.
    Engine::Time::SetTimeScale(0);
    auto& counter = MakeObject("Counter").AddComponent<FPSCounter>();
    auto& profiler = counter.Owner().AddComponent<FramerateProfiler>();
    RunFrames(3);
    EXPECT_EQ(counter.Text(), "0.0 ms (0 fps)");
    EXPECT_EQ(profiler.framerateCache[static_cast<std::size_t>(profiler.currentIndex)], 0);
    Engine::Time::SetTimeScale(1);
}

TEST_F(DisplayTest, TheGraphDrawsItsFrameAndOneSegmentBetweenEachTwoFrames)
{
    auto& profiler = MakeObject("Profiler").AddComponent<FramerateProfiler>();
    profiler.cacheSize = 10;
    RunFrames(200);

    Engine::Overlay::Clear();
    profiler.RenderGraph();
    const std::vector<Engine::Overlay::LineEntry>& lines = Engine::Overlay::Lines();
    const auto red = std::ranges::count_if(lines, [](const auto& line) { return line.color == Color::Red; });
    EXPECT_EQ(lines.size() - static_cast<std::size_t>(red), 6u) << "four edges and two guides";
    // Ten entries are joined by nine segments. This is an assertion because the index 6 below
    // needs more than the six frame lines, which are drawn first.
    ASSERT_EQ(red, 9);
    // At the target, every segment runs along the top edge, from the left to the right.
    const Engine::Overlay::LineEntry& last = lines.back();
    EXPECT_NEAR(last.to.y, 0.52f, 1e-3f);
    // Each entry takes a tenth of the graph's width of 0.96, so nine segments end at 0.884, short
    // of the right edge at 0.98.
    EXPECT_NEAR(last.to.x, 0.02f + 0.96f * 0.9f, 1e-4f);
    EXPECT_NEAR(lines[6].from.x, 0.02f, 1e-5f);
    EXPECT_EQ(Engine::Overlay::Labels().size(), 4u) << "the rate and the three guide values";
    EXPECT_EQ(Engine::Overlay::Labels()[0].text, "60");
}

TEST_F(DisplayTest, ResizingTheHistoryKeepsItsFirstEntriesAndAnEmptyOneWritesNothing)
{
    auto& profiler = MakeObject("Profiler").AddComponent<FramerateProfiler>();
    // Half of the default 300 entries are filled, so entry 200 must still be unused.
    RunFrames(150, 1.0 / 30);
    const std::vector<float> before = profiler.framerateCache;
    ASSERT_EQ(before.size(), 300u);
    ASSERT_EQ(before[200], FramerateProfiler::Empty);

    profiler.SetCacheSize(100);
    EXPECT_EQ(profiler.CacheSize(), 100);
    // Shrinking cuts off the end: entries 0 to 99 stay in place, and none of the later ones are
    // moved forward.
    EXPECT_EQ(profiler.framerateCache, std::vector<float>(before.begin(), before.begin() + 100));

    // With no entries there is no slot to write a rate into and no segment to draw, so only the
    // six frame lines remain.
    profiler.SetCacheSize(0);
    RunFrames(3);
    Engine::Overlay::Clear();
    profiler.RenderGraph();
    EXPECT_EQ(Engine::Overlay::Lines().size(), 6u);
    EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}
