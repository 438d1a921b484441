/*
 * Loads and unloads scenes on request, tracks the asynchronous operations and tells listeners
 * about them through static events. An asynchronous request first drops finished entries, then
 * wraps the engine's operation, stores the wrapper in a list and, for a batch, joins it to a
 * group. That storage matters: completion callbacks reach wrappers and groups through weak links,
 * so an entry dropped too early would never report. A group completes once, from a completion
 * callback or from the per-frame test. Synchronous loads bypass the tracking. The handler lists
 * are swapped atomically, while the operation lists have no locking.
 */
#include "framework/core/scenes/SceneManager.h"

#include "framework/core/log/Log.h"

#include <algorithm>

namespace Maldrek
{

using Engine::LoadSceneMode;
using Engine::SceneHandle;
using Engine::Scenes;

namespace
{
constexpr std::string_view LogTag = "SceneManager";

/// The text that names a scene that no build index or path gives.
const std::string NoScenePath = "null";

using HandlerPointer = std::shared_ptr<const SceneManager::SceneEvent::Handler>;

/// Swaps in a changed copy of the list; another thread's change in between makes it start again from that.
template <typename Change>
void ReplaceHandlers(std::atomic<HandlerPointer>& current, Change change)
{
    // A published list is never edited in place, so a thread that is calling it keeps an unchanged
    // copy.
    HandlerPointer seen = current.load();
    HandlerPointer changed;
    do
    {
        // The copy is taken inside the loop because a failed exchange refreshes `seen` with the
        // list the other thread stored. The change may therefore run several times and must touch
        // nothing but its argument.
        SceneManager::SceneEvent::Handler list = seen ? *seen : SceneManager::SceneEvent::Handler();
        change(list);
        // An emptied list is stored as null, which `Raise` takes to mean that there is nobody to
        // call.
        changed = list.Empty() ? nullptr : std::make_shared<const SceneManager::SceneEvent::Handler>(std::move(list));
    } while (!current.compare_exchange_weak(seen, changed));
}

// Matches by address, not by scene name, so another operation on a scene of the same name stays
// tracked.
void Forget(std::vector<std::shared_ptr<SceneManager::SceneOperation>>& operations,
            const SceneManager::SceneOperation& operation)
{
    std::erase_if(operations, [&operation](const auto& tracked) { return tracked.get() == &operation; });
}
} // namespace

SceneManager::SceneEvent SceneManager::OnSceneStartLoad;
SceneManager::SceneEvent SceneManager::OnSceneLoaded;
SceneManager::SceneEvent SceneManager::OnSceneStartUnload;
SceneManager::SceneEvent SceneManager::OnSceneUnloaded;

// Static events

SceneManager::SceneEvent::HandlerList::HandlerList(HandlerList&& other) noexcept : current(other.current.load()) {}

SceneManager::SceneEvent::HandlerList& SceneManager::SceneEvent::HandlerList::operator=(HandlerList&& other) noexcept
{
    // The pointer is shared rather than taken: the source keeps its handlers too. The load and the
    // store are two separate atomic steps, so a change to this list in between is overwritten.
    current.store(other.current.load());
    return *this;
}

void SceneManager::SceneEvent::Add(const Handler& handler)
{
    ReplaceHandlers(handlers->current, [&handler](Handler& list) { list += handler; });
}

void SceneManager::SceneEvent::Remove(const Handler& handler)
{
    ReplaceHandlers(handlers->current, [&handler](Handler& list) { list -= handler; });
}

SceneManager::SceneEvent& SceneManager::SceneEvent::operator+=(const Handler& handler)
{
    Add(handler);
    return *this;
}

SceneManager::SceneEvent& SceneManager::SceneEvent::operator-=(const Handler& handler)
{
    Remove(handler);
    return *this;
}

void SceneManager::SceneEvent::Raise(const std::string& sceneName) const
{
    // The local pointer keeps this list alive during the calls. A handler that adds or removes
    // handlers replaces the stored list, and the change shows from the next `Raise` on.
    const HandlerPointer list = handlers->current.load();
    if (list)
        (*list)(sceneName);
}

// Operations

std::shared_ptr<SceneManager::SceneOperation>
SceneManager::SceneOperation::CreateLoadingOperation(std::string_view sceneToLoad, LoadSceneMode loadMode,
                                                     bool allowSceneActivation, const Completion& callback)
{
    // A refused request gives null, which callers must test before they track the operation or
    // raise a start event.
    auto load = Scenes::LoadSceneAsync(sceneToLoad, loadMode);
    if (!load)
        return nullptr;
    // Set before the wrapper exists, since `IsHeldLoad` reads the flag back from the engine's
    // operation instead of keeping its own copy.
    load->SetAllowSceneActivation(allowSceneActivation);

    auto operation = std::make_shared<SceneOperation>(Made{});
    // Must be set before `AddCallback`, which registers on this engine operation. The wrapper must
    // also already belong to a shared pointer by then, or `weak_from_this` would give an empty
    // link and the callback would never run.
    operation->asyncOperation = std::move(load);
    operation->isLoadingOperation = true;
    operation->sceneName = sceneToLoad;
    operation->AddCallback(callback);
    return operation;
}

std::shared_ptr<SceneManager::SceneOperation>
SceneManager::SceneOperation::CreateUnloadingOperation(SceneHandle sceneToUnload, const Completion& callback)
{
    auto unload = Scenes::UnloadSceneAsync(sceneToUnload);
    if (!unload)
        return nullptr;

    auto operation = std::make_shared<SceneOperation>(Made{});
    operation->asyncOperation = std::move(unload);
    operation->isLoadingOperation = false;
    // The name is copied, so the operation can still report which scene it was for without going
    // back to the handle.
    operation->sceneName = sceneToUnload.Name();
    operation->AddCallback(callback);
    return operation;
}

void SceneManager::SceneOperation::AddCallback(const Completion& callback)
{
    if (callback.Empty())
        return;
    // A weak link: the engine holds its operation until it completes, and a strong one would keep this
    // operation (which holds the engine's) alive in a cycle when it never does.
    const auto relay = [self = weak_from_this(), callback](Engine::AsyncOperation&)
    {
        // Locking also keeps the wrapper alive for the whole call, even when the callback removes
        // it from the manager's list.
        if (const auto operation = self.lock())
            callback(*operation);
    };
    asyncOperation->OnCompleted(relay);
}

bool SceneManager::SceneOperation::IsHeldLoad() const
{
    return isLoadingOperation && !asyncOperation->AllowSceneActivation();
}

float SceneManager::SceneOperation::GetCurrentOperationPercentage() const
{
    const float progress = asyncOperation->Progress();
    // A held load stops at `HeldProgress`, so its progress is scaled to make that point read as 1;
    // halfway there reads as 0.5. Once activation is allowed, the engine's own figure is returned
    // unscaled.
    return IsHeldLoad() ? progress / Engine::AsyncOperation::HeldProgress : progress;
}

bool SceneManager::SceneOperation::IsFinished() const
{
    return asyncOperation->IsDone();
}

bool SceneManager::SceneOperation::OperationFinished() const
{
    // A held load counts as finished at the hold point, although the engine's operation is not
    // done. This lets a group report that its scenes are ready to activate; `IsFinished` stays
    // false until the engine is done.
    if (IsHeldLoad())
        return asyncOperation->Progress() >= Engine::AsyncOperation::HeldProgress;
    return asyncOperation->IsDone();
}

// Groups

std::shared_ptr<SceneManager::SceneOperationGroup>
SceneManager::SceneOperationGroup::Create(Engine::Callback<> callback)
{
    return std::make_shared<SceneOperationGroup>(Made{}, std::move(callback));
}

void SceneManager::SceneOperationGroup::AddOperation(const std::shared_ptr<SceneOperation>& operation)
{
    // A completed group takes no more operations, as its callback has already run.
    if (isDone || !operation)
        return;
    // The link to the group is weak because the group owns the operation, and the operation would
    // otherwise keep the group alive in return. Someone else must hold the group until it
    // completes, which `operationGroups` does.
    const auto test = [group = weak_from_this()](SceneOperation&)
    {
        if (const auto live = group.lock())
            live->VerifyGroupOperation();
    };
    operation->AddCallback(test);
    operations.push_back(operation);
}

void SceneManager::SceneOperationGroup::VerifyGroupOperation()
{
    if (isDone)
        return;
    // Tests every operation again rather than counting completions, so repeated calls and calls
    // from both the callbacks and the frame hook do no harm. With two loads, the first completion
    // finds the other unfinished and returns.
    const bool allFinished = std::all_of(operations.begin(), operations.end(),
                                         [](const auto& operation) { return operation->OperationFinished(); });
    if (!allFinished)
        return;

    // Marked before the callback runs, so that a test from inside it cannot complete the group again.
    isDone = true;
    callback();
}

// The manager's hooks

void SceneManager::SingletonAwake()
{
    SingletonBehavior::SingletonAwake();
    // With `applySettings` off, the engine's upload settings are left as they are.
    if (!applySettings)
        return;
    Scenes::SetUploadSettings({asyncLoadSliceTime, asyncUploadBufferSize, asyncUploadBufferPersistent});
}

void SceneManager::OnFrame()
{
    // This polling is what completes a group of held loads: they reach the hold point without
    // completing, so no completion callback fires for them. Groups of loads that activate freely
    // also complete through their callbacks.
    if (!verifyGroupsInUpdate)
        return;
    // A group's callback may start a request, whose clean-up changes the list: walk a copy of it.
    const auto groups = operationGroups;
    for (const auto& group : groups)
        group->VerifyGroupOperation();
}

void SceneManager::CleanupOperation()
{
    // Uses `IsFinished` and not `OperationFinished`: a load waiting at the hold point must stay in
    // the list, or `AllowSceneActivation` could not find it to release it.
    const auto finished = [](const auto& operation) { return operation->IsFinished(); };
    std::erase_if(sceneLoadingOperation, finished);
    std::erase_if(sceneUnloadingOperation, finished);
    std::erase_if(operationGroups, [](const auto& group) { return group->IsDone(); });
}

void SceneManager::Event_OnSceneLoaded(SceneOperation& operation)
{
    OnSceneLoaded.Raise(operation.sceneName);
}

void SceneManager::Event_OnSceneUnloaded(SceneOperation& operation)
{
    OnSceneUnloaded.Raise(operation.sceneName);
}

// Loading and unloading

void SceneManager::LoadSceneAsync(std::string_view sceneName, LoadSceneMode loadMode, bool allowSceneActivation,
                                  const Engine::Callback<>& callback)
{
    // Finished entries are cleared here, at the next request, and not when they complete. Between
    // requests the lists can therefore hold operations that are already done.
    CleanupOperation();
    const auto operation = SceneOperation::CreateLoadingOperation(sceneName, loadMode, allowSceneActivation,
                                                                  {this, &SceneManager::Event_OnSceneLoaded});
    if (!operation)
    {
        Log::LogMsg(Log::EMsgType::eError, LogTag,
                    "Unable to load scene : " + std::string(sceneName) + " loading operation cannot be created.");
        return;
    }
    // Added after the loaded event's callback, which was registered when the operation was
    // created.
    if (!callback.Empty())
        operation->AddCallback({[callback](SceneOperation&) { callback(); }, this});
    // Tracked before the start event is raised, so a handler that asks about this scene already
    // finds its load.
    sceneLoadingOperation.push_back(operation);
    OnSceneStartLoad.Raise(operation->sceneName);
}

void SceneManager::LoadSceneAsync(SceneHandle sceneToLoad, LoadSceneMode loadMode, bool enableSceneActivation)
{
    LoadSceneAsync(sceneToLoad.Name(), loadMode, enableSceneActivation);
}

void SceneManager::LoadScenesAsync(const std::vector<std::string>& scenesName, bool allowSceneActivation,
                                   Engine::Callback<> callback)
{
    // The clean-up happens even for an empty list, which then returns without running the
    // callback.
    CleanupOperation();
    if (scenesName.empty())
        return;

    // Until the loop ends, this local pointer is the group's only owner; the callbacks added below
    // hold weak links.
    const auto group = SceneOperationGroup::Create(std::move(callback));
    for (const std::string& sceneName : scenesName)
    {
        const auto operation = SceneOperation::CreateLoadingOperation(
            sceneName, LoadSceneMode::Additive, allowSceneActivation, {this, &SceneManager::Event_OnSceneLoaded});
        if (!operation)
        {
            Log::LogMsg(Log::EMsgType::eError, LogTag,
                        "Unable to load scene : " + sceneName + " loading operation cannot be created.");
            // One scene that cannot start does not stop the batch: the group waits for the
            // remaining ones.
            continue;
        }
        // After the loaded event, so that a scene's event comes before the test that may complete the group.
        group->AddOperation(operation);
        sceneLoadingOperation.push_back(operation);
        OnSceneStartLoad.Raise(sceneName);
    }

    // A group with nothing to wait for would complete at the next per-frame test: when no load could start,
    // nothing runs, as for an empty list.
    if (group->OperationCount() > 0)
        operationGroups.push_back(group);
}

void SceneManager::LoadSceneSync(std::string_view sceneName, LoadSceneMode loadMode)
{
    const std::string name(sceneName);
    // Raised before the load is tried, so a failed load gives a start event with no loaded event
    // after it. The asynchronous path raises its start event only once an operation exists.
    OnSceneStartLoad.Raise(name);
    if (!Scenes::LoadScene(name, loadMode).IsValid())
    {
        Log::LogMsg(Log::EMsgType::eError, LogTag, "Unable to load scene : " + name + " (not loaded)");
        return;
    }
    OnSceneLoaded.Raise(name);
}

void SceneManager::LoadSceneSync(SceneHandle scene, LoadSceneMode loadMode)
{
    LoadSceneSync(scene.Name(), loadMode);
}

void SceneManager::AllowSceneActivation(std::string_view sceneName)
{
    // The name must be the same text the load was requested with: a load requested by path is not
    // found by its short name. If several match, the oldest in the list is taken.
    const SceneOperation* load = FindLoad(sceneName);
    if (!load)
    {
        Log::LogMsg(Log::EMsgType::eWarning, LogTag,
                    "Unable to allow scene activation for scene " + std::string(sceneName) +
                        " there is no currently a scene operation linked to this scene",
                    &Owner());
        return;
    }
    if (!load->asyncOperation->AllowSceneActivation())
        load->asyncOperation->SetAllowSceneActivation(true);
}

void SceneManager::UnloadSceneAsync(std::string_view sceneName, const Engine::Callback<>& callback)
{
    CleanupOperation();
    // The text is tried as a name first and as a path second. If neither gives a loaded scene, the
    // request ends silently and the callback does not run.
    SceneHandle scene = Scenes::GetSceneByName(sceneName);
    if (!scene.IsLoaded())
        scene = Scenes::GetSceneByPath(sceneName);
    if (!scene.IsLoaded())
        return;

    SceneOperation::Completion completion;
    if (!callback.Empty())
    {
        completion = {[this, callback](SceneOperation& done)
                      {
                          callback();
                          // Comes after the callback, so the operation is still tracked while the
                          // callback runs. The reference stays valid after the removal because the
                          // relay in `AddCallback` holds the wrapper until it returns.
                          Forget(sceneUnloadingOperation, done);
                      },
                      this};
    }
    const auto operation = SceneOperation::CreateUnloadingOperation(scene, completion);
    if (!operation)
    {
        Log::LogMsg(Log::EMsgType::eError, LogTag,
                    "Unable to unload scene : " + std::string(sceneName) + " unloading operation cannot be created.");
        return;
    }
    sceneUnloadingOperation.push_back(operation);
}

void SceneManager::UnloadSceneAsync(SceneHandle scene)
{
    UnloadSceneAsync(scene.Name());
}

void SceneManager::UnloadScenesAsync(const std::vector<std::string>& scenesName, Engine::Callback<> callback)
{
    CleanupOperation();
    const auto group = SceneOperationGroup::Create(std::move(callback));
    for (const std::string& sceneName : scenesName)
    {
        SceneHandle scene = Scenes::GetSceneByName(sceneName);
        if (!scene.IsLoaded())
            scene = Scenes::GetSceneByPath(sceneName);
        // Only tests that the handle is in the engine's scene list, so a scene still loading
        // passes here and is left to the engine to refuse below.
        if (!IsSceneLoaded(scene))
            continue;

        // A refused unload (a scene still loading, already unloading, or the last one) is reported and left
        // out, so that the group still completes with the others.
        const auto operation = SceneOperation::CreateUnloadingOperation(scene);
        if (!operation)
        {
            Log::LogMsg(Log::EMsgType::eError, LogTag,
                        "Unable to unload scene : " + sceneName + " unloading operation cannot be created.");
            continue;
        }
        OnSceneStartUnload.Raise(sceneName);
        group->AddOperation(operation);
        sceneUnloadingOperation.push_back(operation);
    }

    if (group->OperationCount() > 0)
    {
        operationGroups.push_back(group);
    }
    else
    {
        // With nothing to unload, the callback runs at once, before this method returns.
        // `LoadScenesAsync` differs: with nothing to load, its callback never runs.
        group->callback();
    }
}

void SceneManager::SetSceneActive(std::string_view sceneName, bool usePath)
{
    const SceneHandle scene = usePath ? Scenes::GetSceneByPath(sceneName) : Scenes::GetSceneByName(sceneName);
    // An unknown scene is ignored without a message, while a known one that is not loaded is
    // reported as an error.
    if (!scene.IsValid())
        return;
    if (!scene.IsLoaded())
    {
        Log::LogMsg(Log::EMsgType::eError, LogTag, "Unable to set active " + scene.Name() + " (not loaded)");
        return;
    }
    Scenes::SetActiveScene(scene);
}

void SceneManager::SetSceneActive(SceneHandle scene)
{
    if (!scene.IsValid())
        return;
    if (!scene.IsLoaded())
    {
        Log::LogMsg(Log::EMsgType::eError, LogTag, "Unable to set active " + scene.Name() + " ");
        return;
    }
    Scenes::SetActiveScene(scene);
}

// Questions about the tracked operations

const SceneManager::SceneOperation* SceneManager::FindLoad(std::string_view sceneName) const
{
    const auto found = std::find_if(sceneLoadingOperation.begin(), sceneLoadingOperation.end(),
                                    [sceneName](const auto& load) { return load->sceneName == sceneName; });
    // The pointer is borrowed from the tracked list, so it must not be kept across a request,
    // whose clean-up may free the operation.
    return found == sceneLoadingOperation.end() ? nullptr : found->get();
}

float SceneManager::CurrentLoadingPercentage() const
{
    // -1 means that no load is tracked, which also avoids dividing by zero. Otherwise the result
    // is a plain mean: loads at 1 and 0.5 give 0.75, whatever their sizes.
    if (sceneLoadingOperation.empty())
        return -1;
    float sum = 0;
    for (const auto& load : sceneLoadingOperation)
        sum += load->GetCurrentOperationPercentage();
    return sum / static_cast<float>(sceneLoadingOperation.size());
}

float SceneManager::GetCurrentLoadingPercentage(std::string_view sceneName) const
{
    const SceneOperation* load = FindLoad(sceneName);
    return load ? load->GetCurrentOperationPercentage() : -1;
}

bool SceneManager::IsCurrentlyLoading(std::string_view sceneName) const
{
    return FindLoad(sceneName) != nullptr;
}

bool SceneManager::IsLoadingScene() const
{
    // The list may still hold finished loads, so it is not enough to test whether it is empty.
    return std::any_of(sceneLoadingOperation.begin(), sceneLoadingOperation.end(),
                       [](const auto& load) { return !load->IsFinished(); });
}

bool SceneManager::IsUnloadingScene() const
{
    return std::any_of(sceneUnloadingOperation.begin(), sceneUnloadingOperation.end(),
                       [](const auto& unload) { return !unload->IsFinished(); });
}

// Questions about the scene list and the build list

bool SceneManager::IsSceneLoaded(std::string_view name, bool usePath) const
{
    for (const SceneHandle& scene : RetrieveAllLoadedScene())
    {
        // The first scene in the list with this name or path decides; one that is listed but still
        // loading gives false.
        if ((usePath ? scene.Path() : scene.Name()) == name)
            return scene.IsLoaded();
    }
    return false;
}

bool SceneManager::IsSceneLoaded(SceneHandle scene) const
{
    const auto scenes = RetrieveAllLoadedScene();
    return std::find(scenes.begin(), scenes.end(), scene) != scenes.end();
}

std::vector<std::string> SceneManager::GetLoadedScenes() const
{
    std::vector<std::string> names;
    for (const SceneHandle& scene : RetrieveAllLoadedScene())
    {
        // Listed scenes that are not loaded are skipped, so the result can be shorter than
        // `GetSceneLoadedCount` says.
        if (scene.IsLoaded())
            names.push_back(scene.Name());
    }
    return names;
}

int SceneManager::GetSceneLoadedCount() const
{
    return Scenes::SceneCount();
}

SceneHandle SceneManager::RetrieveLoadedSceneByName(std::string_view name) const
{
    // The handle is passed on unchecked, so callers should test it with `IsValid` or `IsLoaded`,
    // as the methods above do.
    return Scenes::GetSceneByName(name);
}

SceneHandle SceneManager::RetrieveLoadedSceneByPath(std::string_view path) const
{
    return Scenes::GetSceneByPath(path);
}

std::vector<SceneHandle> SceneManager::RetrieveAllLoadedScene() const
{
    const int count = GetSceneLoadedCount();
    std::vector<SceneHandle> scenes;
    scenes.reserve(static_cast<std::size_t>(count));
    // Takes a snapshot in the engine's order, whatever each scene's load state; later loads and
    // unloads do not change it.
    for (int index = 0; index < count; ++index)
        scenes.push_back(Scenes::GetSceneAt(index));
    return scenes;
}

bool SceneManager::SceneExist(std::string_view name) const
{
    for (int index = 0; index < Scenes::BuildSceneCount(); ++index)
    {
        // An exact, case-sensitive comparison with the build list; whether the scene is loaded
        // plays no part.
        if (Scenes::BuildSceneName(index) == name)
            return true;
    }
    return false;
}

std::vector<std::string> SceneManager::RetrieveAllBuildedScenesPath() const
{
    std::vector<std::string> paths;
    paths.reserve(static_cast<std::size_t>(Scenes::BuildSceneCount()));
    // A path's position in the result is its build index.
    for (int index = 0; index < Scenes::BuildSceneCount(); ++index)
        paths.push_back(Scenes::BuildScenePath(index));
    return paths;
}

std::string SceneManager::GetScenePath(std::string_view name)
{
    for (int index = 0; index < Scenes::BuildSceneCount(); ++index)
    {
        if (Scenes::BuildSceneName(index) == name)
            return Scenes::BuildScenePath(index);
    }
    // An unknown name gives the text "null", not an empty string, so callers must compare with
    // that text.
    return NoScenePath;
}

std::string SceneManager::GetAssetScenePath(std::string_view)
{
    return NoScenePath;
}

} // namespace Maldrek
