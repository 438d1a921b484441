/*
 * Keeps the list of scenes and carries out loading, unloading and the choice of the active scene.
 * A scene is named by its id, and each use looks it up again, so a handle to a removed scene
 * simply finds nothing. `LoadScene` does all its work at once; the asynchronous calls only queue a
 * request, and `FinishPending` takes the queues up in a later frame. Both ways of loading meet in
 * `ActivateScene`, which builds the objects and then runs their hooks. Hooks and callbacks may
 * call back into this code, so lists are moved out or looked up again around them. One further
 * scene, `kept`, stands outside the list and so outlives single loads.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/Assets.h"
#include "engine/assets/FileReading.h"
#include "engine/core/Console.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Schedule.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <future>

namespace Engine
{

namespace
{
/// A scene file as read and parsed away from the main thread: the tree, or why there is none.
struct SceneRead
{
    // None when reading or parsing failed; `error` then says why. The error travels with the
    // result so that it is reported by whoever takes it up, not by the reading thread.
    std::optional<Data> file;
    std::string error;
};

// A load waiting for `FinishPending`. It holds the scene's id, not a pointer, because the scene
// may be removed while the load waits.
struct PendingLoad
{
    // Shared with the caller, who watches the progress and may hold back the activation.
    std::shared_ptr<AsyncOperation> operation;
    int sceneId = 0;
    LoadSceneMode mode = LoadSceneMode::Single;
    // `FinishPending` leaves the load alone until the frame count has passed this.
    std::int64_t requestFrame = 0;
    std::future<SceneRead> reading; ///< Started at the request; taken up in a later frame.
    std::optional<Data> file;
    // Tells a file not yet taken up from one that failed, as `file` is empty in both cases. The
    // future can be asked for its result only once.
    bool read = false;
};

// An unload waiting for `FinishPending`, by the scene's id.
struct PendingUnload
{
    std::shared_ptr<AsyncOperation> operation;
    int sceneId = 0;
};

struct SceneState
{
    std::vector<std::unique_ptr<Scene>> scenes; ///< In list order.
    std::unique_ptr<Scene> kept;                ///< The objects kept across loads.
    // The active scene's id, or 0 when there is none.
    int activeId = 0;
    std::vector<PendingLoad> loads;
    std::vector<PendingUnload> unloads;
    std::vector<std::string> buildList;
    bool buildListRead = false;
    AsyncUploadSettings uploadSettings;
    std::future<void> releasing; ///< The last built scene file's tree, let go of away from the main thread.
};

PerRun<SceneState> sScenes;

std::int64_t CurrentFrame();

// Reads the list on first use and keeps it. A build index is a position in this list.
const std::vector<std::string>& BuildList()
{
    auto& state = *sScenes;
    if (state.buildListRead)
        return state.buildList;
    // Set before reading, so that a missing or broken file gives an empty list without being read,
    // or reported, again at each call.
    state.buildListRead = true;
    const auto text = Assets::ReadText("scenes/build.json");
    if (!text)
        return state.buildList;
    std::string error;
    const auto list = ParseJson(*text, &error);
    if (!list || !list->IsArray())
    {
        Console::Error(fmt::format("scenes/build.json: {}", list ? "expected a list of scene names" : error));
        return state.buildList;
    }
    for (const Data& name : list->Items())
    {
        if (!name.IsString() || name.AsString().empty())
        {
            Console::Error("scenes/build.json: expected a list of scene names; an entry that is not one is left out");
            // Left-out entries take no index: in ["a", 5, "b"], "b" has the build index 1.
            continue;
        }
        state.buildList.push_back(name.AsString());
    }
    return state.buildList;
}

std::string PathOf(const std::string& name)
{
    return "scenes/" + name + ".json";
}

// Finds scenes that are still being loaded too, and the kept one; callers that need a loaded scene
// check for it themselves.
Scene* FindScene(int id)
{
    auto& state = *sScenes;
    for (const auto& scene : state.scenes)
        if (scene->Id() == id)
            return scene.get();
    if (state.kept && state.kept->Id() == id)
        return state.kept.get();
    return nullptr;
}

/// Destroys a scene's objects, hooks included, and takes it out of the list.
void RemoveScene(int id)
{
    auto& state = *sScenes;
    const auto found =
        std::find_if(state.scenes.begin(), state.scenes.end(), [id](const auto& scene) { return scene->Id() == id; });
    if (found == state.scenes.end())
        return;
    Scene& scene = **found;
    // Takes the last root each time and asks again, since the hooks may add or remove roots. Roots
    // that they add to this scene go as well.
    while (!scene.Roots().empty())
        Schedule::DestroyImmediately(*scene.Roots().back());
    // Looked up afresh, because the hooks that ran above may have changed the list and `found` may
    // no longer be valid. The scene itself is held here until the function ends.
    std::unique_ptr<Scene> removed = std::move(*std::find_if(
        state.scenes.begin(), state.scenes.end(), [id](const auto& candidate) { return candidate->Id() == id; }));
    // Moving the scene out left an empty pointer in the list, which this takes away.
    std::erase_if(state.scenes, [](const auto& candidate) { return !candidate; });
    if (state.activeId == id)
    {
        const auto firstLoaded = std::find_if(state.scenes.begin(), state.scenes.end(),
                                              [](const auto& candidate) { return candidate->IsLoaded(); });
        // The first loaded scene in the list takes over. With none, new objects go to the kept
        // scene until another scene becomes active.
        state.activeId = firstLoaded == state.scenes.end() ? 0 : (*firstLoaded)->Id();
    }
}

/// Builds a scene from its file, and runs its creation hooks.
void ActivateScene(Scene& scene, const Data& file, LoadSceneMode mode)
{
    auto& state = *sScenes;
    if (mode == LoadSceneMode::Single)
    {
        // Ids are gathered first, as `RemoveScene` changes the list being walked. Scenes still
        // waiting to be loaded are removed too; the kept scene is not in the list, so it stays.
        std::vector<int> others;
        for (const auto& other : state.scenes)
            if (other.get() != &scene)
                others.push_back(other->Id());
        for (const int other : others)
            RemoveScene(other);
    }
    SceneFile::Load(scene, file, scene.Path());
    scene.SetLoaded(true);
    // Set before the hooks run, so that in a single load the objects they create land in this
    // scene. An additive load leaves the active scene alone unless there is none.
    if (mode == LoadSceneMode::Single || state.activeId == 0)
        state.activeId = scene.Id();
    // The hooks of one root may delete another, so handles are gathered first and each is looked
    // up just before use.
    std::vector<ObjectHandle> roots;
    for (const SceneObject* root : scene.Roots())
        roots.push_back(root->Handle());
    for (const ObjectHandle handle : roots)
        if (auto* root = static_cast<SceneObject*>(Object::Find(handle)))
            Schedule::ActivateTree(*root);
}

// Also runs on the reading thread, so it writes nothing to the console and hands the error back in
// the result.
SceneRead ParseSceneFile(const std::optional<std::string>& text)
{
    SceneRead read;
    if (!text)
        read.error = "the scene file cannot be read";
    else
        read.file = ParseJson(*text, &read.error);
    return read;
}

// Writes the error to the console, with the scene's path, and passes on the tree or none.
std::optional<Data> Report(const std::string& path, SceneRead read)
{
    if (!read.file)
        Console::Error(fmt::format("{}: {}", path, read.error));
    return std::move(read.file);
}

std::optional<Data> ReadSceneFile(const std::string& path)
{
    return Report(path, ParseSceneFile(Assets::ReadText(path)));
}

/// Reads and parses a scene file on a thread of its own, which is most of a load's time: the frames until the
/// load is taken up go on meanwhile. The path is checked here, on the main thread; the thread touches only the
/// file and what it makes of it.
std::future<SceneRead> StartReadingSceneFile(const std::string& path)
{
    std::optional<std::filesystem::path> file = Assets::Resolve(path);
    if (!file)
    {
        // A future that is ready at once, holding the same error as an unreadable file, so the
        // taker needs no special case.
        std::promise<SceneRead> refused;
        refused.set_value(ParseSceneFile(std::nullopt));
        return refused.get_future();
    }
    // Where no thread can be had, the read waits for the frame that takes the load up.
    return std::async(std::launch::async | std::launch::deferred,
                      [file = std::move(*file)] { return ParseSceneFile(ReadWholeFile(file)); });
}

// Runs the callbacks once. They are moved out first, and `done` must already be true, so that a
// callback added while these run is called straight away and not stored in a list that nobody will
// run.
void Complete(AsyncOperation& operation, Callback<AsyncOperation&>& completed)
{
    const Callback<AsyncOperation&> callbacks = std::exchange(completed, {});
    callbacks(operation);
}
} // namespace

// Scene handles

Scene* SceneHandle::Get() const
{
    // Looked up on each call; the pointer should not be kept, as the scene can be removed later.
    return FindScene(id);
}

bool SceneHandle::IsValid() const
{
    return Get() != nullptr;
}

bool SceneHandle::IsLoaded() const
{
    const Scene* scene = Get();
    return scene && scene->IsLoaded();
}

std::string SceneHandle::Name() const
{
    const Scene* scene = Get();
    return scene ? scene->Name() : std::string();
}

std::string SceneHandle::Path() const
{
    const Scene* scene = Get();
    return scene ? scene->Path() : std::string();
}

int SceneHandle::BuildIndex() const
{
    const Scene* scene = Get();
    // -1 stands both for a scene that is gone and for one made by `CreateScene`.
    return scene ? scene->BuildIndex() : -1;
}

void AsyncOperation::OnCompleted(const Callback<AsyncOperation&>& callback)
{
    // A callback added after the end is called at once, so the caller need not check whether the
    // operation has finished.
    if (done)
        callback(*this);
    else
        completed += callback;
}

// The build list

int Scenes::BuildSceneCount()
{
    return static_cast<int>(BuildList().size());
}

std::string Scenes::BuildSceneName(int buildIndex)
{
    const auto& list = BuildList();
    // An empty name means out of range and nothing else, since the list takes in no empty names.
    // `BuildScenePath` relies on that.
    return buildIndex >= 0 && buildIndex < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(buildIndex)]
                                                                         : std::string();
}

std::string Scenes::BuildScenePath(int buildIndex)
{
    const std::string name = BuildSceneName(buildIndex);
    return name.empty() ? name : PathOf(name);
}

// Takes "intro" as well as "scenes/intro.json". When a name is listed twice, the first index is
// given; -1 when it is absent.
int Scenes::BuildIndexOf(std::string_view nameOrPath)
{
    const auto& list = BuildList();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == nameOrPath || PathOf(list[i]) == nameOrPath)
            return static_cast<int>(i);
    return -1;
}

// Loading

SceneHandle Scenes::LoadScene(std::string_view name, LoadSceneMode mode)
{
    const int buildIndex = BuildIndexOf(name);
    if (buildIndex < 0)
    {
        Console::Error(fmt::format("The scene {} cannot be loaded: it is not in the build list", name));
        return {};
    }
    const std::string sceneName = BuildSceneName(buildIndex);
    // Read before the scene is added, so a file that fails leaves the list, the other scenes and
    // the active scene as they were.
    const auto file = ReadSceneFile(PathOf(sceneName));
    if (!file)
        return {};
    auto& state = *sScenes;
    state.scenes.push_back(std::make_unique<Scene>(sceneName, PathOf(sceneName), buildIndex));
    // The scene lives on the heap, so this reference holds even if hooks make the list grow.
    Scene& scene = *state.scenes.back();
    ActivateScene(scene, *file, mode);
    return SceneHandle(scene.Id());
}

std::shared_ptr<AsyncOperation> Scenes::LoadSceneAsync(std::string_view name, LoadSceneMode mode)
{
    const int buildIndex = BuildIndexOf(name);
    if (buildIndex < 0)
    {
        Console::Error(fmt::format("The scene {} cannot be loaded: it is not in the build list", name));
        return nullptr;
    }
    auto& state = *sScenes;
    const std::string sceneName = BuildSceneName(buildIndex);
    // The scene joins the list at once, not yet loaded: it counts in `SceneCount` and can be found
    // by name, but it holds no objects until its load is taken up.
    state.scenes.push_back(std::make_unique<Scene>(sceneName, PathOf(sceneName), buildIndex));

    auto operation = std::make_shared<AsyncOperation>();
    operation->sceneName = sceneName;
    state.loads.push_back({operation, state.scenes.back()->Id(), mode, CurrentFrame(),
                           StartReadingSceneFile(PathOf(sceneName)), std::nullopt, false});
    return operation;
}

std::shared_ptr<AsyncOperation> Scenes::UnloadSceneAsync(SceneHandle handle)
{
    auto& state = *sScenes;
    Scene* scene = handle.Get();
    // The result is null, with nothing queued, for a scene that is gone, not loaded yet, or the
    // kept one.
    if (!scene || !scene->IsLoaded() || scene == state.kept.get())
        return nullptr;
    const auto loadedCount = std::count_if(state.scenes.begin(), state.scenes.end(),
                                           [](const auto& candidate) { return candidate->IsLoaded(); });
    const bool alreadyUnloading =
        std::any_of(state.unloads.begin(), state.unloads.end(),
                    [&](const PendingUnload& unload) { return unload.sceneId == scene->Id(); });
    // Scenes still being loaded do not count: with one loaded and one on its way the count is 1,
    // and the request is refused. A second request for the same scene is refused too.
    if (loadedCount <= 1 || alreadyUnloading)
        return nullptr;

    auto operation = std::make_shared<AsyncOperation>();
    operation->sceneName = scene->Name();
    state.unloads.push_back({operation, scene->Id()});
    return operation;
}

SceneHandle Scenes::CreateScene(std::string name)
{
    auto& state = *sScenes;
    // There is no file behind it, hence the empty path, which `GetSceneByPath` never matches.
    state.scenes.push_back(std::make_unique<Scene>(std::move(name), std::string(), -1));
    Scene& scene = *state.scenes.back();
    scene.SetLoaded(true);
    if (state.activeId == 0)
        state.activeId = scene.Id();
    return SceneHandle(scene.Id());
}

const AsyncUploadSettings& Scenes::UploadSettings()
{
    return sScenes->uploadSettings;
}

void Scenes::SetUploadSettings(const AsyncUploadSettings& settings)
{
    sScenes->uploadSettings = settings;
}

// Takes up the queued work, unloads before loads. Both queues are moved out first, so requests
// made by hooks and callbacks go into fresh queues and cannot disturb the loops.
void Scenes::FinishPending()
{
    auto& state = *sScenes;

    // Unloads asked for in earlier frames.
    for (PendingUnload& unload : std::exchange(state.unloads, {}))
    {
        RemoveScene(unload.sceneId);
        unload.operation->progress = 1;
        // Set before the callbacks run, so that they see a finished operation.
        unload.operation->done = true;
        Complete(*unload.operation, unload.operation->completed);
    }

    // Loads asked for in earlier frames: read them, then build those whose activation is allowed, in order.
    const std::int64_t frame = CurrentFrame();
    std::vector<PendingLoad> loads = std::exchange(state.loads, {});
    std::vector<PendingLoad> waiting;
    for (std::size_t i = 0; i < loads.size(); ++i)
    {
        PendingLoad& load = loads[i];
        // A request made in this frame waits for a later one, even if its file has been read
        // already.
        if (load.requestFrame >= frame)
        {
            waiting.push_back(std::move(load));
            continue;
        }
        Scene* scene = FindScene(load.sceneId);
        // The scene was removed while its load waited, for instance by a single load before it, so
        // there is nothing left to build.
        if (!scene)
            continue;
        if (!load.read)
        {
            // Waits here if the reading thread has not finished. Without a thread, the file is
            // read and parsed at this point.
            load.file = Report(scene->Path(), load.reading.get());
            load.read = true;
            load.operation->progress = AsyncOperation::HeldProgress;
        }
        // A held load keeps every later load waiting, as activation goes in request order.
        if (!load.operation->allowActivation || !waiting.empty())
        {
            waiting.push_back(std::move(load));
            continue;
        }
        if (!load.file)
            load.file = Data::MakeObject();
        ActivateScene(*scene, *load.file, load.mode);
        // Freeing a level's tree of values is some milliseconds, which the frame need not wait for.
        state.releasing = std::async(std::launch::async | std::launch::deferred,
                                     [tree = std::move(load.file)]() mutable { tree.reset(); });
        load.operation->progress = 1;
        load.operation->done = true;
        Complete(*load.operation, load.operation->completed);
    }
    // Requests made by the callbacks above come after those still waiting.
    waiting.insert(waiting.end(), std::make_move_iterator(state.loads.begin()),
                   std::make_move_iterator(state.loads.end()));
    state.loads = std::move(waiting);
}

// The list

int Scenes::SceneCount()
{
    return static_cast<int>(sScenes->scenes.size());
}

// The index runs over the whole list, scenes still being loaded included, but not the kept scene.
// Out of range gives a handle to nothing.
SceneHandle Scenes::GetSceneAt(int index)
{
    const auto& scenes = sScenes->scenes;
    if (index < 0 || index >= static_cast<int>(scenes.size()))
        return {};
    return SceneHandle(scenes[static_cast<std::size_t>(index)]->Id());
}

// With several scenes of one name, the first in the list is given.
SceneHandle Scenes::GetSceneByName(std::string_view name)
{
    for (const auto& scene : sScenes->scenes)
        if (scene->Name() == name)
            return SceneHandle(scene->Id());
    return {};
}

SceneHandle Scenes::GetSceneByPath(std::string_view path)
{
    for (const auto& scene : sScenes->scenes)
        if (!scene->Path().empty() && scene->Path() == path)
            return SceneHandle(scene->Id());
    return {};
}

SceneHandle Scenes::ActiveScene()
{
    return SceneHandle(sScenes->activeId);
}

// Refuses a scene that is not loaded, and the kept one; the active scene then stays as it was.
bool Scenes::SetActiveScene(SceneHandle handle)
{
    Scene* scene = handle.Get();
    if (!scene || !scene->IsLoaded() || scene == sScenes->kept.get())
        return false;
    sScenes->activeId = scene->Id();
    return true;
}

// Always gives a scene: without an active one, new objects go to the kept scene, which is made
// when first needed.
Scene& Scenes::ActiveSceneForNewObjects()
{
    auto& state = *sScenes;
    if (Scene* active = FindScene(state.activeId))
        return *active;
    if (!state.kept)
        state.kept = std::make_unique<Scene>("DontDestroyOnLoad", std::string(), -1);
    return *state.kept;
}

void Scenes::DontDestroyOnLoad(SceneObject& object)
{
    auto& state = *sScenes;
    if (object.Parent())
    {
        Console::Warning("Only a top-level object can be kept across scene loads", &object);
        return;
    }
    // An object of a template, or one that belongs to nothing, is left alone, as is one that is
    // kept already.
    if (!object.OwningScene() || object.OwningScene() == state.kept.get())
        return;
    if (!state.kept)
        state.kept = std::make_unique<Scene>("DontDestroyOnLoad", std::string(), -1);
    state.kept->SetLoaded(true);
    // Comes before `SetHome`, while the object still names its old scene, whose list of roots it
    // must leave.
    object.OwningScene()->RemoveRoot(object);
    object.SetHome(state.kept.get(), nullptr);
    state.kept->AddRoot(object);
}

bool Scenes::IsKeptAcrossLoads(const SceneObject& object)
{
    // The first check matters while nothing is kept: an object without a scene would otherwise
    // match the empty pointer.
    return object.OwningScene() && object.OwningScene() == sScenes->kept.get();
}

std::vector<Scene*> Scenes::LiveScenes()
{
    auto& state = *sScenes;
    std::vector<Scene*> live;
    for (const auto& scene : state.scenes)
        if (scene->IsLoaded())
            live.push_back(scene.get());
    // Added without asking whether it is loaded, since `ActiveSceneForNewObjects` makes this scene
    // without marking it so.
    if (state.kept)
        live.push_back(state.kept.get());
    return live;
}

void Scenes::ForEachComponentOfType(const std::type_info& type, const std::function<void(Component&)>& visit,
                                    bool includeInactive)
{
    if (Component::CountOfType(type) == 0)
        return;
    const std::vector<Scene*> live = LiveScenes();
    Component::ForEachOfType(type,
                             [&](Component& component)
                             {
                                 const SceneObject& owner = component.Owner();
                                 if (!includeInactive && !owner.ActiveInHierarchy())
                                     return;
                                 // Components of templates are registered by type as well; their
                                 // owners have no scene, so this check leaves them out.
                                 if (std::find(live.begin(), live.end(), owner.OwningScene()) != live.end())
                                     visit(component);
                             });
}

// Makes sure that there is a scene to put objects in; `CreateScene` also makes it the active one
// when there is none.
void Scenes::Start()
{
    if (sScenes->scenes.empty())
        CreateScene("Untitled");
}

void Scenes::UnloadEverything()
{
    auto& state = *sScenes;
    // Pending requests are dropped first, and their callbacks are not called.
    state.loads.clear();
    state.unloads.clear();
    while (!state.scenes.empty())
        RemoveScene(state.scenes.back()->Id());
    // Comes after the listed scenes, because objects that their last hooks create may land in the
    // kept scene once no scene is active.
    if (state.kept)
        while (!state.kept->Roots().empty())
            Schedule::DestroyImmediately(*state.kept->Roots().back());
    state.kept.reset();
}

namespace
{
std::int64_t CurrentFrame()
{
    return Time::FrameCount();
}
} // namespace

} // namespace Engine
