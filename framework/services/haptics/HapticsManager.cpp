/*
 * Keeps the saved haptics switch and the back-end in step, and routes feedback requests to the
 * back-end. Set-up binds the preference, picks a handler, applies the saved state to it and only
 * then listens to the settings events. From there `EnableHaptics` and `DisableHaptics` change
 * preference and handler together, while `Trigger` checks both before it maps a kind of feedback
 * to a handler call.
 */
#include "framework/services/haptics/HapticsManager.h"

#include "framework/core/events/GlobalGameEvents.h"
#include "framework/core/log/Log.h"
#include "framework/services/haptics/NativeHapticsHandler.h"

#include <string>

namespace Maldrek
{

using Game::GlobalGameEvents;
namespace GlobalEvent = Game::GlobalEvent;

namespace
{
constexpr std::string_view LogTag = "HapticsManager";
constexpr std::string_view TriggerLogTag = "Mobile_Haptics";

std::string_view FeedbackName(HapticsManager::EHapticFeedback feedback)
{
    switch (feedback)
    {
    case HapticsManager::EHapticFeedback::SelectionChange:
        return "SelectionChange";
    case HapticsManager::EHapticFeedback::ImpactLight:
        return "ImpactLight";
    case HapticsManager::EHapticFeedback::ImpactMedium:
        return "ImpactMedium";
    case HapticsManager::EHapticFeedback::ImpactHeavy:
        return "ImpactHeavy";
    case HapticsManager::EHapticFeedback::Success:
        return "Success";
    case HapticsManager::EHapticFeedback::Warning:
        return "Warning";
    case HapticsManager::EHapticFeedback::Failure:
        return "Failure";
    case HapticsManager::EHapticFeedback::None:
        return "None";
    }
    // Reached only by a number outside the enumeration. The switch has no default case, so
    // compilers can warn when a new kind is not named here.
    return "Unknown";
}
} // namespace

void HapticsManager::SingletonAwake()
{
    // Must come before the enable or disable call below, since both return without effect while
    // the preference is unbound.
    hapticsEnabled = std::make_unique<Data::PrefsBool>(std::string(prefsSettings), true);

    handler = NativeHapticsHandler::Create(Owner());
    if (!handler)
    {
        Log::LogMsg(Log::EMsgType::eWarning, LogTag,
                    "Unable to initialize a valid handler, use a default Haptics Handler instead");
        // From here on `handler` is not null, so the calls below can use it without a test.
        handler = std::make_unique<HapticsHandler>(Owner());
    }

    // A back-end without haptics turns the saved switch off.
    if (hapticsAvailable() && hapticsEnabled->value)
    {
        // The saved value is already true here; the call is needed to pass that state on to the
        // handler.
        EnableHaptics();
    }
    else
    {
        DisableHaptics();
    }

    // Registered last, so that an event finds both the preference and the handler in place.
    GlobalGameEvents::RegisterEvent(GlobalEvent::Settings::SwitchOnHaptics, {this, &HapticsManager::EnableHaptics});
    GlobalGameEvents::RegisterEvent(GlobalEvent::Settings::SwitchOffHaptics, {this, &HapticsManager::DisableHaptics});
}

void HapticsManager::EnableHaptics()
{
    // An enable request without haptics changes nothing, so the saved switch cannot become true on
    // such a back-end.
    if (!hapticsAvailable() || !hapticsEnabled)
        return;
    hapticsEnabled->value = true;
    hapticsEnabled->Save();
    handler->SetHapticsEnabled(true);
}

void HapticsManager::DisableHaptics()
{
    if (!hapticsEnabled)
        return;
    hapticsEnabled->value = false;
    hapticsEnabled->Save();
    handler->SetHapticsEnabled(false);
}

void HapticsManager::Trigger(EHapticFeedback feedback)
{
    // A missing handler is reported, whereas haptics that are unavailable or switched off are a
    // normal state and end the call silently.
    if (!handler)
    {
        Log::LogMsg(Log::EMsgType::eError, LogTag, "Unable to find any Handler for the Haptics Manager", &Owner());
        return;
    }
    if (!hapticsAvailable() || !HapticsEnabled())
        return;

    switch (feedback)
    {
    case EHapticFeedback::SelectionChange:
        handler->TriggerSelectionChange();
        return;
    case EHapticFeedback::ImpactLight:
        handler->TriggerImpactLight();
        return;
    case EHapticFeedback::ImpactMedium:
        handler->TriggerImpactMedium();
        return;
    case EHapticFeedback::ImpactHeavy:
        handler->TriggerImpactHeavy();
        return;
    case EHapticFeedback::Success:
        handler->TriggerNotifySuccess();
        return;
    case EHapticFeedback::Failure:
        handler->TriggerNotifyFailure();
        return;
    // The handler has no call for a warning, so `Warning` ends in the error below just as `None`
    // does, logged as "Unable to trigger Warning [Unknown trigger type]".
    case EHapticFeedback::Warning:
    case EHapticFeedback::None:
        break;
    }
    Log::LogMsg(Log::EMsgType::eError, TriggerLogTag,
                "Unable to trigger " + std::string(FeedbackName(feedback)) + " [Unknown trigger type]");
}

} // namespace Maldrek
