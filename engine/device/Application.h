#pragma once

#include "engine/device/Device.h"
#include "engine/storage/SaveFolder.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace Engine
{

/// An engine system that the frame loop steps: physics, animation, UI, sound, drawing. The scene core knows
/// nothing of them; each is given its moments of the frame here.
class System
{
public:
    virtual ~System() = default;

    virtual void BeforePhysicsStep() {}
    virtual void PhysicsStep(float seconds) { (void)seconds; } ///< Also tells of contacts.
    virtual void Animate() {}                                  ///< After the frame routines.
    virtual void LayOut() {}                                   ///< After the late frame hooks.
    virtual void Render() {}                                   ///< Sound and drawing.
    virtual void FinishFrame() {} ///< After `OnOverlay`, before the frame is shown: overlays, then the screen.
};

struct ApplicationSettings
{
    std::filesystem::path dataFolder; ///< Empty: the "data" folder beside the program.
    std::filesystem::path saveFolder; ///< Empty: the player's save folder.
    std::uint64_t seed = 1;           ///< Of the global generator.
    bool authoring = false;           ///< No hooks run, as in the bake tool.
    bool savesInMemory = false;       ///< Touch no save folder: preferences live and die with the run.
};

/// One run of the game: it resets every run-time value, opens the data and save folders, and steps frames
/// in the engine's order. Destroying it quits: quit hooks, objects destroyed, preferences flushed. A new one
/// starts a fresh run in the same process.
///
/// One frame: input; finished scene loads; start hooks; physics steps of 0.02 game seconds; `OnFrame`;
/// routines; animators; `OnLateFrame`; layout, sound, drawing and `OnOverlay`; end-of-frame routines;
/// destruction.
class Application
{
public:
    Application(Device& device, const ApplicationSettings& settings);
    ~Application();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* Current();

    Device& GetDevice() { return device; }
    /// The player's save folder, where the preferences and save files live.
    SaveFolder& Saves() { return saves; }
    void AddSystem(System& system);
    void RemoveSystem(System& system);

    /// Runs one frame. Does nothing once a quit was asked for.
    void StepFrame();
    /// Runs frames until the device or the game asks to quit; gives the exit status.
    int Run();

    void Quit() { quitRequested = true; }
    /// Ends the run: quit hooks, every object destroyed, preferences flushed. Runs once; the destructor
    /// calls it when nobody did, and whoever owns the systems calls it before they go.
    void Shutdown();
    bool QuitRequested() const { return quitRequested || device.QuitRequested(); }
    bool Paused() const { return paused; }

private:
    void UpdatePause();
    void RunPhysics();

    Device& device;
    SaveFolder saves;
    std::vector<System*> systems;
    float physicsBacklog = 0;
    bool paused = false;
    bool quitRequested = false;
    bool shutDown = false;
};

} // namespace Engine
