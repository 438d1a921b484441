/*
 * Pins down the identity of event ids: equality and hashing use both number and name, and the
 * settings ids keep fixed numbers.
 */
#include "framework/core/events/GlobalEvent.h"

#include <gtest/gtest.h>

#include <unordered_set>

using Maldrek::Game::GlobalEvent::GlobalEventStruct;
namespace GlobalEvent = Maldrek::Game::GlobalEvent;

TEST(GlobalEventTest, AnIdIsItsNumberAndItsNameTogether)
{
    const GlobalEventStruct startGame(256, "StartGame");
    const GlobalEventStruct sameNumber(256, "Intro");
    const GlobalEventStruct sameName(999, "StartGame");

    EXPECT_EQ(startGame, GlobalEvent::Game::StartGame);
    EXPECT_NE(sameNumber, GlobalEvent::Game::StartGame);
    EXPECT_NE(sameName, GlobalEvent::Game::StartGame);

    // Four ids go in but startGame equals the built-in constant, so three remain. This needs equal
    // ids to hash alike as well as compare equal.
    const std::unordered_set<GlobalEventStruct> keys{startGame, sameNumber, sameName, GlobalEvent::Game::StartGame};
    EXPECT_EQ(keys.size(), 3u);
}

// The on and off numbers do not follow one pattern: music on is 1, one above its off, while sounds
// on is 2, one below its off. Renumbering or reordering a pair would therefore swap the meaning of
// a computed id.
TEST(GlobalEventTest, SettingsIdsKeepTheNumbersThatSwitchesComputeFrom)
{
    // Music has off before on; sounds and haptics have on before off.
    struct Case
    {
        const GlobalEventStruct& id;
        int value;
        const char* name;
    };
    for (const auto& [id, value, name] : {Case{GlobalEvent::Settings::SwitchOffMusic, 0, "SwitchOffMusic"},
                                          Case{GlobalEvent::Settings::SwitchOnMusic, 1, "SwitchOnMusic"},
                                          Case{GlobalEvent::Settings::SwitchOnSounds, 2, "SwitchOnSounds"},
                                          Case{GlobalEvent::Settings::SwitchOffSounds, 3, "SwitchOffSounds"},
                                          Case{GlobalEvent::Settings::SwitchOnHaptics, 4, "SwitchOnHaptics"},
                                          Case{GlobalEvent::Settings::SwitchOffHaptics, 5, "SwitchOffHaptics"}})
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(id, GlobalEventStruct(value, name));
        EXPECT_EQ(id.Name(), name);
    }
}
