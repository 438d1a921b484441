/*
 * Follows the gameplay camera through its phases: the pose held before the start, the intro shots,
 * the follow pose, and the loss or win that ends the ride. Each test finishes its settings while
 * the camera is inactive, activates it through Start, then sends global events and counts frames
 * against the shots' durations. A frame lasts about 1/60 s here, so a shot of 0.5 s takes 30
 * frames. The last test covers a simpler follower that keeps a fixed offset.
 */
#include "engine/core/Time.h"
#include "game/camera/CameraBehavior.h"
#include "tests/game/camera/CameraTest.h"

using Engine::Euler;
using Engine::Vector3;
namespace GameEvent = Maldrek::Game::GlobalEvent;

namespace
{
class CameraFollowTest : public CameraTest
{
protected:
    void Start(CameraFollow& follow)
    {
        // The counters are attached before the camera is activated, so no finish event can be
        // missed, and a count above one would show an event raised twice.
        follow.OnCameraIntroFinished += Engine::Callback<>([this] { ++introFinished; });
        follow.OnCameraOutroFinished += Engine::Callback<>([this] { ++outroFinished; });
        follow.Owner().SetActive(true);
        RunFrame();
    }

    static Engine::Camera& CameraOf(const CameraFollow& follow)
    {
        return *follow.Owner().GetComponent<Engine::Camera>();
    }

    int introFinished = 0;
    int outroFinished = 0;
};
} // namespace

TEST_F(CameraFollowTest, HoldsTheIntroPoseBesideTheRiderDuringTheAttractRide)
{
    CameraFollow& follow = MakeFollowCamera();
    Start(follow);
    RideFrames(30);

    EXPECT_NEAR_VECTOR(follow.Owner().Position(), rider->Position() + follow.introOffSet);
    EXPECT_SAME_ROTATION(follow.Owner().Rotation(), Euler(follow.introRotation));
    EXPECT_FLOAT_EQ(follow.defaultFOV, 50) << "the camera's own field of view";
}

TEST_F(CameraFollowTest, PlaysTheIntroShotsInOrderAndLandsOnTheFollowPose)
{
    CameraFollow& follow = MakeFollowCamera();
    // The inactive shot in the middle has its own place and field of view, so playing it by
    // mistake would show in both.
    follow.introAnimation.entries = {Shot({0, 1, 5}, {0, 3, 5}, 0.5f, 40), Shot({9, 9, 9}, {9, 9, 9}, 0.5f, 70, false),
                                     Shot({4, 2, 0}, {0, 3, -5}, 0.5f, 45)};
    Start(follow);

    Dispatch(GameEvent::Game::StartLevel);
    EXPECT_TRUE(follow.camMoving);
    RideFrames(15);
    // Halfway through the first shot, along its linear curve.
    EXPECT_NEAR_VECTOR(follow.Owner().Position(), rider->Position() + Vector3(0, 2, 5));
    EXPECT_SAME_ROTATION(follow.Owner().Rotation(), Euler(5, 90, 0));
    EXPECT_FLOAT_EQ(CameraOf(follow).fieldOfView, 40);
    EXPECT_FALSE(follow.IntroOver());

    // Frame 31 lies just past the first shot's 30, so the third shot must be running already: the
    // skipped one takes no time.
    RideFrames(16);
    EXPECT_FLOAT_EQ(CameraOf(follow).fieldOfView, 45) << "the inactive shot is skipped";
    EXPECT_TRUE(follow.IntroOver()) << "set as the last shot starts";
    EXPECT_EQ(introFinished, 0);

    // Now 63 frames have passed, more than the 60 of the two active shots. Had the inactive one
    // taken its half second, the intro would still be running.
    RideFrames(32);
    EXPECT_EQ(introFinished, 1);
    EXPECT_FALSE(follow.camMoving);
    EXPECT_FLOAT_EQ(CameraOf(follow).fieldOfView, 50);
    EXPECT_SAME_ROTATION(follow.Owner().Rotation(), Euler(follow.followRotation));

    // Riding on shows that the camera keeps up with the rider and that the finish event is not
    // raised again.
    RideFrames(20);
    EXPECT_NEAR_VECTOR(follow.Owner().Position(), rider->Position() + follow.followOffset);
    EXPECT_EQ(introFinished, 1);
}

TEST_F(CameraFollowTest, AnIntroWhoseLastShotIsInactiveSetsIntroOverOnlyAtItsEnd)
{
    CameraFollow& follow = MakeFollowCamera();
    // The flag is normally set as the last shot starts, but here that shot is never started, so
    // the flag has to come with the end of the intro at frame 30. The checks sit on both sides of
    // it, at 29 and 31.
    follow.introAnimation.entries = {Shot({0, 1, 5}, {0, 3, 5}, 0.5f, 40),
                                     Shot({4, 2, 0}, {0, 3, -5}, 0.5f, 45, false)};
    Start(follow);

    Dispatch(GameEvent::Game::StartLevel);
    RideFrames(29);
    EXPECT_FALSE(follow.IntroOver());
    EXPECT_EQ(introFinished, 0);

    RideFrames(2);
    EXPECT_TRUE(follow.IntroOver());
    EXPECT_EQ(introFinished, 1);
}

