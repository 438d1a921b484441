#include "engine/render/MeshLod.h"

#include <algorithm>

namespace Engine
{

namespace
{
/// Nearer than this, a box is taken to be this far, so that a renderer round the eye still has a size.
constexpr float NearestDistance = 0.01f;
} // namespace

const Mesh* LodChoice::Choose(const Mesh* full, const std::vector<MeshLod>& lods, float screenHeight, DrawPass pass)
{
    int& level = levels[static_cast<std::size_t>(pass)];
    const int count = static_cast<int>(lods.size());
    level = std::clamp(level, 0, count);
    while (level < count && screenHeight < lods[static_cast<std::size_t>(level)].screenHeight)
        ++level;
    while (level > 0 && screenHeight > lods[static_cast<std::size_t>(level - 1)].screenHeight * (1 + Hysteresis))
        --level;
    return level == 0 ? full : lods[static_cast<std::size_t>(level - 1)].mesh.get();
}

void VisitMeshAndLods(const std::shared_ptr<Mesh>& full, const std::vector<MeshLod>& lods,
                      const std::function<void(const Mesh&)>& visit)
{
    if (full)
        visit(*full);
    for (const MeshLod& lod : lods)
        if (lod.mesh)
            visit(*lod.mesh);
}

float ScreenHeightOf(float diagonal, float distance, float heightPerMetre)
{
    return diagonal * heightPerMetre / std::max(distance, NearestDistance);
}

} // namespace Engine
