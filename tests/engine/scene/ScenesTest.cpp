/*
 * Drives scene loading, unloading and lookup by hand: a test writes small JSON scenes into a data
 * folder, asks for work, then steps frames and looks at what changed. Asynchronous requests do
 * nothing visible until a frame runs, so the checks before and after RunFrame pin down when each
 * step happens. Marker components and completion callbacks append to one shared event list, which
 * lets a single comparison prove both what ran and in which order. Take empties that list, so a
 * test calls it after its setup to leave only the events under test. The closing tests cover asset
 * paths, visiting components by type and the choice of data folder.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/Assets.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Schedule.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
// Shared by the hooks, the callbacks and the tests. Being static it outlives a single test, hence
// the clear in the fixture's constructor.
std::vector<std::string> sEvents;

// Reports its creation and destruction under its label. The label is read when a hook runs, so
// "Level created" also proves that the fields from the scene file were filled in before the
// creation hook.
class Marker : public Behaviour
{
public:
    // The key must match the one under "fields" in the scene JSON, or the label would not be
    // filled from the file.
    static void Describe(auto& fields) { fields("label", &Marker::label); }

    std::string label;

protected:
    void OnComponentCreated() override { sEvents.push_back(label + " created"); }
    void OnComponentDestroyed() override { sEvents.push_back(label + " destroyed"); }
};

class ScenesTest : public EngineTest
{
protected:
    ScenesTest()
    {
        // The scene files name this type by the string "Marker", so it is registered before a test
        // loads one.
        TypeRegistry::AddComponent<Marker>("Marker");
        WriteData("scenes/build.json", R"(["Main", "Level", "Extra"])");
        for (const char* name : {"Main", "Level", "Extra"})
            WriteScene(name);
        sEvents.clear();
    }

    /// A scene file with one object named after the scene, marked with its name.
    void WriteScene(const std::string& name)
    {
        // The name is spliced in twice without escaping, so it must hold no quotes or backslashes.
        // For "Main" both the object's name and the marker's label become "Main", which gives the
        // event "Main created".
        WriteData("scenes/" + name + ".json",
                  R"({"objects": [{"id": 1, "name": ")" + name +
                      R"(", "components": [{"id": 2, "type": "Marker", "fields": {"label": ")" + name + R"("}}]}]})");
    }

    // Hands over the events since the last call and leaves the list empty, so successive checks
    // don't see each other's events.
    static std::vector<std::string> Take() { return std::exchange(sEvents, {}); }
};

using Events = std::vector<std::string>;
} // namespace

TEST_F(ScenesTest, AnAsynchronousLoadFinishesInALaterFrameWithHooksBeforeCallbacks)
{
    const auto load = Scenes::LoadSceneAsync("Level", LoadSceneMode::Additive);
    ASSERT_TRUE(load);
    load->OnCompleted([](AsyncOperation& done) { sEvents.push_back("completed " + done.SceneName()); });
    EXPECT_TRUE(Scenes::GetSceneByName("Level").IsValid()) << "a loading scene is in the list";
    EXPECT_FALSE(Scenes::GetSceneByName("Level").IsLoaded());
    EXPECT_TRUE(Take().empty());

    RunFrame();
    EXPECT_EQ(Take(), (Events{"Level created", "completed Level"}));
    EXPECT_TRUE(load->IsDone());
    // The "Untitled" scene present from the start, plus Level.
    EXPECT_EQ(Scenes::SceneCount(), 2);
    EXPECT_EQ(Scenes::ActiveScene().Name(), "Untitled") << "an additive load leaves the active scene";
}

TEST_F(ScenesTest, AHeldLoadWaitsAtNinetyPercentUntilItsActivationIsAllowed)
{
    const auto load = Scenes::LoadSceneAsync("Level", LoadSceneMode::Additive);
    // Set before the first frame runs; otherwise that frame would finish the load.
    load->SetAllowSceneActivation(false);
    const auto later = Scenes::LoadSceneAsync("Extra", LoadSceneMode::Additive);
    // One frame is enough for a load that isn't held, so three show that it is the hold that keeps
    // it waiting.
    RunFrames(3);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_FALSE(later->IsDone()) << "a held load holds the loads after it";
    EXPECT_TRUE(Take().empty());

    load->SetAllowSceneActivation(true);
    RunFrame();
    // One frame finishes both once the hold is lifted, in the order they were asked for.
    EXPECT_EQ(Take(), (Events{"Level created", "Extra created"}));
    EXPECT_TRUE(later->IsDone());
}

TEST_F(ScenesTest, ASingleLoadReplacesTheScenesButNotTheKeptObjects)
{
    Scenes::LoadScene("Main", LoadSceneMode::Single);
    SceneObject& keeper = MakeObject("Keeper");
    keeper.AddComponent<Marker>().label = "keeper";
    Scenes::DontDestroyOnLoad(keeper);
    // Drops the creation events of Main and the keeper, so that the next check sees only the
    // replacement.
    Take();

    Scenes::LoadSceneAsync("Level", LoadSceneMode::Single);
    RunFrame();
    // The old scene goes before the new one is built, and the absence of "keeper destroyed" shows
    // that the kept object survived.
    EXPECT_EQ(Take(), (Events{"Main destroyed", "Level created"}));
    // Kept objects don't add to the scene count.
    EXPECT_EQ(Scenes::SceneCount(), 1);
    EXPECT_EQ(Scenes::ActiveScene().Name(), "Level");
    EXPECT_TRUE(Scenes::IsKeptAcrossLoads(keeper));
    EXPECT_EQ(Scenes::FindObjectsOfType<Marker>().size(), 2u) << "kept objects are found with the rest";
}

TEST_F(ScenesTest, UnloadingRunsDestroyHooksAndTheLastSceneCannotBeUnloaded)
{
    Scenes::LoadScene("Level", LoadSceneMode::Additive);
    Take();
    EXPECT_FALSE(Scenes::UnloadSceneAsync(Scenes::GetSceneByName("Nowhere"))) << "not loaded: refused";

    const auto unload = Scenes::UnloadSceneAsync(Scenes::GetSceneByName("Level"));
    ASSERT_TRUE(unload);
    RunFrame();
    EXPECT_EQ(Take(), (Events{"Level destroyed"}));
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(Scenes::GetSceneByName("Level").IsValid());

    // Level is gone by now, so the active scene is the only one left and the request returns null.
    EXPECT_FALSE(Scenes::UnloadSceneAsync(Scenes::ActiveScene())) << "the last scene stays";
}

TEST_F(ScenesTest, AnObjectMadeInAGivenSceneGoesWithThatSceneAndNotWithTheActiveOne)
{
    Scenes::LoadScene("Level", LoadSceneMode::Additive);
    // This reference dies with the scene, so it is used only before the unload below.
    Scene& level = *Scenes::GetSceneByName("Level").Get();
    // Were Level the active scene, the test couldn't tell an object made in the given scene from
    // one made in the active scene.
    ASSERT_NE(Scenes::ActiveScene().Name(), "Level");

    SceneObject& made = SceneObject::Create("Made", level);
    made.AddComponent<Marker>().label = "Made";
    EXPECT_EQ(made.OwningScene(), &level);
    EXPECT_EQ(made.Parent(), nullptr);
    EXPECT_EQ(level.Roots().back(), &made);

    Take();
    Scenes::UnloadSceneAsync(Scenes::GetSceneByName("Level"));
    RunFrame();
    const Events gone = Take();
    // Searched for rather than compared whole, because Level's own marker reports its destruction
    // too.
    EXPECT_NE(std::find(gone.begin(), gone.end(), "Made destroyed"), gone.end());
    EXPECT_TRUE(Scenes::FindObjectsOfType<Marker>().empty());
}

TEST_F(ScenesTest, AMissingOrBrokenSceneIsAnErrorAndLoadsNothing)
{
    EXPECT_FALSE(Scenes::LoadSceneAsync("Nowhere"));
    EXPECT_TRUE(Logged(LogLevel::Error, "The scene Nowhere cannot be loaded: it is not in the build list"));

    // Cut off in the middle of an object. Unlike an unknown name, which is refused at once with a
    // null result, a file that doesn't parse still gives an operation that completes.
    WriteData("scenes/Extra.json", R"({"objects": [ {"id": 1,)");
    const auto load = Scenes::LoadSceneAsync("Extra", LoadSceneMode::Additive);
    RunFrame();
    EXPECT_TRUE(load->IsDone());
    EXPECT_TRUE(Logged(LogLevel::Error, "scenes/Extra.json: line 1, column"));
    EXPECT_TRUE(Scenes::GetSceneByName("Extra").IsLoaded()) << "the broken scene loads empty";
}

TEST_F(ScenesTest, ADamagedBuildListIsAnErrorThatNamesItAndKeepsOnlyItsNames)
{
    struct Case
    {
        const char* text;
        std::vector<std::string> names;
    };
    // An unclosed array and an object in place of the array yield no names; in the third list 7
    // and the empty string are dropped while the valid names around them stay.
    for (const Case& test : {Case{R"(["Main", "Level")", {}}, Case{R"({"Main": 1})", {}},
                             Case{R"(["Main", 7, "", "Extra"])", {"Main", "Extra"}}})
    {
        SCOPED_TRACE(test.text);
        WriteData("scenes/build.json", test.text);
        Relaunch();
        // Cleared after the relaunch, so the error checked below must come from the build list
        // queries that follow.
        ClearLog();
        std::vector<std::string> names;
        names.reserve(static_cast<std::size_t>(Scenes::BuildSceneCount()));
        for (int i = 0; i < Scenes::BuildSceneCount(); ++i)
            names.push_back(Scenes::BuildSceneName(i));
        EXPECT_EQ(names, test.names);
        // Stops here on failure, since front() on an empty vector is undefined.
        ASSERT_FALSE(Errors().empty());
        EXPECT_TRUE(Errors().front().starts_with("scenes/build.json: ")) << Errors().front();
    }
}

TEST_F(ScenesTest, ALoadAskedForInACompletionCallbackRunsInTheNextFrame)
{
    const auto first = Scenes::LoadSceneAsync("Level", LoadSceneMode::Additive);
    // Declared outside the callback, which captures it by reference, so that it is still alive
    // when the frame runs the callback.
    std::shared_ptr<AsyncOperation> second;
    first->OnCompleted([&second](AsyncOperation&)
                       { second = Scenes::LoadSceneAsync("Extra", LoadSceneMode::Additive); });
    RunFrame();
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->IsDone());
    RunFrame();
    EXPECT_TRUE(second->IsDone());
    EXPECT_EQ(Take(), (Events{"Level created", "Extra created"}));
}

TEST_F(ScenesTest, ASceneUnloadedAndLoadedAgainComesBackAsItWasFirstLoaded)
{
    // A restart's road: the scene is unloaded, and its unload's completion asks for it again. The file is read while
    // the frames go on, so what is built must still be the file as it stands, its objects, their places and their
    // components.
    WriteData("scenes/Level.json",
              R"({"objects": [{"id": 1, "name": "Rider", "components": [{"id": 2, "type": "Marker", "fields": {"label":
              "rider"}}]}, {"id": 3, "name": "Wheel", "parent": 1, "position": [0, 0.5, 1], "components": [{"id": 4,
              "type": "Marker", "fields": {"label": "wheel"}}]}, {"id": 5, "name": "Street", "active": false}]})");
    Scenes::LoadSceneAsync("Main", LoadSceneMode::Additive);
    Scenes::LoadSceneAsync("Level", LoadSceneMode::Additive);
    RunFrame();
    ASSERT_TRUE(Scenes::GetSceneByName("Level").IsLoaded());
    // A snapshot of the whole scene, so the comparison at the end also covers what raises no
    // events, such as Wheel's position and the inactive Street.
    const Data first = SceneFile::Save(*Scenes::GetSceneByName("Level").Get());
    Take();

    std::shared_ptr<AsyncOperation> again;
    Scenes::UnloadSceneAsync(Scenes::GetSceneByName("Level"))
        ->OnCompleted([&again](AsyncOperation&) { again = Scenes::LoadSceneAsync("Level", LoadSceneMode::Additive); });
    // The first frame unloads and its completion asks for the load; the second frame finishes that
    // load.
    RunFrames(2);
    ASSERT_TRUE(again && again->IsDone());
    EXPECT_EQ(Take(), (Events{"rider destroyed", "wheel destroyed", "rider created", "wheel created"}));
    EXPECT_EQ(SceneFile::Save(*Scenes::GetSceneByName("Level").Get()), first);
}

TEST_F(ScenesTest, AnAssetPathCannotLeaveTheDataFolder)
{
    struct Case
    {
        const char* path;
        bool allowed;
    };
    // "scenes/../../x" steps into scenes, back out, then one above the data folder. The doubled
    // slash and the backslash are refused too, although they don't climb.
    for (const auto [path, allowed] :
         {Case{"scenes/Main.json", true}, Case{"../secret", false}, Case{"/etc/passwd", false},
          Case{"scenes/../../x", false}, Case{"scenes//Main.json", false}, Case{"scenes\\Main.json", false}})
    {
        SCOPED_TRACE(path);
        ClearLog();
        EXPECT_EQ(Assets::Resolve(path).has_value(), allowed);
        EXPECT_EQ(Logged(LogLevel::Error, "must stay inside the data folder"), !allowed);
    }
}

TEST_F(ScenesTest, VisitingATypeFindsWhatTheSearchFindsWithoutTheScenesThatAreStillLoading)
{
    // Tells an exact type match from an inheritance match: a visit for Marker must pass over it.
    class Special : public Marker
    {
    };
    Scenes::LoadScene("Main", LoadSceneMode::Additive);
    SceneObject& kept = MakeObject("Kept");
    kept.AddComponent<Marker>().label = "kept";
    Scenes::DontDestroyOnLoad(kept);
    SceneObject& hidden = MakeObject("Hidden");
    hidden.AddComponent<Marker>().label = "hidden";
    hidden.SetActive(false);
    MakeObject("Derived").AddComponent<Special>().label = "derived";
    SceneObject& going = MakeObject("Going");
    going.AddComponent<Marker>().label = "going";
    const auto loading = Scenes::LoadSceneAsync("Level", LoadSceneMode::Additive);
    loading->SetAllowSceneActivation(false);
    RunFrame();

    auto visited = [](bool includeInactive)
    {
        std::vector<std::string> labels;
        Scenes::ForEachComponentOfType(
            typeid(Marker), [&](Component& component) { labels.push_back(static_cast<Marker&>(component).label); },
            includeInactive);
        // The visiting order isn't under test, so the labels are sorted; capitals sort first,
        // which puts "Main" ahead of "going".
        std::sort(labels.begin(), labels.end());
        return labels;
    };
    EXPECT_EQ(visited(false), (Events{"Main", "going", "kept"}))
        << "neither the inactive object, the derived type nor the held scene";
    EXPECT_EQ(visited(true), (Events{"Main", "going", "hidden", "kept"}));

    Destroy(going);
    EXPECT_EQ(visited(false).size(), 3u) << "what is to be destroyed stays until the frame's end";
    loading->SetAllowSceneActivation(true);
    RunFrame();
    EXPECT_EQ(visited(false), (Events{"Level", "Main", "kept"}));
    // Level, Main, kept and the inactive hidden; the Special isn't counted as a Marker.
    EXPECT_EQ(Component::CountOfType(typeid(Marker)), 4u);
}

TEST(DataFolderTest, TheFolderBesideTheProgramComesFirstThenTheInstalledOne)
{
    const TemporaryFolder tree;
    const auto program = tree / "bin/kerbside";
    const auto beside = tree / "bin/data";
    const auto installed = tree / "share/kerbside/data";

    // The folders are created from the lowest priority to the highest, so each step changes the
    // answer for one reason. The program file itself is never created: only its path matters.
    EXPECT_EQ(Assets::DataFolderOf(program), beside) << "neither exists: the build folder's place";
    std::filesystem::create_directories(installed);
    EXPECT_EQ(Assets::DataFolderOf(program), installed);
    std::filesystem::create_directories(beside);
    EXPECT_EQ(Assets::DataFolderOf(program), beside);
}
