#pragma once

#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace VorlaInternal
{

/// Puts the player in an A/B test cohort once, at the first launch of an install, keeps it across launches,
/// and drops it for good once the app runs in a version other than the first-install one. It is the SDK
/// root's first child, so the cohort is decided before any other manager exists.
class VorlaABTestManager : public Engine::Behaviour
{
public:
    static constexpr const char* cohortKey = "CohortIndex";

    static void Describe(auto&) {}

    static VorlaABTestManager* Instance();
    /// The cohort of this run, or -1 when there is no manager or the player is in no test.
    static int CurrentCohortIndex();

    int CohortIndex() const { return currentCohortIndex; }

    /// Draws a cohort from the settings: -1 when the test is off or the draw falls outside every cohort.
    static int GetCohortIndex();
    /// The cohort that a uniform draw `v` in [0, 1) gives with `variantAmount` variants and `population`
    /// (a share, 0.05 for 5 %) per cohort: cohorts 0 to variantAmount, then -1.
    static int CohortForDraw(double v, int variantAmount, float population);

    void OnFirstInstall();
    void OnVersionUpdate();

private:
    void OnComponentCreated() override;
    void OnComponentDestroyed() override;

    int currentCohortIndex = -1;

    static inline Engine::PerRun<Engine::Ref<VorlaABTestManager>> instance;
};

} // namespace VorlaInternal
