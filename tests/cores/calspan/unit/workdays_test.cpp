// Working days in Greece: Easter and the holidays against known dates, the
// counts and the additions against a day-by-day walk of the same rules.
#include "workdays.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "date_gap.h"

namespace {

using calspan::DayRange;
using calspan::WorkRules;

std::int64_t Day(int year, int month, int day) { return calspan::DaysFromCivil(year, month, day); }

std::string Iso(std::int64_t day) {
    std::int64_t year = 0;
    int month = 0;
    int d = 0;
    calspan::CivilFromDays(day, &year, &month, &d);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", static_cast<int>(year), month, d);
    return text;
}

TEST(OrthodoxEaster, KnownSundays) {
    // Church calendars' dates, across the century years where the calendars'
    // difference grows.
    const struct {
        int year;
        const char* easter;
    } kEasters[] = {{1583, "1583-04-10"}, {1700, "1700-04-11"}, {1899, "1899-04-30"}, {1900, "1900-04-22"},
                    {2000, "2000-04-30"}, {2023, "2023-04-16"}, {2024, "2024-05-05"}, {2025, "2025-04-20"},
                    {2026, "2026-04-12"}, {2100, "2100-05-02"}};
    for (const auto& e : kEasters) EXPECT_EQ(Iso(calspan::OrthodoxEaster(e.year)), e.easter) << e.year;
    for (int year = calspan::kFirstHolidayYear; year <= calspan::kLastHolidayYear; ++year) {
        const std::int64_t easter = calspan::OrthodoxEaster(year);
        ASSERT_EQ(civil::WeekdayOf(easter), 6) << year;  // a Sunday
    }
}

TEST(HolidaysOf, TwelveInDateOrderTwoOnADayAsOne) {
    calspan::Holiday holidays[calspan::kHolidayNames];
    ASSERT_EQ(calspan::HolidaysOf(2026, holidays), 12u);
    const char* kWant[] = {"2026-01-01", "2026-01-06", "2026-02-23", "2026-03-25", "2026-04-10", "2026-04-13",
                           "2026-05-01", "2026-06-01", "2026-08-15", "2026-10-28", "2026-12-25", "2026-12-26"};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Iso(holidays[i].day), kWant[i]);
    // Every year: the days in order, each name on exactly one of them; where
    // Easter moves a holiday onto a fixed one (Good Friday or Easter Monday on
    // May Day), one day with both names.
    int mayDayShared = 0;
    for (int year = calspan::kFirstHolidayYear; year <= calspan::kLastHolidayYear; ++year) {
        const std::size_t n = calspan::HolidaysOf(year, holidays);
        unsigned names = 0;
        for (std::size_t i = 0; i < n; ++i) {
            ASSERT_EQ(names & holidays[i].names, 0u) << year;
            names |= holidays[i].names;
            if (i > 0) {
                ASSERT_LT(holidays[i - 1].day, holidays[i].day) << year;
            }
            const unsigned goodFridayMayDay = (1u << calspan::kGoodFriday) | (1u << calspan::kMayDay);
            const unsigned easterMondayMayDay = (1u << calspan::kEasterMonday) | (1u << calspan::kMayDay);
            if (holidays[i].names == goodFridayMayDay || holidays[i].names == easterMondayMayDay) ++mayDayShared;
        }
        ASSERT_EQ(names, (1u << calspan::kHolidayNames) - 1) << year;
    }
    EXPECT_GT(mayDayShared, 100);
}

TEST(CountWorkdays, WorkedExamples) {
    WorkRules five;
    WorkRules six;
    six.saturdays = true;
    EXPECT_EQ(calspan::CountWorkdays(five, Day(2026, 4, 6), Day(2026, 4, 17)), 8);
    EXPECT_EQ(calspan::CountWorkdays(five, Day(2026, 12, 21), Day(2026, 12, 31)), 8);
    EXPECT_EQ(calspan::CountWorkdays(five, Day(2026, 1, 1), Day(2026, 12, 31)), 251);
    EXPECT_EQ(calspan::CountWorkdays(six, Day(2026, 1, 1), Day(2026, 12, 31)), 301);
    // The courts' August: none of it works.
    const DayRange august[] = {{Day(2026, 8, 1), Day(2026, 8, 31)}};
    WorkRules courts;
    courts.extra = august;
    courts.extraCount = 1;
    EXPECT_EQ(calspan::CountWorkdays(courts, Day(2026, 1, 1), Day(2026, 12, 31)), 251 - 21);
}

