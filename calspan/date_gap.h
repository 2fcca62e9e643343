// Years, months and days between two instants, counted on the local calendar.
// Plain C++ with no PHP in it: the binding (calspan.cpp) is its only PHP-facing user.
#pragma once

#include <cstdint>
#include <ctime>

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

// A date of the proleptic Gregorian calendar, of any year.
struct CivilDate {
    std::int64_t year;
    int month;  // 1..12
    int day;
};

// The three rules, on two dates with start <= end. Years are never negative,
// months 0..11, days 0..30.
GapYmd GapBetween(const CivilDate& start, const CivilDate& end) noexcept;

// The same on the calendar fields (tm_year, tm_mon, tm_mday) of two local
// breakdowns; the time of day never enters.
GapYmd GapBetween(const std::tm& start, const std::tm& end) noexcept;

// Days of month `month` (0..11) of the year 1900 + `yearsSince1900`, Gregorian.
int DaysInMonth(int yearsSince1900, int month) noexcept;

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar (month 1..12),
// negative before it.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) noexcept;

// The proleptic Gregorian date (month 1..12) of a count of days since 1970-01-01.
void CivilFromDays(std::int64_t days, std::int64_t* year, int* month, int* day) noexcept;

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

// A breakdown of a timestamp in a zone other than the process's, described by
// `zone`: false when the timestamp has no local date there.
using BreakDownFn = bool (*)(std::int64_t timestamp, const void* zone, std::tm* out) noexcept;

// The zone a computation counts in: the process's (the default), or the caller's
// through its breakdown function.
struct Zone {
    BreakDownFn breakDown = nullptr;
    const void* data = nullptr;
};

// The local calendar days (since 1970-01-01) of many timestamps in one zone, as
// calService() reads its periods: the process's zone is looked up once, when the
// reader is made, not for each timestamp.
class LocalDayReader {
public:
    explicit LocalDayReader(const Zone& zone) noexcept;
    // False when the timestamp has no local date.
    bool Day(std::int64_t timestamp, std::int64_t* day) const noexcept;

private:
    Zone zone_;
};

// The whole computation behind every PHP function: the order check, then both
// breakdowns (start first) in `zone`, then the three rules.
GapStatus ComputeGap(const Zone& zone, std::int64_t startDate, std::int64_t endDate, GapYmd* gap) noexcept;

}  // namespace calspan
