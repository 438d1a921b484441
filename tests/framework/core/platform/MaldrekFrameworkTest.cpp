/*
 * Checks the framework's version and path constants, and that its assets load from its resources
 * folder, either from a subfolder or from the top. The tests first write small JSON assets through
 * the fixture, then load them back by name and compare the flag each one holds.
 */
#include "framework/core/platform/MaldrekFramework.h"

#include "framework/core/log/DebugLogData.h"
#include "framework/core/platform/Platform.h"
#include "tests/framework/core/FrameworkTest.h"

using Maldrek::MaldrekFramework;

namespace
{
class MaldrekFrameworkTest : public FrameworkTest
{
protected:
    // The path is given without an extension, since ".json" is added here.
    void WriteAsset(const std::string& path, bool enabled) const
    {
        WriteData(path + ".json", std::string(R"({"type": "DebugLogData", "fields": {"enabled": )") +
                                      (enabled ? "true" : "false") + "}}");
    }
};
} // namespace

TEST_F(MaldrekFrameworkTest, TheVersionAndPathsAreBuiltFromTheirParts)
{
    EXPECT_EQ(MaldrekFramework::fullversion, "0.7.3195");
    EXPECT_EQ(MaldrekFramework::resourcesPath, "Assets/Z_External/MaldrekFramework/Resources");
    EXPECT_EQ(Maldrek::Platform::SelectPlatformValue(1, 2, 3), 1);
}

TEST_F(MaldrekFrameworkTest, FrameworkAssetsAreLoadedFromItsResourcesWithOrWithoutAFolder)
{
    WriteAsset("Assets/Z_External/MaldrekFramework/Resources/Debug/Settings", true);
    WriteAsset("Assets/Z_External/MaldrekFramework/Resources/Settings", false);

    // Both assets are called Settings and differ only in their flag, so a load that ignored the
    // folder would return the wrong one.
    const auto inFolder = MaldrekFramework::LoadFrameworkAsset<DebugLogData>("Settings", "Debug");
    const auto atTop = MaldrekFramework::LoadFrameworkAsset<DebugLogData>("Settings", "");
    ASSERT_NE(inFolder, nullptr);
    ASSERT_NE(atTop, nullptr);
    EXPECT_TRUE(inFolder->enabled);
    EXPECT_FALSE(atTop->enabled);

    EXPECT_EQ(MaldrekFramework::LoadFrameworkAsset<DebugLogData>("Missing", "Debug"), nullptr);
}
