// Working days in Greece: Orthodox Easter, the official holidays, and working
// days counted between two dates or after one, with days the caller adds or
// takes away and a five- or six-day week. Plain C++ with no PHP in it: days
// in and out as counts since 1970-01-01 of the proleptic Gregorian calendar.
#pragma once

#include <cstddef>
#include <cstdint>

namespace calspan {

// The years whose Easter and holidays are known: from the first Gregorian year.
inline constexpr int kFirstHolidayYear = 1583;
inline constexpr int kLastHolidayYear = 9999;
// Their first and last days (1583-01-01, 9999-12-31).
inline constexpr std::int64_t kFirstHolidayDay = -141349;
inline constexpr std::int64_t kLastHolidayDay = 2932896;

// Orthodox Easter Sunday of a year (kFirstHolidayYear..kLastHolidayYear): the
// Julian computus, moved onto the Gregorian calendar by the calendars'
// difference in that year.
std::int64_t OrthodoxEaster(int year) noexcept;

// The official holidays, in the order a list of them gives; two on one day
// are one day with both names. Their names, UTF-8. Twin: the polyfill's
// CalSpan::HOLIDAYS.
enum HolidayName : int {
    kNewYear, kEpiphany, kCleanMonday, kAnnunciation, kGoodFriday, kEasterMonday, kMayDay, kWhitMonday,
    kDormition, kOchiDay, kChristmas, kSynaxis, kHolidayNames
};
extern const char* const kHolidayNameText[kHolidayNames];

struct Holiday {
    std::int64_t day;
    std::uint16_t names;  // a bit for each HolidayName of the day
};

// The holidays of a year in date order, into `out`; their number (12, fewer
// where two fall on one day).
std::size_t HolidaysOf(int year, Holiday out[kHolidayNames]) noexcept;

// A range of days, both counted.
struct DayRange {
    std::int64_t first;
    std::int64_t last;
};

// Sorts ranges and joins those that overlap or touch, in place; their new number.
std::size_t MergeRanges(DayRange* ranges, std::size_t count) noexcept;

// What makes a day a working day: not a Sunday, not a Saturday unless
// `saturdays`, and neither an official holiday nor a day of `extra` unless it
// is a day of `except`. Both lists as MergeRanges() leaves them.
struct WorkRules {
    const DayRange* extra = nullptr;
    std::size_t extraCount = 0;
    const DayRange* except = nullptr;
    std::size_t exceptCount = 0;
    bool saturdays = false;
};

bool IsWorkday(const WorkRules& rules, std::int64_t day) noexcept;

// The working days from `first` to `last`, both counted (first <= last, both
// from kFirstHolidayDay to kLastHolidayDay). In time that grows with the years
// spanned and the ranges given, not with the days: whole weeks at once, each
// year's holidays worked out once.
std::int64_t CountWorkdays(const WorkRules& rules, std::int64_t first, std::int64_t last) noexcept;

// The `days`-th working day after `from` (`from` not counted); with 0, `from`
// if it is a working day, else the next one; before it for a negative `days`.
// False when that day would fall outside kFirstHolidayDay to kLastHolidayDay.
bool AddWorkdays(const WorkRules& rules, std::int64_t from, std::int64_t days, std::int64_t* result) noexcept;

}  // namespace calspan
