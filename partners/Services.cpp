/*
 * Hands out the partner services of the current run, each as a reference to an object that
 * Installed owns. The callback thread and the journal exist from the start; the other services are
 * made by their accessor on first use, unless Replace has filled the slot before. A reference
 * stays good only until its service is replaced or the run ends, so callers should ask again and
 * not keep it.
 */
#include "partners/Services.h"

#include "engine/core/PerRun.h"
#include "partners/analytics/StandInCloudAnalytics.h"
#include "partners/attribution/StandInAttribution.h"
#include "partners/device/AdvertisingIdClient.h"
#include "partners/device/LinkOpener.h"
#include "partners/device/NetworkReachability.h"
#include "partners/dialog/NativeDialog.h"
#include "partners/journal/EventJournal.h"
#include "partners/mediation/StandInAdMediation.h"
#include "partners/social/StandInSocial.h"
#include "partners/threading/CallbackThread.h"
#include "partners/web/WebClient.h"

namespace Partners
{

namespace
{
/// The services of one run. The callback thread goes first when a run ends, so that no callback still on its
/// way meets a service that has gone.
struct Installed
{
    // These two are made at once because their accessors dereference them with no null test.
    Installed() : thread(std::make_unique<CallbackThread>()), journal(std::make_unique<EventJournal>()) {}

    // Members are destroyed in reverse order of declaration, which would leave the thread,
    // declared first, until last. The reset ends it while the services still exist.
    ~Installed() { thread.reset(); }

    std::unique_ptr<CallbackThread> thread;
    // Declared ahead of the services that are built with it, so it is destroyed after them.
    std::unique_ptr<EventJournal> journal;
    std::unique_ptr<AdMediationSdk> mediation;
    std::unique_ptr<CloudAnalyticsSdk> cloudAnalytics;
    std::unique_ptr<AttributionSdk> attribution;
    std::unique_ptr<SocialSdk> social;
    std::unique_ptr<NativeDialog> dialog;
    std::unique_ptr<AdvertisingIdClient> advertisingId;
    std::unique_ptr<NetworkReachability> reachability;
    std::unique_ptr<LinkOpener> links;
    std::unique_ptr<WebClient> web;
};

Engine::PerRun<std::unique_ptr<Installed>> installed([] { return std::make_unique<Installed>(); });

// The first dereference reaches the run's pointer, the second the services it owns.
Installed& Current()
{
    return **installed;
}
} // namespace

CallbackThread& Services::Thread()
{
    return *Current().thread;
}

EventJournal& Services::Journal()
{
    return *Current().journal;
}

AdMediationSdk& Services::Mediation()
{
    // The reference binds the slot in Installed itself, so a service made here is kept for later
    // calls. The accessors below work the same way.
    auto& service = Current().mediation;
    if (!service)
        service = std::make_unique<StandInAdMediation>(Thread());
    return *service;
}

CloudAnalyticsSdk& Services::CloudAnalytics()
{
    auto& service = Current().cloudAnalytics;
    // This default is given both the thread and the journal, so making it relies on the two that
    // Installed builds first.
    if (!service)
        service = std::make_unique<StandInCloudAnalytics>(Thread(), Journal());
    return *service;
}

AttributionSdk& Services::Attribution()
{
    auto& service = Current().attribution;
    if (!service)
        service = std::make_unique<StandInAttribution>(Journal());
    return *service;
}

SocialSdk& Services::Social()
{
    auto& service = Current().social;
    if (!service)
        service = std::make_unique<StandInSocial>(Journal());
    return *service;
}

NativeDialog& Services::Dialog()
{
    auto& service = Current().dialog;
    if (!service)
        service = std::make_unique<DrawnNativeDialog>();
    return *service;
}

AdvertisingIdClient& Services::AdvertisingId()
{
    auto& service = Current().advertisingId;
    if (!service)
        service = std::make_unique<StandInAdvertisingId>();
    return *service;
}

NetworkReachability& Services::Reachability()
{
    auto& service = Current().reachability;
    if (!service)
        service = std::make_unique<StandInReachability>();
    return *service;
}

LinkOpener& Services::Links()
{
    auto& service = Current().links;
    if (!service)
        service = std::make_unique<RecordingLinkOpener>();
    return *service;
}

WebClient& Services::Web()
{
    auto& service = Current().web;
    if (!service)
        service = std::make_unique<HttpWebClient>();
    return *service;
}

// Works before any other service is made, since the journal exists from the start.
void Services::UseSaveFolder(const std::filesystem::path& folder)
{
    Current().journal->SetFolder(folder);
}

// Destroys the opener in use, if there is one, so a reference got from Links() earlier is no
// longer valid.
void Services::OpenLinksOnDesktop()
{
    Current().links = std::make_unique<DesktopLinkOpener>();
}

void Services::Drain()
{
    Thread().Drain();
}

// The type of the pointer picks the slot. The former service is destroyed at once, and references
// to it with it. A null pointer empties the slot, and the next accessor call makes the default
// again. The overloads below follow the same rules.
void Services::Replace(std::unique_ptr<AdMediationSdk> service)
{
    Current().mediation = std::move(service);
}

void Services::Replace(std::unique_ptr<CloudAnalyticsSdk> service)
{
    Current().cloudAnalytics = std::move(service);
}

void Services::Replace(std::unique_ptr<AttributionSdk> service)
{
    Current().attribution = std::move(service);
}

void Services::Replace(std::unique_ptr<SocialSdk> service)
{
    Current().social = std::move(service);
}

void Services::Replace(std::unique_ptr<NativeDialog> service)
{
    Current().dialog = std::move(service);
}

void Services::Replace(std::unique_ptr<AdvertisingIdClient> service)
{
    Current().advertisingId = std::move(service);
}

// Called before the first Reachability(), it keeps the default from being made at all.
void Services::Replace(std::unique_ptr<NetworkReachability> service)
{
    Current().reachability = std::move(service);
}

void Services::Replace(std::unique_ptr<LinkOpener> service)
{
    Current().links = std::move(service);
}

void Services::Replace(std::unique_ptr<WebClient> service)
{
    Current().web = std::move(service);
}

} // namespace Partners
