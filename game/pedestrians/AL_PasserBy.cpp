/*
 * Forwards the end of the dodge animation to the pedestrian's CorrectPosition.
 */
#include "game/pedestrians/AL_PasserBy.h"

#include "game/pedestrians/PasserbyBehavior.h"

void AL_PasserBy::OnDodgeBackEnd()
{
    if (passerby)
        passerby->CorrectPosition();
}
