/*
 * Feeds tricks to a score keeper frame by frame and follows their points from a running streak to
 * the total and to the texts on screen. A trick joins the running streak of its type or opens a
 * new one; when none has joined for longer than the validation time, the streak's points go to the
 * total and its text fades out. A crash throws running streaks away, while a win validates them at
 * once. Continuous tricks have to be added again in each frame they last.
 */
#include "engine/scene/Scenes.h"
#include "tests/game/scoring/ScoringTest.h"

#include <cmath>

using namespace Engine;
namespace GameEvent = Maldrek::Game::GlobalEvent;

namespace
{
class ScoreKeeperTest : public ScoringTest
{
protected:
    // The two dodges give their points once per call. The other two give theirs per second, so a
    // call in a frame of 1/32 s is worth 1 point for the high speed and 2 between lanes.
    const std::shared_ptr<const ITrick> small = std::make_shared<TrickDodgeSmall>(15);
    const std::shared_ptr<const ITrick> big = std::make_shared<TrickDodgeBig>(40);
    const std::shared_ptr<const ITrick> speed = std::make_shared<TrickHighSpeed>(32);
    const std::shared_ptr<const ITrick> interlane = std::make_shared<TrickInterlane>(64);
};
} // namespace

TEST_F(ScoreKeeperTest, RepeatedDodgesFormOneStreakThatIsValidatedOnlyOnceItsTimeIsOver)
{
    StartScoring();
    for (int dodge = 0; dodge < 3; ++dodge)
    {
        keeper->AddTrick(small);
        Steps(8); // a quarter of a second between two dodges
    }
    ASSERT_EQ(keeper->streaks.size(), 1u);
    EXPECT_EQ(keeper->streaks[0]->multiplier, 3);
    EXPECT_FLOAT_EQ(keeper->streaks[0]->currentScore, 45);
    EXPECT_EQ(TextOf(0), "Dodge Small 15 x3");
    EXPECT_EQ(total->text, " 总分数:  0");

    // The last dodge came 8 frames ago; at exactly the validation time the streak still runs.
    Steps(8);
    ASSERT_EQ(keeper->streaks.size(), 1u) << "not yet: the test is strictly greater";
    // This is the 17th frame after the last dodge, the first one past the half second (16 frames).
    Step1();
    EXPECT_TRUE(keeper->streaks.empty());
    EXPECT_FLOAT_EQ(keeper->totalScore, 45);
    Step1();
    EXPECT_EQ(total->text, " 总分数:  45");

    // Its text fades over a second, then goes.
    ASSERT_EQ(StreakTexts().size(), 1u);
    Steps(4);
    const Text& fading = *StreakTexts()[0];
    EXPECT_NE(fading.Owner().GetComponent<DissolveEffect>(), nullptr);
    EXPECT_EQ(fading.Owner().GetComponent<ShineEffect>(), nullptr) << "the shine is taken off first";
    EXPECT_LT(fading.Owner().LocalScale().x, 1);
    SecondsOf(1);
    EXPECT_TRUE(StreakTexts().empty());
    EXPECT_TRUE(keeper->streakDisplay->displays.empty());
}

TEST_F(ScoreKeeperTest, TricksOfAnotherKindRunTheirOwnStreak)
{
    StartScoring();
    keeper->AddTrick(small);
    Steps(8);
    keeper->AddTrick(big);
    Step1();
    ASSERT_EQ(keeper->streaks.size(), 2u);
    EXPECT_EQ(TextOf(1), "  技巧   40") << "a single trick shows no multiplier";

    // The first validates half a second after its only trick, the second a quarter of a second later.
    Steps(8);
    // 17 frames have passed since the small dodge but only 9 since the big one, so just the first
    // streak is over the 16 frames of the validation time.
    EXPECT_FLOAT_EQ(keeper->totalScore, 15);
    ASSERT_EQ(keeper->streaks.size(), 1u);
    EXPECT_EQ(keeper->streaks[0]->type, trickType::dodgeBig);
    Steps(8);
    // The big dodge is now 17 frames old too, and 15 + 40 = 55.
    EXPECT_FLOAT_EQ(keeper->totalScore, 55);
}

