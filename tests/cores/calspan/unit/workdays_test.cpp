// Working days in Greece: Easter and the holidays against known dates, the
// counts and the additions against a day-by-day walk of the same rules.
#include "workdays.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "civil_date.h"

namespace {

using calspan::DayRange;
using calspan::WorkRules;

std::int64_t Day(int year, int month, int day) { return civil::DaysFromCivil(year, month, day); }

std::string Iso(std::int64_t day) {
    const civil::CivilDate date = civil::CivilFromDays(day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", static_cast<int>(date.year), date.month, date.day);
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
        int month = 0;
        int day = 0;
        calspan::OrthodoxEasterDate(year, &month, &day);
        ASSERT_EQ(Iso(easter), Iso(civil::DaysFromCivil(year, month, day))) << year;
    }
}

using calspan::HolidayCalendar;

TEST(HolidaysOf, TwelveInDateOrderTwoOnADayAsOne) {
    calspan::Holiday holidays[calspan::kHolidayNames];
    ASSERT_EQ(calspan::HolidaysOf(2026, HolidayCalendar::Public, holidays), 12u);
    const char* kWant[] = {"2026-01-01", "2026-01-06", "2026-02-23", "2026-03-25", "2026-04-10", "2026-04-13",
                           "2026-05-01", "2026-06-01", "2026-08-15", "2026-10-28", "2026-12-25", "2026-12-26"};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Iso(holidays[i].day), kWant[i]);
    // The private sector's nine: no Clean Monday, Good Friday or Whit Monday.
    ASSERT_EQ(calspan::HolidaysOf(2026, HolidayCalendar::Private, holidays), 9u);
    const char* kPrivate[] = {"2026-01-01", "2026-01-06", "2026-03-25", "2026-04-13", "2026-05-01",
                              "2026-08-15", "2026-10-28", "2026-12-25", "2026-12-26"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(Iso(holidays[i].day), kPrivate[i]);
    // Every year and calendar: the days in order, each name on exactly one of
    // them; where Easter moves a holiday onto a fixed one (Good Friday or
    // Easter Monday on May Day), one day with both names.
    int mayDayShared = 0;
    const unsigned kAll = (1u << calspan::kHolidayNames) - 1;
    const unsigned kPublicOnly = 1u << calspan::kCleanMonday | 1u << calspan::kGoodFriday | 1u << calspan::kWhitMonday;
    for (int year = calspan::kFirstHolidayYear; year <= calspan::kLastHolidayYear; ++year) {
        for (const HolidayCalendar calendar : {HolidayCalendar::Public, HolidayCalendar::Private}) {
            const std::size_t n = calspan::HolidaysOf(year, calendar, holidays);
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
            ASSERT_EQ(names, calendar == HolidayCalendar::Public ? kAll : kAll & ~kPublicOnly) << year;
        }
    }
    EXPECT_GT(mayDayShared, 100);
}

// The day May Day is kept on in a year and sector, from calendar's list.
std::string MayDay(int year, HolidayCalendar calendar) {
    calspan::Holiday holidays[calspan::kHolidayNames];
    const std::size_t n = calspan::HolidaysOf(year, calendar, holidays);
    for (std::size_t i = 0; i < n; ++i) {
        if ((holidays[i].names & (1u << calspan::kMayDay)) != 0) return Iso(holidays[i].day);
    }
    return "none";
}

TEST(HolidaysOf, MayDayWhereADecisionMovedIt) {
    const struct {
        int year;
        const char* privateSector;
        const char* publicSector;
    } kMoves[] = {
        {2012, "2012-05-01", "2012-05-01"}, {2013, "2013-05-07", "2013-05-01"}, {2016, "2016-05-03", "2016-05-03"},
        {2021, "2021-05-04", "2021-05-04"}, {2022, "2022-05-02", "2022-05-02"}, {2024, "2024-05-07", "2024-05-07"},
        // Holy Saturday in 2027 and 2032: no decision yet, none guessed.
        {2025, "2025-05-01", "2025-05-01"}, {2027, "2027-05-01", "2027-05-01"}, {2032, "2032-05-01", "2032-05-01"},
    };
    for (const auto& m : kMoves) {
        EXPECT_EQ(MayDay(m.year, HolidayCalendar::Private), m.privateSector) << m.year;
        EXPECT_EQ(MayDay(m.year, HolidayCalendar::Public), m.publicSector) << m.year;
    }
    // 1 May is a working day where May Day moved; the day it moved to is not.
    WorkRules publicSector;
    WorkRules privateSector;
    privateSector.calendar = HolidayCalendar::Private;
    EXPECT_TRUE(calspan::IsWorkday(publicSector, Day(2024, 5, 1)));
    EXPECT_FALSE(calspan::IsWorkday(publicSector, Day(2024, 5, 7)));
    EXPECT_FALSE(calspan::IsWorkday(publicSector, Day(2013, 5, 1)));
    EXPECT_TRUE(calspan::IsWorkday(publicSector, Day(2013, 5, 7)));
    EXPECT_TRUE(calspan::IsWorkday(privateSector, Day(2013, 5, 1)));
    EXPECT_FALSE(calspan::IsWorkday(privateSector, Day(2013, 5, 7)));
    // May 2024: 23 weekdays, less Holy Friday (3rd), Easter Monday (6th) and
    // May Day (7th) for the state; less Easter Monday and May Day privately.
    EXPECT_EQ(calspan::CountWorkdays(publicSector, Day(2024, 5, 1), Day(2024, 5, 31)), 20);
    EXPECT_EQ(calspan::CountWorkdays(privateSector, Day(2024, 5, 1), Day(2024, 5, 31)), 21);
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
    const std::int64_t base = Day(2012, 1, 1);  // the years of May Day's moves among them
    for (int round = 0; round < 400; ++round) {
        std::vector<DayRange> extra;
        std::vector<DayRange> except;
        for (int i = static_cast<int>(rng() % 5); i > 0; --i) {
            const std::int64_t f = base + static_cast<std::int64_t>(rng() % 5000);
            extra.push_back({f, f + static_cast<std::int64_t>(rng() % 40)});
        }
        for (int i = static_cast<int>(rng() % 5); i > 0; --i) {
            const std::int64_t f = base + static_cast<std::int64_t>(rng() % 5000);
            except.push_back({f, f + static_cast<std::int64_t>(rng() % 40)});
        }
        WorkRules rules;
        rules.extraCount = calspan::MergeRanges(extra.data(), extra.size());
        rules.extra = extra.data();
        rules.exceptCount = calspan::MergeRanges(except.data(), except.size());
        rules.except = except.data();
        rules.saturdays = rng() % 2 == 0;
        rules.calendar = rng() % 2 == 0 ? HolidayCalendar::Public : HolidayCalendar::Private;
        const std::int64_t first = base + static_cast<std::int64_t>(rng() % 5000);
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
