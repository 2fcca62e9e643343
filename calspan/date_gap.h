// Years, months and days between two instants, counted on the local calendar.
// Plain C++ with no PHP in it: the binding (calspan.cpp) is its only PHP-facing user.
#pragma once

#include <cstdint>

#include "civil_date.h"

namespace calspan {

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

// The calendar is civil_date.h's.
using civil::CivilDate;
using civil::DaysFromCivil;
using civil::DaysInMonth;

// Whether date a comes before date b.
bool Before(const CivilDate& a, const CivilDate& b) noexcept;

// The three rules, on two dates with start <= end; the time of day never enters.
// Years are never negative, months 0..11, days 0..30.
GapYmd GapBetween(const CivilDate& start, const CivilDate& end) noexcept;

// Where local dates come from: the process's zone (process_zone.h) or a zone of
// PHP's (php_zone.h). One is made for a call and lives no longer.
class Zone {
public:
    // The local date of a timestamp; false when it has none (see DateOfLocalSeconds).
    virtual bool LocalDate(std::int64_t timestamp, CivilDate* date) const noexcept = 0;
    // The same as days since 1970-01-01 (calService() counts days): the date's
    // day count, or straight from the local clock where the zone has one, which
    // skips the date (docs/benchmarks.md).
    virtual bool LocalDay(std::int64_t timestamp, std::int64_t* day) const noexcept;

protected:
    ~Zone() = default;
};

// The three rules on two local dates of a span whose start is not after its
// end: an end on an earlier date (a clock set back over midnight) counts as
// the start's date, so no span is negative.
GapYmd GapOfLocalDates(const CivilDate& start, const CivilDate& end) noexcept;

// The whole computation behind every PHP function: the order check, then both
// local dates (start first) in `zone`, then the three rules. An end whose
// local date falls before the start's (a clock set back over midnight) counts
// as the start's date: no span is negative.
GapStatus ComputeGap(const Zone& zone, std::int64_t startDate, std::int64_t endDate, GapYmd* gap) noexcept;

}  // namespace calspan
