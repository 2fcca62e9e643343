// The spans both unit test files use, with the calendar helpers they need.
#pragma once

#include <cstdint>

#include "date_gap.h"
#include "process_zone.h"

namespace {

struct Ymd {
    int year, month, day;  // month 1..12
};

struct Span {
    Ymd start, end;
    std::int64_t years, months, days;
};

inline calspan::CivilDate Civil(Ymd d) { return calspan::CivilDate{d.year, d.month, d.day}; }

// The process's zone's local date of a timestamp, as a call sees it.
inline bool LocalDate(std::int64_t timestamp, calspan::CivilDate* date) {
    return calspan::ProcessZone().LocalDate(timestamp, date);
}

inline bool SameDate(const calspan::CivilDate& a, const calspan::CivilDate& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

// Spans whose three numbers hold in every zone and at every time of day.
const Span kSpans[] = {
    {{2010, 1, 15}, {2010, 1, 15}, 0, 0, 0},
    {{2010, 1, 15}, {2010, 2, 14}, 0, 0, 30},
    {{2010, 1, 15}, {2010, 2, 15}, 0, 1, 0},
    {{2010, 1, 30}, {2010, 3, 15}, 0, 1, 16},
    {{2010, 1, 31}, {2010, 3, 1}, 0, 1, 1},
    {{2010, 3, 31}, {2010, 4, 30}, 0, 0, 30},
    {{2009, 12, 31}, {2010, 1, 1}, 0, 0, 1},
    {{2009, 12, 20}, {2010, 1, 5}, 0, 0, 16},
    {{2010, 11, 30}, {2011, 1, 1}, 0, 1, 1},
    {{2008, 2, 29}, {2009, 2, 28}, 0, 11, 28},
    {{2008, 2, 29}, {2009, 3, 1}, 1, 0, 1},
    {{2000, 5, 10}, {2010, 5, 9}, 9, 11, 30},
    {{2000, 5, 10}, {2010, 5, 10}, 10, 0, 0},
    // Leap rules of the borrowed February: 2000 is leap, 1900 and 2100 are not.
    {{2000, 2, 20}, {2000, 3, 1}, 0, 0, 10},
    {{1900, 2, 20}, {1900, 3, 1}, 0, 0, 9},
    {{2100, 2, 20}, {2100, 3, 1}, 0, 0, 9},
    {{2012, 2, 29}, {2016, 2, 28}, 3, 11, 28},
    // Before 1970, and across it.
    {{1969, 12, 31}, {1970, 1, 1}, 0, 0, 1},
    {{1950, 6, 15}, {1975, 3, 10}, 24, 8, 25},
    {{1901, 12, 14}, {1902, 1, 13}, 0, 0, 30},
    // Long spans; the end month earlier in the year than the start month.
    {{1901, 1, 1}, {2099, 12, 31}, 198, 11, 30},
    {{1980, 7, 31}, {2030, 2, 28}, 49, 6, 28},
    {{2010, 12, 31}, {2011, 12, 30}, 0, 11, 30},
};

// The timestamp of noon UTC on a proleptic Gregorian date: days from 1970-01-01
// counted in eras of 400 years, independently of the cores' own conversion.
inline std::int64_t NoonUtc(Ymd d) {
    const std::int64_t y = d.year - (d.month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t dayOfYear = (153 * (d.month > 2 ? d.month - 3 : d.month + 9) + 2) / 5 + d.day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return (era * 146097 + dayOfEra - 719468) * 86400 + 43200;
}

}  // namespace
