/*
 * Keeps what the social network is told in plain fields and in the event journal, so a call's
 * effect can be read back without a network. The switches only change a flag, app events only go
 * to the journal, and activation and data-processing options do both. Methods that do both release
 * the mutex before they record, so the journal is not called with it held.
 */
#include "partners/social/StandInSocial.h"

#include "partners/journal/EventJournal.h"

namespace Partners
{

StandInSocial::StandInSocial(EventJournal& journal) : journal(journal) {}

bool StandInSocial::IsInitialized() const
{
    const std::lock_guard lock(mutex);
    return initialized;
}

void StandInSocial::Initialize(std::function<void()> completed)
{
    {
        const std::lock_guard lock(mutex);
        // A scripted failure also clears the flag that an earlier successful attempt set.
        initialized = !initializeFails;
    }
    // Runs on the caller's thread before `Initialize` returns. The mutex is free by now, so the
    // callback may call `IsInitialized`; `std::mutex` cannot be locked twice by one thread.
    if (completed)
        completed();
}

void StandInSocial::ActivateApp()
{
    {
        const std::lock_guard lock(mutex);
        ++activations;
    }
    journal.Record({"social", "activate", "", {}});
}

void StandInSocial::SetAdvertiserIdCollectionEnabled(bool enabled)
{
    const std::lock_guard lock(mutex);
    advertiserIdCollection = enabled;
}

void StandInSocial::SetAutoLogAppEventsEnabled(bool enabled)
{
    const std::lock_guard lock(mutex);
    autoLogAppEvents = enabled;
}

void StandInSocial::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                const std::map<std::string, std::string>& parameters)
{
    auto values = parameters;
    // Replaces a parameter of the same name; a sum of 1.5 is stored as "1.500000".
    if (valueToSum)
        values["_valueToSum"] = std::to_string(*valueToSum);
    journal.Record({"social", "event", name, std::move(values)});
}

void StandInSocial::SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state)
{
    {
        const std::lock_guard lock(mutex);
        dataProcessingOptions = options;
    }
    std::map<std::string, std::string> values{{"country", std::to_string(country)}, {"state", std::to_string(state)}};
    // Options "A" and "B" give the keys "option_A" and "option_B"; a repeated option gives one key
    // here but stays twice in the stored list.
    for (const std::string& option : options)
        values["option_" + option] = "on";
    journal.Record({"social", "dataProcessing", "", std::move(values)});
}

std::vector<std::string> StandInSocial::DataProcessingOptions() const
{
    const std::lock_guard lock(mutex);
    return dataProcessingOptions;
}

} // namespace Partners
