/*
 * Gives access to the one settings object of a run and resolves its values. Instance loads the
 * asset on first use, unless SetInstance supplied an object before, and LoadAppConfig then
 * attaches the two configurations. The getters choose between the asset's own values and the
 * built-in defaults by the override switches, with the A/B cohort coming first for the
 * interstitial delay.
 */
#include "sdk/core/VorlaSDKSettings.h"

#include "engine/assets/Assets.h"
#include "engine/core/PerRun.h"
#include "partners/device/AppIdentity.h"
#include "sdk/abtest/VorlaABTestManager.h"
#include "sdk/core/VorlaSDKConfig.h"
#include "sdk/prefs/VorlaSDKLog.h"

namespace VorlaInternal
{

namespace
{
struct LoadedSettings
{
    std::shared_ptr<VorlaSDKSettings> settings;
    // Kept apart from the pointer so that a failed load is remembered as well: it is neither
    // repeated nor logged again at each call.
    bool tried = false;
};

Engine::PerRun<LoadedSettings> loaded;

constexpr int defaultDelayBetweenInterstitial = 30; ///< Seconds.
constexpr int defaultAbTestVariantPopulation = 5;   ///< Percent.
constexpr int mediationCohortOneDelay = 5;          ///< Seconds, for cohort 1 of a mediation test.
constexpr int mediationCohortTwoDelay = 15;         ///< Seconds, for cohort 2.
} // namespace

VorlaSDKSettings::VorlaSDKSettings() = default;

VorlaSDKSettings::~VorlaSDKSettings() = default;

VorlaSDKSettings* VorlaSDKSettings::Instance()
{
    if (!loaded->tried)
    {
        loaded->tried = true;
        loaded->settings = Engine::Assets::Load<VorlaSDKSettings>(assetPath);
        if (!loaded->settings)
            VorlaSDKLog::LogError("VorlaSDKSettings : Instance : the settings asset " + std::string(assetPath) +
                                  " is missing from the data folder; the SDK cannot start");
    }
    return loaded->settings.get();
}

void VorlaSDKSettings::SetInstance(std::shared_ptr<VorlaSDKSettings> settings)
{
    loaded->settings = std::move(settings);
    // Marks the load as done, so that Instance does not replace the given object with the asset.
    // Passing null makes Instance return null without trying to load.
    loaded->tried = true;
}

void VorlaSDKSettings::LoadAppConfig()
{
    // Each call replaces both objects; a holder of the earlier shared pointers keeps the old
    // values.
    BaseConfig = std::make_shared<VorlaSDKConfig>(appConfigFileName);
    MediationConfig = std::make_shared<VorlaSDKMediationConfig>(appConfigFileName);
}

bool VorlaSDKSettings::NoInterstitialAfterRewarded() const
{
    return overrideDefaultMediationParameters ? noInterstitialAfterRewarded : true;
}

int VorlaSDKSettings::DelayBetweenInterstitial() const
{
    if (enableAbTest && abTestType == VorlaABTestType::Mediation)
    {
        // The test outranks the override: with an asset delay of 40, cohort 1 still gets 5 seconds
        // and cohort 2 gets 15. Any other cohort falls through to 40 if the override is on, or 30
        // if it is off.
        const int cohort = VorlaABTestManager::CurrentCohortIndex();
        if (cohort == 1)
            return mediationCohortOneDelay;
        if (cohort == 2)
            return mediationCohortTwoDelay;
    }
    return overrideDefaultMediationParameters ? delayBetweenInterstitial : defaultDelayBetweenInterstitial;
}

int VorlaSDKSettings::AbTestVariantPopulation() const
{
    return overrideDefaultAbTestParameters ? abTestVariantPopulation : defaultAbTestVariantPopulation;
}

std::string VorlaSDKSettings::AbTestName() const
{
    if (!enableAbTest)
        return "None";
    const std::string type = abTestType == VorlaABTestType::Mediation ? "Mediation" : "Custom";
    // The app version is part of the name, so a mediation test in version 1.2.0 is "Mediation:
    // 1.2.0" and is named differently after an update.
    return type + ": " + Partners::AppIdentity::Version();
}

} // namespace VorlaInternal
