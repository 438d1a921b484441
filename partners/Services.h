#pragma once

#include <filesystem>
#include <memory>

namespace Partners
{

class AdMediationSdk;
class AdvertisingIdClient;
class AttributionSdk;
class CallbackThread;
class CloudAnalyticsSdk;
class EventJournal;
class LinkOpener;
class NativeDialog;
class NetworkReachability;
class SocialSdk;
class WebClient;

/// The outside services of this run. Each is the desktop stand-in until something else is installed; a new
/// Application starts with fresh stand-ins. The journal writes to the save folder that `UseSaveFolder` names
/// (memory only until then). Links are recorded, not opened, unless `OpenLinksOnDesktop` was called.
class Services
{
public:
    static CallbackThread& Thread();
    static EventJournal& Journal();

    static AdMediationSdk& Mediation();
    static CloudAnalyticsSdk& CloudAnalytics();
    static AttributionSdk& Attribution();
    static SocialSdk& Social();
    static NativeDialog& Dialog();
    static AdvertisingIdClient& AdvertisingId();
    static NetworkReachability& Reachability();
    static LinkOpener& Links();
    static WebClient& Web();

    /// Puts a service in place of the one in use, and gives it back typed, so that a test can script it.
    template <typename T>
    static T& Install(std::unique_ptr<T> service)
    {
        T& installed = *service;
        // Callbacks still on their way may belong to the service that goes.
        Drain();
        Replace(std::move(service));
        return installed;
    }

    /// Where the journal appends its lines; the program names the save folder at start.
    static void UseSaveFolder(const std::filesystem::path& folder);
    static void OpenLinksOnDesktop();

    /// Waits for every callback that the stand-ins have posted to arrive.
    static void Drain();

private:
    static void Replace(std::unique_ptr<AdMediationSdk> service);
    static void Replace(std::unique_ptr<CloudAnalyticsSdk> service);
    static void Replace(std::unique_ptr<AttributionSdk> service);
    static void Replace(std::unique_ptr<SocialSdk> service);
    static void Replace(std::unique_ptr<NativeDialog> service);
    static void Replace(std::unique_ptr<AdvertisingIdClient> service);
    static void Replace(std::unique_ptr<NetworkReachability> service);
    static void Replace(std::unique_ptr<LinkOpener> service);
    static void Replace(std::unique_ptr<WebClient> service);
};

} // namespace Partners
