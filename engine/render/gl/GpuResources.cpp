#include "engine/render/gl/GpuResources.h"

namespace Engine::Gpu
{

namespace
{
bool sCollecting = false;
std::vector<std::uint64_t> sForgotten;
} // namespace

void Forget(std::uint64_t assetId)
{
    if (sCollecting)
        sForgotten.push_back(assetId);
}

void SetCollecting(bool collecting)
{
    sCollecting = collecting;
    if (!collecting)
        sForgotten.clear();
}

void TakeForgotten(std::vector<std::uint64_t>& into)
{
    into.clear();
    into.swap(sForgotten);
}

} // namespace Engine::Gpu
