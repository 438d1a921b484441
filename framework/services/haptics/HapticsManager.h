#pragma once

#include "framework/core/prefs/PrefsData.h"
#include "framework/core/singletons/SingletonBehavior.h"
#include "framework/services/haptics/HapticsHandler.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Maldrek
{

/// The one door to haptic feedback: it holds the player's saved on/off switch and hands each request to a
/// back-end. The settings menu switches it over the bus.
class HapticsManager : public Utils::SingletonBehavior<HapticsManager>
{
public:
    enum class EHapticFeedback : std::int32_t
    {
        SelectionChange = 0,
        ImpactLight = 1,
        ImpactMedium = 2,
        ImpactHeavy = 3,
        Success = 4,
        Warning = 5,
        Failure = 6,
        None = 7,
    };

    static void Describe(auto& fields) { SingletonBehavior::Describe(fields); }

    static constexpr std::string_view prefsSettings = "HapticsEnabled"; ///< The switch's preference.

    /// The feedback of that kind, while haptics are available and switched on.
    void Trigger(EHapticFeedback feedback);

    /// On only where the back-end has haptics; both save the switch at once.
    void EnableHaptics();
    void DisableHaptics();

    // NOLINTNEXTLINE(readability-identifier-naming)
    bool hapticsAvailable() const { return handler && handler->IsHapticsAvailable(); }
    bool HapticsEnabled() const { return hapticsEnabled && hapticsEnabled->value; }

    /// The back-end in use; none until set-up.
    HapticsHandler* Handler() const { return handler.get(); }

protected:
    void SingletonAwake() override;

private:
    std::unique_ptr<Data::PrefsBool> hapticsEnabled; ///< Bound at set-up; on by default.
    std::unique_ptr<HapticsHandler> handler;
};

} // namespace Maldrek
