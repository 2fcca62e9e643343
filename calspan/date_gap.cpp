#include "date_gap.h"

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
