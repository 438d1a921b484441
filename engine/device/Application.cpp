/*
 * Runs the game from start to shutdown and fixes the order of work within a frame. The constructor
 * resets per-run state and opens storage before it starts the scenes; Run then repeats StepFrame
 * until a quit is requested. Each frame reads the clock and input, runs physics in fixed steps,
 * then the frame hooks, drawing and, last of all, destruction. Systems are called in the order
 * they were added.
 */
#include "engine/device/Application.h"

#include "engine/assets/Assets.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Overlay.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schedule.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFolder.h"

#include <algorithm>

namespace Engine
{

namespace
{
Application* sCurrent = nullptr;

/// The physics steps of one frame at most: with the delta time capped, a longer backlog is dropped.
constexpr int MaximumPhysicsSteps = 4;
} // namespace

Application::Application(Device& device, const ApplicationSettings& settings) : device(device)
{
    // Has to come first: the seed and the clock's starting point set below live in PerRun values,
    // which a later reset would wipe.
    ResetPerRunState();
    sCurrent = this;
    Random::Seed(settings.seed);
    Time::BeginRun(device.Now());
    Assets::SetDataFolder(settings.dataFolder.empty() ? Assets::DefaultDataFolder() : settings.dataFolder);
    // A save folder that cannot be made is reported once; the run then keeps its preferences in memory.
    if (!settings.savesInMemory)
        saves.Open(settings.saveFolder.empty() ? SaveFolder::DefaultPath() : settings.saveFolder);
    Preferences::Open(saves.Path());
    Schedule::SetAuthoring(settings.authoring);
    Scenes::Start();
}

Application::~Application()
{
    Shutdown();
    // A newer Application may have taken over as the current one, and it must stay so.
    if (sCurrent == this)
        sCurrent = nullptr;
}

void Application::Shutdown()
{
    // The destructor calls this again after an explicit shutdown. Setting the flag before the
    // broadcast also makes a call from a quit hook return at once.
    if (shutDown)
        return;
    shutDown = true;
    quitRequested = true;
    // Quit hooks run first, while scenes, assets and preferences are still there to use.
    Schedule::BroadcastQuit();
    Scenes::UnloadEverything();
    Assets::ReleaseAll();
    Preferences::Close();
}

Application* Application::Current()
{
    return sCurrent;
}

void Application::AddSystem(System& system)
{
    // Only the pointer is kept, so the system must outlive its registration. Adding or removing
    // one during a frame's loops over `systems` would invalidate their iterators.
    systems.push_back(&system);
}

void Application::RemoveSystem(System& system)
{
    std::erase(systems, &system);
}

void Application::StepFrame()
{
    if (QuitRequested())
        return;

    Time::BeginFrame(device.Now());
    Input::BeginFrame();
    device.PollEvents();
    // Follows the event poll, so a pause that arrives with this frame's events takes effect before
    // any hook runs.
    UpdatePause();

    Scenes::FinishPending();
    Schedule::RunStartHooks();
    RunPhysics();

    Schedule::RunHook(FrameHook::Frame);
    Schedule::RunRoutines(Wait::Kind::NextFrame);
    for (System* system : systems)
        system->Animate();
    Schedule::RunHook(FrameHook::LateFrame);

    for (System* system : systems)
        system->LayOut();
    for (System* system : systems)
        system->Render();
    Schedule::RunHook(FrameHook::Overlay);
    for (System* system : systems)
        system->FinishFrame();
    // What no drawing system took, as in a run without a window, is dropped with the frame.
    Overlay::Clear();
    device.Present();

    Schedule::RunRoutines(Wait::Kind::EndOfFrame);
    // Comes last, so that objects waiting for destruction last through the frame's drawing and
    // end-of-frame routines.
    Schedule::RunDestruction();
}

int Application::Run()
{
    while (!QuitRequested())
        StepFrame();
    return 0;
}

void Application::UpdatePause()
{
    const bool nowPaused = device.Paused();
    if (nowPaused == paused)
        return;
    paused = nowPaused;
    if (paused)
        Input::ReleaseAll();
    Schedule::BroadcastPause(paused);
    // Saving after the broadcast includes whatever the pause hooks changed.
    if (paused)
        Preferences::Save();
}

void Application::RunPhysics()
{
    // The step flag is off here, so this adds the frame's scaled delta, not the fixed step.
    physicsBacklog += Time::DeltaTime();
    int steps = 0;
    while (physicsBacklog >= Time::FixedDeltaTime && steps < MaximumPhysicsSteps)
    {
        physicsBacklog -= Time::FixedDeltaTime;
        ++steps;
        Time::SetInPhysicsStep(true);
        for (System* system : systems)
            system->BeforePhysicsStep();
        Schedule::RunHook(FrameHook::PhysicsStep);
        for (System* system : systems)
            system->PhysicsStep(Time::FixedDeltaTime);
        // The clock moves after the hooks and systems: in a run's first step they see time 0, and
        // the routines below see 0.02.
        Time::AdvancePhysicsTime(Time::FixedDeltaTime);
        Schedule::RunRoutines(Wait::Kind::PhysicsStep);
        Time::SetInPhysicsStep(false);
    }
    // At most one step carries over. At scale 4 a capped frame adds 0.2 s; from an empty backlog
    // four steps use 0.08, and the remaining 0.12 is cut to 0.02.
    physicsBacklog = std::min(physicsBacklog, Time::FixedDeltaTime);
}

} // namespace Engine
