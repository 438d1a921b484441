/*
 * Feeds XML files to the configuration classes and checks the values and log messages that come
 * out. The tests write a file into the test's data, then load it either through the settings
 * object, which fills both configurations, or by building a configuration directly from the file's
 * name. Bad input is expected to leave empty strings and an error in the log, not to throw. The
 * last two tests cover the splitting of the launch log and the lookup of an absent settings asset.
 */
#include "sdk/core/VorlaSDKConfig.h"

#include "sdk/SdkTypes.h"
#include "sdk/core/VorlaSDKSettings.h"
#include "tests/support/EngineTest.h"

using namespace VorlaInternal;

namespace
{
constexpr const char* fullConfig = R"(<?xml version="1.0"?>
<Root>
  <Settings>
    <Infos>
      <BundleID>com.example.kerbside</BundleID>
      <AppStoreID>0000000000</AppStoreID>
      <PrivacyPolicyLink>https://example.com/privacy</PrivacyPolicyLink>
    </Infos>
    <Analytics><Social><AppID>000000000000000</AppID><AppName>Kerbside</AppName></Social></Analytics>
    <Mediation>
      <Android>
        <MediationBannerID>banner-id</MediationBannerID>
        <MediationInterstitialID>interstitial-id</MediationInterstitialID>
        <MediationRewardedID>rewarded-id</MediationRewardedID>
        <AdNetworkAppID>network-id</AdNetworkAppID>
      </Android>
    </Mediation>
  </Settings>
</Root>)";
} // namespace

class VorlaSDKConfigTest : public EngineTest
{
protected:
    VorlaSDKConfigTest() { RegisterSdkTypes(); }
};

TEST_F(VorlaSDKConfigTest, ReadsEveryValueOfTheAppConfiguration)
{
    WriteData("AppConfig.xml", fullConfig);
    VorlaSDKSettings settings;
    // The name is given without its extension; the file written above is "AppConfig.xml".
    settings.appConfigFileName = "AppConfig";
    settings.LoadAppConfig();

    EXPECT_EQ(settings.BaseConfig->AppBundleID, "com.example.kerbside");
    EXPECT_EQ(settings.BaseConfig->AppStoreId, "0000000000");
    EXPECT_EQ(settings.BaseConfig->PrivacyPolicyLink, "https://example.com/privacy");
    EXPECT_EQ(settings.BaseConfig->SocialAppID, "000000000000000");
    EXPECT_EQ(settings.BaseConfig->SocialAppName, "Kerbside");
    EXPECT_EQ(settings.MediationConfig->BannerID, "banner-id");
    EXPECT_EQ(settings.MediationConfig->InterstitialID, "interstitial-id");
    EXPECT_EQ(settings.MediationConfig->RewardedID, "rewarded-id");
    EXPECT_EQ(settings.MediationConfig->AdNetworkAppID, "network-id");
    EXPECT_NE(settings.MediationConfig->GetLog().find("Interstiatial ID: interstitial-id\n"), std::string::npos);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(VorlaSDKConfigTest, AMissingElementLeavesOnlyItsValuesEmpty)
{
    // Here Settings is the outermost element, while the full configuration wraps it in Root, so
    // the reader has to accept both shapes.
    WriteData("Partial.xml", "<Settings><Infos><BundleID>b</BundleID></Infos>"
                             "<Mediation><Android><MediationRewardedID>r</MediationRewardedID></Android></Mediation>"
                             "</Settings>");
    const VorlaSDKConfig config("Partial");
    const VorlaSDKMediationConfig mediation("Partial");
    EXPECT_EQ(config.AppBundleID, "b");
    EXPECT_EQ(config.SocialAppID, "");
    EXPECT_EQ(mediation.RewardedID, "r");
    EXPECT_EQ(mediation.BannerID, "");
}

TEST_F(VorlaSDKConfigTest, AMissingOrMalformedFileIsLoggedAndLeavesEverythingEmpty)
{
    // BundleID is never closed, so the document is not well formed and even the "b" that could be
    // read must not turn up. The message is the same as for a file that does not exist.
    WriteData("Broken.xml", "<Settings><Infos><BundleID>b</Infos>");
    for (const char* name : {"Missing", "Broken"})
    {
        SCOPED_TRACE(name);
        ClearLog();
        const VorlaSDKConfig config(name);
        const VorlaSDKMediationConfig mediation(name);
        EXPECT_EQ(config.AppBundleID, "");
        EXPECT_EQ(mediation.BannerID, "");
        EXPECT_TRUE(Logged(Engine::LogLevel::Error,
                           std::string("VorlaSDKConfig : No config file with name ") + name + " found in resources"));
        EXPECT_TRUE(Logged(Engine::LogLevel::Error, std::string("VorlaSDKMediationConfig : No config file with name ") +
                                                        name + " found in resources"));
    }
}

TEST_F(VorlaSDKConfigTest, TheLaunchLogIsPrintedInPiecesWithoutCuttingLines)
{
    struct Case
    {
        int lines;
        std::size_t length;
        std::size_t pieces;
    };
    // Lines are packed together while they fit. Ten lines of 40 make 409 characters with their
    // breaks and stay in one piece, but twelve of 45 make 551 and need two. Two lines of 300 do
    // not fit together, so three give three pieces. A single line of 800 is still printed whole,
    // since a line is never cut.
    for (const auto [lines, length, pieces] : {Case{3, 300, 3}, Case{10, 40, 1}, Case{1, 800, 1}, Case{12, 45, 2}})
    {
        SCOPED_TRACE(lines);
        ClearLog();
        std::string text;
        // A different letter fills each line, so a lost, repeated or swapped line changes the
        // joined text. The last line gets no break.
        for (int i = 0; i < lines; ++i)
            text += std::string(length, static_cast<char>('a' + i)) + (i + 1 < lines ? "\n" : "");
        VorlaSDKLaunchLog::PrintInPieces(text);

        const auto printed = Infos();
        ASSERT_EQ(printed.size(), pieces);
        std::string joined;
        for (const std::string& piece : printed)
            joined += piece;
        // The pieces keep their line breaks, and the last line gains one that the input did not
        // have.
        EXPECT_EQ(joined, text + "\n") << "every line once, whole, in order";
    }
}

TEST_F(VorlaSDKConfigTest, AMissingSettingsAssetIsOneClearError)
{
    EXPECT_EQ(VorlaSDKSettings::Instance(), nullptr);
    // The second lookup also gives null but must not log again, which the count of one error below
    // checks.
    EXPECT_EQ(VorlaSDKSettings::Instance(), nullptr);
    EXPECT_EQ(Errors().size(), 1U);
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "VorlaSDKSettings"));
}