TEST_F(CameraFollowTest, AnEmptyIntroJumpsToTheFollowPoseAtOnce)
{
    CameraFollow& follow = MakeFollowCamera();
    Start(follow);

    Dispatch(GameEvent::Game::StartLevel);

    // No frame runs between the event and these checks: with no shots to play, the pose, the flag
    // and the finish event are all settled within the dispatch.
    EXPECT_EQ(introFinished, 1);
    EXPECT_TRUE(follow.IntroOver());
    EXPECT_NEAR_VECTOR(follow.Owner().Position(), rider->Position() + follow.followOffset);
    EXPECT_SAME_ROTATION(follow.Owner().Rotation(), Euler(follow.followRotation));
}

TEST_F(CameraFollowTest, ALossGlidesToThePelvisAndStaysWithIt)
{
    CameraFollow& follow = MakeFollowCamera();
    Start(follow);
    Dispatch(GameEvent::Game::StartLevel);
    RideFrames(10);

    // The rig falls apart: the pelvis leaves the rider.
    pelvis->SetParent(nullptr);
    // The glide is measured from the pelvis, not the rider. The camera starts about (0, 2, -5)
    // from it and ends at loseOffset, (1, 2, -3), so halfway it stands at (0.5, 2, -4).
    const Vector3 offsetAtLoss = follow.Owner().Position() - pelvis->Position();
    Dispatch(GameEvent::Game::LevelLose);
    EXPECT_TRUE(follow.camMoving);
    RunFrames(14);
    EXPECT_NEAR_VECTOR(follow.Owner().Position(),
                       pelvis->Position() + Engine::Lerp(offsetAtLoss, follow.loseOffset, 0.5f));
    EXPECT_FALSE(follow.Lost());

    RunFrames(18);
    EXPECT_TRUE(follow.Lost());
    // Once the glide is over, the camera must take up a move of the pelvis within a single frame.
    pelvis->SetPosition(pelvis->Position() + Vector3{2, -1, 4});
    RunFrame();
    EXPECT_NEAR_VECTOR(follow.Owner().Position(), pelvis->Position() + follow.loseOffset);
    EXPECT_SAME_ROTATION(follow.Owner().Rotation(), Euler(follow.loseRotation));
}

TEST_F(CameraFollowTest, AWinPlaysTheWinShotsAndHoldsWhereTheyEnd)
{
    CameraFollow& follow = MakeFollowCamera();
    follow.winAnimation.entries = {Shot({0, 2, 4}, {3, 2, 4}, 0.5f, 35)};
    Start(follow);
    Dispatch(GameEvent::Game::StartLevel);
    RideFrames(5);

    Dispatch(GameEvent::Game::LevelWin);
    Engine::Time::SetTimeScale(0.5f);
    // The empty step keeps the rider still. At half speed the shot of 0.5 s needs 60 frames, so it
    // is unfinished after 30 and finished after 61.
    RideFrames(30, {});
    EXPECT_FALSE(follow.outroFinished) << "the shots run in scaled time";
    RideFrames(31, {});
    EXPECT_TRUE(follow.outroFinished);
    EXPECT_EQ(outroFinished, 1);

    // The last shot's last frame leaves the camera a frame's glide short of its end point.
    const Vector3 held = follow.Owner().Position();
    // The shot covers 3 m in 60 frames, 0.05 m a frame, so the bound of 0.06 allows for one
    // missing frame and no more.
    EXPECT_LT(Engine::Distance(held, rider->Position() + Vector3{3, 2, 4}), 0.06f);
    // The rider moves off here, which would drag the camera along if it still followed.
    RideFrames(10);
    EXPECT_NEAR_VECTOR(follow.Owner().Position(), held);
}

TEST_F(CameraFollowTest, ARestartClearsIntroOver)
{
    CameraFollow& follow = MakeFollowCamera();
    Start(follow);
    Dispatch(GameEvent::Game::StartLevel);
    Dispatch(GameEvent::Game::LevelRestart);

    EXPECT_FALSE(follow.IntroOver());
    // A few frames with a moving rider show that the camera is back to holding the intro pose, not
    // just that the flag was cleared.
    RideFrames(3);
    EXPECT_NEAR_VECTOR(follow.Owner().Position(), rider->Position() + follow.introOffSet);
}

TEST_F(CameraFollowTest, WithoutACameraItSaysSoAndKeepsTheDefaultFieldOfView)
{
    Engine::SceneObject& object = MakeObject("Camera");
    auto& follow = object.AddComponent<CameraFollow>();
    RunFrame();

    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "No camera detected on the CameraFollow object"));
    // The fallback of 60 differs from the 50 that MakeFollowCamera gives its lens, so the two
    // sources cannot be confused.
    EXPECT_FLOAT_EQ(follow.defaultFOV, 60);
}

TEST_F(CameraFollowTest, TheFixedFollowerKeepsTheOffsetItStartedWith)
{
    rider->SetPosition({1, 0, 10});
    Engine::SceneObject& eye = MakeObject("Follower");
    eye.SetPosition({3, 4, 2});
    auto& follower = eye.AddComponent<CameraBehavior>();
    follower.target = rider;
    // The offset is taken in the first frame, so the target and both positions must be set by
    // then: (3, 4, 2) less (1, 0, 10) is (2, 4, -8).
    RunFrame();
    EXPECT_NEAR_VECTOR(follower.initialOffSet, Vector3(2, 4, -8));

    rider->SetPosition({-2, 1, 40});
    RunFrame();
    EXPECT_NEAR_VECTOR(eye.Position(), Vector3(0, 5, 32));
}
