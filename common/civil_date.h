// The one calendar of both modules: dates of the proleptic Gregorian
// calendar, of any year, as counts of days since 1970-01-01 and back, the date
// of a count of seconds on a local clock, the weekday, and ISO dates as both
// modules read them: calSpan's spans, service time and working days,
// verbaSum's dates. Plain C++ with no PHP in it. Twin: the polyfill's Calendar
// class (its src/Calendar.php), the same steps in PHP.
#pragma once

#include <cstddef>
#include <cstdint>

namespace civil {

// A date of the proleptic Gregorian calendar, of any year.
struct CivilDate {
    std::int64_t year;
    int month;  // 1..12
    int day;
};

// Days of month `month` (1..12) of a year.
constexpr int DaysInMonth(std::int64_t year, int month) noexcept {
    constexpr unsigned char kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month != 2) return kDays[month - 1];
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return leap ? 29 : 28;
}

// Days from 1970-01-01 to a date (month 1..12), negative before it, in eras of
// 400 years of 146097 days each.
constexpr std::int64_t DaysFromCivil(std::int64_t year, int month, int day) noexcept {
    year -= month <= 2 ? 1 : 0;  // years from March 1st
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;                                               // 0..399
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;  // 0..365
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

namespace detail {

constexpr std::int64_t kDaysPerEra = 146097;

// The days from kNeriSchneiderEras eras before 0000-03-01 whose 4n + 3 fits 32
// bits: the years -32,800 to 2,905,000 or so, every date in use.
constexpr std::int64_t kNeriSchneiderEras = 82;
constexpr std::int64_t kNeriSchneiderShift = 719468 + kDaysPerEra * kNeriSchneiderEras;
constexpr std::int64_t kNeriSchneiderLast = (std::int64_t{1} << 30) - 1 - kNeriSchneiderShift;

// Neri and Schneider's steps ("Euclidean affine functions and their
// application to calendar algorithms", 2022): the same dates as the eras'
// below, each division by a constant but two a multiplication and a shift, in
// 32 bits. Checked against them on every day of its range.
constexpr CivilDate CivilFromNearDays(std::int64_t days) noexcept {
    const auto n = static_cast<std::uint32_t>(days + kNeriSchneiderShift);
    // The century, and the day in it.
    const std::uint32_t n1 = 4 * n + 3;
    const std::uint32_t century = n1 / 146097;
    const std::uint32_t dayOfCentury = n1 % 146097 / 4;
    // The year in the century, and the day in it, from March 1st.
    const std::uint64_t p2 = std::uint64_t{2939745} * (4 * dayOfCentury + 3);
    const auto yearOfCentury = static_cast<std::uint32_t>(p2 >> 32);
    const std::uint32_t dayOfYear = static_cast<std::uint32_t>(p2) / 2939745 / 4;
    // The month from March (3..14), and the day in it.
    const std::uint32_t n3 = 2141 * dayOfYear + 197913;
    const std::uint32_t monthFromMarch = n3 >> 16;
    const bool january = dayOfYear >= 306;  // January or February: the next year's
    return CivilDate{static_cast<std::int64_t>(100 * century + yearOfCentury) - 400 * kNeriSchneiderEras + (january ? 1 : 0),
                     static_cast<int>(january ? monthFromMarch - 12 : monthFromMarch),
                     static_cast<int>((n3 & 0xFFFF) / 2141 + 1)};
}

// Any count of days, in eras of 400 years of 146097 days each: moved by whole
// eras to count from zero, the same steps run on unsigned numbers, whose
// divisions by constants compile to a multiplication each without the
// corrections for a sign. The range is some 3 billion years either way, more
// than any date with a year (an int from 1900) needs.
constexpr CivilDate CivilFromAnyDays(std::int64_t days) noexcept {
    days += 719468;  // from 0000-03-01
    constexpr std::int64_t kShiftEras = std::int64_t{1} << 23;
    constexpr std::int64_t kShift = kShiftEras * kDaysPerEra;
    std::int64_t era = 0;
    std::uint32_t dayOfEra = 0;  // 0..146096
    if (days > -kShift && days < kShift) {
        const auto shifted = static_cast<std::uint64_t>(days + kShift);
        const std::uint64_t shiftedEra = shifted / kDaysPerEra;
        dayOfEra = static_cast<std::uint32_t>(shifted - shiftedEra * kDaysPerEra);
        era = static_cast<std::int64_t>(shiftedEra) - kShiftEras;
    } else {
        era = (days >= 0 ? days : days - (kDaysPerEra - 1)) / kDaysPerEra;
        dayOfEra = static_cast<std::uint32_t>(days - era * kDaysPerEra);
    }
    const std::uint32_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;  // 0..399
    const std::uint32_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);  // from March 1st
    const std::uint32_t monthFromMarch = (5 * dayOfYear + 2) / 153;                                 // 0..11
    const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);  // 1..12
    return CivilDate{static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0), month,
                     static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1)};
}

}  // namespace detail

