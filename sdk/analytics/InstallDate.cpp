/*
 * Reads and writes the install date as decimal ticks in the preferences, and converts the wall
 * clock to the same local-time count. `Earliest` doubles as the mark for "no date", so callers
 * compare with it before storing `Now()`.
 */
#include "sdk/analytics/InstallDate.h"

#include "engine/device/Application.h"
#include "sdk/prefs/VorlaPrefs.h"
#include "sdk/prefs/VorlaSDKLog.h"

#include <charconv>
#include <chrono>
#include <ctime>
#include <string>

namespace VorlaInternal::InstallDate
{

namespace
{
constexpr const char* Key = "InstallDate";
constexpr std::int64_t TicksPerSecond = 10'000'000;
/// Ticks from the year 1 to 1970, where the system clock counts from.
constexpr Ticks UnixEpoch = 621'355'968'000'000'000;

/// Seconds that local time is ahead of universal time at that moment.
std::int64_t LocalOffsetSeconds(std::time_t moment)
{
    std::tm local{};
    localtime_r(&moment, &local);
    return local.tm_gmtoff;
}
} // namespace

Ticks Stored()
{
    const std::string text = VorlaPrefs::GetString(Key, std::to_string(Earliest));
    Ticks date = Earliest;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), date);
    // Rejects text that does not start with a number, overflows, has trailing characters or is
    // negative. For "12x" the parser has already put 12 into `date`, hence the explicit `Earliest`
    // below.
    if (error != std::errc{} || end != text.data() + text.size() || date < Earliest)
    {
        VorlaSDKLog::LogWarning("InstallDate : Stored : \"" + text + "\" is no date, taken as none");
        return Earliest;
    }
    return date;
}

void Store(Ticks date)
{
    VorlaPrefs::SetString(Key, std::to_string(date));
}

Ticks Now()
{
    using namespace std::chrono;
    const system_clock::time_point now =
        Engine::Application::Current() ? Engine::Application::Current()->GetDevice().WallClock() : system_clock::now();
    const std::int64_t unixTicks =
        duration_cast<duration<std::int64_t, std::ratio<1, TicksPerSecond>>>(now.time_since_epoch()).count();
    // Ten seconds after the Unix epoch, in a zone one hour ahead, this gives 621355968000000000 +
    // 100000000 + 36000000000 = 621356004100000000.
    return UnixEpoch + unixTicks + LocalOffsetSeconds(system_clock::to_time_t(now)) * TicksPerSecond;
}

} // namespace VorlaInternal::InstallDate
