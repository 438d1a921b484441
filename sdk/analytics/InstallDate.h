#pragma once

#include <cstdint>

namespace VorlaInternal
{

/// The date of the first session, kept in the SDK's preferences as "InstallDate": a count of 100-nanosecond
/// ticks since midnight of 1 January of the year 1, local time, in decimal text.
namespace InstallDate
{

using Ticks = std::int64_t;

/// What an install that has no date yet holds: the earliest date.
inline constexpr Ticks Earliest = 0;

/// The stored date; the earliest when there is none, and after a warning when the text is no date.
Ticks Stored();
void Store(Ticks date);

/// The device's wall clock, in local time.
Ticks Now();

} // namespace InstallDate

} // namespace VorlaInternal
