/*
 * Gives each asset its identity: a copy gets a fresh id and revision 1, and destruction reports
 * the id to `Gpu`.
 */
#include "engine/render/RenderAsset.h"

#include "engine/core/Console.h"
#include "engine/render/gl/GpuResources.h"

#include <fmt/format.h>

namespace Engine
{

namespace
{
std::uint64_t sNextId = 1;
} // namespace

RenderAsset::RenderAsset() : id(sNextId++) {}

RenderAsset::RenderAsset(const RenderAsset& other) : name(other.name), id(sNextId++) {}

RenderAsset& RenderAsset::operator=(const RenderAsset& other)
{
    // Path and id stay this asset's own; the raised revision tells that its contents were
    // replaced.
    name = other.name;
    MarkChanged();
    return *this;
}

RenderAsset::~RenderAsset()
{
    Gpu::Forget(id);
}

void Detail::WarnUnsavedAsset(const std::string& name)
{
    Console::Warning(fmt::format("The asset \"{}\" was made in code and has no path: it is saved as none", name));
}

} // namespace Engine