TEST_F(ScoreKeeperTest, AContinuousTrickAddsItsPointsPerSecondAndShowsThem)
{
    StartScoring();
    for (int frame = 0; frame < 32; ++frame)
    {
        keeper->AddTrick(speed);
        Step1();
    }
    ASSERT_EQ(keeper->streaks.size(), 1u);
    // The multiplier stays 0 for a continuous trick, however many calls it gets.
    EXPECT_EQ(keeper->streaks[0]->multiplier, 0);
    EXPECT_NEAR(keeper->streaks[0]->currentScore, 32, 1e-3f);
    EXPECT_EQ(TextOf(0), "最高速  32") << "the points so far, never a multiplier";
    // Without further calls the streak gains nothing more, and a second is well past its
    // validation time.
    SecondsOf(1);
    EXPECT_NEAR(keeper->totalScore, 32, 1e-3f);
}

TEST_F(ScoreKeeperTest, ACrashLosesTheRunningStreaksAndBlocksScoringForAWhile)
{
    StartScoring();
    keeper->AddTrick(big);
    // This lets the 40 points reach the total before the crash, so that they can be told from the
    // ones that are lost.
    SecondsOf(1);
    ASSERT_FLOAT_EQ(keeper->totalScore, 40);

    keeper->AddTrick(small);
    keeper->AddTrick(speed);
    Step1();
    keeper->CancelAllStreaks();
    EXPECT_TRUE(keeper->streaks.empty());
    EXPECT_TRUE(keeper->failedRecently);
    keeper->AddTrick(small);
    EXPECT_TRUE(keeper->streaks.empty()) << "ignored while the crash is recent";

    // The fail delay is 16 frames; the extra step carries the keeper past it.
    SecondsOf(0.5);
    Step1();
    EXPECT_FALSE(keeper->failedRecently);
    EXPECT_TRUE(StreakTexts().empty()) << "the cancelled texts are gone after their fade";
    keeper->AddTrick(small);
    SecondsOf(1);
    EXPECT_FLOAT_EQ(keeper->totalScore, 55) << "the validated points stay; the cancelled ones are lost";
}

TEST_F(ScoreKeeperTest, NothingCountsBeforeTheIntroHasFinishedOrInATutorialLevel)
{
    // The keeper is set up by hand here because StartScoring would also finish the intro.
    keeper->Initialize();
    Dispatch(GameEvent::Game::StartLevel);
    Step1();
    keeper->AddTrick(small);
    EXPECT_TRUE(keeper->streaks.empty());
    EXPECT_FALSE(total->Enabled()) << "the total shows once the street is reached";

    FinishIntro();
    Step1();
    EXPECT_TRUE(total->Enabled());
    keeper->AddTrick(small);
    EXPECT_EQ(keeper->streaks.size(), 1u);

    // The flag is set while a streak runs: that streak stays, but the big dodge opens no second
    // one.
    keeper->tutorialLevel = true;
    keeper->AddTrick(big);
    EXPECT_EQ(keeper->streaks.size(), 1u);
}

TEST_F(ScoreKeeperTest, TheTotalRoundsHalvesToTheEvenNumber)
{
    StartScoring();
    struct Case
    {
        float total;
        const char* shown;
    };
    // Both halves are exact in binary, so they test the rule itself: always rounding up would show
    // 3 for 2.5.
    for (const auto [points, shown] :
         {Case{2.5f, " 总分数:  2"}, Case{3.5f, " 总分数:  4"}, Case{1240.4f, " 总分数:  1240"}})
    {
        keeper->totalScore = points;
        Step1();
        EXPECT_EQ(total->text, shown);
    }
}

