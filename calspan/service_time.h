// Service time as Greek HR counts it: many periods of service, each from its
// first day to its last day (both counted), merged where they overlap, part time
// counted by its share, summed in days of a chosen day count and written as
// years of 12 months and months of 30 days. Plain C++ with no PHP in it: dates
// in (days since 1970-01-01 of the proleptic Gregorian calendar), days out.
#pragma once

#include <cstddef>
#include <cstdint>

namespace calspan {

// A share of full time is held in whole units: the sum of the shares that cover
// a day is then exact and the same in any order, so that days of the same share
// always join into one piece. Full time is 5,354,228,880 units, the least
// common multiple of 1 to 24, so that the shares HR uses (hours of a week of up
// to 24 hours, halves, thirds, quarters, fifths, tenths, twentieths) are whole
// numbers of units, and the share a piece counts at is the nearest double to
// the fraction itself (30 days at 14/24 are 17.5, not a hair less). Another
// share is rounded to the nearest unit, so shares that should make full time
// may miss it by a unit or so: a sum within half a unit per share of full time
// is full time.
inline constexpr std::int64_t kFullTime = 5354228880;

// One period: its first and last day of service, and its share of full time in
// units (1 to kFullTime).
struct ServicePeriod {
    std::int64_t first;
    std::int64_t last;
    std::int64_t share;
};

// The share of full time as units: 0 < share <= 1 gives 0 to kFullTime (a share
// far below one unit gives 0, and counts no day).
std::int64_t ShareUnits(double share) noexcept;

// How the length of a piece of service (from day s to day e, the day after its
// last) is counted, in days:
//  - Calendar: calSpan's years, months and days from s to e (the rule of
//    GapBetween(), days borrowed from the start's month), as 360 Y + 30 M + D;
//  - Thirty360: 360 (Ye - Ys) + 30 (Me - Ms) + min(De, 30) - min(Ds, 30);
//  - Actual: e - s.
enum class ServiceBasis { Calendar, Thirty360, Actual };

struct ServiceTotal {
    std::int64_t years;   // days / 360
    std::int64_t months;  // (days mod 360) / 30
    std::int64_t days;    // days mod 30
    std::int64_t totalDays;
};

// A day where a piece of service starts or ends, as SumService() sorts them.
struct ServiceEvent {
    std::int64_t day;
    std::int64_t change;  // the share units that start (positive) or end (negative) that day
    std::int64_t periods;  // +1 where a period starts, -1 where one ends
};

// The service of `count` periods, each with first <= last: the days cut at every
// period's first day and at the day after every last day; each piece the sum of
// the shares of the periods that cover it, at most full time; pieces that touch
// with the same share one piece; then the sum of each piece's length (by
// `basis`) times its share, rounded half away from zero. `scratch` holds
// 2 * count events and is overwritten. O(count log count) time, no allocation.
// Any days of dates whose years fit an int (as a tm's do), and the day after.
ServiceTotal SumService(const ServicePeriod* periods, std::size_t count, ServiceBasis basis,
                        ServiceEvent* scratch) noexcept;

// The service of `count` periods counted one by one, as one certificate a
// period: each period's length by `basis` (from its first day to the day after
// its last) times its share, rounded half away from zero; then the periods'
// days added. Periods that touch are not joined. The periods must share no day
// (FindOverlap()). O(count) time.
ServiceTotal SumServiceByPeriod(const ServicePeriod* periods, std::size_t count, ServiceBasis basis) noexcept;

// Whether two of `count` periods share a day, and if so which, by their places
// in the list (*first < *second): of the periods in the order of their first
// days (then of their places), the first that starts on or before the last day
// of one before it, with the one of those that ends last (the earliest of
// them on a tie). `order` holds `count` places and is overwritten.
// O(count log count) time.
bool FindOverlap(const ServicePeriod* periods, std::size_t count, std::size_t* order, std::size_t* first,
                 std::size_t* second) noexcept;

}  // namespace calspan
