#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class PasserbyBehavior;

/// On a pedestrian's animated body: where its animation events land.
class AL_PasserBy : public Engine::Behaviour // NOLINT(readability-identifier-naming)
{
public:
    static void Describe(auto& fields)
    {
        fields("passerby", &AL_PasserBy::passerby);
        fields.Method("OnDodgeBackEnd", &AL_PasserBy::OnDodgeBackEnd);
    }

    Engine::Ref<PasserbyBehavior> passerby;

    /// The end of "Dodging Back": the pedestrian takes the place the dodge moved its body to.
    void OnDodgeBackEnd();
};
