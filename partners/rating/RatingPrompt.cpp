/*
 * Decides whether the player may be asked for a rating, and records the answers. Start notes the
 * install time and counts a session; Show checks the conditions, counts the display and hands the
 * texts to a dialog, whose buttons are expected to end in one of the three answer methods. Counts,
 * times and answers live in the preferences and last between runs, while conditions, texts, ids
 * and the launch time are held in memory and must be configured in each run.
 */
#include "partners/rating/RatingPrompt.h"

#include "engine/core/PerRun.h"
#include "engine/device/Application.h"
#include "engine/storage/PreferenceStore.h"
#include "partners/Services.h"
#include "partners/device/LinkOpener.h"
#include "partners/device/NetworkReachability.h"

#include <charconv>

namespace Partners
{

namespace
{
struct PromptState
{
    RatingConditions conditions;
    RatingTexts texts;
    std::string storeId;
    std::string bundleId;
    std::int64_t launchTime = 0; ///< Wall-clock seconds of this launch.
    bool started = false;
};

Engine::PerRun<PromptState> state;

std::string Key(std::string_view name)
{
    return std::string(RatingPrompt::keyPrefix).append(name);
}

/// Wall-clock seconds since the epoch, as the device tells them.
std::int64_t NowSeconds()
{
    // Falls back to the system clock when no application is running, so times can be read then
    // too.
    const auto now = Engine::Application::Current() ? Engine::Application::Current()->GetDevice().WallClock()
                                                    : std::chrono::system_clock::now();
    return std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
}

/// Times are kept as decimal text: a float would lose seconds. A damaged value reads as absent.
std::int64_t ReadTime(std::string_view name)
{
    const std::string text = Engine::Preferences::GetString(Key(name), "");
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12x" parses as 12 but stops early, so it gives 0, as does
    // an empty text.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

void WriteTime(std::string_view name, std::int64_t seconds)
{
    Engine::Preferences::SetString(Key(name), std::to_string(seconds));
}

int ReadCount(std::string_view name)
{
    return Engine::Preferences::GetInt(Key(name), 0);
}

void Increment(std::string_view name)
{
    Engine::Preferences::SetInt(Key(name), ReadCount(name) + 1);
}
} // namespace

void RatingPrompt::Start()
{
    const std::int64_t now = NowSeconds();
    // Written on the first start only, or again when the stored value is damaged; a later start
    // must not move it, or the delay after install would begin anew.
    if (!Engine::Preferences::HasKey(Key("InstallTime")) || ReadTime("InstallTime") == 0)
        WriteTime("InstallTime", now);
    Increment("SessionCount");
    state->launchTime = now;
    state->started = true;
}

void RatingPrompt::Configure(RatingConditions conditions, RatingTexts texts, std::string storeId, std::string bundleId)
{
    // Makes an explicit Start optional; the flag keeps the session from being counted again here.
    if (!state->started)
        Start();
    state->conditions = conditions;
    state->texts = std::move(texts);
    state->storeId = std::move(storeId);
    state->bundleId = std::move(bundleId);
}

const RatingConditions& RatingPrompt::Conditions()
{
    return state->conditions;
}

const RatingTexts& RatingPrompt::Texts()
{
    return state->texts;
}

std::string RatingPrompt::StorePage()
{
    std::string page = "https://store.example.com/app/" + state->bundleId;
    // A store id of 7 adds "?id=7"; without one the page is found by the bundle id alone.
    if (!state->storeId.empty())
        page += "?id=" + state->storeId;
    return page;
}

void RatingPrompt::IncrementCustomEventCount()
{
    Increment("CustomEventCount");
}

int RatingPrompt::CustomEventCount()
{
    return ReadCount("CustomEventCount");
}

int RatingPrompt::SessionCount()
{
    return ReadCount("SessionCount");
}

int RatingPrompt::DisplayCount()
{
    return ReadCount("DisplayCount");
}

bool RatingPrompt::Rated()
{
    return ReadCount("Rated") == 1;
}

bool RatingPrompt::Rejected()
{
    return ReadCount("Rejected") == 1;
}

bool RatingPrompt::CheckConditionsAreMet()
{
    if (!state->started)
        Start();
    const RatingConditions& conditions = state->conditions;
    const std::int64_t now = NowSeconds();

    // Either answer is final: no later session or event brings the prompt back until
    // ResetStatistics.
    if (Rated() || Rejected())
        return false;
    if (SessionCount() < conditions.minimumSessionCount || CustomEventCount() < conditions.minimumCustomEventCount)
        return false;
    // The limit itself passes: with a delay of 60 seconds, 59 is too early and 60 is enough.
    if (static_cast<double>(now - ReadTime("InstallTime")) < conditions.delayAfterInstallSeconds)
        return false;
    if (static_cast<double>(now - state->launchTime) < conditions.delayAfterLaunchSeconds)
        return false;
    const std::int64_t postponed = ReadTime("PostponeTime");
    // 0 means the player never postponed, so there is no cooldown to wait for.
    if (postponed != 0 && static_cast<double>(now - postponed) < conditions.postponeCooldownSeconds)
        return false;
    if (conditions.requiresInternetConnection &&
        Services::Reachability().InternetReachability() == Reachability::NotReachable)
        return false;
    return true;
}

bool RatingPrompt::Show(const std::function<void(const RatingTexts&)>& openDialog)
{
    if (!CheckConditionsAreMet())
        return false;
    // Counted before the dialog opens, and also when no dialog function is given; the method then
    // still returns true.
    Increment("DisplayCount");
    WriteTime("DisplayTime", NowSeconds());
    if (openDialog)
        openDialog(state->texts);
    return true;
}

void RatingPrompt::RateAnswer()
{
    // Choosing to rate is what counts; whether a rating was left on the store page is not checked.
    Engine::Preferences::SetInt(Key("Rated"), 1);
    Services::Links().OpenURL(StorePage());
}

void RatingPrompt::PostponeAnswer()
{
    WriteTime("PostponeTime", NowSeconds());
}

void RatingPrompt::RejectAnswer()
{
    Engine::Preferences::SetInt(Key("Rejected"), 1);
}

void RatingPrompt::ResetStatistics()
{
    // A new preference key has to be added to this list too, or it would survive the reset.
    for (const char* name : {"InstallTime", "SessionCount", "CustomEventCount", "DisplayCount", "DisplayTime",
                             "PostponeTime", "Rated", "Rejected"})
        Engine::Preferences::DeleteKey(Key(name));
    // The next Configure or condition check then starts afresh, with a new install time and a
    // session count of 1. The configured conditions and texts stay.
    state->started = false;
}

} // namespace Partners
