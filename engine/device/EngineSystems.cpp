/*
 * Creates the engine's systems, registers them with the application and, on destruction, ends the
 * run before taking them out in reverse order. The application must outlive this object, which
 * keeps a reference to it and calls it from the destructor.
 */
#include "engine/device/EngineSystems.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSystem.h"
#include "engine/device/Application.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"

namespace Engine
{

EngineSystems::EngineSystems(Application& application, GraphicsContext* graphics,
                             std::unique_ptr<AudioOutput> audioOutput)
    : EngineSystems(application, graphics, std::move(audioOutput), RenderSettings{})
{
}

EngineSystems::EngineSystems(Application& application, GraphicsContext* graphics,
                             std::unique_ptr<AudioOutput> audioOutput, const RenderSettings& renderSettings)
    : application(application)
    , physics(std::make_unique<PhysicsSystem>())
    , animation(std::make_unique<AnimationSystem>())
    , audio(std::make_unique<AudioSystem>(std::move(audioOutput)))
{
    // The application keeps plain pointers to what it is given, while ownership stays with the
    // members here.
    application.AddSystem(*physics);
    application.AddSystem(*animation);
    application.AddSystem(*audio);
    if (graphics)
    {
        render = std::make_unique<RenderSystem>(*graphics, renderSettings);
        application.AddSystem(*render);
    }
}

EngineSystems::~EngineSystems()
{
    // The objects of the run still talk to the systems as they are destroyed.
    application.Shutdown();
    // Each system has to leave the application before the members are destroyed, which happens
    // once this body ends.
    if (render)
        application.RemoveSystem(*render);
    application.RemoveSystem(*audio);
    application.RemoveSystem(*animation);
    application.RemoveSystem(*physics);
}

} // namespace Engine
