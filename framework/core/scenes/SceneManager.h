#pragma once

#include "engine/core/Callback.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Scenes.h"
#include "framework/core/singletons/SingletonBehavior.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Maldrek
{

/// The framework's front for scene loading: asynchronous loads and unloads kept as tracked operations,
/// groups of them with one callback, loads whose activation is held until the caller allows it, a loading
/// percentage, static notifications of starting and finished loads, and questions about the scene list.
/// It lives in the persistent first scene; scenes are named by name or path, and load additively by default.
class SceneManager : public Utils::SingletonBehavior<SceneManager>
{
public:
    /// A static notification that passes a scene's name. Handlers may be added and removed from any thread:
    /// each change swaps in a whole new list, so a raise always runs one complete list. It is raised on the
    /// main thread only, and its handlers belong to the run (a new application starts with none).
    class SceneEvent
    {
    public:
        using Handler = Engine::Callback<const std::string&>;

        void Add(const Handler& handler);
        void Remove(const Handler& handler);
        SceneEvent& operator+=(const Handler& handler);
        SceneEvent& operator-=(const Handler& handler);

    private:
        friend class SceneManager;

        /// The list as one immutable value behind an atomic pointer; a reset empties it.
        struct HandlerList
        {
            HandlerList() = default;
            HandlerList(HandlerList&& other) noexcept;
            HandlerList& operator=(HandlerList&& other) noexcept;

            std::atomic<std::shared_ptr<const Handler>> current;
        };

        void Raise(const std::string& sceneName) const;

        Engine::PerRun<HandlerList> handlers;
    };

    /// One tracked load or unload: the engine's operation, and the scene it is for. Operations are made only
    /// by the two factories and live in shared pointers; a completion callback runs only while the
    /// operation is still held somewhere (the manager holds its own until they are cleaned up).
    class SceneOperation : public std::enable_shared_from_this<SceneOperation>
    {
        /// Only the factories can name it, so every operation is shared.
        struct Made
        {
            explicit Made() = default;
        };

    public:
        using Completion = Engine::Callback<SceneOperation&>;

        explicit SceneOperation(Made) {}

        /// None when the engine cannot load that scene (it is not in the build list).
        static std::shared_ptr<SceneOperation>
        CreateLoadingOperation(std::string_view sceneToLoad,
                               Engine::LoadSceneMode loadMode = Engine::LoadSceneMode::Additive,
                               bool allowSceneActivation = true, const Completion& callback = {});
        /// None when the engine refuses to unload that scene.
        static std::shared_ptr<SceneOperation> CreateUnloadingOperation(Engine::SceneHandle sceneToUnload,
                                                                        const Completion& callback = {});

        /// One more callback for the completion; callbacks run in the order they were added.
        void AddCallback(const Completion& callback);

        /// From 0 to 1. A held load reaches 1 when it has come as far as it can without activation.
        float GetCurrentOperationPercentage() const;
        /// The engine's own done flag.
        bool IsFinished() const;
        /// Done, or, for a held load, as far as it can go without activation.
        bool OperationFinished() const;

        std::shared_ptr<Engine::AsyncOperation> asyncOperation;
        bool isLoadingOperation = false;
        std::string sceneName; ///< For a load, the name that was asked for.

    private:
        bool IsHeldLoad() const;
    };

    /// Operations bound together with one callback, which runs once when all of them are finished.
    class SceneOperationGroup : public std::enable_shared_from_this<SceneOperationGroup>
    {
        /// Only `Create` can name it, so every group is shared.
        struct Made
        {
            explicit Made() = default;
        };

    public:
        explicit SceneOperationGroup(Made, Engine::Callback<> callback) : callback(std::move(callback)) {}

        static std::shared_ptr<SceneOperationGroup> Create(Engine::Callback<> callback = {});

        /// Nothing once the group is done; otherwise the operation's completion tests the group.
        void AddOperation(const std::shared_ptr<SceneOperation>& operation);
        int OperationCount() const { return static_cast<int>(operations.size()); }
        bool IsDone() const { return isDone; }
        /// Completes the group, at most once, when every operation is finished.
        void VerifyGroupOperation();

        Engine::Callback<> callback;

    private:
        std::vector<std::shared_ptr<SceneOperation>> operations;
        bool isDone = false;
    };

    static void Describe(auto& fields)
    {
        SingletonBehavior::Describe(fields);
        fields("applySettings", &SceneManager::applySettings);
        fields("asyncLoadSliceTime", &SceneManager::asyncLoadSliceTime);
        fields("asyncUploadBufferSize", &SceneManager::asyncUploadBufferSize);
        fields("asyncUploadBufferPersistent", &SceneManager::asyncUploadBufferPersistent);
        fields("verifyGroupsInUpdate", &SceneManager::verifyGroupsInUpdate);
    }

    static SceneEvent OnSceneStartLoad;
    static SceneEvent OnSceneLoaded;
    static SceneEvent OnSceneStartUnload;
    static SceneEvent OnSceneUnloaded; ///< No unload raises it yet.

    bool applySettings = true;               ///< Hand the three upload settings to the engine at set-up.
    std::int32_t asyncLoadSliceTime = 2;     ///< Upload time per frame, in milliseconds.
    std::int32_t asyncUploadBufferSize = 16; ///< Upload buffer, in megabytes.
    bool asyncUploadBufferPersistent = false;
    bool verifyGroupsInUpdate = false; ///< Test every group each frame, which groups of held loads need.

    // Loading and unloading. Every asynchronous request first forgets the finished operations and groups.
    void LoadSceneAsync(std::string_view sceneName, Engine::LoadSceneMode loadMode = Engine::LoadSceneMode::Additive,
                        bool allowSceneActivation = true, const Engine::Callback<>& callback = {});
    /// Note that the activation is held by default.
    void LoadSceneAsync(Engine::SceneHandle sceneToLoad,
                        Engine::LoadSceneMode loadMode = Engine::LoadSceneMode::Additive,
                        bool enableSceneActivation = false);
    /// Additive loads as one group; the callback runs once all are finished. Nothing for an empty list.
    void LoadScenesAsync(const std::vector<std::string>& scenesName, bool allowSceneActivation = true,
                         Engine::Callback<> callback = {});
    void LoadSceneSync(std::string_view sceneName, Engine::LoadSceneMode loadMode = Engine::LoadSceneMode::Additive);
    void LoadSceneSync(Engine::SceneHandle scene, Engine::LoadSceneMode loadMode = Engine::LoadSceneMode::Additive);
    void AllowSceneActivation(std::string_view sceneName);
    /// Nothing at all when the scene is not loaded.
    void UnloadSceneAsync(std::string_view sceneName, const Engine::Callback<>& callback = {});
    void UnloadSceneAsync(Engine::SceneHandle scene);
    /// One group of the scenes that are in the list; the callback runs at once when none could be started.
    void UnloadScenesAsync(const std::vector<std::string>& scenesName, Engine::Callback<> callback = {});
    void SetSceneActive(std::string_view sceneName, bool usePath = false);
    void SetSceneActive(Engine::SceneHandle scene);

    // Questions about the tracked operations
    float CurrentLoadingPercentage() const; ///< The mean over the tracked loads; -1 when there is none.
    float GetCurrentLoadingPercentage(std::string_view sceneName) const; ///< -1 when there is no such load.
    bool IsCurrentlyLoading(std::string_view sceneName) const;           ///< Finished loads count until cleaned up.
    bool IsLoadingScene() const;
    bool IsUnloadingScene() const;

    // Questions about the scene list and the build list
    /// Whether the first scene of that name (or path) in the list has loaded; false when none matches.
    bool IsSceneLoaded(std::string_view name, bool usePath = false) const;
    /// Whether the scene is in the list, loaded or not.
    bool IsSceneLoaded(Engine::SceneHandle scene) const;
    std::vector<std::string> GetLoadedScenes() const;
    int GetSceneLoadedCount() const; ///< Scenes loaded or being loaded.
    Engine::SceneHandle RetrieveLoadedSceneByName(std::string_view name) const;
    Engine::SceneHandle RetrieveLoadedSceneByPath(std::string_view path) const;
    std::vector<Engine::SceneHandle> RetrieveAllLoadedScene() const;
    bool SceneExist(std::string_view name) const; ///< In the build list.
    std::vector<std::string> RetrieveAllBuildedScenesPath() const;
    static std::string GetScenePath(std::string_view name); ///< "null" when not in the build list.
    static std::string GetAssetScenePath(std::string_view sceneName);

protected:
    void SingletonAwake() override;
    void OnFrame() override;

private:
    void CleanupOperation();
    void Event_OnSceneLoaded(SceneOperation& operation);
    void Event_OnSceneUnloaded(SceneOperation& operation);

    /// The first tracked load of that scene name, or none.
    const SceneOperation* FindLoad(std::string_view sceneName) const;

    std::vector<std::shared_ptr<SceneOperation>> sceneLoadingOperation; ///< Oldest first.
    std::vector<std::shared_ptr<SceneOperation>> sceneUnloadingOperation;
    std::vector<std::shared_ptr<SceneOperationGroup>> operationGroups;
};

} // namespace Maldrek
