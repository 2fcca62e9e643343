// Dates of the proleptic Gregorian calendar, of any year, as counts of days
// since 1970-01-01, and ISO dates as both modules read them: calSpan's spans,
// service time and working days, verbaSum's dates. Plain C++ with no PHP in it. Twin: the polyfill's
// CalSpan::daysFromCivil() and daysInMonth() (its src/CalSpan.php), the same
// steps in PHP.
#pragma once

#include <cstddef>
#include <cstdint>

namespace civil {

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
