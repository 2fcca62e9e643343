#include "date_gap.h"

#include <gtest/gtest.h>

#include "gap_cases.h"
#include "scoped_zone.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {

using calspan::GapStatus;


TEST(GapRules, CalendarFieldsGiveYearsMonthsDays) {
    for (const Span& s : kSpans) {
        const calspan::CivilDate start = Civil(s.start);
        const calspan::CivilDate end = Civil(s.end);
        SCOPED_TRACE(std::to_string(s.start.year) + "-" + std::to_string(s.start.month) + "-" +
                     std::to_string(s.start.day) + " .. " + std::to_string(s.end.year) + "-" +
                     std::to_string(s.end.month) + "-" + std::to_string(s.end.day));
        const calspan::GapYmd gap = calspan::GapBetween(start, end);
        EXPECT_EQ(gap.years, s.years);
        EXPECT_EQ(gap.months, s.months);
        EXPECT_EQ(gap.days, s.days);
    }
}

TEST(GapRules, EveryMonthEndBorrowsItsOwnLength) {
    // From the last day of each month to the first of the month after next is
    // always one month and one day, whatever the month's length.
    for (int year : {2010, 2012, 1900, 2000}) {
        for (int month = 1; month <= 12; ++month) {
            const calspan::CivilDate start{year, month, calspan::DaysInMonth(year, month)};
            const calspan::CivilDate end{year + (month + 1) / 12, (month + 1) % 12 + 1, 1};
            SCOPED_TRACE(std::to_string(year) + " month " + std::to_string(month));
            const calspan::GapYmd gap = calspan::GapBetween(start, end);
            EXPECT_EQ(gap.months, 1);
            EXPECT_EQ(gap.days, 1);
        }
    }
}

