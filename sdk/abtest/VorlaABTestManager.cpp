/*
 * Decides the player's cohort when the manager is created and keeps it in the preferences.
 * Creation compares the stored first-install version with the running one: a first launch draws a
 * cohort, another version overwrites it with -1, and the same version leaves it alone. The value
 * is then read back and serves for the rest of the run.
 */
#include "sdk/abtest/VorlaABTestManager.h"

#include "engine/device/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Schedule.h"
#include "partners/device/AppIdentity.h"
#include "sdk/core/VorlaSDKSettings.h"
#include "sdk/prefs/VorlaPrefs.h"
#include "sdk/prefs/VorlaSDKLog.h"

#include <chrono>
#include <random>

namespace VorlaInternal
{

namespace
{
constexpr const char* undefinedVersion = "undefined";

/// Ticks of 100 ns since the year 1, as the clock of the device's local time counts them.
std::uint64_t LocalTimeTicks()
{
    const auto now = Engine::Application::Current() ? Engine::Application::Current()->GetDevice().WallClock()
                                                    : std::chrono::system_clock::now();
    constexpr std::int64_t ticksFromYearOneToEpoch = 621355968000000000;
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
    // Nanoseconds divided by 100 give ticks, so one second is 10,000,000 of them.
    return static_cast<std::uint64_t>(sinceEpoch / 100 + ticksFromYearOneToEpoch);
}
} // namespace

VorlaABTestManager* VorlaABTestManager::Instance()
{
    return instance->Get();
}

int VorlaABTestManager::CurrentCohortIndex()
{
    const VorlaABTestManager* manager = Instance();
    return manager ? manager->currentCohortIndex : -1;
}

int VorlaABTestManager::CohortForDraw(double v, int variantAmount, float population)
{
    // The bound is inclusive, so 2 variants make 3 cohorts. With a population of 0.05, a draw of
    // 0.07 fails against 0.05 and passes against 0.10, giving cohort 1; a draw of 0.2 is past 0.15
    // and gives -1.
    for (int i = 0; i <= variantAmount; ++i)
        if (v < static_cast<double>(population) * (i + 1))
            return i;
    return -1;
}

int VorlaABTestManager::GetCohortIndex()
{
    const VorlaSDKSettings* settings = VorlaSDKSettings::Instance();
    if (!settings || !settings->EnableAbTest())
        return -1;

    // A generator of its own, so that the game's shared random sequence is left as it was.
    std::mt19937 generator(static_cast<std::uint32_t>(LocalTimeTicks() & 0xFFFFFFFFU));
    const double v = std::uniform_real_distribution<double>(0.0, 1.0)(generator);
    // The setting is a percentage: 5 becomes 0.05.
    const float population = static_cast<float>(settings->AbTestVariantPopulation()) / 100.0f;
    return CohortForDraw(v, settings->AbTestVariantAmount(), population);
}

void VorlaABTestManager::OnFirstInstall()
{
    // A draw of -1 is stored too, so a player left out is not drawn again on later launches.
    VorlaPrefs::SetInt(cohortKey, GetCohortIndex());
}

void VorlaABTestManager::OnVersionUpdate()
{
    VorlaPrefs::SetInt(cohortKey, -1);
}

void VorlaABTestManager::OnComponentCreated()
{
    // A second manager removes its whole object before it touches the preferences, so the stored
    // cohort is not drawn twice.
    if (instance->Get() && instance->Get() != this)
    {
        Engine::Destroy(Owner());
        return;
    }
    *instance = this;

    // The session start writes the first-install version later in this launch, so "undefined" means a first
    // launch.
    const std::string firstInstallVersion = VorlaPrefs::GetString("FirstInstallAppVersion", undefinedVersion);
    if (firstInstallVersion == undefinedVersion)
        OnFirstInstall();
    else if (firstInstallVersion != Partners::AppIdentity::Version())
        OnVersionUpdate();

    currentCohortIndex = VorlaPrefs::GetInt(cohortKey, -1);
    VorlaSDKLog::Log("VorlaABTestManager : Cohort index = " + std::to_string(currentCohortIndex));
}

void VorlaABTestManager::OnComponentDestroyed()
{
    // A duplicate being destroyed must not clear the reference to the manager in use.
    if (instance->Get() == this)
        *instance = nullptr;
}

} // namespace VorlaInternal
