/*
 * Takes a small level through waiting, playing, lost and finished, and checks the points, the
 * progress bar and the finish trigger on the way. MakeLevel builds the scene and runs one frame to
 * start its components; the tests call it first, since the fixture's pointers are null until then.
 * They then send level events through Dispatch or set the rider's lean and position by hand, and
 * run frames before reading the outcome.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Slider.h"
#include "framework/core/events/GlobalEvent.h"
#include "framework/services/panels/DefaultLevelPanel.h"
#include "framework/services/panels/DefaultLevelSlider.h"
#include "game/level/Ending.h"
#include "game/level/IntroGenerator.h"
#include "game/level/LevelProgressionValue.h"
#include "tests/game/RideTest.h"

#include <cmath>

namespace GameEvent = Maldrek::Game::GlobalEvent;

class LevelTest : public RideTest
{
protected:
    /// A level whose finish trigger stands `length` metres ahead of the rider's intro position.
    void MakeLevel(float length = 100)
    {
        // Nothing below hands the rider to the level, yet the level is expected to end up with its
        // controllers, so the rider must be in the scene before the frame that ends this set-up.
        rider = MakeRider();
        // The level panel, hidden, so that its bar shows each value at once.
        Engine::SceneObject& panel = MakeObject("Level panel");
        Engine::SceneObject& bar = MakeObject("Bar");
        slider = &bar.AddComponent<Engine::Slider>();
        auto& levelSlider = bar.AddComponent<Maldrek::DefaultLevelSlider>();
        levelSlider.slider = slider;
        panel.AddComponent<Maldrek::DefaultLevelPanel>().levelSlider = &levelSlider;
        panel.SetActive(false);
        // The bar is an object of its own, not a child of the panel, so hiding the panel would not
        // hide it.
        bar.SetActive(false);
        Engine::SceneObject& levelObject = MakeObject("Level");
        progression = &levelObject.AddComponent<LevelProgressionValue>();
        progression->progressionValueScaler = 0.1f;
        Engine::SceneObject& generatorObject = MakeObject("Intro");
        generatorObject.SetPosition({0, 0, -20});
        generator = &generatorObject.AddComponent<IntroGenerator>();
        level = &levelObject.AddComponent<Level>();
        generator->level = level;

        Engine::SceneObject& finish = MakeObject("Finish");
        // With the intro at z -32.5, the default length puts the finish at z 67.5, and a length of
        // 10 puts it at z -22.5.
        finish.SetPosition({0, 0, level->playerZPositionIntro + length});
        auto& trigger = finish.AddComponent<Engine::BoxCollider>();
        trigger.SetIsTrigger(true);
        // Twenty metres wide about x 0, so it ends at x 10: a rider at x 15 can draw level with
        // the finish without touching it.
        trigger.SetSize({20, 4, 1});
        ending = &finish.AddComponent<Ending>();
        ending->endingPoint = &finish;

        // The rider's collider, on the "Player" layer, moved by its kinematic body.
        rider.root->AddComponent<Engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
        rider.root->AddComponent<Engine::RigidBody>().SetIsKinematic(true);
        rider.input->SetEnabled(false);
        RunFrame();
    }

    // Writes the angle to both the object's rotation and the controller's field, so that the two
    // agree: BikeController::GetCurrentAngle takes the object, while other code reads the field.
    void Lean(float degrees)
    {
        rider.bike->Owner().SetLocalRotation(Engine::Euler(0, degrees, 0));
        rider.bike->currentAngle = degrees;
    }

    Rider rider;
    Level* level = nullptr;
    LevelProgressionValue* progression = nullptr;
    IntroGenerator* generator = nullptr;
    // Dangles once the finish has fired and is gone; a test that looks at it afterwards needs an
    // Engine::Ref taken beforehand.
    Ending* ending = nullptr;
    Engine::Slider* slider = nullptr;
};

TEST_F(LevelTest, SetUpPlacesTheRiderAtTheIntroAndMeasuresTheFinish)
{
    MakeLevel(1000);

    EXPECT_EQ(level->playerController.Get(), rider.controller);
    EXPECT_EQ(level->bikeController.Get(), rider.bike);
    EXPECT_NEAR(rider.root->Position().z, -32.5f, 0.01f);
    EXPECT_NEAR(level->distanceStartEnd, 1000, 0.01f);
    // An ending at z 967.5 from the intro at -32.5, at 0.1 points a metre.
    EXPECT_EQ(progression->ProgressionValue(), 100);
}

TEST_F(LevelTest, ProgressionRoundsAHalfToTheEvenPoint)
{
    MakeLevel();
    struct Case
    {
        float end;
        int points;
    };
    // From -32.5 to -7.5 is 25 m, or 2.5 points, which gives 2; 35 m is 3.5 points and gives 4.
    // Rounding halves up would fail the first case, cutting off the fraction the second.
    for (const auto [end, points] : {Case{-7.5f, 2}, Case{2.5f, 4}, Case{967.5f, 100}})
    {
        SCOPED_TRACE(end);
        progression->Initialize(-32.5f, end);
        EXPECT_EQ(progression->ProgressionValue(), points);
    }
}

TEST_F(LevelTest, ALeanPastTheLimitLosesOnlyWhilePlaying)
{
    MakeLevel();
    int falls = 0;
    level->OnPlayerFall += Engine::Callback<>([&falls] { ++falls; });

    Lean(70);
    RunFrame();
    EXPECT_EQ(level->currentLevelState, Level::e_levelState::Waiting) << "the attract ride cannot lose";

    Lean(0);
    Dispatch(GameEvent::Game::StartLevel);
    RunFrame();
    ASSERT_EQ(level->currentLevelState, Level::e_levelState::Playing);

    rider.controller->playing = false;
    Lean(70);
    RunFrame();
    EXPECT_EQ(level->currentLevelState, Level::e_levelState::Playing) << "a rider who stopped playing cannot fall";

    rider.controller->playing = true;
    // Running three frames, not one, gives a repeated fall event the chance to show in the count.
    RunFrames(3);
    EXPECT_EQ(level->currentLevelState, Level::e_levelState::Lost);
    EXPECT_FALSE(rider.controller->playing);
    EXPECT_EQ(falls, 1);
}

TEST_F(LevelTest, TheFinishWinsOnceAndOnlyForThePlayingRider)
{
    MakeLevel(10);
    Dispatch(GameEvent::Game::StartLevel);

    // A car on another layer passes the finish first.
    Engine::SceneObject& car = MakeObject("Car");
    car.SetLayer(Engine::LayerMask::NameToLayer("Obstacle"));
    car.SetPosition(ending->Owner().Position());
    car.AddComponent<Engine::BoxCollider>();
    car.AddComponent<Engine::RigidBody>().SetIsKinematic(true);
    RunFrames(3);
    EXPECT_FALSE(ending->endTriggered);

    Dispatch(GameEvent::Game::LevelLose);
    rider.root->SetPosition(ending->Owner().Position());
    RunFrames(3);
    EXPECT_FALSE(ending->endTriggered) << "a lost level is not won";
    EXPECT_EQ(level->currentLevelState, Level::e_levelState::Lost);
}

TEST_F(LevelTest, ReachingTheFinishWinsAndTheProgressRunsFromZeroToOne)
{
    MakeLevel(10);
    Dispatch(GameEvent::Game::StartLevel);
    // Stops the bicycle's own travel so that the positions set below hold: 5 m short of a finish
    // 10 m away must read 0.5.
    rider.bike->forwardMovement = false;
    RunFrame();
    EXPECT_NEAR(slider->Value(), 0, 1e-4f);

    rider.root->SetPosition({0, 0, ending->Owner().Position().z - 5});
    RunFrame();
    EXPECT_NEAR(slider->Value(), 0.5f, 1e-4f);

    // Beside the finish's trigger, level with the finish point.
    rider.root->SetPosition({15, 0, ending->Owner().Position().z});
    RunFrame();
    EXPECT_NEAR(slider->Value(), 1, 1e-3f);
    EXPECT_EQ(level->currentLevelState, Level::e_levelState::Playing);

    const Engine::Ref<Ending> finish = ending;
    rider.root->SetPosition({0, 0, ending->Owner().Position().z});
    RunFrames(3);

    EXPECT_FALSE(finish) << "the finish is gone once it has fired";
    EXPECT_EQ(level->currentLevelState, Level::e_levelState::Finished);
    EXPECT_FALSE(rider.controller->playing);
}
