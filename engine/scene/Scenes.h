#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine
{

enum class LoadSceneMode
{
    Single,   ///< Replace every loaded scene.
    Additive, ///< Add to the loaded scenes.
};

/// A scene as the scene list names it: a value that tells its name, path, whether it is valid and whether
/// it has finished loading. It stays valid as long as the scene is in the list.
class SceneHandle
{
public:
    SceneHandle() = default;
    explicit SceneHandle(int id) : id(id) {}

    bool IsValid() const;
    bool IsLoaded() const;
    std::string Name() const;
    std::string Path() const;
    int BuildIndex() const;
    int Id() const { return id; }
    Scene* Get() const;

    bool operator==(const SceneHandle&) const = default;

private:
    int id = 0;
};

/// A load or unload that finishes in a later frame. A held load stops at progress 0.9 until its activation
/// is allowed; completion callbacks run on the main thread, after the scene's creation hooks.
class AsyncOperation
{
public:
    static constexpr float HeldProgress = 0.9f; ///< Where a load waits while its activation is held.

    float Progress() const { return progress; }
    bool IsDone() const { return done; }
    bool AllowSceneActivation() const { return allowActivation; }
    void SetAllowSceneActivation(bool allow) { allowActivation = allow; }
    const std::string& SceneName() const { return sceneName; }

    /// Runs once when the operation is done; a callback added after that runs at once.
    void OnCompleted(const Callback<AsyncOperation&>& callback);

private:
    friend class Scenes;

    std::string sceneName;
    float progress = 0;
    bool done = false;
    bool allowActivation = true;
    Callback<AsyncOperation&> completed;
};

/// How a device that streams loaded data to its graphics memory in the background paces it. Our loads build
/// a scene in one step of the frame, so these are kept and read back but change nothing.
struct AsyncUploadSettings
{
    int timeSliceMilliseconds = 2; ///< Upload time per frame.
    int bufferSizeMegabytes = 16;  ///< The upload buffer.
    bool persistentBuffer = false; ///< Keep the buffer between loads.
};

/// The scene list of the run: loading (single or additive, at once or over frames), unloading, the active
/// scene, the build list, and the objects kept across loads. Scene files live in the data folder under
/// "scenes/"; the build list is "scenes/build.json", an array of scene names in build order.
class Scenes
{
public:
    // The build list
    static int BuildSceneCount();
    static std::string BuildScenePath(int buildIndex); ///< Empty when there is no such scene.
    static std::string BuildSceneName(int buildIndex);
    static int BuildIndexOf(std::string_view nameOrPath); ///< -1 when not in the build list.

    // Loading
    static SceneHandle LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    /// None, after an error, when the scene is not in the build list.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    /// None when the scene is not loaded, or is the last one loaded.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(SceneHandle scene);
    /// An empty scene, loaded at once and added to the list.
    static SceneHandle CreateScene(std::string name);

    static const AsyncUploadSettings& UploadSettings();
    static void SetUploadSettings(const AsyncUploadSettings& settings);

    // The list
    static int SceneCount(); ///< Scenes loaded or being loaded, the kept-objects scene not counted.
    static SceneHandle GetSceneAt(int index);
    static SceneHandle GetSceneByName(std::string_view name); ///< Invalid when not in the list.
    static SceneHandle GetSceneByPath(std::string_view path);
    static SceneHandle ActiveScene();
    static bool SetActiveScene(SceneHandle scene); ///< False when it is not loaded.

    /// Where new objects go: the active scene, or the kept-objects scene while no scene is loaded.
    static Scene& ActiveSceneForNewObjects();

    /// Keeps a top-level object (and what is under it) alive across scene loads.
    static void DontDestroyOnLoad(SceneObject& object);
    static bool IsKeptAcrossLoads(const SceneObject& object);

    /// Every object of every loaded scene, kept objects included; inactive ones when asked.
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false)
    {
        std::vector<T*> found;
        for (Scene* scene : LiveScenes())
        {
            for (SceneObject* root : scene->Roots())
                for (T* component : root->GetComponentsInChildren<T>(includeInactive))
                    found.push_back(component);
        }
        return found;
    }

    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false)
    {
        for (Scene* scene : LiveScenes())
        {
            for (SceneObject* root : scene->Roots())
                if (T* component = root->GetComponentInChildren<T>(includeInactive))
                    return component;
        }
        return nullptr;
    }

    /// Visits the components of exactly `type` (not of types derived from it) on the objects of every loaded scene,
    /// kept objects included, in order of creation and without searching the scenes: the cost follows the number
    /// of such components. Inactive objects' components only when asked. `visit` must not delete components at
    /// once (`Destroy` is fine).
    static void ForEachComponentOfType(const std::type_info& type, const std::function<void(Component&)>& visit,
                                       bool includeInactive = false);

    /// The loaded scenes and the kept-objects scene, in list order.
    static std::vector<Scene*> LiveScenes();

    // Steps of the frame, called by the application.
    static void Start();         ///< Makes the first, empty scene.
    static void FinishPending(); ///< Runs the loads and unloads that are due this frame.
    static void UnloadEverything();
};

namespace Detail
{
inline std::vector<Scene*> LiveScenes()
{
    return Scenes::LiveScenes();
}
} // namespace Detail

} // namespace Engine
