/*
 * Checks the lifetime of overlay lines and labels and the hand-over of labels to a painter. Lines
 * are asked for by a component during frames, while labels are queued and painted by direct calls
 * without running a frame.
 */
#include "engine/render/Overlay.h"

#include "engine/scene/Component.h"
#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

using namespace Engine;

namespace
{
class OverlayTest : public EngineTest
{
};

/// Asks for one line each frame, as a development overlay would.
class CrossHair : public Behaviour
{
public:
    static void Describe(auto&) {}

protected:
    void OnOverlay() override { Overlay::Line({0, 0.5f}, {1, 0.5f}, Color::Red); }
};
} // namespace

TEST_F(OverlayTest, AFramesLinesGoWithItEvenWithNothingToDrawThem)
{
    MakeObject("Cross Hair").AddComponent<CrossHair>();
    // The component adds a line in each frame, so lines left over from earlier frames would pile
    // up here.
    RunFrames(3);
    EXPECT_TRUE(Overlay::Lines().empty());
}

TEST_F(OverlayTest, LabelsGoToThePainterThatTheTextCodeSets)
{
    std::vector<std::string> painted;
    Overlay::Label(Rect{0, 0, 100, 20}, "16.7 ms (60 fps)", {12, TextAnchor::UpperLeft, Color::Green});
    Overlay::PaintLabels();
    EXPECT_TRUE(painted.empty()) << "Without a painter labels are dropped";

    Overlay::SetLabelPainter(
        [&](const Rect& pixels, std::string_view text, const LabelStyle& style)
        {
            painted.push_back(std::string(text) + " " + std::to_string(style.fontSize) + " " +
                              std::to_string(static_cast<int>(pixels.width)));
        });
    // Painting without a painter did not empty the queue, so the same label is still there for
    // this call.
    Overlay::PaintLabels();
    EXPECT_EQ(painted, std::vector<std::string>{"16.7 ms (60 fps) 12 100"});

    Overlay::Clear();
    EXPECT_TRUE(Overlay::Labels().empty());
    EXPECT_TRUE(Overlay::Lines().empty());
}
