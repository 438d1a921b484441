#pragma once

#include <string>
#include <string_view>

namespace VorlaInternal
{

/// The app's identity as the XML app configuration gives it: store and bundle ids, privacy-policy link and
/// the social network's app id and name. Values the file lacks stay empty.
class VorlaSDKConfig
{
public:
    VorlaSDKConfig() = default;
    /// Reads the configuration asset of that name; a missing or damaged one is logged and leaves every value
    /// empty.
    explicit VorlaSDKConfig(std::string_view appConfigFileName);

    std::string AppBundleID;
    std::string SocialAppName;
    std::string SocialAppID;
    std::string PrivacyPolicyLink;
    std::string AppStoreId;

    std::string GetLog() const;
};

/// The ad unit ids of the app configuration's Android mediation section.
class VorlaSDKMediationConfig
{
public:
    VorlaSDKMediationConfig() = default;
    explicit VorlaSDKMediationConfig(std::string_view appConfigFileName);
    VorlaSDKMediationConfig(std::string bannerId, std::string interstitialId, std::string rewardedId,
                            std::string adNetworkAppId);

    std::string version;
    std::string BannerID;
    std::string InterstitialID;
    std::string RewardedID;
    std::string AdNetworkAppID;

    std::string GetLog() const;
};

/// The mediation service's line for the launch log.
class VorlaSDKMediationLaunchLog
{
public:
    static constexpr const char* productName = "Mediation";
    static constexpr const char* sdkVersion = "11.4.0";

    static std::string GetMediationLog();
};

/// Prints the launch-log text asset that the build writes, in pieces short enough for a device's log.
class VorlaSDKLaunchLog
{
public:
    static constexpr const char* resourcesFolderPath = "Assets/VorlaSDK/_Internal/Resources/";
    static constexpr const char* logFileName = "VorlaSDKLaunchLog";
    static constexpr const char* logFileExtension = ".txt";
    static constexpr const char* NL = "\n";
    static constexpr std::size_t androidCharacterLogLimit = 500;

    static void Log();
    /// Prints a text in pieces: a line is never cut, and a piece passes the limit only by one long line.
    static void PrintInPieces(std::string_view text);
};

} // namespace VorlaInternal
