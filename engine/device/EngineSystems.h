#pragma once

#include <memory>

namespace Engine
{

class Application;
class AnimationSystem;
class AudioOutput;
class AudioSystem;
class GraphicsContext;
class PhysicsSystem;
class RenderSystem;
struct RenderSettings;

/// Every engine system that a run of the game needs, added to an application in the order of the frame:
/// physics, animation, sound, then drawing when there is something to draw on. The game and its tools make
/// one of these instead of listing the systems themselves.
class EngineSystems
{
public:
    /// `graphics` may be none: nothing is drawn, as in a headless run. Destroying this ends the run first.
    EngineSystems(Application& application, GraphicsContext* graphics, std::unique_ptr<AudioOutput> audio);
    EngineSystems(Application& application, GraphicsContext* graphics, std::unique_ptr<AudioOutput> audio,
                  const RenderSettings& renderSettings);
    ~EngineSystems();

    EngineSystems(const EngineSystems&) = delete;
    EngineSystems& operator=(const EngineSystems&) = delete;

    PhysicsSystem& Physics() { return *physics; }
    AnimationSystem& Animation() { return *animation; }
    AudioSystem& Audio() { return *audio; }
    RenderSystem* Render() { return render.get(); } ///< None when nothing is drawn.

private:
    Application& application;
    std::unique_ptr<PhysicsSystem> physics;
    std::unique_ptr<AnimationSystem> animation;
    std::unique_ptr<AudioSystem> audio;
    std::unique_ptr<RenderSystem> render;
};

} // namespace Engine
