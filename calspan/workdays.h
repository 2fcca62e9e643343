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

// The same Sunday as its month and day, without the count of days.
void OrthodoxEasterDate(int year, int* month, int* day) noexcept;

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

// Whose holidays. Public: the twelve days the state keeps. Private: the nine
// the law makes every private employer keep (art. 193 of π.δ. 80/2022: 1 and 6
// January, 25 March, Easter Monday, 1 May, 15 August, 28 October, 25 and 26
// December); Clean Monday, Good Friday and Whit Monday are kept there by
// custom or by agreement, so the caller adds them where they are.
enum class HolidayCalendar { Public, Private };

// May Day moved by a ministry's decision (when 1 May falls on a Sunday, in
// Holy Week or on Easter Monday: art. 14 of ν.4468/2017), for each sector: the
// day of May it is kept on, 1 where it was not moved. Only years with a
// decision: none is guessed.
struct MayDayMove {
    int year;
    int privateDay;
    int publicDay;
};
inline constexpr MayDayMove kMayDayMoves[] = {
    {2013, 7, 1},  // private: 9280/196/1.4.2013; public: not moved (ΔΙΑΔΠ/Φ.Β.9/11448/19.4.2013)
    {2016, 3, 3},  // public: ΔΙΔΑΔ/Φ.70Α/11/οικ.10346/8.4.2016 (ΦΕΚ Β' 1004)
    {2021, 4, 4},  // private: 18743/2021 (ΦΕΚ Β' 1661); public: ΔΙΔΑΔ/Φ.70/67/οικ.7382/26.4.2021 (ΦΕΚ Β' 1732)
    {2022, 2, 2},  // public: ΔΙΔΑΔ/Φ.70/75/οικ.5899/12.4.2022 (ΦΕΚ Β' 1785)
    {2024, 7, 7},  // private: 15102/2024 (ΦΕΚ Β' 1406); public: ΔΙΔΑΔ/Φ.70Α/60/οικ.5420/8.3.2024 (ΦΕΚ Β' 1836)
};

// The holidays of a year in date order, into `out`; their number (12 or 9,
// fewer where two fall on one day). May Day on the day a decision moved it to.
std::size_t HolidaysOf(int year, HolidayCalendar calendar, Holiday out[kHolidayNames]) noexcept;

// A range of days, both counted.
struct DayRange {
    std::int64_t first;
    std::int64_t last;
};

// Sorts ranges and joins those that overlap or touch, in place; their new number.
std::size_t MergeRanges(DayRange* ranges, std::size_t count) noexcept;

// What makes a day a working day: not a Sunday, not a Saturday unless
// `saturdays`, and neither a holiday of `calendar` nor a day of `extra` unless
// it is a day of `except`. Both lists as MergeRanges() leaves them.
struct WorkRules {
    const DayRange* extra = nullptr;
    std::size_t extraCount = 0;
    const DayRange* except = nullptr;
    std::size_t exceptCount = 0;
    bool saturdays = false;
    HolidayCalendar calendar = HolidayCalendar::Public;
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
