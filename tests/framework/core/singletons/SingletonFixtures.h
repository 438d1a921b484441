#pragma once

#include "engine/core/PerRun.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "framework/core/singletons/SingleBehavior.h"
#include "framework/core/singletons/SingletonBehavior.h"
#include "tests/framework/core/FrameworkTest.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

/// Managers and handlers built on the single-instance bases, as the game's are.
namespace SingletonFixtures
{

class AudioManager : public Maldrek::Utils::SingletonBehavior<AudioManager>
{
public:
    static void Describe(auto& fields) { SingletonBehavior::Describe(fields); }

    using SingletonBehavior::DestroySingleton;

    static inline Engine::PerRun<int> awakes; ///< Of every copy in this run.
    int destroys = 0;

protected:
    void SingletonAwake() override { ++*awakes; }
    void SingletonDestroy() override { ++destroys; }
};

/// A base that several game managers share, found as the one instance whichever the scene holds.
class GameManagerBase : public Maldrek::Utils::SingletonBehavior<GameManagerBase>
{
public:
    static void Describe(auto& fields) { SingletonBehavior::Describe(fields); }
};

class GameManager : public GameManagerBase
{
};

class OtherGameManager : public GameManagerBase
{
};

class TouchHandler : public Maldrek::Utils::SingleBehavior<TouchHandler>
{
public:
    static inline Engine::PerRun<int> awakes;
    int frames = 0;

protected:
    void SingleAwake() override { ++*awakes; }
    void OnFrame() override { ++frames; }
};

/// Another component on the same object, which must stay when a copy removes itself.
class Marker : public Engine::Behaviour
{
public:
    static void Describe(auto&) {}
};

/// One object of a scene file: its name, a component type with its fields, and a `Marker` when asked.
struct SceneEntry
{
    std::string name;
    std::string type;
    std::string fields = "{}";
    bool marked = false;
};

/// Scenes "Main", "Level" and "NextLevel" in the build list, written by each test as it needs them.
class SingleInstanceTest : public FrameworkTest
{
protected:
    SingleInstanceTest()
    {
        Engine::TypeRegistry::AddComponent<AudioManager>("AudioManager");
        Engine::TypeRegistry::AddComponent<GameManager>("GameManager");
        Engine::TypeRegistry::AddComponent<OtherGameManager>("OtherGameManager");
        Engine::TypeRegistry::AddComponent<TouchHandler>("TouchHandler");
        Engine::TypeRegistry::AddComponent<Marker>("Marker");
        WriteData("scenes/build.json", R"(["Main", "Level", "NextLevel"])");
        StartFrameworkWithLog();
    }

    void WriteScene(const std::string& name, const std::vector<SceneEntry>& entries) const
    {
        std::string objects;
        int id = 0;
        for (const SceneEntry& entry : entries)
        {
            const int objectId = ++id;
            std::string components = R"({"id": )" + std::to_string(++id) + R"(, "type": ")" + entry.type +
                                     R"(", "fields": )" + entry.fields + "}";
            if (entry.marked)
                components += R"(, {"id": )" + std::to_string(++id) + R"(, "type": "Marker"})";
            objects += objects.empty() ? "" : ", ";
            objects += R"({"id": )" + std::to_string(objectId) + R"(, "name": ")" + entry.name +
                       R"(", "components": [)" + components + "]}";
        }
        WriteData("scenes/" + name + ".json", R"({"objects": [)" + objects + "]}");
    }

    /// The top-level objects of that name, in every loaded scene.
    static std::vector<Engine::SceneObject*> ObjectsNamed(const std::string& name)
    {
        std::vector<Engine::SceneObject*> named;
        for (Engine::Scene* scene : Engine::Scenes::LiveScenes())
        {
            const auto& roots = scene->Roots();
            std::copy_if(roots.begin(), roots.end(), std::back_inserter(named),
                         [&name](const Engine::SceneObject* root) { return root->Name() == name; });
        }
        return named;
    }

    template <typename T>
    static std::vector<T*> ComponentsOn(const std::string& objectName)
    {
        std::vector<T*> found;
        for (const Engine::SceneObject* object : ObjectsNamed(objectName))
        {
            const auto components = object->GetComponents<T>();
            found.insert(found.end(), components.begin(), components.end());
        }
        return found;
    }

    static bool HasObject(const std::string& objectName) { return !ObjectsNamed(objectName).empty(); }
};

} // namespace SingletonFixtures