TEST(GapRules, DaysInMonthFollowsTheGregorianCalendar) {
    const int kDays2010[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month) EXPECT_EQ(calspan::DaysInMonth(2010, month), kDays2010[month - 1]);
    EXPECT_EQ(calspan::DaysInMonth(2000, 2), 29);
    EXPECT_EQ(calspan::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(calspan::DaysInMonth(2100, 2), 28);
    EXPECT_EQ(calspan::DaysInMonth(2004, 2), 29);
    EXPECT_EQ(calspan::DaysInMonth(0, 2), 29);      // year 0 is a leap year
}

TEST(GapRules, YearsNeverGoNegative) {
    // Same year, end earlier in the year: the rule's adjustment only applies to
    // a positive difference of years.
    EXPECT_EQ(calspan::GapBetween(Civil({2010, 5, 10}), Civil({2010, 3, 1})).years, 0);
}

TEST(Civil, DaysFromCivilAndBackAgreeWithAnIndependentCount) {
    // Every first and last day of a month over eight centuries either side of
    // 1970, against the tests' own day count.
    for (int year = -800; year <= 2800; year += 7) {
        for (int month = 1; month <= 12; ++month) {
            for (int day : {1, calspan::DaysInMonth(year, month)}) {
                const std::int64_t days = calspan::DaysFromCivil(year, month, day);
                ASSERT_EQ(days * 86400 + 43200, NoonUtc({year, month, day})) << year << "-" << month << "-" << day;
                for (std::int64_t second : {std::int64_t{0}, std::int64_t{86399}}) {
                    calspan::CivilDate date{};
                    ASSERT_TRUE(civil::DateOfLocalSeconds(days * 86400 + second, &date));
                    ASSERT_TRUE(SameDate(date, Civil({year, month, day}))) << year << "-" << month << "-" << day;
                }
            }
        }
    }
}

TEST(Civil, EveryDayBackAndForthAcrossBothWaysOfCounting) {
    // The near days (years -32,800 to 2.9 million) and the far ones are
    // counted two ways: each day is the date that counts back to it, in every
    // day of 1583 to 9999 and around both ends of the near range, and on a
    // stride through the rest.
    const auto roundTrip = [](std::int64_t days) {
        const civil::CivilDate date = civil::CivilFromDays(days);
        return date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= civil::DaysInMonth(date.year, date.month) &&
               civil::DaysFromCivil(date.year, date.month, date.day) == days;
    };
    for (std::int64_t days = -141349; days <= 2932896; ++days) ASSERT_TRUE(roundTrip(days)) << days;
    for (const std::int64_t end : {std::int64_t{-12699422}, std::int64_t{1061042401}}) {
        for (std::int64_t days = end - 2000; days <= end + 2000; ++days) ASSERT_TRUE(roundTrip(days)) << days;
    }
    for (std::int64_t days = -800000000000; days <= 800000000000; days += 99999989) ASSERT_TRUE(roundTrip(days)) << days;
}

TEST(Civil, YearsBeyondTheFieldHaveNoDate) {
    calspan::CivilDate date{};
    EXPECT_FALSE(civil::DateOfLocalSeconds(std::numeric_limits<std::int64_t>::max(), &date));
    EXPECT_FALSE(civil::DateOfLocalSeconds(std::numeric_limits<std::int64_t>::min(), &date));
    // The last second whose year still fits: 2147485547-12-31 23:59:59.
    EXPECT_TRUE(civil::DateOfLocalSeconds(67768036191676799LL, &date));
    EXPECT_EQ(date.year - 1900, std::numeric_limits<int>::max());
    EXPECT_FALSE(civil::DateOfLocalSeconds(67768036191676800LL, &date));
    // And the first: -2147481748-01-01 00:00:00.
    EXPECT_TRUE(civil::DateOfLocalSeconds(-67768040609740800LL, &date));
    EXPECT_EQ(date.year - 1900, std::numeric_limits<int>::min());
    EXPECT_FALSE(civil::DateOfLocalSeconds(-67768040609740801LL, &date));
    // The day count has the same bounds, and agrees with the date inside them.
    for (std::int64_t seconds : {-67768040609740801LL, -67768040609740800LL, -86401LL, -86400LL, -1LL, 0LL, 86399LL,
                                 67768036191676799LL, 67768036191676800LL}) {
        std::int64_t day = 0;
        const bool known = civil::DateOfLocalSeconds(seconds, &date);
        ASSERT_EQ(civil::DayOfLocalSeconds(seconds, &day), known) << seconds;
        if (known) {
            EXPECT_EQ(day, calspan::DaysFromCivil(date.year, date.month, date.day)) << seconds;
        }
    }
}

// The breakdown in fixed POSIX-form zones, which the C libraries of both
// platforms read the same way, over the whole range of years the cores serve:
// the runtime's own limits (Windows breaks down only 1970 to 3000) never show.
TEST(ProcessZoneForms, EveryYearFromOneToNineThousandNineHundredNinetyNine) {
    struct Form {
        const char* tz;
        std::int64_t offset;  // seconds east of UTC
    };
    const Form kForms[] = {{"UTC0", 0}, {"EET-2", 7200}, {"EST5", -18000}};
    std::uint64_t state = 0x9E3779B97F4A7C15ULL;
    for (const Form& form : kForms) {
        ScopedZone zone(form.tz);
        SCOPED_TRACE(form.tz);
        for (int i = 0; i < 20000; ++i) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            // 0001-01-02 to 9999-12-30
            const std::int64_t timestamp = static_cast<std::int64_t>(state % 315537724800ULL) - 62135510400LL;
            calspan::CivilDate local{};
            calspan::CivilDate civil{};
            ASSERT_TRUE(LocalDate(timestamp, &local)) << timestamp;
            ASSERT_TRUE(civil::DateOfLocalSeconds(timestamp + form.offset, &civil));
            ASSERT_TRUE(SameDate(local, civil)) << timestamp;
        }
    }
}

TEST(ProcessZoneForms, DatesAndSpansBefore1970AndAfter3000) {
    ScopedZone zone("UTC0");
    struct Known {
        std::int64_t timestamp;
        Ymd date;
    };
    const Known kKnown[] = {{-62135596800, {1, 1, 1}},       {-2208988800, {1900, 1, 1}},  {-1, {1969, 12, 31}},
                            {0, {1970, 1, 1}},               {32503680000, {3000, 1, 1}},  {32535215999, {3000, 12, 31}},
                            {32535216000, {3001, 1, 1}},     {253402300799, {9999, 12, 31}}};
    for (const Known& k : kKnown) {
        calspan::CivilDate date{};
        ASSERT_TRUE(LocalDate(k.timestamp, &date)) << k.timestamp;
        EXPECT_TRUE(SameDate(date, Civil(k.date))) << k.timestamp;
    }
    // The table's spans at noon UTC, and the same spans 1200 years later.
    for (const Span& s : kSpans) {
        for (int shift : {0, 1200}) {
            auto noon = [shift](Ymd d) { return NoonUtc({d.year + shift, d.month, d.day}); };
            calspan::GapYmd gap{};
            ASSERT_EQ(calspan::ComputeGap(calspan::ProcessZone(), noon(s.start), noon(s.end), &gap), GapStatus::Ok);
            // 1200 years later the leap years fall alike (a multiple of 400).
            EXPECT_EQ(gap.years, s.years) << s.start.year + shift;
            EXPECT_EQ(gap.months, s.months) << s.start.year + shift;
            EXPECT_EQ(gap.days, s.days) << s.start.year + shift;
        }
    }
}

}  // namespace
