/*
 * Keeps the list of renderers that are on, and each renderer's materials. Every listed renderer
 * remembers its place in the list, so it can leave without a search.
 */
#include "engine/render/Renderer.h"

#include "engine/core/PerRun.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine
{

namespace
{
PerRun<std::vector<Renderer*>> sEnabled;
} // namespace

Renderer::~Renderer()
{
    // Otherwise the list would keep a pointer to a destroyed renderer.
    Unlist();
}

void Renderer::OnEnabled()
{
    // A second call must not list the renderer twice.
    if (listIndex != NotListed)
        return;
    listIndex = sEnabled->size();
    sEnabled->push_back(this);
}

void Renderer::OnDisabled()
{
    Unlist();
}

void Renderer::Unlist()
{
    if (listIndex == NotListed)
        return;
    // The last renderer takes the place of this one, so that switching one off costs the same for any.
    auto& list = *sEnabled;
    // The slot is checked first, so a stale index cannot remove another renderer. Removing A from
    // A, B, C leaves C, B, with C's index now 0.
    if (listIndex < list.size() && list[listIndex] == this)
    {
        list[listIndex] = list.back();
        list[listIndex]->listIndex = listIndex;
        list.pop_back();
    }
    listIndex = NotListed;
}

Matrix4 Renderer::DrawMatrix() const
{
    return Owner().LocalToWorld();
}

const Material* Renderer::MaterialFor(int subMesh) const
{
    if (sharedMaterials.empty())
        return nullptr;
    // Clamped to the list: with two materials, submesh 5 takes the second and -1 the first. The
    // empty case has returned already, or the size less one would wrap round.
    const auto index = std::min(static_cast<std::size_t>(std::max(subMesh, 0)), sharedMaterials.size() - 1);
    return sharedMaterials[index].get();
}

// This is the live list: switching renderers on or off while walking it reorders it or can
// invalidate iterators.
const std::vector<Renderer*>& Renderer::EnabledRenderers()
{
    return *sEnabled;
}

std::shared_ptr<Material> Renderer::SharedMaterial() const
{
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material)
{
    if (sharedMaterials.empty())
        sharedMaterials.push_back(std::move(material));
    else
        sharedMaterials.front() = std::move(material);
}

std::shared_ptr<Material> Renderer::OwnMaterial()
{
    if (sharedMaterials.empty())
        sharedMaterials.push_back(std::make_shared<Material>());
    return OwnMaterials().front();
}

const std::vector<std::shared_ptr<Material>>& Renderer::OwnMaterials()
{
    // Copies that are no longer used go; a material that is shared, not yet copied, is copied.
    std::erase_if(ownCopies, [&](const auto& copy)
                  { return std::find(sharedMaterials.begin(), sharedMaterials.end(), copy) == sharedMaterials.end(); });
    for (auto& material : sharedMaterials)
    {
        // Empty slots stay empty, and copies made earlier are kept, so a repeated call copies
        // nothing new. A material used in two slots gets a separate copy for each.
        if (!material || std::find(ownCopies.begin(), ownCopies.end(), material) != ownCopies.end())
            continue;
        material = std::make_shared<Material>(*material);
        ownCopies.push_back(material);
    }
    return sharedMaterials;
}

} // namespace Engine
