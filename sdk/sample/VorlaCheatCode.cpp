/*
 * Matches taps one by one against a stored sequence and runs an action when the last one fits.
 */
#include "sdk/sample/VorlaCheatCode.h"

namespace VorlaInternal
{

bool VorlaCheatCode::Enter(int fingers)
{
    if (Sequence.empty())
        return false;

    const auto step = static_cast<std::size_t>(Progression);
    if (step < Sequence.size() && Sequence[step] == fingers)
        ++Progression;
    else
        Progression = !Sequence.empty() && Sequence.front() == fingers ? 1 : 0;

    if (static_cast<std::size_t>(Progression) < Sequence.size())
        return false;
    // Cleared before the action runs, so the action already sees fresh progress.
    Progression = 0;
    Action();
    return true;
}

} // namespace VorlaInternal
