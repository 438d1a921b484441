#pragma once

namespace Engine
{
class SceneObject;
}

namespace Maldrek
{

/// The back-end of the haptics manager, one call per kind of feedback. This one has no haptics to drive: it
/// logs each call under the tag "Haptics_Base" and says that haptics are unavailable.
class HapticsHandler
{
public:
    /// Made for the manager's object, which it does not keep.
    explicit HapticsHandler(const Engine::SceneObject& managerObject);
    virtual ~HapticsHandler() = default;

    HapticsHandler(const HapticsHandler&) = delete;
    HapticsHandler& operator=(const HapticsHandler&) = delete;

    virtual void TriggerSelectionChange();
    virtual void TriggerImpactLight();
    virtual void TriggerImpactMedium();
    virtual void TriggerImpactHeavy();
    virtual void TriggerNotifySuccess();
    virtual void TriggerNotifyFailure();
    virtual bool IsHapticsAvailable() { return false; }
    virtual void SetHapticsEnabled(bool enabled) { (void)enabled; }
};

} // namespace Maldrek
