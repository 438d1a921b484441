/*
 * Declares a listener that keeps no contact state of its own: the begin and end overrides must
 * stay paired, so the receiver hears of each parting as well.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Contact.h"
#include "engine/scene/Component.h"

class PlayerCollision;

/// On the bicycle: hands its contacts to the rider's `PlayerCollision`.
class BikeCollision : public Engine::Behaviour, public Engine::ContactListener
{
public:
    static void Describe(auto& fields) { fields("playerCollision", &BikeCollision::playerCollision); }

    Engine::Ref<PlayerCollision> playerCollision;

protected:
    void OnContactBegin(const Engine::Contact& contact) override;
    void OnContactEnd(const Engine::Contact& contact) override;
};
