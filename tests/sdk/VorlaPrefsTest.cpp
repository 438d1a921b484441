/*
 * Writes settings through the SDK's preference wrapper and looks at them from the engine's store
 * as well, to pin down the key prefix, the storage of booleans as integers and the reach of a full
 * delete.
 */
#include "sdk/prefs/VorlaPrefs.h"

#include "engine/storage/PreferenceStore.h"
#include "tests/support/EngineTest.h"

using namespace VorlaInternal;

class VorlaPrefsTest : public EngineTest
{
};

TEST_F(VorlaPrefsTest, KeysCarryThePrefixAndBooleansAreOneAndZero)
{
    VorlaPrefs::SetBool("AdsEnabled", true);
    VorlaPrefs::SetInt("BestScore", 12);
    VorlaPrefs::SetString("InstallDate", "638000000000000000");

    EXPECT_EQ(Engine::Preferences::GetInt("VorlaSDK_AdsEnabled", -1), 1);
    EXPECT_EQ(Engine::Preferences::GetInt("VorlaSDK_BestScore", -1), 12);
    // The bare name stays free, so a game's own "BestScore" cannot collide with the SDK's.
    EXPECT_FALSE(Engine::Preferences::HasKey("BestScore"));
    EXPECT_EQ(VorlaPrefs::GetString("InstallDate", "0"), "638000000000000000");

    // The key now exists with a value other than 1, so the read gives false even though the
    // default passed is true.
    VorlaPrefs::SetInt("AgeEnabled", 2);
    EXPECT_FALSE(VorlaPrefs::GetBool("AgeEnabled", true)) << "only 1 is true";
    EXPECT_TRUE(VorlaPrefs::GetBool("HasBeenWelcomed_1.0", true)) << "an absent key gives the default";
    EXPECT_FALSE(VorlaPrefs::GetBool("HasBeenWelcomed_1.0", false));
}

TEST_F(VorlaPrefsTest, DeleteAllRemovesTheSdkKeysOnly)
{
    for (const char* key : {"BestScore", "CohortIndex", "EventIndex", "TotalRealTime", "HasBeenWelcomed_1.0"})
        VorlaPrefs::SetInt(key, 1);
    Engine::Preferences::SetInt("CurrentLevel", 4);
    // This key has the prefix but is not one the SDK lists, so a delete that matched by prefix
    // would fail here.
    Engine::Preferences::SetInt("VorlaSDK_SomethingElse", 4);

    VorlaPrefs::DeleteAll();

    for (const char* key : {"BestScore", "CohortIndex", "EventIndex", "TotalRealTime", "HasBeenWelcomed_1.0"})
        EXPECT_FALSE(VorlaPrefs::HasKey(key)) << key;
    EXPECT_EQ(Engine::Preferences::GetInt("CurrentLevel"), 4);
    EXPECT_TRUE(Engine::Preferences::HasKey("VorlaSDK_SomethingElse")) << "only the listed keys go";
}
