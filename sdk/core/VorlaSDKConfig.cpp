/*
 * Loads the app's ids from an XML resource and prints the launch log. Both configuration classes
 * go through LoadConfig and then ReadPath, each opening the document for itself and copying out
 * strings, so nothing refers to the document once a constructor ends. A missing file or element
 * shows up as empty strings, never as a failed construction, so users of the values must expect
 * empty ones.
 */
#include "sdk/core/VorlaSDKConfig.h"

#include "engine/assets/Assets.h"
#include "sdk/prefs/VorlaSDKLog.h"
#include "sdk/prefs/XmlUtility.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace VorlaInternal
{

namespace
{
/// The inner text at a path of element names below the document's first "Settings" element; empty when an
/// element of the path is missing.
std::string ReadPath(const XmlDocument& document, std::initializer_list<std::string_view> path)
{
    // The search goes one level deeper per name, each step starting from the node found before. A
    // missing element leaves no node, which the final test turns into an empty string.
    XmlNode node = XmlUtility::GetNode(document, "Settings");
    for (const std::string_view name : path)
        node = XmlUtility::GetNode(node, name);
    return node ? node.InnerText() : std::string();
}

// The caller owns the document; null means it could not be loaded and the error is already logged.
// The class name goes into the message because both configurations may ask for the same file.
std::unique_ptr<XmlDocument> LoadConfig(std::string_view className, std::string_view fileName)
{
    std::unique_ptr<XmlDocument> document;
    if (!XmlUtility::LoadXmlFromResources(fileName, document))
    {
        VorlaSDKLog::LogError(std::string(className) + " : No config file with name " + std::string(fileName) +
                              " found in resources");
        return nullptr;
    }
    return document;
}
} // namespace

VorlaSDKConfig::VorlaSDKConfig(std::string_view appConfigFileName)
{
    const auto document = LoadConfig("VorlaSDKConfig", appConfigFileName);
    if (!document)
        return;

    AppBundleID = ReadPath(*document, {"Infos", "BundleID"});
    AppStoreId = ReadPath(*document, {"Infos", "AppStoreID"});
    PrivacyPolicyLink = ReadPath(*document, {"Infos", "PrivacyPolicyLink"});
    SocialAppID = ReadPath(*document, {"Analytics", "Social", "AppID"});
    SocialAppName = ReadPath(*document, {"Analytics", "Social", "AppName"});
}

std::string VorlaSDKConfig::GetLog() const
{
    const std::string NL = VorlaSDKLaunchLog::NL;
    return "Infos" + NL + "Bundle ID: " + AppBundleID + NL + "Privacy Policy Link: " + PrivacyPolicyLink + NL +
           "AppStore ID: " + AppStoreId + NL + "Analytics" + NL + "Social App Name: " + SocialAppName + NL +
           "Social App ID: " + SocialAppID + NL;
}

VorlaSDKMediationConfig::VorlaSDKMediationConfig(std::string_view appConfigFileName)
{
    const auto document = LoadConfig("VorlaSDKMediationConfig", appConfigFileName);
    if (!document)
        return;

    // These paths are fixed to the Android section, whatever platform the code runs on.
    BannerID = ReadPath(*document, {"Mediation", "Android", "MediationBannerID"});
    InterstitialID = ReadPath(*document, {"Mediation", "Android", "MediationInterstitialID"});
    RewardedID = ReadPath(*document, {"Mediation", "Android", "MediationRewardedID"});
    AdNetworkAppID = ReadPath(*document, {"Mediation", "Android", "AdNetworkAppID"});
}

// Takes the ids directly and reads no file, so nothing is logged here.
VorlaSDKMediationConfig::VorlaSDKMediationConfig(std::string bannerId, std::string interstitialId,
                                                 std::string rewardedId, std::string adNetworkAppId)
    : BannerID(std::move(bannerId))
    , InterstitialID(std::move(interstitialId))
    , RewardedID(std::move(rewardedId))
    , AdNetworkAppID(std::move(adNetworkAppId))
{
}

std::string VorlaSDKMediationConfig::GetLog() const
{
    const std::string NL = VorlaSDKLaunchLog::NL;
    return "Mediation" + NL + "Banner ID: " + BannerID + NL + "Interstiatial ID: " + InterstitialID + NL +
           "Rewarded ID: " + RewardedID + NL + "AdNetwork App ID: " + AdNetworkAppID + NL;
}

std::string VorlaSDKMediationLaunchLog::GetMediationLog()
{
    return std::string(productName) + ": " + sdkVersion;
}

void VorlaSDKLaunchLog::Log()
{
    // A missing log asset is not an error: nothing is printed.
    const std::optional<std::string> text = Engine::Assets::ReadText(std::string(logFileName) + logFileExtension);
    if (!text)
        return;
    PrintInPieces(*text);
}

void VorlaSDKLaunchLog::PrintInPieces(std::string_view text)
{
    // The lines are views into the caller's text, which must stay alive until the last piece is
    // printed.
    std::vector<std::string_view> lines;
    // The test is <= so that a text ending in a line break still yields its last, empty line.
    // "a\n" gives "a" and "", and an empty text gives one empty line.
    for (std::size_t start = 0; start <= text.size();)
    {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
        {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }

    std::string piece;
    for (const std::string_view line : lines)
    {
        // With 480 characters gathered, a line of 30 would make 510, so the 480 are printed first
        // and the line opens the next piece. The test for an empty piece keeps a 600-character
        // first line from causing an empty print before it; that line then goes out whole.
        if (line.size() + piece.size() > androidCharacterLogLimit && !piece.empty())
        {
            VorlaSDKLog::Log(piece);
            piece.clear();
        }
        // The split removed the line breaks, so each one is put back here, the last line gaining
        // one too.
        piece.append(line).append("\n");
    }
    // The loop prints only when a further line does not fit, so the final piece is still waiting
    // here.
    if (!piece.empty())
        VorlaSDKLog::Log(piece);
}

} // namespace VorlaInternal
