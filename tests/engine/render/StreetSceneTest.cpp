/*
 * Builds a street out of scaled cubes, renders one frame of it and judges the frame by its counts
 * and by two pixels. The fixture picks the frame size, BuildStreet fills the scene through Box and
 * Paint, and the test runs the frame before it reads anything back. Pixel and the frame's
 * statistics both tell of the frame last drawn, so they belong after RunFrame. With
 * KERBSIDE_RENDER_CHECK set, the same frame is also written out as a PNG.
 */
#include "engine/render/Atmosphere.h"
#include "engine/render/Graphics.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldBendController.h"
#include "tests/engine/render/RenderTest.h"

#include <cstdlib>
#include <fstream>

using namespace Engine;

namespace
{
/// A street as the game frames it: a portrait view from behind and above the rider.
class StreetSceneTest : public RenderTest
{
protected:
    StreetSceneTest()
    {
        // The game's own size when the frame is to be looked at; a quarter of it otherwise.
        const bool kept = std::getenv("KERBSIDE_RENDER_CHECK") != nullptr;
        // Half of each side gives a quarter of the pixels. The variable need only be set for the
        // large size, whatever it holds.
        width = kept ? 540 : 270;
        height = kept ? 960 : 480;
    }

    /// One material for each colour, as a street's props share their paints.
    std::shared_ptr<Material> Paint(Color color, const char* shader = "Standard")
    {
        // Both colour and shader must match, so one colour under "Road" and under "Standard" makes
        // two materials. Without the sharing, each box would bring a material of its own and the
        // low count of draw calls could not be expected.
        for (const auto& paint : paints)
            if (paint->GetMainColor() == color && paint->ShaderName() == shader)
                return paint;
        auto material = std::make_shared<Material>(shader);
        material->SetMainColor(color);
        paints.push_back(material);
        return material;
    }

    // The position is the centre of the box, so it stands on the road when its centre is at half
    // its height, as the cars do with 0.8 of 1.6.
    void Box(Vector3 center, Vector3 size, const std::shared_ptr<Material>& material)
    {
        SceneObject& object = MakeObject("Box");
        object.SetPosition(center);
        object.SetLocalScale(size);
        auto& box = object.AddComponent<MeshRenderer>();
        box.mesh = Primitives::Cube();
        box.sharedMaterials = {material};
    }

    void BuildStreet()
    {
        constexpr float roadWidth = 18;
        constexpr float sidewalkWidth = 6;
        constexpr float length = 600;
        constexpr float unit = 2; // The street is laid in short units, as the level builder lays it, so that it bends.
        const auto road = Paint(Palette::Road, "Road");
        const auto sidewalk = Paint(Palette::Sidewalk);
        // From -20 up to 600 in steps of 2 makes 310 rows of three boxes, 930 in all. The road's
        // top lies at 0 and the sidewalks' at 0.5.
        for (float z = -20; z < length; z += unit)
        {
            Box({0, -0.5f, z}, {roadWidth, 1, unit}, road);
            for (const float side : {-1.0f, 1.0f})
                Box({side * (roadWidth / 2 + sidewalkWidth / 2), 0.25f, z}, {sidewalkWidth, 0.5f, unit}, sidewalk);
        }
        for (const float side : {-1.0f, 1.0f})
        {
            float z = -10;
            // Starting at 3 gives the right side the same run of depths, 8, 11, 14 and round
            // again, but other heights: its first house is 9.5 tall, the left one's 7.
            int index = side > 0 ? 3 : 0;
            while (z < length - 40)
            {
                const float depth = 8 + static_cast<float>(index % 3) * 3;
                const float tall = 7 + static_cast<float>((index * 5) % 7) * 2.5f;
                const float front = side * (roadWidth / 2 + sidewalkWidth);
                // The 0.4 taken off the depth leaves a gap between neighbours. The front stands at
                // 15, the outer edge of the sidewalk.
                Box({front + side * 6, tall / 2, z + depth / 2}, {12, tall, depth - 0.4f},
                    Paint(Palette::Walls[static_cast<std::size_t>(index) % Palette::Walls.size()]));
                z += depth;
                ++index;
            }
        }
        for (int lane = 0; lane < 3; ++lane)
        {
            for (int car = 0; car < 3; ++car)
            {
                // The lanes are staggered by 11, so their first cars stand at 14, 25 and 36 and
                // not side by side.
                Box({-6 + static_cast<float>(lane) * 6, 0.8f,
                     14 + static_cast<float>(car) * 38 + static_cast<float>(lane) * 11},
                    {2.2f, 1.6f, 4.4f}, Paint(car % 2 ? Palette::Teal : Palette::Sun));
            }
        }
        Box({0, 0.9f, 0}, {0.6f, 1.8f, 1.6f}, Paint(Palette::Coral));

        SceneObject& world = MakeObject("World");
        world.AddComponent<WorldBendController>().bendAmount = 0.0005f;
        world.AddComponent<Atmosphere>();
        MakeSun({50, -35, 0}).intensity = 0.85f;

        SceneObject& view = MakeObject("Camera");
        view.SetTag("MainCamera");
        view.SetPosition({0, 5, -9});
        view.SetEulerAngles({14, 0, 0});
        view.AddComponent<Camera>().fieldOfView = 60;
    }

    std::vector<std::shared_ptr<Material>> paints;

    Color32 Pixel(int x, int y) const
    {
        std::vector<Color32> pixels;
        Graphics::ReadPixels(nullptr, Rect{static_cast<float>(x), static_cast<float>(y), 1, 1}, pixels);
        return pixels.empty() ? Color32{} : pixels.front();
    }
};
} // namespace

TEST_F(StreetSceneTest, ShowsSkyOverHazeOverAShadedStreet)
{
    BuildStreet();
    RunFrame();
    const FrameStats stats = Graphics::LastFrame();
    EXPECT_LT(stats.drawCalls, 60) << "A street of thousands of renderers draws in few batches";
    EXPECT_GT(stats.visibleRenderers, 250) << "The street is drawn as far as the horizon";
    // Road and sidewalks alone are 930 renderers, so this bound fails as soon as the far part of
    // the street is no longer left out.
    EXPECT_LT(stats.visibleRenderers, 600) << "What lies beyond the horizon is not";

    // Rows count from the bottom: in a frame 480 high, row 478 is near the top edge and row 60
    // lies low in the view, on the road.
    const Color32 zenith = Pixel(width / 2, height - 2);
    const Color32 road = Pixel(width / 2, height / 8);
    EXPECT_GT(zenith.b, zenith.r) << "The top of the view is sky blue";
    EXPECT_LT(Brightness(road), Brightness(zenith)) << "The road is darker than the sky";

    // Set KERBSIDE_RENDER_CHECK to a file to look at the frame.
    if (const char* file = std::getenv("KERBSIDE_RENDER_CHECK"))
    {
        auto shot = Texture::Create(width, height);
        shot->ReadPixels(Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
        const auto png = shot->EncodeToPNG();
        // Binary mode matters, as a text stream may rewrite line-feed bytes inside the PNG.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
}
