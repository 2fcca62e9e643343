#include "service_time.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "date_gap.h"

namespace {

using calspan::ServiceBasis;

struct Period {
    int first[3];  // day, month, year, as a certificate writes them
    int last[3];
    double share = 1;
};

std::int64_t Day(const int (&d)[3]) { return calspan::DaysFromCivil(d[2], d[1], d[0]); }

calspan::ServiceTotal Sum(const std::vector<Period>& periods, ServiceBasis basis) {
    std::vector<calspan::ServicePeriod> in;
    for (const Period& p : periods) in.push_back({Day(p.first), Day(p.last), calspan::ShareUnits(p.share)});
    std::vector<calspan::ServiceEvent> scratch(2 * in.size() + 1);
    return calspan::SumService(in.data(), in.size(), basis, scratch.data());
}

std::string Text(const calspan::ServiceTotal& t) {
    return std::to_string(t.years) + "/" + std::to_string(t.months) + "/" + std::to_string(t.days) + " (" +
           std::to_string(t.totalDays) + ")";
}

constexpr ServiceBasis kCalendar = ServiceBasis::Calendar, k30 = ServiceBasis::Thirty360, kActual = ServiceBasis::Actual;

TEST(SumService, WorkedExamples) {
    const struct {
        std::vector<Period> periods;
        ServiceBasis basis;
        const char* total;
    } kCases[] = {
        {{{{1, 9, 2015}, {31, 8, 2016}}}, kCalendar, "1/0/0 (360)"},
        {{{{1, 9, 2015}, {31, 8, 2016}}}, k30, "1/0/0 (360)"},
        {{{{30, 1, 2010}, {15, 3, 2010}}}, kCalendar, "0/1/17 (47)"},
        {{{{30, 1, 2010}, {15, 3, 2010}}}, k30, "0/1/16 (46)"},
        {{{{1, 2, 2013}, {28, 2, 2013}}}, kCalendar, "0/1/0 (30)"},
        {{{{1, 2, 2013}, {28, 2, 2013}}}, k30, "0/1/0 (30)"},
        {{{{1, 2, 2013}, {28, 2, 2013}}}, kActual, "0/0/28 (28)"},
        {{{{20, 3, 2012}, {20, 3, 2012}}}, kCalendar, "0/0/1 (1)"},
        {{{{30, 1, 2012}, {30, 1, 2012}}}, k30, "0/0/0 (0)"},
        {{{{30, 1, 2012}, {30, 1, 2012}}}, kCalendar, "0/0/1 (1)"},
        {{{{1, 1, 2010}, {17, 10, 2010}}, {{1, 1, 2012}, {10, 10, 2012}}}, kCalendar, "1/6/27 (567)"},
        // Overlaps count once, and what then touches with the same share is one piece.
        {{{{1, 1, 2015}, {30, 6, 2015}}, {{1, 4, 2015}, {30, 9, 2015}}}, kCalendar, "0/9/0 (270)"},
        {{{{1, 9, 2015}, {31, 8, 2016}, 14.0 / 24}}, kCalendar, "0/7/0 (210)"},
        {{{{1, 1, 2015}, {31, 12, 2015}, 0.5}, {{1, 7, 2015}, {31, 12, 2015}, 0.7}}, kCalendar, "0/9/0 (270)"},
        {{{{1, 9, 2015}, {30, 1, 2016}}}, kCalendar, "0/5/0 (150)"},
        {{}, kCalendar, "0/0/0 (0)"},
        // The same period twice, and one inside another, count once.
        {{{{1, 1, 2015}, {31, 12, 2015}}, {{1, 1, 2015}, {31, 12, 2015}}, {{3, 3, 2015}, {4, 4, 2015}}}, kCalendar,
         "1/0/0 (360)"},
        // Periods that touch with the same share are one piece: 30/1 to 28/2 is a
        // month and a day in calendar months, not 2 + 28 days.
        {{{{30, 1, 2010}, {31, 1, 2010}}, {{1, 2, 2010}, {28, 2, 2010}}}, kCalendar, "0/1/2 (32)"},
        {{{{30, 1, 2010}, {31, 1, 2010}, 0.5}, {{1, 2, 2010}, {28, 2, 2010}}}, kCalendar, "0/1/1 (31)"},
        // Shares that make full time are full time, and join the full-time piece
        // beside them: 30/1 to 28/2 again.
        {{{{30, 1, 2010}, {31, 1, 2010}}, {{1, 2, 2010}, {28, 2, 2010}, 1.0 / 3}, {{1, 2, 2010}, {28, 2, 2010}, 1.0 / 3},
          {{1, 2, 2010}, {28, 2, 2010}, 1.0 / 3}},
         kCalendar, "0/1/2 (32)"},
        {{{{1, 1, 2015}, {31, 12, 2015}, 14.0 / 24}, {{1, 1, 2015}, {31, 12, 2015}, 10.0 / 24}}, kCalendar, "1/0/0 (360)"},
        // The shares HR uses are exact: 47 days, then 30 at 14/24 (17.5), are 64.5,
        // and round up.
        {{{{30, 1, 2010}, {15, 3, 2010}}, {{15, 3, 2010}, {14, 4, 2010}, 14.0 / 24}}, kCalendar, "0/2/5 (65)"},
        // Half days round half away from zero.
        {{{{1, 1, 2015}, {1, 1, 2015}, 0.5}}, kActual, "0/0/1 (1)"},
        {{{{1, 1, 2015}, {1, 1, 2015}, 0.25}}, kActual, "0/0/0 (0)"},
    };
    for (const auto& c : kCases) EXPECT_EQ(Text(Sum(c.periods, c.basis)), c.total);
}

TEST(SumService, OrderOfPeriodsDoesNotMatter) {
    // Random overlapping periods with shares, summed in two orders: the same days.
    std::mt19937 rng(20261226);
    for (int round = 0; round < 200; ++round) {
        std::vector<calspan::ServicePeriod> in;
        for (int i = 0; i < 20; ++i) {
            const std::int64_t first = 16000 + static_cast<std::int64_t>(rng() % 3000);
            const auto length = static_cast<std::int64_t>(rng() % 400);
            in.push_back({first, first + length, calspan::ShareUnits((1 + rng() % 24) / 24.0)});
        }
        std::vector<calspan::ServicePeriod> reversed(in.rbegin(), in.rend());
        std::vector<calspan::ServiceEvent> scratch(2 * in.size());
        for (ServiceBasis basis : {kCalendar, k30, kActual}) {
            EXPECT_EQ(Text(calspan::SumService(in.data(), in.size(), basis, scratch.data())),
                      Text(calspan::SumService(reversed.data(), reversed.size(), basis, scratch.data())));
        }
    }
}

TEST(SumServiceByPeriod, EachPeriodRoundedOnItsOwn) {
    const struct {
        std::vector<Period> periods;
        ServiceBasis basis;
        const char* byPeriod;
        const char* total;
    } kCases[] = {
        // Two half-time certificates of 7.5 days each: 8 + 8, where the total rounds 15 once.
        {{{{1, 10, 2022}, {15, 10, 2022}, 0.5}, {{1, 11, 2022}, {15, 11, 2022}, 0.5}}, k30, "0/0/16 (16)", "0/0/15 (15)"},
        {{{{11, 9, 2023}, {21, 6, 2024}, 0.5}}, k30, "0/4/21 (141)", "0/4/21 (141)"},  // 140.5 away from zero
        {{{{15, 10, 2023}, {13, 6, 2024}}}, k30, "0/7/29 (239)", "0/7/29 (239)"},
        {{{{15, 10, 2023}, {13, 6, 2024}}}, kCalendar, "0/8/0 (240)", "0/8/0 (240)"},
        // Touching periods are not joined: 2.5 + 2.5 rounded each.
        {{{{1, 1, 2020}, {10, 1, 2020}, 0.25}, {{11, 1, 2020}, {20, 1, 2020}, 0.25}}, kActual, "0/0/6 (6)", "0/0/5 (5)"},
        {{}, k30, "0/0/0 (0)", "0/0/0 (0)"},
    };
    for (const auto& c : kCases) {
        std::vector<calspan::ServicePeriod> in;
        for (const Period& p : c.periods) in.push_back({Day(p.first), Day(p.last), calspan::ShareUnits(p.share)});
        EXPECT_EQ(Text(calspan::SumServiceByPeriod(in.data(), in.size(), c.basis)), c.byPeriod);
        EXPECT_EQ(Text(Sum(c.periods, c.basis)), c.total);
    }
}

TEST(FindOverlap, AnyTwoPeriodsThatShareADay) {
    // Random periods against every pair: an overlap is found exactly when two
    // periods share a day, and the two it names do.
    std::mt19937 rng(20270102);
    for (int round = 0; round < 2000; ++round) {
        std::vector<calspan::ServicePeriod> in;
        for (int i = 0, n = static_cast<int>(rng() % 8); i < n; ++i) {
            const std::int64_t first = static_cast<std::int64_t>(rng() % 200);
            in.push_back({first, first + static_cast<std::int64_t>(rng() % 20), 1});
        }
        bool any = false;
        for (std::size_t a = 0; a < in.size(); ++a) {
            for (std::size_t b = a + 1; b < in.size(); ++b) any = any || (in[a].first <= in[b].last && in[b].first <= in[a].last);
        }
        std::vector<std::size_t> order(in.size());
        std::size_t first = 0;
        std::size_t second = 0;
        ASSERT_EQ(calspan::FindOverlap(in.data(), in.size(), order.data(), &first, &second), any);
        if (!any) continue;
        ASSERT_LT(first, second);
        ASSERT_LT(second, in.size());
        EXPECT_TRUE(in[first].first <= in[second].last && in[second].first <= in[first].last);
    }
}

TEST(ShareUnits, FullTimeAndFractions) {
    EXPECT_EQ(calspan::ShareUnits(1.0), calspan::kFullTime);
    EXPECT_EQ(calspan::ShareUnits(0.5), calspan::kFullTime / 2);
    EXPECT_EQ(calspan::ShareUnits(1e-300), 0);
    EXPECT_EQ(calspan::ShareUnits(14.0 / 24) + calspan::ShareUnits(10.0 / 24), calspan::kFullTime);
    EXPECT_EQ(3 * calspan::ShareUnits(1.0 / 3), calspan::kFullTime);
    EXPECT_EQ(calspan::ShareUnits(0.3) + calspan::ShareUnits(0.7), calspan::kFullTime);
}

}  // namespace
