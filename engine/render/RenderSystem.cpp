/*
 * Owns the scene renderer, registers it as the backend of `Graphics` for as long as this system
 * lives, and passes the frame calls on to it.
 */
#include "engine/render/RenderSystem.h"

#include "engine/render/gl/SceneRenderer.h"

namespace Engine
{

RenderSystem::RenderSystem(GraphicsContext& context, RenderSettings settings)
    : settings(settings)
    , renderer(std::make_unique<Gl::SceneRenderer>(context, settings))
{
    Graphics::SetBackend(renderer.get());
}

RenderSystem::~RenderSystem()
{
    // This runs before the members are destroyed, so the renderer still exists while it is being
    // deregistered.
    Graphics::RemoveBackend(renderer.get());
}

void RenderSystem::Render()
{
    renderer->RenderFrame();
}

void RenderSystem::FinishFrame()
{
    renderer->FinishFrame();
}

FrameStats RenderSystem::LastFrame() const
{
    return renderer->LastFrame();
}

void RenderSystem::CountMeshes(bool on)
{
    renderer->CountMeshes(on);
}

const std::vector<MeshTally>& RenderSystem::LastMeshCounts() const
{
    return renderer->MeshCounts();
}

} // namespace Engine
