#include "content/street/StreetTemplates.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"
#include "tests/content/BakedSceneTest.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;

namespace
{
/// The baked street kit drawn offscreen at the game's size, from the ride camera and from the side.
class StreetKitTest : public BakedSceneTest
{
protected:
    void SetUp() override
    {
        BakedSceneTest::SetUp();
        if (!IsSkipped() && !HasFatalFailure())
            OpenScene("StreetKit");
    }

    /// How many different colours, coarsely binned, the frame shows: a street of many pieces shows many.
    static int Variety(const std::vector<Color32>& pixels)
    {
        std::vector<bool> seen(4096);
        int count = 0;
        for (const Color32& pixel : pixels)
        {
            const int bin = (pixel.r >> 4) << 8 | (pixel.g >> 4) << 4 | (pixel.b >> 4);
            if (!seen[static_cast<std::size_t>(bin)])
                ++count;
            seen[static_cast<std::size_t>(bin)] = true;
        }
        return count;
    }
};
} // namespace

TEST_F(StreetKitTest, TheRideViewShowsTheStreetUnderTheSkyWithoutAnError)
{
    ASSERT_NE(Camera::Main(), nullptr);
    const std::vector<Color32> pixels = Frame();
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(width * height));
    Keep(pixels, "street-ride.png");

    const Color32 top = pixels[static_cast<std::size_t>(height - 4) * width + static_cast<std::size_t>(width / 2)];
    const Color32 road = pixels[static_cast<std::size_t>(height / 10) * width + static_cast<std::size_t>(width / 2)];
    EXPECT_GT(top.b, top.r) << "sky at the top";
    EXPECT_LT(road.r + road.g + road.b, top.r + top.g + top.b) << "the road is darker than the sky";
    EXPECT_GT(Variety(pixels), 120) << "buildings, props and markings in many colours";
    const FrameStats stats = Graphics::LastFrame();
    EXPECT_LT(stats.triangles, 400000) << "the street stays within what the software renderer draws in a frame";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(StreetKitTest, FromTheSideTheRowsStandOnTheSidewalk)
{
    // Across the street from the right, at the height of a first floor, looking left at the junction.
    SceneObject& view = Camera::Main()->Owner();
    view.SetPosition({14, 3.0f, 60});
    view.SetEulerAngles({4, 300, 0});
    const std::vector<Color32> pixels = Frame();
    Keep(pixels, "street-side.png");
    EXPECT_GT(Variety(pixels), 80);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(StreetKitTest, TheFinishGateRisesOverTheRoadAhead)
{
    SceneObject& view = Camera::Main()->Owner();
    view.SetPosition({6, 5.5f, 120});
    const std::vector<Color32> pixels = Frame();
    Keep(pixels, "street-finish.png");
    // The gate's coral posts and cream banner stand where the road meets the sky.
    const Vector3 banner = Camera::Main()->WorldToScreenPoint({0, 6.5f, 164 + Content::StreetKit::FinishLineZ});
    ASSERT_GT(banner.z, 0);
    const Color32 seen = pixels[static_cast<std::size_t>(banner.y) * width + static_cast<std::size_t>(banner.x)];
    EXPECT_GT(seen.r, 200) << "the banner is cream, not sky or road";
    EXPECT_GT(seen.g, 180);
}
