#pragma once

#include "engine/core/Callback.h"

#include <string>
#include <vector>

namespace VorlaInternal
{

/// A debug code entered as a sequence of multi-touch taps (the number of fingers of each tap). Completing
/// the sequence runs its action and reports "cheat_code_execution" with the code's id.
class VorlaCheatCode
{
public:
    static void Describe(auto& fields)
    {
        fields("Id", &VorlaCheatCode::Id);
        fields("Progression", &VorlaCheatCode::Progression);
        fields("Sequence", &VorlaCheatCode::Sequence);
        fields("TouchAmount", &VorlaCheatCode::TouchAmount);
        fields("Action", &VorlaCheatCode::Action);
    }

    std::string Id;
    int Progression = 0;       ///< How many steps of the sequence were entered.
    std::vector<int> Sequence; ///< The finger count of each tap.
    int TouchAmount = 0;       ///< Fingers down in the tap being entered.
    Engine::Callback<> Action;

    /// Takes one tap of `fingers` fingers; gives true when it completed the sequence (progress restarts).
    bool Enter(int fingers);
};

} // namespace VorlaInternal
