#include "engine/core/PerRun.h"

#include <vector>

namespace Engine
{

namespace
{
std::vector<std::function<void()>>& Resets()
{
    // Built on first use, so PerRun values in any translation unit may register during static start-up.
    static std::vector<std::function<void()>> resets;
    return resets;
}
} // namespace

void Detail::AddPerRunReset(std::function<void()> reset)
{
    Resets().push_back(std::move(reset));
}

void ResetPerRunState()
{
    for (const auto& reset : Resets())
        reset();
}

} // namespace Engine