// The date of a count of days since 1970-01-01, the way back of
// DaysFromCivil().
constexpr CivilDate CivilFromDays(std::int64_t days) noexcept {
    return days >= -detail::kNeriSchneiderShift && days <= detail::kNeriSchneiderLast ? detail::CivilFromNearDays(days)
                                                                                      : detail::CivilFromAnyDays(days);
}

// The day (since 1970-01-01) of a count of seconds on a local clock (a
// timestamp plus its zone's offset east of UTC); false when its year lies
// beyond those the C library breaks down (a year 1900 + int), as for
// localtime_r().
constexpr bool DayOfLocalSeconds(std::int64_t localSeconds, std::int64_t* day) noexcept {
    // The first and the last second whose year a tm holds.
    constexpr std::int64_t kFirst = -67768040609740800;
    constexpr std::int64_t kLast = 67768036191676799;
    if (localSeconds < kFirst || localSeconds > kLast) return false;
    constexpr std::int64_t kSecondsPerDay = 86400;
    *day = localSeconds / kSecondsPerDay;
    if (localSeconds % kSecondsPerDay < 0) --*day;  // rounded down
    return true;
}

// The same as a date.
constexpr bool DateOfLocalSeconds(std::int64_t localSeconds, CivilDate* date) noexcept {
    std::int64_t day = 0;
    if (!DayOfLocalSeconds(localSeconds, &day)) return false;
    *date = CivilFromDays(day);
    return true;
}

// The day of the week of a count of days since 1970-01-01 (a Thursday): 0
// Monday to 6 Sunday.
constexpr int WeekdayOf(std::int64_t days) noexcept {
    const std::int64_t fromMonday = (days + 3) % 7;
    return static_cast<int>(fromMonday < 0 ? fromMonday + 7 : fromMonday);
}

// How an ISO calendar date "YYYY-MM-DD" reads.
enum class IsoDate { Ok, NotIso, NotReal };

// Reads exactly "YYYY-MM-DD" (ten bytes, ASCII digits) into a date: NotIso for
// any other text, NotReal for a month or day the year does not have (the year
// itself is any of 0000 to 9999).
//   date = 4DIGIT "-" 2DIGIT "-" 2DIGIT          ; ISO 8601's calendar date, extended
constexpr IsoDate ReadIsoDate(const char* text, std::size_t length, int* year, int* month, int* day) noexcept {
    if (length != 10 || text[4] != '-' || text[7] != '-') return IsoDate::NotIso;
    int parts[3] = {0, 0, 0};
    constexpr int kStart[3] = {0, 5, 8};
    constexpr int kDigits[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p) {
        for (int i = 0; i < kDigits[p]; ++i) {
            const char c = text[kStart[p] + i];
            if (c < '0' || c > '9') return IsoDate::NotIso;
            parts[p] = parts[p] * 10 + (c - '0');
        }
    }
    *year = parts[0];
    *month = parts[1];
    *day = parts[2];
    if (parts[1] < 1 || parts[1] > 12 || parts[2] < 1 || parts[2] > DaysInMonth(parts[0], parts[1])) return IsoDate::NotReal;
    return IsoDate::Ok;
}

}  // namespace civil
