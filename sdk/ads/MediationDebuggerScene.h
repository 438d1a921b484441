#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine
{
class Button;
}

namespace VorlaInternal
{

/// A debug screen that opens the mediation's test suite, once at its start and again from its button.
class MediationDebuggerScene : public Engine::Component
{
public:
    static void Describe(auto& fields)
    {
        fields("reCallDebuggerButton", &MediationDebuggerScene::reCallDebuggerButton);
        fields.Method("ShowDebugger", &MediationDebuggerScene::ShowDebugger);
    }

    void ShowDebugger();

    Engine::Ref<Engine::Button> reCallDebuggerButton;

private:
    void OnComponentCreated() override;
    void OnComponentStarted() override;
};

} // namespace VorlaInternal
