#include "workdays.h"

#include <algorithm>

#include "civil_date.h"

namespace calspan {

const char* const kHolidayNameText[kHolidayNames] = {
    "Πρωτοχρονιά",
    "Θεοφάνεια",
    "Καθαρά Δευτέρα",
    "Εθνική Επέτειος και Ευαγγελισμός της Θεοτόκου",
    "Μεγάλη Παρασκευή",
    "Δευτέρα του Πάσχα",
    "Πρωτομαγιά",
    "Αγίου Πνεύματος",
    "Κοίμηση της Θεοτόκου",
    "Επέτειος του «Όχι»",
    "Χριστούγεννα",
    "Σύναξη της Θεοτόκου",
};

namespace {

// Easter's month and day on the Julian calendar (the Julian computus, Meeus),
// and the calendars' difference in days that year, which changes at the end of
// February of a century year that is no multiple of 400: after Easter's
// earliest day in any year.
void JulianEaster(int year, int* month, int* day, int* difference) noexcept {
    const int a = year % 4;
    const int b = year % 7;
    const int c = year % 19;
    const int d = (19 * c + 15) % 30;
    const int e = (2 * a + 4 * b - d + 34) % 7;
    *month = (d + e + 114) / 31;
    *day = (d + e + 114) % 31 + 1;
    *difference = year / 100 - year / 400 - 2;
}

}  // namespace

std::int64_t OrthodoxEaster(int year) noexcept {
    // The Gregorian date is the Julian one moved on by the difference.
    int month = 0;
    int day = 0;
    int difference = 0;
    JulianEaster(year, &month, &day, &difference);
    return civil::DaysFromCivil(year, month, day) + difference;
}

void OrthodoxEasterDate(int year, int* month, int* day) noexcept {
    int difference = 0;
    JulianEaster(year, month, day, &difference);
    // Moved on month by month (the difference is 73 days by 9999).
    *day += difference;
    while (*day > civil::DaysInMonth(year, *month)) *day -= civil::DaysInMonth(year, (*month)++);
}

namespace {

// The day of May that May Day is kept on in a year and sector.
int MayDayOf(int year, HolidayCalendar calendar) noexcept {
    for (const MayDayMove& move : kMayDayMoves) {
        if (move.year == year) return calendar == HolidayCalendar::Private ? move.privateDay : move.publicDay;
    }
    return 1;
}

// The holidays the private sector's law does not name.
constexpr unsigned kPublicOnly = 1u << kCleanMonday | 1u << kGoodFriday | 1u << kWhitMonday;

}  // namespace

std::size_t HolidaysOf(int year, HolidayCalendar calendar, Holiday out[kHolidayNames]) noexcept {
    const std::int64_t easter = OrthodoxEaster(year);
    const std::int64_t days[kHolidayNames] = {
        civil::DaysFromCivil(year, 1, 1),   civil::DaysFromCivil(year, 1, 6),   easter - 48,
        civil::DaysFromCivil(year, 3, 25),  easter - 2,                         easter + 1,
        civil::DaysFromCivil(year, 5, MayDayOf(year, calendar)),                easter + 50,
        civil::DaysFromCivil(year, 8, 15),  civil::DaysFromCivil(year, 10, 28), civil::DaysFromCivil(year, 12, 25),
        civil::DaysFromCivil(year, 12, 26),
    };
    const unsigned left = calendar == HolidayCalendar::Private ? kPublicOnly : 0u;
    // In date order: the fixed days and the days Easter moves interleave only
    // in spring, so a short insertion sort of the twelve does.
    std::size_t count = 0;
    for (int name = 0; name < kHolidayNames; ++name) {
        if ((left & (1u << name)) != 0) continue;
        const std::int64_t day = days[name];
        std::size_t at = count;
        while (at > 0 && out[at - 1].day > day) --at;
        if (at > 0 && out[at - 1].day == day) {
            out[at - 1].names = static_cast<std::uint16_t>(out[at - 1].names | (1u << name));
            continue;
        }
        for (std::size_t i = count; i > at; --i) out[i] = out[i - 1];
        out[at] = Holiday{day, static_cast<std::uint16_t>(1u << name)};
        ++count;
    }
    return count;
}

std::size_t MergeRanges(DayRange* ranges, std::size_t count) noexcept {
    std::sort(ranges, ranges + count, [](const DayRange& a, const DayRange& b) noexcept { return a.first < b.first; });
    std::size_t merged = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (merged > 0 && ranges[i].first <= ranges[merged - 1].last + 1) {
            ranges[merged - 1].last = std::max(ranges[merged - 1].last, ranges[i].last);
        } else {
            ranges[merged++] = ranges[i];
        }
    }
    return merged;
}

