// Years, months and days between two instants, counted on the local calendar.
// Plain C++ with no PHP in it: the binding (calspan.cpp) is its only PHP-facing user.
#pragma once

#include <cstdint>
#include <ctime>

namespace calspan {

enum class GapPart { Days, Months, Years };

// The whole difference: years, then the months after them, then the days after those.
struct GapYmd {
    std::int64_t years;
    std::int64_t months;
    std::int64_t days;
};

enum class GapStatus {
    Ok,
    EndBeforeStart,   // the end lies before the start
    NotRepresentable, // a timestamp has no local calendar date (its year does not fit)
};

// The three rules, on the calendar fields (tm_year, tm_mon, tm_mday) of two local
// breakdowns with start <= end; the time of day never enters.
std::int64_t GapYears(const std::tm& start, const std::tm& end) noexcept;   // whole years, never negative
std::int64_t GapMonths(const std::tm& start, const std::tm& end) noexcept;  // months after the years, 0..11
std::int64_t GapDays(const std::tm& start, const std::tm& end) noexcept;    // days after the months, 0..30
std::int64_t Gap(GapPart part, const std::tm& start, const std::tm& end) noexcept;
GapYmd GapAll(const std::tm& start, const std::tm& end) noexcept;

// Days of month `month` (0..11) of the year 1900 + `yearsSince1900`, Gregorian.
int DaysInMonth(int yearsSince1900, int month) noexcept;

// Local-time breakdown of a timestamp in the process's zone as TZ names it at the
// time of the call (else the system zone), reentrant; false when the timestamp has
// no local date. The zone is looked up again on every call: the C library reads
// TZ once unless told to re-read it, and a server may set TZ after the process
// has already used the zone.
bool BreakDownLocal(std::int64_t timestamp, std::tm* out) noexcept;

// The calendar date and time of day of a count of seconds on a local clock (a
// timestamp plus its zone's offset east of UTC), proleptic Gregorian, for any
// count whose year fits tm_year; false otherwise. Only the year, month, day,
// hour, minute and second are set.
bool BreakDownCivil(std::int64_t localSeconds, std::tm* out) noexcept;

// A breakdown of a timestamp in some zone, described by `zone`: what
// ComputeGapIn uses for zones other than the process's.
using BreakDownFn = bool (*)(std::int64_t timestamp, const void* zone, std::tm* out) noexcept;

// The whole computation behind one PHP function: the order check, both
// breakdowns (start first) in the process's zone, then the rule of `part`.
GapStatus ComputeGap(GapPart part, std::int64_t startDate, std::int64_t endDate, std::int64_t* diff) noexcept;

// The same for all three numbers at once, from one breakdown of each timestamp,
// in the process's zone, or in `zone` through `breakDown`.
GapStatus ComputeGapAll(std::int64_t startDate, std::int64_t endDate, GapYmd* gap) noexcept;
GapStatus ComputeGapIn(BreakDownFn breakDown, const void* zone, std::int64_t startDate, std::int64_t endDate,
                       GapYmd* gap) noexcept;

}  // namespace calspan
