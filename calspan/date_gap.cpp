#include "date_gap.h"

#include <limits>

namespace calspan {

namespace {

// Days of month `month` (0..11) of a year, Gregorian.
int DaysInMonthOf(std::int64_t year, int month) noexcept {
    static constexpr unsigned char kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month != 1) return kDays[month];
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return leap ? 29 : 28;
}

}  // namespace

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
        gap.days = DaysInMonthOf(start.year, start.month - 1) - start.day + end.day;
    }
    return gap;
}

GapYmd GapBetween(const std::tm& start, const std::tm& end) noexcept {
    return GapBetween(CivilDate{1900LL + start.tm_year, start.tm_mon + 1, start.tm_mday},
                      CivilDate{1900LL + end.tm_year, end.tm_mon + 1, end.tm_mday});
}

int DaysInMonth(int yearsSince1900, int month) noexcept { return DaysInMonthOf(1900LL + yearsSince1900, month); }

namespace {

// The breakdown in the zone last loaded; the callers load it.
bool BreakDownLoaded(std::int64_t timestamp, std::tm* out) noexcept {
#ifdef _WIN32
    // The Windows runtime breaks down only 1970-01-01 to 3000-12-31 and applies
    // the same summer-time rule to every year; the Gregorian calendar repeats every
    // 400 years, weekdays included. So the timestamp is moved by whole 400-year
    // cycles into a range the runtime takes, and the year moved back after.
    constexpr std::int64_t kCycle = 146097LL * 86400;
    constexpr std::int64_t kLow = 2 * 86400;  // clear of the start in every zone
    std::int64_t cycles = 0;
    if (timestamp < kLow || timestamp >= kLow + kCycle) {
        const std::int64_t from = timestamp - kLow;
        cycles = from / kCycle - (from % kCycle < 0 ? 1 : 0);
    }
    const __time64_t t = timestamp - cycles * kCycle;
    if (_localtime64_s(out, &t) != 0) return false;
    const std::int64_t year = out->tm_year + 400 * cycles;
    if (year < std::numeric_limits<int>::min() || year > std::numeric_limits<int>::max()) return false;
    out->tm_year = static_cast<int>(year);
    return true;
#else
    if (timestamp < std::numeric_limits<std::time_t>::min() ||
        timestamp > std::numeric_limits<std::time_t>::max()) {
        return false;
    }
    const auto t = static_cast<std::time_t>(timestamp);
    return localtime_r(&t, out) != nullptr;
#endif
}

// Re-reads TZ, so that the breakdowns that follow use the zone it names now.
void LoadZone() noexcept {
#ifdef _WIN32
    _tzset();
#else
    tzset();
#endif
}

// Days since 1970-01-01 from a proleptic Gregorian date, and back, in eras of 400
// years of 146097 days each. Twin: the polyfill's CalSpan::civil()
// (the polyfill's src/CalSpan.php), the same steps in PHP.
constexpr std::int64_t kDaysPerEra = 146097;

}  // namespace

void CivilFromDays(std::int64_t days, std::int64_t* year, int* month, int* day) noexcept {
    days += 719468;  // from 0000-03-01
    const std::int64_t era = (days >= 0 ? days : days - (kDaysPerEra - 1)) / kDaysPerEra;
    const std::int64_t dayOfEra = days - era * kDaysPerEra;                                    // 0..146096
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;  // 0..399
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);  // from March 1st
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;                                 // 0..11
    *day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    *month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);  // 1..12
    *year = yearOfEra + era * 400 + (*month <= 2 ? 1 : 0);
}

bool BreakDownLocal(std::int64_t timestamp, std::tm* out) noexcept {
    LoadZone();
    return BreakDownLoaded(timestamp, out);
}

bool BreakDownCivil(std::int64_t localSeconds, std::tm* out) noexcept {
    constexpr std::int64_t kSecondsPerDay = 86400;
    std::int64_t days = localSeconds / kSecondsPerDay;
    std::int64_t seconds = localSeconds % kSecondsPerDay;
    if (seconds < 0) {
        seconds += kSecondsPerDay;
        --days;
    }
    std::int64_t year = 0;
    int month = 0;
    int day = 0;
    CivilFromDays(days, &year, &month, &day);
    const std::int64_t yearsSince1900 = year - 1900;
    if (yearsSince1900 < std::numeric_limits<int>::min() || yearsSince1900 > std::numeric_limits<int>::max()) {
        return false;
    }
    out->tm_year = static_cast<int>(yearsSince1900);
    out->tm_mon = month - 1;
    out->tm_mday = day;
    out->tm_hour = static_cast<int>(seconds / 3600);
    out->tm_min = static_cast<int>(seconds / 60 % 60);
    out->tm_sec = static_cast<int>(seconds % 60);
    return true;
}

std::int64_t DaysFromCivil(std::int64_t year, int month, int day) noexcept {
    year -= month <= 2 ? 1 : 0;  // years from March 1st
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;                                        // 0..399
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;  // 0..365
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * kDaysPerEra + dayOfEra - 719468;
}

LocalDayReader::LocalDayReader(const Zone& zone) noexcept : zone_(zone) {
    if (zone_.breakDown == nullptr) LoadZone();
}

bool LocalDayReader::Day(std::int64_t timestamp, std::int64_t* day) const noexcept {
    std::tm local{};
    const bool known = zone_.breakDown == nullptr ? BreakDownLoaded(timestamp, &local)
                                                  : zone_.breakDown(timestamp, zone_.data, &local);
    if (!known) return false;
    *day = DaysFromCivil(1900LL + local.tm_year, local.tm_mon + 1, local.tm_mday);
    return true;
}

GapStatus ComputeGap(const Zone& zone, std::int64_t startDate, std::int64_t endDate, GapYmd* gap) noexcept {
    if (endDate < startDate) return GapStatus::EndBeforeStart;
    std::tm startLocal{};
    std::tm endLocal{};
    bool known = false;
    if (zone.breakDown == nullptr) {
        LoadZone();  // once for both breakdowns
        known = BreakDownLoaded(startDate, &startLocal) && BreakDownLoaded(endDate, &endLocal);
    } else {
        known = zone.breakDown(startDate, zone.data, &startLocal) && zone.breakDown(endDate, zone.data, &endLocal);
    }
    if (!known) return GapStatus::NotRepresentable;
    *gap = GapBetween(startLocal, endLocal);
    return GapStatus::Ok;
}

}  // namespace calspan
