/*
 * Draws the baked rider preview offscreen and judges the picture by its pixels and by where the
 * rider's parts are. The first test uses the camera as the scene sets it; the second moves the
 * main camera from view to view. World points are turned into pixels through whatever the main
 * camera sees at that moment, so each lookup belongs to the latest view drawn. Every view is also
 * handed on to be kept as an image, including those whose pixels are not checked.
 */
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "tests/content/BakedSceneTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

using namespace Engine;

namespace
{
/// How strong a colour is: 0 for a grey, up to 1 for a pure hue.
float Saturation(Color32 pixel)
{
    const int most = std::max({pixel.r, pixel.g, pixel.b});
    const int least = std::min({pixel.r, pixel.g, pixel.b});
    // Black would divide by zero, so it counts as grey. For example, (200, 50, 50) gives 150 / 200
    // = 0.75, and (200, 100, 100) gives 0.5.
    return most == 0 ? 0 : static_cast<float>(most - least) / static_cast<float>(most);
}

/// The baked rider preview, opened as the game opens it and drawn offscreen at the ride's window size; each
/// view is kept as a PNG under KERBSIDE_SHOTS.
class RiderPreviewTest : public BakedSceneTest
{
protected:
    static constexpr int Width = GameWidth;
    static constexpr int Height = GameHeight;

    void SetUp() override
    {
        BakedSceneTest::SetUp();
        // The scene is opened only if the base's setup went through, as a skip or failure there
        // does not stop this function by itself.
        if (!IsSkipped() && !HasFatalFailure())
            OpenScene("RiderPreview");
    }

    static SceneObject& Named(std::string_view name)
    {
        // Returns the first object of that name. A missing one throws, which fails the test with
        // the name in the message.
        for (SceneObject* object : Scenes::ActiveScene().Get()->AllObjects())
            if (object->Name() == name)
                return *object;
        throw std::runtime_error("the preview has no " + std::string(name));
    }

    /// Moves the camera to look at `target` from `eye`, draws, and gives the frame's pixels.
    std::vector<Color32> ViewFrom(Vector3 eye, Vector3 target, const char* shot, float fieldOfView = 60)
    {
        // The main camera stays where it is put, so OnScreen afterwards works in this view. The
        // field of view is set on each call, so a narrower one does not carry over to the next.
        Camera& camera = *Camera::Main();
        camera.fieldOfView = fieldOfView;
        camera.Owner().SetPosition(eye);
        camera.Owner().SetRotation(LookRotation(target - eye));
        return Draw(shot);
    }

    std::vector<Color32> Draw(const char* shot)
    {
        std::vector<Color32> pixels = Frame();
        Keep(pixels, std::string(shot) + ".png");
        return pixels;
    }

    /// The rider's box on the screen, in pixels from the bottom left.
    static Rect RiderOnScreen()
    {
        Bounds bounds = Named("Body").GetComponent<SkinnedMeshRenderer>()->WorldBounds();
        // The rider is drawn by several renderers, so the box has to grow around the parts as well
        // as the body.
        for (const char* part : {"Top", "Bottom", "Headwear", "Shoes", "Hands"})
            bounds.Encapsulate(Named(part).GetComponent<SkinnedMeshRenderer>()->WorldBounds());
        // Each edge starts at the opposite side of the frame, so that the corners projected below
        // can pull it into place.
        float left = Width, right = 0, bottom = Height, top = 0;
        for (int corner = 0; corner < 8; ++corner)
        {
            // The three bits of `corner` choose the largest or smallest x, y and z. Corner 5,
            // binary 101, takes the largest x, the smallest y and the largest z.
            const Vector3 point{corner & 1 ? bounds.Max().x : bounds.Min().x,
                                corner & 2 ? bounds.Max().y : bounds.Min().y,
                                corner & 4 ? bounds.Max().z : bounds.Min().z};
            const Vector3 screen = Camera::Main()->WorldToScreenPoint(point);
            left = std::min(left, screen.x);
            right = std::max(right, screen.x);
            bottom = std::min(bottom, screen.y);
            top = std::max(top, screen.y);
        }
        // This surrounds the projected corners of a box, so it is somewhat larger than the rider's
        // outline and may reach past the frame.
        return {left, bottom, right - left, top - bottom};
    }

    static Color32 PixelAt(const std::vector<Color32>& pixels, Vector2 at)
    {
        // A point outside the frame gives the nearest edge pixel instead of reading out of range.
        const int x = std::clamp(static_cast<int>(at.x), 0, Width - 1);
        const int y = std::clamp(static_cast<int>(at.y), 0, Height - 1);
        // Rows lie one after another, starting from the bottom, so x 3 and y 2 give index 2 *
        // Width + 3.
        return pixels[static_cast<std::size_t>(y) * Width + static_cast<std::size_t>(x)];
    }

