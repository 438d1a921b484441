#pragma once

#include "engine/render/Mesh.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine
{

/// The passes that choose a renderer's level of detail apart: the camera's view, and the sun's shadow map, whose
/// texels are coarser than the view's pixels near the camera.
enum class DrawPass : std::uint8_t
{
    View,
    Shadow,
};

/// A lighter mesh that a renderer draws once it looks small. `screenHeight` is the share of the view's height
/// that the renderer's full mesh spans (the diagonal of its own box at the renderer's largest scale, seen from the
/// distance of the renderer's centre) under which this mesh takes over from the one before; none draws nothing
/// there. Set it where the two meshes differ by less than a pixel or so, so that the switch does not show.
struct MeshLod
{
    static void Describe(auto& fields)
    {
        fields("mesh", &MeshLod::mesh);
        fields("screenHeight", &MeshLod::screenHeight);
    }

    std::shared_ptr<Mesh> mesh;
    float screenHeight = 0;
};

/// A renderer's choice among its full mesh and its lighter ones, for each pass. A level once taken is kept until
/// the size has grown past its threshold by `Hysteresis`, so that a size that hovers round a threshold (a rider
/// keeping pace with the camera) does not switch back and forth.
class LodChoice
{
public:
    /// A lighter level is left for the one before only once the size exceeds its threshold by this share.
    static constexpr float Hysteresis = 0.15f;

    /// The mesh to draw at `screenHeight` (a share of the view's height) in a pass: `full` or one of `lods`.
    const Mesh* Choose(const Mesh* full, const std::vector<MeshLod>& lods, float screenHeight, DrawPass pass);
    /// 0 for the full mesh, then 1 and on for `lods`, as last chosen for the pass.
    int Level(DrawPass pass) const { return levels[static_cast<std::size_t>(pass)]; }

private:
    std::array<int, 2> levels{0, 0};
};

/// Visits a renderer's full mesh and its lighter ones, those that it has.
void VisitMeshAndLods(const std::shared_ptr<Mesh>& full, const std::vector<MeshLod>& lods,
                      const std::function<void(const Mesh&)>& visit);

/// The share of the view's height that a box of this diagonal spans at `distance` metres from the eye, given
/// the view's `heightPerMetre` (1 / (2 tan(half the field of view))). Never more than the box's size at 1 cm.
float ScreenHeightOf(float diagonal, float distance, float heightPerMetre);

} // namespace Engine
