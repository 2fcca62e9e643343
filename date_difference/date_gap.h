// Years, months and days between two instants, counted on the local calendar.
// Plain C++ with no PHP in it: the binding (calspan.cpp) is its only PHP-facing user.
#pragma once

#include <cstdint>
#include <ctime>

namespace calspan {

enum class GapPart { Days, Months, Years };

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

// Days of month `month` (0..11) of the year 1900 + `yearsSince1900`, Gregorian.
int DaysInMonth(int yearsSince1900, int month) noexcept;

// Local-time breakdown of a timestamp in the process's zone (TZ, else the system
// zone), reentrant; false when the timestamp has no local date.
bool BreakDownLocal(std::int64_t timestamp, std::tm* out) noexcept;

// The whole computation behind one PHP function: the order check, both
// breakdowns (start first), then the rule of `part`.
GapStatus ComputeGap(GapPart part, std::int64_t startDate, std::int64_t endDate, std::int64_t* diff) noexcept;

}  // namespace calspan
