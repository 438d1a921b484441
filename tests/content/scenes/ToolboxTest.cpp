/*
 * Opens the baked toolbox scene and checks its tools by running them: a walker and a stroller over
 * a simulated minute, a flow of game events driven by taps, a ray cast from a button, and the
 * frame-rate graph on its card. Components are found by type in the open scene and read directly,
 * while the layout is judged by counting pixels of a colour within bands of rows. Rows and touch
 * positions both count from the bottom of the screen. Time passes only as the tests run frames, so
 * distances and counts can be worked out beforehand.
 */
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/events/GlobalEvent.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "framework/services/FrameworkServices.h"
#include "framework/services/display/FPSCounter.h"
#include "framework/services/display/FramerateProfiler.h"
#include "framework/services/display/SafeArea.h"
#include "framework/services/pathfinding/AreaPath2D.h"
#include "framework/services/tilemap/BaseTilemap.h"
#include "framework/services/toolbox/GridPathWalker.h"
#include "framework/services/toolbox/ReturnToStart.h"
#include "game/debug/SceneFlowDebug.h"
#include "game/debug/TestIntersectRay.h"
#include "tests/content/BakedSceneTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using namespace Maldrek;
using namespace Maldrek::Game;

namespace
{
/// The baked toolbox, opened as `kerbside --scene Toolbox` opens it and drawn offscreen at the game's size.
class ToolboxTest : public BakedSceneTest
{
protected:
    void SetUp() override
    {
        BakedSceneTest::SetUp();
        // The base setup may have skipped or failed, and then there is nothing to open the scene
        // in.
        if (!IsSkipped() && !HasFatalFailure())
            OpenScene("Toolbox");
    }

    // Throws where the component is missing, so that callers can take a reference without a check;
    // the exception fails the test and carries the type's name.
    template <typename T>
    static T& Find()
    {
        T* found = Scenes::FindObjectOfType<T>();
        if (!found)
            throw std::runtime_error("the toolbox has no " + std::string(typeid(T).name()));
        return *found;
    }

    /// A tap where the button is drawn.
    bool Tap(const Button& button)
    {
        // The rectangle is taken before the touch, so a button that moves or hides when tapped
        // does not change the point or the result.
        const Rect drawn = button.Owner().GetComponent<RectTransform>()->ScreenRect();
        const Vector2 centre{drawn.x + drawn.width / 2, drawn.y + drawn.height / 2};
        Device().TouchDown(0, centre);
        RunFrame();
        Device().TouchUp(0, centre);
        RunFrame();
        // False for a button without width, though the touch has been sent all the same; the
        // caller asserts on it.
        return drawn.width > 0;
    }

    /// Pixels of the frame that are close to the colour, in rows from `fromRow` up to `toRow`.
    int CountNear(const std::vector<Color32>& frame, Color32 colour, int fromRow, int toRow) const
    {
        int count = 0;
        for (int y = fromRow; y < toRow; ++y)
        {
            for (int x = 0; x < width; ++x)
            {
                const Color32 pixel = PixelAt(frame, x, y);
                // The three channel distances are added and must stay below 60. Against (35, 41,
                // 70), the pixel (50, 60, 90) gives 15 + 19 + 20 = 54 and counts, while (55, 61,
                // 90) gives exactly 60 and does not.
                if (std::abs(pixel.r - colour.r) + std::abs(pixel.g - colour.g) + std::abs(pixel.b - colour.b) < 60)
                    ++count;
            }
        }
        return count;
    }

    /// Pixels where green clearly leads, as lit grass does.
    int CountGreen(const std::vector<Color32>& frame, int fromRow, int toRow) const
    {
        int count = 0;
        for (int y = fromRow; y < toRow; ++y)
        {
            for (int x = 0; x < width; ++x)
            {
                const Color32 pixel = PixelAt(frame, x, y);
                // Green must lead both other channels by more than 40: (90, 140, 80) counts, but
                // (100, 140, 80) does not, since 140 is not above 140.
                if (pixel.g > pixel.r + 40 && pixel.g > pixel.b + 40)
                    ++count;
            }
        }
        return count;
    }
};
} // namespace

