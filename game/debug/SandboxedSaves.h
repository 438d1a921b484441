#pragma once

#include "engine/scene/Component.h"

/// Keeps a development scene's saves away from the player's: from its creation to its end the preference store
/// writes nothing and reads what the player had saved, and when it goes (with its scene) the store is put back as it
/// was. A scene that runs drivers or menus that save, and that the game itself never reaches, carries one first.
class SandboxedSaves : public Engine::Behaviour
{
public:
    static void Describe(auto& /*fields*/) {}

protected:
    void OnComponentCreated() override;
    void OnComponentDestroyed() override;
};
