#include "date_gap.h"

#include <gtest/gtest.h>

#include "gap_cases.h"
#include "process_zone.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

namespace {

using calspan::GapStatus;


TEST(GapRules, CalendarFieldsGiveYearsMonthsDays) {
    for (const Span& s : kSpans) {
        const std::tm start = Breakdown(s.start);
        const std::tm end = Breakdown(s.end);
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
        for (int month = 0; month < 12; ++month) {
            std::tm start{};
            start.tm_year = year - 1900;
            start.tm_mon = month;
            start.tm_mday = calspan::DaysInMonth(start.tm_year, month);
            std::tm end{};
            end.tm_year = start.tm_year + (month + 2) / 12;
            end.tm_mon = (month + 2) % 12;
            end.tm_mday = 1;
            SCOPED_TRACE(std::to_string(year) + " month " + std::to_string(month + 1));
            const calspan::GapYmd gap = calspan::GapBetween(start, end);
            EXPECT_EQ(gap.months, 1);
            EXPECT_EQ(gap.days, 1);
        }
    }
}

TEST(GapRules, DaysInMonthFollowsTheGregorianCalendar) {
    const int kDays2010[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 0; month < 12; ++month) EXPECT_EQ(calspan::DaysInMonth(110, month), kDays2010[month]);
    EXPECT_EQ(calspan::DaysInMonth(100, 1), 29);   // 2000
    EXPECT_EQ(calspan::DaysInMonth(0, 1), 28);     // 1900
    EXPECT_EQ(calspan::DaysInMonth(200, 1), 28);   // 2100
    EXPECT_EQ(calspan::DaysInMonth(104, 1), 29);   // 2004
    EXPECT_EQ(calspan::DaysInMonth(-1900, 1), 29); // year 0
}

TEST(GapRules, YearsNeverGoNegative) {
    // Same year, end earlier in the year: the rule's adjustment only applies to
    // a positive difference of years.
    EXPECT_EQ(calspan::GapBetween(Breakdown({2010, 5, 10}), Breakdown({2010, 3, 1})).years, 0);
}

TEST(Civil, DaysFromCivilAndBackAgreeWithAnIndependentCount) {
    // Every first and last day of a month over eight centuries either side of
    // 1970, against the tests' own day count.
    for (int year = -800; year <= 2800; year += 7) {
        for (int month = 1; month <= 12; ++month) {
            for (int day : {1, calspan::DaysInMonth(year - 1900, month - 1)}) {
                const std::int64_t days = calspan::DaysFromCivil(year, month, day);
                ASSERT_EQ(days * 86400 + 43200, NoonUtc({year, month, day})) << year << "-" << month << "-" << day;
                std::tm t{};
                ASSERT_TRUE(calspan::BreakDownCivil(days * 86400, &t));
                ASSERT_EQ(t.tm_year + 1900, year);
                ASSERT_EQ(t.tm_mon + 1, month);
                ASSERT_EQ(t.tm_mday, day);
            }
        }
    }
}

TEST(Civil, YearsBeyondTheFieldHaveNoDate) {
    std::tm t{};
    EXPECT_FALSE(calspan::BreakDownCivil(std::numeric_limits<std::int64_t>::max(), &t));
    EXPECT_FALSE(calspan::BreakDownCivil(std::numeric_limits<std::int64_t>::min(), &t));
    // The last second whose year still fits: 2147485547-12-31 23:59:59.
    EXPECT_TRUE(calspan::BreakDownCivil(67768036191676799LL, &t));
    EXPECT_EQ(t.tm_year, std::numeric_limits<int>::max());
    EXPECT_FALSE(calspan::BreakDownCivil(67768036191676800LL, &t));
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
            std::tm local{};
            std::tm civil{};
            ASSERT_TRUE(calspan::BreakDownLocal(timestamp, &local)) << timestamp;
            ASSERT_TRUE(calspan::BreakDownCivil(timestamp + form.offset, &civil));
            ASSERT_EQ(local.tm_year, civil.tm_year) << timestamp;
            ASSERT_EQ(local.tm_mon, civil.tm_mon) << timestamp;
            ASSERT_EQ(local.tm_mday, civil.tm_mday) << timestamp;
            ASSERT_EQ(local.tm_hour, civil.tm_hour) << timestamp;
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
        std::tm t{};
        ASSERT_TRUE(calspan::BreakDownLocal(k.timestamp, &t)) << k.timestamp;
        EXPECT_EQ(t.tm_year + 1900, k.date.year) << k.timestamp;
        EXPECT_EQ(t.tm_mon + 1, k.date.month) << k.timestamp;
        EXPECT_EQ(t.tm_mday, k.date.day) << k.timestamp;
    }
    // The table's spans at noon UTC, and the same spans 1200 years later.
    for (const Span& s : kSpans) {
        for (int shift : {0, 1200}) {
            auto noon = [shift](Ymd d) { return NoonUtc({d.year + shift, d.month, d.day}); };
            calspan::GapYmd gap{};
            ASSERT_EQ(calspan::ComputeGap({}, noon(s.start), noon(s.end), &gap), GapStatus::Ok);
            // 1200 years later the leap years fall alike (a multiple of 400).
            EXPECT_EQ(gap.years, s.years) << s.start.year + shift;
            EXPECT_EQ(gap.months, s.months) << s.start.year + shift;
            EXPECT_EQ(gap.days, s.days) << s.start.year + shift;
        }
    }
}

}  // namespace
