/*
 * Offers the same trick record to the score keeper on each frame in which the bicycle's speed is
 * over the threshold.
 */
#include "game/scoring/ScoreHighSpeed.h"

#include "engine/scene/SceneObject.h"
#include "game/rider/BikeController.h"
#include "game/scoring/ScoreKeeper.h"

void ScoreHighSpeed::OnComponentStarted()
{
    scoreKeeper = GetComponent<ScoreKeeper>();
    trickHighSpeed = std::make_shared<TrickHighSpeed>(highSpeedScore);
}

void ScoreHighSpeed::OnFrame()
{
    if (!bikeController || !scoreKeeper)
        return;

    const float forward = bikeController->forwardSpeed;
    const float lateral = bikeController->lateralSpeed;
    // Comparing squares saves a root: 10 forward and 5 sideways give 125, over the 121 of 11.
    if (forward * forward + lateral * lateral > highSpeed * highSpeed)
        scoreKeeper->AddTrick(trickHighSpeed);
}
