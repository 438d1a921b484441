/*
 * Declares a component whose input and set-up methods have empty bodies, so a caller can drive it
 * without any effect on the character.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/services/ragdoll/RiggedCharacter.h"

namespace Maldrek
{

/// The framework's stand-in controller for a character: it takes analogue input and does nothing with it.
class DefaultCharacterController : public Engine::Behaviour
{
public:
    // Hands the visitor a name and a member pointer for each public field.
    static void Describe(auto& fields)
    {
        fields("v", &DefaultCharacterController::v);
        fields("animator", &DefaultCharacterController::animator);
        fields("riggedCharacter", &DefaultCharacterController::riggedCharacter);
        fields("cachedAnalogInput", &DefaultCharacterController::cachedAnalogInput);
    }

    void AnalogInput(float x, float y)
    {
        (void)x;
        (void)y;
    }
    void Initialize() {}

    bool v = false;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<RiggedCharacter> riggedCharacter;
    // AnalogInput does not write here, so this stays at zero unless code outside the class sets
    // it.
    Engine::Vector2 cachedAnalogInput{0, 0};

protected:
    void OnComponentCreated() override {}
};

} // namespace Maldrek