TEST_F(ToolboxTest, TheBoardsToolsDoTheirJobs)
{
    const BaseTilemap& map = Find<BaseTilemap>();
    EXPECT_EQ(map.GetMapSize(), Vector2Int(9, 7)) << "the grid came back from the tiles' names";
    std::vector<Vector2Int> walls;
    for (int x = 0; x < 9; ++x)
    {
        for (int y = 0; y < 7; ++y)
        {
            // Every cell of the grid must hold a tile; the fatal check also guards the name read
            // on the next line.
            ASSERT_NE(map.GetTileObject(x, y), nullptr);
            if (map.GetTileObject(x, y)->Name().starts_with("Wall["))
                walls.emplace_back(x, y);
        }
    }
    // Without walls the check of the walk below would pass whatever the walker did.
    EXPECT_GT(walls.size(), 6u);

    std::vector<Color32> frame = Frame();
    Keep(frame, "toolbox.png");

    // A minute of walking: every stop is reached in turn, and no step goes through a wall.
    GridPathWalker& walker = Find<GridPathWalker>();
    SceneObject& stroller = Find<ReturnToStart>().Owner();
    const float laneStart = stroller.Position().x;
    bool throughWall = false;
    float farthestStroll = 0;
    // Drawing every frame would take minutes on a software renderer: the minute runs undrawn but for one frame.
    App().RemoveSystem(*ui);
    App().RemoveSystem(*renderer);
    // 3600 frames at 60 a second make the minute.
    for (int i = 0; i < 60 * 60; ++i)
    {
        RunFrame();
        const Vector3 at = walker.Owner().Position();
        // A tile's centre lies half a unit in from its cell's corner, so the wall (3, 2) is
        // centred on (3.5, 2.5) and the walker is inside it for x from 3.2 to 3.8 and y from 2.2
        // to 2.8. Keeping to 0.3 rather than 0.5 lets it brush a tile's edge. Once set, the flag
        // stays set.
        for (const Vector2Int wall : walls)
            throughWall = throughWall || (std::abs(at.x - (static_cast<float>(wall.x) + 0.5f)) < 0.3f &&
                                          std::abs(at.y - (static_cast<float>(wall.y) + 0.5f)) < 0.3f);
        // The largest distance is kept because the stroller is sent back to its start again and
        // again, so its last position says little.
        farthestStroll = std::max(farthestStroll, stroller.Position().x - laneStart);
    }
    // Both systems return before the next frame is taken, as that one has to be drawn.
    App().AddSystem(*renderer);
    App().AddSystem(*ui);
    frame = Frame();
    Keep(frame, "toolbox-walking.png");
    EXPECT_GE(walker.pathsWalked, 8) << "two rounds of the four corners";
    EXPECT_EQ(walker.unreachedStops, 0);
    EXPECT_FALSE(throughWall);
    EXPECT_NEAR(farthestStroll, 8, 0.1f) << "the stroller walks the lane at a metre a second";
    // Sixty seconds along 8 metres at a metre a second is 7.5 lengths, so six returns leave some
    // slack.
    EXPECT_GE(Find<ReturnToStart>().returns, 6);

    // The frame-rate tools read the fixed 60 frames a second of the run.
    EXPECT_EQ(Find<FPSCounter>().Text(), "16.7 ms (60 fps)");
    const FramerateProfiler& profiler = Find<FramerateProfiler>();
    EXPECT_NEAR(profiler.framerateCache[static_cast<std::size_t>(profiler.currentIndex)], 60, 0.1f);
    EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
    EXPECT_TRUE(Warnings().empty()) << testing::PrintToString(Warnings());
}

