/*
 * Turns the attribution journal's "event" entries into "name=value" strings in journal order; an
 * entry without a "value" makes at() throw.
 */
#include "tests/sdk/analytics/AnalyticsTest.h"

#include "partners/journal/EventJournal.h"

std::vector<std::string> AnalyticsTest::AttributionEvents()
{
    std::vector<std::string> events;
    for (const Partners::JournalEntry& entry : Partners::Services::Journal().Entries("attribution"))
        if (entry.call == "event")
            events.push_back(entry.name + "=" + entry.values.at("value"));
    return events;
}
