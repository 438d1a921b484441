/*
 * Gathers the ids of assets that are gone while at least one collector is counted, and hands the
 * list over by swapping vectors.
 */
#include "engine/render/gl/GpuResources.h"

namespace Engine::Gpu
{

namespace
{
int sCollectors = 0;
std::vector<std::uint64_t> sForgotten;
} // namespace

void Forget(std::uint64_t assetId)
{
    if (sCollectors > 0)
        sForgotten.push_back(assetId);
}

void StartCollecting()
{
    ++sCollectors;
}

void StopCollecting()
{
    if (--sCollectors == 0)
        sForgotten.clear();
}

void TakeForgotten(std::vector<std::uint64_t>& into)
{
    into.clear();
    into.swap(sForgotten);
}

} // namespace Engine::Gpu