TEST_F(ScoreKeeperTest, TheWinValidatesEveryStreakAndFreezesThoseThatFollow)
{
    StartScoring();
    keeper->AddTrick(small);
    keeper->AddTrick(small);
    keeper->AddTrick(speed);
    Step1();
    Dispatch(GameEvent::Game::LevelWin);
    EXPECT_TRUE(keeper->streaks.empty());
    // Two dodges of 15 and one frame of high speed make 30 + 1 = 31, though no streak had reached
    // its validation time.
    EXPECT_NEAR(keeper->totalScore, 31, 1e-3f);

    // The stopped bicycle keeps its speeds, and its high speed keeps coming: a streak opens, and its text, which
    // is never written nor validated.
    keeper->AddTrick(speed);
    // Two seconds are four times the validation time, so an ordinary streak would be long gone.
    SecondsOf(2);
    ASSERT_EQ(keeper->streaks.size(), 1u);
    EXPECT_NEAR(keeper->totalScore, 31, 1e-3f);
    EXPECT_EQ(total->text, " 总分数:  31");
    ASSERT_EQ(StreakTexts().size(), 1u);
    EXPECT_EQ(TextOf(0), "");
}

TEST_F(ScoreKeeperTest, AFreedSlotGoesToAWaitingContinuousStreakBeforeAnInstantOne)
{
    // Two slots for four streaks: the small dodge and the high speed take them, the big dodge and
    // the interlane trick have to wait.
    keeper->maxDisplayNumber = 2;
    keeper->waitingTime = 3;
    StartScoring();
    keeper->AddTrick(small);
    keeper->AddTrick(speed);
    Step1();
    keeper->AddTrick(big);
    Step1();
    keeper->AddTrick(interlane);
    const StreakDisplay& display = *keeper->streakDisplay;
    ASSERT_EQ(display.displayedStreaks.size(), 2u);
    ASSERT_EQ(display.waitingStreaks.size(), 2u);

    // The small dodge's streak ends half a second after it came and its text has faded a second later; the two
    // continuous tricks keep going meanwhile.
    int frames = 0;
    // The limit of three seconds ends the loop even if no slot is ever freed.
    for (; frames < 32 * 3 && display.waitingStreaks.size() == 2; ++frames)
    {
        // Both continuous tricks are renewed in each frame; otherwise the high speed would run out
        // and free a slot of its own.
        keeper->AddTrick(speed);
        keeper->AddTrick(interlane);
        Step1();
    }
    EXPECT_NEAR(frames * Step, 1.5, 0.1) << "the slot is free only once the fade has ended";
    ASSERT_EQ(display.waitingStreaks.size(), 1u);
    EXPECT_EQ(display.waitingStreaks[0]->type, trickType::dodgeBig) << "it waited longer, but is instant";
    EXPECT_EQ(display.displayedStreaks.back()->type, trickType::interlane);
    const float points = display.displayedStreaks.back()->currentScore;
    // One call came before the loop and one in each pass, at 2 points a call: 48 passes would make
    // 98 points.
    EXPECT_NEAR(points, 64 * Step * (frames + 1), 1e-3f) << "all its points, also those of its wait";
    EXPECT_EQ(TextOf(1), "Between Lanes " + std::to_string(std::lround(points)));
}

TEST_F(ScoreKeeperTest, ATextShinesOncePerChangeOfItsMultiplier)
{
    // The streak has to outlast the first shine, or the second dodge would open a new one instead
    // of raising this multiplier.
    keeper->validationTime = 2;
    StartScoring();
    keeper->AddTrick(small);
    Step1();
    ShineEffect& shine = *StreakTexts()[0]->Owner().GetComponent<ShineEffect>();
    EXPECT_TRUE(shine.IsPlaying());
    SecondsOf(shine.duration + 0.1);
    EXPECT_FALSE(shine.IsPlaying()) << "once";

    keeper->AddTrick(small);
    Step1();
    EXPECT_EQ(TextOf(0), "Dodge Small 15 x2");
    EXPECT_TRUE(shine.IsPlaying());
    EXPECT_LT(shine.Progress(), 0.1f) << "from its start";
}
