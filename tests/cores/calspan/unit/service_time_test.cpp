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

TEST(ShareUnits, FullTimeAndFractions) {
    EXPECT_EQ(calspan::ShareUnits(1.0), calspan::kFullTime);
    EXPECT_EQ(calspan::ShareUnits(0.5), calspan::kFullTime / 2);
    EXPECT_EQ(calspan::ShareUnits(1e-300), 0);
    EXPECT_EQ(calspan::ShareUnits(14.0 / 24) + calspan::ShareUnits(10.0 / 24), calspan::kFullTime);
    EXPECT_EQ(3 * calspan::ShareUnits(1.0 / 3), calspan::kFullTime);
    EXPECT_EQ(calspan::ShareUnits(0.3) + calspan::ShareUnits(0.7), calspan::kFullTime);
}

}  // namespace
