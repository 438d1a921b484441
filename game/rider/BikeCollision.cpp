/*
 * Forwards both ends of a contact to `playerCollision`, and drops them while that reference is
 * unset.
 */
#include "game/rider/BikeCollision.h"

#include "game/rider/PlayerCollision.h"

void BikeCollision::OnContactBegin(const Engine::Contact& contact)
{
    if (playerCollision)
        playerCollision->PlayerCollided(contact);
}

void BikeCollision::OnContactEnd(const Engine::Contact& contact)
{
    if (playerCollision)
        playerCollision->PlayerSeparated(contact);
}
