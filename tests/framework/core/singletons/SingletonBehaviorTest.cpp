/*
 * Checks managers that are reached through a static instance: which copy becomes the instance, how
 * long it lives and what replaces it. Scenes are loaded one after another or side by side, and a
 * further copy is expected to lose its component without ever counting as awake. Whether a manager
 * survives a scene change depends on its dontDestroyOnLoad setting, so the tests vary that field.
 * Warnings are compared too, as they are the visible trace of a refused copy.
 */
#include "framework/core/singletons/SingletonBehavior.h"

#include "tests/framework/core/singletons/SingletonFixtures.h"

#include <functional>

using namespace SingletonFixtures;

namespace
{
class SingletonBehaviorTest : public SingleInstanceTest
{
};

// The object name is part of the text, so the scenes that compare against it must call the refused
// copy's object "Level Audio".
const std::string MultipleInstances = "<SingletonBehavior>Trying to create multiple instance of <AudioManager>\n"
                                      "Linked game object : [Level Audio]";
} // namespace

TEST_F(SingletonBehaviorTest, TheOnlyManagerBecomesTheInstanceAndOutlivesSceneLoads)
{
    WriteScene("Main", {{"Main Audio", "AudioManager"}});
    WriteScene("Level", {});

    Engine::Scenes::LoadScene("Main");
    AudioManager* manager = AudioManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->Owner().Name(), "Main Audio");
    EXPECT_EQ(*AudioManager::awakes, 1);

    // Loaded without a mode, which replaces Main; the manager can outlive that only by being kept
    // across loads.
    Engine::Scenes::LoadScene("Level");
    RunFrame();

    EXPECT_EQ(AudioManager::Instance(), manager);
    EXPECT_TRUE(Engine::Scenes::IsKeptAcrossLoads(manager->Owner()));
    EXPECT_EQ(*AudioManager::awakes, 1);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(SingletonBehaviorTest, ACopyInALaterSceneRemovesItsComponentAndTheFirstStays)
{
    // The log setting decides only whether the refusal is reported. The copy is removed in both
    // passes.
    for (const bool logged : {true, false})
    {
        SCOPED_TRACE(logged);
        Relaunch();
        // Written before the framework starts, so that the setting is there when it comes up.
        WriteLogSettings(logged);
        StartFramework();
        WriteScene("Main", {{"Main Audio", "AudioManager"}});
        WriteScene("Level", {{"Level Audio", "AudioManager", "{}", true}});

        Engine::Scenes::LoadScene("Main");
        AudioManager* first = AudioManager::Instance();
        Engine::Scenes::LoadScene("Level");
        RunFrame();

        EXPECT_EQ(AudioManager::Instance(), first);
        EXPECT_EQ(*AudioManager::awakes, 1);
        EXPECT_TRUE(ComponentsOn<AudioManager>("Level Audio").empty());
        EXPECT_EQ(ComponentsOn<Marker>("Level Audio").size(), 1u);
        EXPECT_EQ(Warnings(), logged ? std::vector<std::string>{MultipleInstances} : std::vector<std::string>{});
    }
}

TEST_F(SingletonBehaviorTest, SeveralCopiesInOneSceneLeaveTheFirstCreated)
{
    WriteScene("Main", {{"First Audio", "AudioManager"}, {"Level Audio", "AudioManager"}});

    Engine::Scenes::LoadScene("Main");
    RunFrame();

    ASSERT_NE(AudioManager::Instance(), nullptr);
    EXPECT_EQ(AudioManager::Instance()->Owner().Name(), "First Audio");
    EXPECT_EQ(*AudioManager::awakes, 1);
    EXPECT_TRUE(ComponentsOn<AudioManager>("Level Audio").empty());
    // One extra copy leaves two warnings: the first names the instance that was chosen, the second
    // the object whose copy was refused.
    EXPECT_EQ(Warnings(), (std::vector<std::string>{"<SingletonBehavior>Multiple component of "
                                                    "SingletonFixtures::AudioManager are added to the scene.\n"
                                                    "Selected instance: First Audio",
                                                    MultipleInstances}));
}

TEST_F(SingletonBehaviorTest, ReadingAMissingInstanceWarnsButAskingIsValidDoesNot)
{
    // Asked before Instance is read, so that the empty warning list can be put down to IsValid
    // alone.
    EXPECT_FALSE(AudioManager::IsValid());
    EXPECT_TRUE(Warnings().empty());

    EXPECT_EQ(AudioManager::Instance(), nullptr);
    EXPECT_EQ(Warnings(), std::vector<std::string>{
                              "<SingletonBehavior>Trying to access a non instanciated singleton <AudioManager>"});
}