    // Holds only for the current view, so it has to be called before the camera is moved again.
    static Vector2 OnScreen(Vector3 world)
    {
        const Vector3 screen = Camera::Main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
};
} // namespace

TEST_F(RiderPreviewTest, InTheRideViewTheRiderStandsAFifthOfTheFrameHighAndIsTheBoldestThingInIt)
{
    const std::vector<Color32> pixels = Draw("ride");
    EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());

    // The seated rider, helmet to shoes (without the bicycle below), is about a fifth of the frame's height.
    const Rect rider = RiderOnScreen();
    EXPECT_GT(rider.height, Height * 0.15f);
    EXPECT_LT(rider.height, Height * 0.3f);
    EXPECT_GT(rider.Center().x, Width * 0.3f);
    EXPECT_LT(rider.Center().x, Width * 0.7f);
    // Screen y grows upwards, so a smaller value is lower in the frame.
    EXPECT_LT(rider.Center().y, Height * 0.5f) << "in the lower half";

    // Of the strongly coloured pixels, most lie on the rider.
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < Height; ++y)
    {
        for (int x = 0; x < Width; ++x)
        {
            const float saturation =
                Saturation(pixels[static_cast<std::size_t>(y) * Width + static_cast<std::size_t>(x)]);
            // Only strong colours are counted: pixels below 0.65 are left out of both totals,
            // wherever they lie.
            if (saturation < 0.65f)
                continue;
            const float px = static_cast<float>(x);
            const float py = static_cast<float>(y);
            const bool onRider =
                px >= rider.x && px <= rider.x + rider.width && py >= rider.y && py <= rider.y + rider.height;
            ++(onRider ? inside : outside);
        }
    }
    // A least number of bold pixels, so that the comparison after it is not settled by a handful.
    EXPECT_GT(inside, 500);
    EXPECT_GT(inside, outside);
}

TEST_F(RiderPreviewTest, FromEverySideTheTopIsCoralTheHelmetTealAndTheHandsMeetTheGrips)
{
    // The cameras are placed relative to the rider's own parts, so the views follow the rider if
    // the scene places it elsewhere.
    const Vector3 seat = Named("Saddle").Position();
    // On the jersey's front, between the zip and a strap of the backpack.
    const Vector3 chest = Named("Chest").TransformPoint({0.05f, 0.04f, 0.125f});
    const Vector3 head = Named("Head").Position();

    const auto front = ViewFrom(seat + Vector3{0.9f, 0.5f, 3.2f}, seat + Vector3{0, 0.1f, 0.2f}, "front");
    const Color32 jersey = PixelAt(front, OnScreen(chest));
    // Tests the hue by differences between channels, not by an exact colour, which leaves room for
    // lighting. With red at 200, green and blue both have to be below 150.
    EXPECT_GT(jersey.r, jersey.g + 50) << "coral";
    EXPECT_GT(jersey.r, jersey.b + 50);

    const auto side = ViewFrom(seat + Vector3{3.0f, 0.3f, 0.3f}, seat + Vector3{0, 0.05f, 0.3f}, "side");
    // Aims 0.24 above the head's own position, where the helmet should cover it in the view from
    // the side.
    const Color32 helmet = PixelAt(side, OnScreen(head + Vector3{0, 0.24f, 0}));
    EXPECT_GT(helmet.g, helmet.r + 40) << "teal";

    // These three views are drawn only to be kept as images; no pixel of them is checked.
    ViewFrom(seat + Vector3{0.9f, 2.4f, -3.6f}, seat + Vector3{0, 0.2f, 0.6f}, "behind");
    ViewFrom(head + Vector3{0.7f, 0.05f, 1.1f}, head + Vector3{0, 0.0f, 0.05f}, "close", 45);
    ViewFrom(Named("RightHand").Position() + Vector3{0.35f, 0.15f, 0.3f}, Named("RightHand").Position(), "hand", 45);

    for (const char* hand : {"RightHand", "LeftHand"})
    {
        const Vector3 wrist = Named(hand).Position();
        // Each target is found by adding "Target" to the limb's name, so the two names have to
        // stay in step.
        const Vector3 target = Named(std::string(hand) + "Target").Position();
        // Compares places in the world, not pixels, so it does not depend on the last view. The
        // wrist has to come within 0.01 of its target.
        EXPECT_LT(Distance(wrist, target), 0.01f) << hand << " reaches its grip";
    }
    for (const char* foot : {"RightFoot", "LeftFoot"})
        EXPECT_LT(Distance(Named(foot).Position(), Named(std::string(foot) + "Target").Position()), 0.01f) << foot;
}