TEST_F(ToolboxTest, TapsOnTheBoardWalkTheLevelsRoadAndTheRayFindsTheStroller)
{
    Maldrek::StartFrameworkServices();
    RunFrames(2);
    std::vector<std::string> sent;
    const auto listen = [&sent](const GlobalEvent::GlobalEventStruct& event)
    { GlobalGameEvents::RegisterEvent(event, Callback<>([&sent, name = event.Name()] { sent.push_back(name); })); };
    for (const auto* event : {&GlobalEvent::Game::StartLevel, &GlobalEvent::Game::LevelWin,
                              &GlobalEvent::Game::LevelFinished, &GlobalEvent::Game::GoToNextLevel})
        listen(*event);
    const SceneFlowDebug& walk = Find<SceneFlowDebug>();
    // A reference to the live component, so each later check reads the text as it is at that
    // moment.
    const Text& state = *walk.displayedText;
    EXPECT_EQ(state.text, "eWaiting");

    // Taps on the board, above the graph's card: a tap on the card is the interface's, and walks nothing.
    const auto tap = [this](float fromTop)
    {
        // Turns a share from the top into a height from the bottom: 0.3 lands at 0.7 of the
        // height, on the board, and 0.8 lands at 0.2, on the card.
        const Vector2 at{static_cast<float>(width) / 2, static_cast<float>(height) * (1 - fromTop)};
        Device().TouchDown(0, at);
        RunFrame();
        Device().TouchUp(0, at);
        RunFrames(2);
    };
    tap(0.8f);
    EXPECT_TRUE(sent.empty()) << "a tap on the card";
    EXPECT_EQ(state.text, "eWaiting");
    struct Step
    {
        std::vector<std::string> sent;
        const char* state;
    };
    // Each row lists all the events sent since the first step, not just the new ones, because the
    // log is not cleared between taps. The fourth row repeats the third's events: the state moves
    // on with none sent.
    const std::vector<Step> steps{
        {{"StartLevel"}, "ePlaying"},
        {{"StartLevel", "LevelWin"}, "eWon"},
        {{"StartLevel", "LevelWin", "LevelFinished"}, "eFinished"},
        // The toolbox has no ads: the interstitial is over at once, and takes the walk on with it.
        {{"StartLevel", "LevelWin", "LevelFinished"}, "eNextLevel"},
        {{"StartLevel", "LevelWin", "LevelFinished", "GoToNextLevel"}, "6"},
    };
    // Starts the steps from an empty log even if the check on the card's tap has failed, so that
    // one failure does not spread to every row.
    sent.clear();
    for (const auto& [events, name] : steps)
    {
        SCOPED_TRACE(name);
        tap(0.3f);
        EXPECT_EQ(sent, events);
        EXPECT_EQ(state.text, name);
        if (state.text == "eFinished")
            Keep(Frame(), "toolbox-flow.png");
    }
    tap(0.3f);
    EXPECT_EQ(sent.size(), 4u) << "past the last state, taps send nothing";

    // The ray down the lane meets the stroller's box wherever it has got to; the button runs it.
    const TestIntersectRay& ray = Find<TestIntersectRay>();
    EXPECT_EQ(ray.hit, Vector3(0, 0, 0));
    // Drops earlier messages, so the two looked for below must come from the button's run.
    ClearLog();
    RunSeconds(2);
    ASSERT_TRUE(Tap(*Scenes::FindObjectOfType<Button>()));
    const Bounds stroller = ray.cube->GetComponent<Renderer>()->WorldBounds();
    EXPECT_TRUE(Logged(LogLevel::Info, "Bounds centre"));
    EXPECT_TRUE(Logged(LogLevel::Info, "Hit at"));
    // The near face is the one at low x: a centre of 4 with an extent of 0.5 puts it at 3.5. The
    // box is read after the tap's frames while the stroller walks on at about 0.017 a frame, and
    // the tolerance covers three such frames.
    EXPECT_NEAR(ray.hit.x, stroller.center.x - stroller.extents.x, 0.05f) << "the box's near face";
    EXPECT_NEAR(ray.hit.y, ray.startPos.y, 1e-4f);
    EXPECT_EQ(walk.currentFlow, SceneFlowDebug::FlowTest{6}) << "a tap on a button walks nothing";
    EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

TEST_F(ToolboxTest, TheGraphLiesOnItsCardUnderTheBoard)
{
    // Two seconds of frames give the graph something to show before its picture is taken.
    RunFrames(120);
    const std::vector<Color32> frame = Frame();
    Keep(frame, "toolbox-graph.png");
    const int half = height / 2;
    EXPECT_GT(CountNear(frame, Color32{35, 41, 70, 255}, 0, half), width * half / 2) << "the ink card";
    EXPECT_GT(CountNear(frame, Color32{255, 0, 0, 255}, 0, half), width / 2) << "the graph's red line across it";
    EXPECT_GT(CountGreen(frame, half, height), width * height / 8) << "grass on the board above";
    // The top tenth of the lower half is left out, where card and board meet: with half at 200,
    // rows 0 to 179 are searched. Multiplying before dividing matters, as 9 / 10 alone is 0 in
    // integers.
    EXPECT_EQ(CountGreen(frame, 0, half * 9 / 10), 0) << "no board under the card";

    // The safe area holds the whole window here.
    const RectTransform& screen = *Find<SafeArea>().GetComponent<RectTransform>();
    EXPECT_EQ(screen.anchorMin, Vector2(0, 0));
    EXPECT_EQ(screen.anchorMax, Vector2(1, 1));
}