namespace {

static_assert(kFirstHolidayDay == civil::DaysFromCivil(kFirstHolidayYear, 1, 1) &&
              kLastHolidayDay == civil::DaysFromCivil(kLastHolidayYear, 12, 31));

bool WorkingWeekday(const WorkRules& rules, std::int64_t day) noexcept {
    const int weekday = civil::WeekdayOf(day);  // 0 Monday to 6 Sunday
    return weekday < 5 || (weekday == 5 && rules.saturdays);
}

// The days from `first` to `last` that are working days of the week.
std::int64_t WeekdaysIn(const WorkRules& rules, std::int64_t first, std::int64_t last) noexcept {
    if (last < first) return 0;
    const std::int64_t days = last - first + 1;
    std::int64_t count = days / 7 * (rules.saturdays ? 6 : 5);
    for (std::int64_t i = 0, rest = days % 7; i < rest; ++i) count += WorkingWeekday(rules, first + i) ? 1 : 0;
    return count;
}

bool InRanges(const DayRange* ranges, std::size_t count, std::int64_t day) noexcept {
    const DayRange* end = ranges + count;
    const DayRange* after = std::upper_bound(ranges, end, day, [](std::int64_t d, const DayRange& r) noexcept { return d < r.first; });
    return after != ranges && after[-1].last >= day;
}

int YearOf(std::int64_t day) noexcept { return static_cast<int>(civil::CivilFromDays(day).year); }

// Whether a day is a holiday of a calendar.
bool IsHoliday(HolidayCalendar calendar, std::int64_t day) noexcept {
    Holiday holidays[kHolidayNames];
    const std::size_t count = HolidaysOf(YearOf(day), calendar, holidays);
    for (std::size_t i = 0; i < count; ++i) {
        if (holidays[i].day == day) return true;
    }
    return false;
}

}  // namespace

bool IsWorkday(const WorkRules& rules, std::int64_t day) noexcept {
    if (!WorkingWeekday(rules, day)) return false;
    if (InRanges(rules.except, rules.exceptCount, day)) return true;
    return !InRanges(rules.extra, rules.extraCount, day) && !IsHoliday(rules.calendar, day);
}

std::int64_t CountWorkdays(const WorkRules& rules, std::int64_t first, std::int64_t last) noexcept {
    std::int64_t count = WeekdaysIn(rules, first, last);
    // The working weekdays of `extra` within the span, but for those of `except`.
    std::size_t x = 0;
    for (std::size_t e = 0; e < rules.extraCount; ++e) {
        std::int64_t from = std::max(rules.extra[e].first, first);
        const std::int64_t to = std::min(rules.extra[e].last, last);
        if (from > to) continue;
        while (x < rules.exceptCount && rules.except[x].last < from) ++x;
        for (std::size_t k = x; from <= to; ++k) {
            if (k == rules.exceptCount || rules.except[k].first > to) {
                count -= WeekdaysIn(rules, from, to);
                break;
            }
            count -= WeekdaysIn(rules, from, rules.except[k].first - 1);
            from = rules.except[k].last + 1;
        }
    }
    // The holidays within the span on working weekdays, but for those already
    // taken away with `extra` and those of `except`.
    for (int year = YearOf(first), lastYear = YearOf(last); year <= lastYear; ++year) {
        Holiday holidays[kHolidayNames];
        const std::size_t n = HolidaysOf(year, rules.calendar, holidays);
        for (std::size_t i = 0; i < n; ++i) {
            const std::int64_t day = holidays[i].day;
            if (day < first || day > last || !WorkingWeekday(rules, day)) continue;
            if (InRanges(rules.extra, rules.extraCount, day) || InRanges(rules.except, rules.exceptCount, day)) continue;
            --count;
        }
    }
    return count;
}

bool AddWorkdays(const WorkRules& rules, std::int64_t from, std::int64_t days, std::int64_t* result) noexcept {
    // The span that holds enough working days, doubled until it does, then
    // halved to the day: each count costs the years it spans.
    const bool forward = days >= 0;
    if (days > kLastHolidayDay - kFirstHolidayDay || days < kFirstHolidayDay - kLastHolidayDay) return false;
    const std::int64_t wanted = days == 0 ? 1 : (forward ? days : -days);
    const std::int64_t start = days == 0 ? from : (forward ? from + 1 : from - 1);
    if (start < kFirstHolidayDay || start > kLastHolidayDay) return false;
    auto enough = [&](std::int64_t end) {
        return (forward ? CountWorkdays(rules, start, end) : CountWorkdays(rules, end, start)) >= wanted;
    };
    const std::int64_t limit = forward ? kLastHolidayDay : kFirstHolidayDay;
    std::int64_t reach = wanted / 5 * 7 + 14;  // days from `start` that likely hold them
    std::int64_t near = start;                 // known to hold too few, but for `start` itself
    std::int64_t far = 0;
    for (;;) {
        const std::int64_t distance = std::min(reach, forward ? limit - start : start - limit);
        far = forward ? start + distance : start - distance;
        if (enough(far)) break;
        if (far == limit) return false;
        near = far;
        reach *= 2;
    }
    // The nearest day that is enough: between `near` (not enough, or `start`) and `far`.
    if (enough(near)) {
        *result = near;
        return true;
    }
    while (forward ? far - near > 1 : near - far > 1) {
        const std::int64_t middle = near + (far - near) / 2;
        if (enough(middle)) {
            far = middle;
        } else {
            near = middle;
        }
    }
    *result = far;
    return true;
}

}  // namespace calspan