// The same rules, one day at a time.
std::int64_t Walk(const WorkRules& rules, std::int64_t first, std::int64_t last) {
    std::int64_t count = 0;
    for (std::int64_t d = first; d <= last; ++d) count += calspan::IsWorkday(rules, d) ? 1 : 0;
    return count;
}

TEST(CountWorkdays, AsADayByDayWalk) {
    std::mt19937 rng(20270102);
    const std::int64_t base = Day(2020, 1, 1);
    for (int round = 0; round < 400; ++round) {
        std::vector<DayRange> extra;
        std::vector<DayRange> except;
        for (int i = static_cast<int>(rng() % 5); i > 0; --i) {
            const std::int64_t f = base + static_cast<std::int64_t>(rng() % 2000);
            extra.push_back({f, f + static_cast<std::int64_t>(rng() % 40)});
        }
        for (int i = static_cast<int>(rng() % 5); i > 0; --i) {
            const std::int64_t f = base + static_cast<std::int64_t>(rng() % 2000);
            except.push_back({f, f + static_cast<std::int64_t>(rng() % 40)});
        }
        WorkRules rules;
        rules.extraCount = calspan::MergeRanges(extra.data(), extra.size());
        rules.extra = extra.data();
        rules.exceptCount = calspan::MergeRanges(except.data(), except.size());
        rules.except = except.data();
        rules.saturdays = rng() % 2 == 0;
        const std::int64_t first = base + static_cast<std::int64_t>(rng() % 2000);
        const std::int64_t last = first + static_cast<std::int64_t>(rng() % 800);
        ASSERT_EQ(calspan::CountWorkdays(rules, first, last), Walk(rules, first, last)) << round;
        // Adding: the day found is a working day, with as many working days before it.
        for (std::int64_t days : {std::int64_t{0}, std::int64_t{1}, std::int64_t{5}, std::int64_t{37}, std::int64_t{-1},
                                  std::int64_t{-23}}) {
            std::int64_t end = 0;
            ASSERT_TRUE(calspan::AddWorkdays(rules, first, days, &end));
            ASSERT_TRUE(calspan::IsWorkday(rules, end)) << round << ' ' << days;
            if (days > 0) {
                ASSERT_EQ(Walk(rules, first + 1, end), days);
            } else if (days < 0) {
                ASSERT_EQ(Walk(rules, end, first - 1), -days);
            } else {
                ASSERT_EQ(Walk(rules, first, end), 1);
            }
        }
    }
}

TEST(AddWorkdays, WorkedExamplesAndTheEndsOfTheCalendar) {
    WorkRules five;
    std::int64_t end = 0;
    ASSERT_TRUE(calspan::AddWorkdays(five, Day(2026, 4, 9), 1, &end));
    EXPECT_EQ(Iso(end), "2026-04-14");  // past Good Friday and Easter Monday
    ASSERT_TRUE(calspan::AddWorkdays(five, Day(2026, 8, 15), 0, &end));
    EXPECT_EQ(Iso(end), "2026-08-17");  // a deadline on a holiday ends on the next working day
    ASSERT_TRUE(calspan::AddWorkdays(five, Day(2026, 4, 14), -1, &end));
    EXPECT_EQ(Iso(end), "2026-04-09");
    EXPECT_FALSE(calspan::AddWorkdays(five, Day(9999, 12, 30), 5, &end));
    EXPECT_FALSE(calspan::AddWorkdays(five, Day(1583, 1, 3), -5, &end));
    EXPECT_FALSE(calspan::AddWorkdays(five, Day(2026, 1, 1), INT64_MAX, &end));
    EXPECT_FALSE(calspan::AddWorkdays(five, Day(2026, 1, 1), INT64_MIN, &end));
    ASSERT_TRUE(calspan::AddWorkdays(five, Day(2026, 1, 1), 1000000, &end));
    EXPECT_EQ(calspan::CountWorkdays(five, Day(2026, 1, 2), end), 1000000);
}

}  // namespace
