/*
 * Checks how screen shape, riding speed and lean alter the follow camera. MakeCamera sets the
 * screen first, then activates the camera, hands the effects their bicycle and runs a frame, after
 * which the adjusted offsets can be read. Ride writes speed and lean straight into the bicycle and
 * lets one frame pass, so each call shows the effect of one change.
 */
#include "game/camera/CameraEffects.h"

#include "game/rider/BikeController.h"
#include "tests/game/camera/CameraTest.h"

using Engine::Vector3;
namespace GameEvent = Maldrek::Game::GlobalEvent;

namespace
{
/// A gameplay camera with its effects, behind a bicycle whose speed and lean the test sets.
class CameraEffectsTest : public CameraTest
{
protected:
    CameraEffectsTest()
    {
        bike = &rider->AddComponent<BikeController>();
        // Disabled so that the speed and lean stay as Ride writes them.
        bike->SetEnabled(false);
    }

    CameraEffects& MakeCamera(int screenWidth, int screenHeight)
    {
        Engine::ScreenInfo screen;
        screen.width = screenWidth;
        screen.height = screenHeight;
        Device().SetScreen(screen);
        RunFrame();

        follow = &MakeFollowCamera();
        // The last shot is inactive, so the intro's landing point is the end of the second one.
        // The two active shots last 0.4 s together, which the 30 frames the tests ride after
        // StartLevel cover.
        follow->introAnimation.entries = {Shot({0, 1, 5}, {0, 3, 5}, 0.2f, 40), Shot({1, 1, 1}, {2, 2, 2}, 0.2f, 45),
                                          Shot({9, 9, 9}, {9, 9, 9}, 0.2f, 70, false)};
        auto& effects = follow->Owner().AddComponent<CameraEffects>();
        effects.follow = follow;
        follow->Owner().SetActive(true);
        effects.Initialize(bike);
        RunFrame();
        return effects;
    }

    void Ride(float speed, float lean)
    {
        bike->forwardSpeed = speed;
        bike->currentAngle = lean;
        RideFrames(1);
    }

    Engine::Camera& Lens() const { return *follow->Owner().GetComponent<Engine::Camera>(); }
    float Heading() const { return follow->Owner().EulerAngles().y; }

    BikeController* bike = nullptr;
    CameraFollow* follow = nullptr;
};
} // namespace

TEST_F(CameraEffectsTest, ATallerScreenSetsTheCameraFartherBackAndTheIntroLandsThere)
{
    struct Case
    {
        int height;
        float share; ///< Of the extra offsets.
    };
    // The share of the extra offsets rises as width over height falls: 1080 / 1920 = 0.5625 gives
    // none, 1080 / 2520, about 0.429, gives the whole, and 1080 / 2220, about 0.486, lies on the
    // line between.
    for (const auto [height, share] :
         {Case{1920, 0}, Case{2520, 1},
          Case{2220, (CameraEffects::maxRatio - 1080.0f / 2220) / (CameraEffects::maxRatio - CameraEffects::minRatio)}})
    {
        SCOPED_TRACE(height);
        CameraEffects& effects = MakeCamera(1080, height);

        EXPECT_NEAR(follow->followOffset.z, -5 - share * effects.maxAdditionalFollowZOffset, 1e-4f);
        EXPECT_NEAR(follow->introOffSet.x, 2 + share * effects.maxAdditionalIntroXOffset, 1e-4f);
        EXPECT_NEAR_VECTOR(follow->introAnimation.entries[1].endPoint, follow->followOffset);
        EXPECT_NEAR_VECTOR(follow->introAnimation.entries[2].endPoint, Vector3(9, 9, 9)) << "inactive shots stay";
        // The next case makes another camera, so this one is switched off first.
        follow->Owner().SetActive(false);
    }
}

TEST_F(CameraEffectsTest, TheFieldOfViewWidensWithSpeedOnceTheIntroIsOver)
{
    MakeCamera(1080, 1920);
    Ride(30, 0);
    EXPECT_FLOAT_EQ(Lens().fieldOfView, 50) << "not before the intro";

    Dispatch(GameEvent::Game::StartLevel);
    RideFrames(30);
    struct Case
    {
        float speed;
        float fov;
    };
    // The view is flat up to speed 4 and from 19 on, and linear between: 11.5 is halfway, (11.5 -
    // 4) / 15 = 0.5, which gives 55 + 0.5 * 10 = 60.
    for (const auto [speed, fov] : {Case{0, 55}, Case{4, 55}, Case{11.5f, 60}, Case{19, 65}, Case{30, 65}})
    {
        Ride(speed, 0);
        EXPECT_NEAR(Lens().fieldOfView, fov, 1e-3f) << "at " << speed;
    }
}

TEST_F(CameraEffectsTest, TheFollowCameraKeepsTheRiderInPlaceAndTurnsWithTheLean)
{
    MakeCamera(1080, 1920);
    Dispatch(GameEvent::Game::StartLevel);
    RideFrames(30);
    ASSERT_TRUE(follow->IntroOver());
    const float heading = Heading();

    // A lean change of 9 degrees in one frame turns the camera 2 degrees about the rider.
    Ride(12, 9);
    EXPECT_NEAR(Engine::DeltaAngle(heading, Heading()), 2, 1e-3f);
    Ride(12, 9);
    EXPECT_NEAR(Engine::DeltaAngle(heading, Heading()), 2, 1e-3f) << "a steady lean turns it no further";
    // From 9 to -36 the lean changes by -45, which turns the camera by -45 * 20 / 90 = -10, from 2
    // to -8. DeltaAngle keeps the comparison right where the heading wraps past zero.
    Ride(12, -36);
    EXPECT_NEAR(Engine::DeltaAngle(heading, Heading()), -8, 1e-3f);

    for (int frame = 0; frame < 30; ++frame)
    {
        // The first pass repeats the lean of -36 and turns nothing, so 30 passes up to -7 make 29
        // degrees of change.
        Ride(15, static_cast<float>(frame - 36));
        // The follow step of the next frame puts the camera back behind the rider.
        RideFrames(1);
        EXPECT_NEAR_VECTOR(follow->Owner().Position(), rider->Position() + follow->followOffset);
    }
    EXPECT_NEAR(Engine::DeltaAngle(heading, Heading()), -8 + 29.0f / 90 * 20, 1e-2f)
        << "the turns add up, 20 degrees for 90 of lean";
}
