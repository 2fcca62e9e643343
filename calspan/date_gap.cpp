#include "date_gap.h"

#include <limits>

namespace calspan {

GapYmd GapBetween(const CivilDate& start, const CivilDate& end) noexcept {
    GapYmd gap{};
    gap.years = end.year - start.year;
    if (gap.years > 0 && (end.month < start.month || (end.month == start.month && end.day < start.day))) {
        --gap.years;
    }
    gap.months = end.month - start.month;
    if (end.day < start.day) --gap.months;
    if (gap.months < 0) gap.months += 12;
    if (end.day >= start.day) {
        gap.days = end.day - start.day;
    } else {
        // Borrow the rest of the start's month: its remaining days, then the end's.
        gap.days = DaysInMonth(start.year, start.month) - start.day + end.day;
    }
    return gap;
}

namespace {

// The proleptic Gregorian date of a count of days since 1970-01-01, in eras of
// 400 years of 146097 days each (the way back is civil_date.h's). Twin: the
// polyfill's CalSpan::civilFromDays() (its src/CalSpan.php), the same steps in
// PHP.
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
void CivilFromNearDays(std::int64_t days, std::int64_t* year, int* month, int* day) noexcept {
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
    *year = static_cast<std::int64_t>(100 * century + yearOfCentury) - 400 * kNeriSchneiderEras + (january ? 1 : 0);
    *month = static_cast<int>(january ? monthFromMarch - 12 : monthFromMarch);
    *day = static_cast<int>((n3 & 0xFFFF) / 2141 + 1);
}

}  // namespace

void CivilFromDays(std::int64_t days, std::int64_t* year, int* month, int* day) noexcept {
    if (days >= -kNeriSchneiderShift && days <= kNeriSchneiderLast) {
        CivilFromNearDays(days, year, month, day);
        return;
    }
    days += 719468;  // from 0000-03-01
    // Moved by whole eras to count from zero, the same steps run on unsigned
    // numbers, whose divisions by constants compile to a multiplication each
    // without the corrections for a sign (docs/benchmarks.md). The range is some
    // 3 billion years either way, more than any date with a year (an int from
    // 1900) needs.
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
    *day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    *month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);  // 1..12
    *year = static_cast<std::int64_t>(yearOfEra) + era * 400 + (*month <= 2 ? 1 : 0);
}

bool DayOfLocalSeconds(std::int64_t localSeconds, std::int64_t* day) noexcept {
    // The first and the last second whose year a tm holds.
    constexpr std::int64_t kFirst = -67768040609740800;
    constexpr std::int64_t kLast = 67768036191676799;
    if (localSeconds < kFirst || localSeconds > kLast) return false;
    constexpr std::int64_t kSecondsPerDay = 86400;
    *day = localSeconds / kSecondsPerDay;
    if (localSeconds % kSecondsPerDay < 0) --*day;  // rounded down
    return true;
}

bool DateOfLocalSeconds(std::int64_t localSeconds, CivilDate* date) noexcept {
    std::int64_t day = 0;
    if (!DayOfLocalSeconds(localSeconds, &day)) return false;
    CivilFromDays(day, &date->year, &date->month, &date->day);
    return true;
}

bool Before(const CivilDate& a, const CivilDate& b) noexcept {
    if (a.year != b.year) return a.year < b.year;
    if (a.month != b.month) return a.month < b.month;
    return a.day < b.day;
}

bool Zone::LocalDay(std::int64_t timestamp, std::int64_t* day) const noexcept {
    CivilDate date{};
    if (!LocalDate(timestamp, &date)) return false;
    *day = DaysFromCivil(date.year, date.month, date.day);
    return true;
}

GapStatus ComputeGap(const Zone& zone, std::int64_t startDate, std::int64_t endDate, GapYmd* gap) noexcept {
    if (endDate < startDate) return GapStatus::EndBeforeStart;
    CivilDate startLocal{};
    CivilDate endLocal{};
    if (!zone.LocalDate(startDate, &startLocal) || !zone.LocalDate(endDate, &endLocal)) {
        return GapStatus::NotRepresentable;
    }
    *gap = GapOfLocalDates(startLocal, endLocal);
    return GapStatus::Ok;
}

GapYmd GapOfLocalDates(const CivilDate& start, const CivilDate& end) noexcept {
    // Where the zone set its clock back over midnight, a later instant can fall
    // on an earlier local date: the span is then none, never negative.
    return GapBetween(start, Before(end, start) ? start : end);
}

}  // namespace calspan
