/*
 * Turns two timestamps into one figure for the gap between their local dates: whole years,
 * leftover months or leftover days. ComputeGap refuses a reversed pair, breaks both instants down
 * to local fields, and hands them to Gap, which picks the rule. The rules keep no state, and each
 * works from the same two breakdowns without needing the others' results.
 */
#include "date_gap.h"

#include <limits>

namespace calspan {

std::int64_t GapYears(const std::tm& start, const std::tm& end) noexcept {
    std::int64_t diff = static_cast<std::int64_t>(end.tm_year) - start.tm_year;
    if (diff > 0) {
        // The last year counts only once the end reaches the start's month and day: 20 Nov 2020 to
        // 10 Jan 2022 gives 2 - 1 = 1.
        if (end.tm_mon < start.tm_mon ||
            (end.tm_mon == start.tm_mon && end.tm_mday < start.tm_mday)) {
            --diff;
        }
    }
    return diff;
}

std::int64_t GapMonths(const std::tm& start, const std::tm& end) noexcept {
    std::int64_t diff = end.tm_mon - start.tm_mon;
    if (end.tm_mday < start.tm_mday) --diff;
    // From 20 Nov to 10 Jan, 0 - 10 - 1 is -11, and adding 12 leaves 1 month.
    if (diff < 0) diff += 12;
    return diff;
}

std::int64_t GapDays(const std::tm& start, const std::tm& end) noexcept {
    if (end.tm_mday >= start.tm_mday) return end.tm_mday - start.tm_mday;
    // Borrow the rest of the start's month: its remaining days, then the end's.
    return DaysInMonth(start.tm_year, start.tm_mon) - start.tm_mday + end.tm_mday;
}

std::int64_t Gap(GapPart part, const std::tm& start, const std::tm& end) noexcept {
    switch (part) {
        case GapPart::Years: return GapYears(start, end);
        case GapPart::Months: return GapMonths(start, end);
        case GapPart::Days: break;
    }
    return GapDays(start, end);
}

int DaysInMonth(int yearsSince1900, int month) noexcept {
    static constexpr unsigned char kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month != 1) return kDays[month];
    // Widened first, since adding 1900 to a tm_year near the top of int would overflow.
    const long long year = 1900LL + yearsSince1900;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return leap ? 29 : 28;
}

bool BreakDownLocal(std::int64_t timestamp, std::tm* out) noexcept {
    // Matters where time_t is narrower than 64 bits: the cast below would change the value.
    if (timestamp < std::numeric_limits<std::time_t>::min() ||
        timestamp > std::numeric_limits<std::time_t>::max()) {
        return false;
    }
    const auto t = static_cast<std::time_t>(timestamp);
#ifdef _WIN32
    return localtime_s(out, &t) == 0;
#else
    return localtime_r(&t, out) != nullptr;
#endif
}

GapStatus ComputeGap(GapPart part, std::int64_t startDate, std::int64_t endDate, std::int64_t* diff) noexcept {
    if (endDate < startDate) return GapStatus::EndBeforeStart;
    std::tm dtS{};
    std::tm dtE{};
    // On failure *diff stays unwritten, so callers must check the status first.
    if (!BreakDownLocal(startDate, &dtS) || !BreakDownLocal(endDate, &dtE)) {
        return GapStatus::NotRepresentable;
    }
    *diff = Gap(part, dtS, dtE);
    return GapStatus::Ok;
}

}  // namespace calspan
