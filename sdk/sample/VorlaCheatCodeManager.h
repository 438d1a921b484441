#pragma once

#include "engine/scene/Component.h"
#include "sdk/sample/VorlaCheatCode.h"

#include <vector>

namespace VorlaInternal
{

/// Holds the debug codes and takes taps for them: a completed code runs its action and reports
/// "cheat_code_execution" with its id. Nothing feeds it taps in the game.
class VorlaCheatCodeManager : public Engine::Behaviour
{
public:
    static constexpr const char* executionEvent = "cheat_code_execution";

    static void Describe(auto& fields) { fields("codes", &VorlaCheatCodeManager::codes); }

    std::vector<VorlaCheatCode> codes;

    /// One tap of `fingers` fingers, given to every code.
    void EnterTap(int fingers);
};

} // namespace VorlaInternal