TEST_F(SingletonBehaviorTest, KeepingAcrossLoadsCanBeTurnedOnButNotOff)
{
    // The audio manager is kept by default, while the field switches this off for the game
    // manager, so each starts from the opposite state.
    WriteScene("Main",
               {{"Main Audio", "AudioManager"}, {"Main Game", "GameManager", R"({"dontDestroyOnLoad": false})"}});
    WriteScene("Level", {});
    Engine::Scenes::LoadScene("Main");
    AudioManager& audio = *AudioManager::Instance();
    GameManagerBase& game = *GameManagerBase::Instance();
    ASSERT_FALSE(Engine::Scenes::IsKeptAcrossLoads(game.Owner()));

    // Turning it off is refused with an error and leaves the manager kept. Turning it on twice is
    // harmless, so exactly one error is expected in total.
    audio.SetDontDestroyObjectOnLoad(false);
    game.SetDontDestroyObjectOnLoad(true);
    game.SetDontDestroyObjectOnLoad(true);
    Engine::Scenes::LoadScene("Level");

    EXPECT_TRUE(audio.DontDestroyObjectOnLoad());
    EXPECT_TRUE(game.DontDestroyObjectOnLoad());
    EXPECT_EQ(AudioManager::Instance(), &audio);
    EXPECT_EQ(GameManagerBase::Instance(), &game);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0], "<SingletonBehavior>Unable to undo dont destroy on load");
    EXPECT_EQ(Engine::Console::Captured().back().context, "Main Audio");
}

TEST_F(SingletonBehaviorTest, AManagerNotKeptGoesWithItsSceneAndTheNextSceneProvidesTheInstance)
{
    // Neither copy is kept, so Main's manager is gone in time for the next one to be accepted.
    // That gives two awakes and no warning about several instances.
    WriteScene("Main", {{"Main Audio", "AudioManager", R"({"dontDestroyOnLoad": false})"}});
    WriteScene("Level", {{"Level Audio", "AudioManager", R"({"dontDestroyOnLoad": false})"}});

    Engine::Scenes::LoadScene("Main");
    Engine::Scenes::LoadScene("Level");
    RunFrame();

    ASSERT_TRUE(AudioManager::IsValid());
    EXPECT_EQ(AudioManager::Instance()->Owner().Name(), "Level Audio");
    EXPECT_FALSE(HasObject("Main Audio"));
    EXPECT_EQ(*AudioManager::awakes, 2);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(SingletonBehaviorTest, ASubclassIsTheInstanceOfItsSharedBase)
{
    // Both types derive from GameManagerBase and share its single instance, so the second is
    // refused although its own type is different.
    WriteScene("Main", {{"Main Game", "GameManager"}});
    WriteScene("Level", {{"Level Game", "OtherGameManager"}});

    Engine::Scenes::LoadScene("Main");
    Engine::Scenes::LoadScene("Level", Engine::LoadSceneMode::Additive);
    RunFrame();

    EXPECT_NE(dynamic_cast<GameManager*>(GameManagerBase::Instance()), nullptr);
    EXPECT_TRUE(ComponentsOn<OtherGameManager>("Level Game").empty());
    EXPECT_EQ(Warnings(), std::vector<std::string>{"<SingletonBehavior>Trying to create multiple instance of "
                                                   "<GameManagerBase>\nLinked game object : [Level Game]"});
}

TEST_F(SingletonBehaviorTest, AnInstanceBeingRemovedIsAbsentAndANewCopyTakesItsPlace)
{
    // A way of removing the manager, with the number of destroy calls expected straight
    // afterwards, before any frame runs.
    struct Case
    {
        const char* how;
        std::function<void(AudioManager&)> remove;
        int destroys;
    };
    // DestroySingleton has its effect at once and counts 1. Destroying the owner waits for the end
    // of the frame, so the count is still 0.
    for (const auto& [how, remove, destroys] :
         {Case{"DestroySingleton", [](AudioManager& manager) { manager.DestroySingleton(); }, 1},
          Case{"Destroy", [](AudioManager& manager) { Engine::Destroy(manager.Owner()); }, 0}})
    {
        SCOPED_TRACE(how);
        Relaunch();
        StartFrameworkWithLog();
        AudioManager& first = MakeObject("First Audio").AddComponent<AudioManager>();
        // The plain reference may no longer be used once the frame has run, so this one is asked
        // instead.
        const Engine::Ref<AudioManager> firstRef(first);

        remove(first);
        EXPECT_EQ(first.destroys, destroys);
        // With either way the instance is given up before the frame ends, even while the component
        // still exists.
        EXPECT_FALSE(AudioManager::IsValid());

        // Added in the same frame as the removal. If the first manager still counted, this copy
        // would be refused with a warning and there would be only one awake.
        AudioManager& second = MakeObject("Second Audio").AddComponent<AudioManager>();
        RunFrame();

        EXPECT_FALSE(firstRef);
        EXPECT_EQ(AudioManager::Instance(), &second);
        EXPECT_EQ(*AudioManager::awakes, 2);
        EXPECT_TRUE(Warnings().empty());
    }
}
