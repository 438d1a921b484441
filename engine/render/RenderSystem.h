#pragma once

#include "engine/device/Application.h"
#include "engine/device/GraphicsContext.h"
#include "engine/render/Graphics.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine
{

namespace Gl
{
class SceneRenderer;
}

enum class AntiAliasing : std::uint8_t
{
    None,
    /// One pass over the finished scene that softens the steps along its edges: on the software renderer
    /// it costs a few milliseconds where 4x multisampling costs tens.
    EdgeFilter,
    Multisample,
};

struct RenderSettings
{
    AntiAliasing antiAliasing = AntiAliasing::EdgeFilter;
    int multisampleSamples = 4; ///< For `AntiAliasing::Multisample`.
    int shadowMapSize = 1024;   ///< Pixels a side; 0 for no shadows.
    float shadowDistance = 50;  ///< Metres from the camera that shadows reach; they fade out over the last fifth.
};

/// Draws every camera's view each frame in one forward pass: the sky, the sun's shadow map, lit and bent
/// meshes batched by mesh and material, skinned meshes, then what is blended (particles, sprites) from
/// the back. The scene is anti-aliased into the frame, which the UI and the overlays are drawn over;
/// `FinishFrame` shows it.
class RenderSystem : public System
{
public:
    explicit RenderSystem(GraphicsContext& context, RenderSettings settings = {});
    ~RenderSystem() override;

    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    void Render() override;
    void FinishFrame() override;

    FrameStats LastFrame() const;
    /// Counts every frame's triangles mesh by mesh from now on, or stops; off by default, since it costs a look-up
    /// for each renderer drawn.
    void CountMeshes(bool on);
    /// The last frame's meshes in the order first drawn, when counting; their triangles add up to `LastFrame`'s.
    const std::vector<MeshTally>& LastMeshCounts() const;
    const RenderSettings& Settings() const { return settings; }

private:
    RenderSettings settings;
    std::unique_ptr<Gl::SceneRenderer> renderer;
};

} // namespace Engine
