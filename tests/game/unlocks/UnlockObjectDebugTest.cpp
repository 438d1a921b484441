/*
 * Presses keys on the test device and checks what the debug component makes of them: A unlocks the
 * next item, Z counts a view towards the rewarded item mapped to it, and Q finishes the
 * progression.
 */
#include "game/unlocks/UnlockObjectDebug.h"

#include "tests/game/unlocks/UnlockTest.h"

TEST_F(UnlockTest, TheDevelopmentKeysUnlockTheNextItemAndCountRewardedViews)
{
    const auto first = MakeItem("First");
    const auto second = MakeItem("Second");
    const auto rewarded = MakeItem("Rewarded");
    WriteUnlocks({first, second}, {{rewarded, 2}});
    StartUnlocks();
    auto& keys = MakeObject("Debug").AddComponent<UnlockObjectDebug>();
    keys.unlockObjs = {{rewarded, Engine::Key::Z}};
    RunFrame();

    Device().PressKey(Engine::Key::A);
    RunFrame();
    Device().ReleaseKey(Engine::Key::A);
    EXPECT_TRUE(IsUnlocked(first));
    EXPECT_FALSE(IsUnlocked(second));
    EXPECT_TRUE(Logged(Engine::LogLevel::Info, "Unlock : Items/First.json"));

    // The rewarded item was written with a count of 2, so view 1 must leave it locked and view 2
    // must unlock it.
    for (int view = 1; view <= 2; ++view)
    {
        Device().PressKey(Engine::Key::Z);
        RunFrame();
        Device().ReleaseKey(Engine::Key::Z);
        RunFrame();
        EXPECT_EQ(IsUnlocked(rewarded), view == 2) << view;
    }
    EXPECT_TRUE(Logged(Engine::LogLevel::Info, "Unlock rewarded obj : Items/Rewarded.json"));

    Device().PressKey(Engine::Key::Q);
    RunFrame();
    EXPECT_TRUE(UnlockManager::ProgressionFinished());
}
