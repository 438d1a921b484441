/*
 * Scores a lean to either side on the way back, not when the angle is first passed.
 */
#include "game/scoring/ScoreExtremeAngle.h"

#include "engine/scene/SceneObject.h"
#include "game/rider/BikeController.h"
#include "game/scoring/ScoreKeeper.h"

#include <cmath>

void ScoreExtremeAngle::OnComponentStarted()
{
    scoreKeeper = GetComponent<ScoreKeeper>();
    trickExtremeAngle = std::make_shared<TrickExtremeAngle>(extremeAngleScore);
}

void ScoreExtremeAngle::OnFrame()
{
    if (!bikeController)
        return;

    const float lean = std::abs(bikeController->currentAngle);
    // With 40 degrees, a lean of -45 sets the flag and a return to -38 scores; exactly 40 changes
    // nothing.
    if (lean > extremeAngle && !scored)
    {
        scored = true;
    }
    else if (lean < extremeAngle && scored)
    {
        scored = false;
        if (scoreKeeper)
            scoreKeeper->AddTrick(trickExtremeAngle);
    }
}
