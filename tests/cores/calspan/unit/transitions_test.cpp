// The zone core on its own: a rule's change in a year, and a zone's offsets
// made into one table (its transitions, then its rule's next years) against
// the rule worked out at each instant, in glibc's reading and in timelib's.
// How each reading compares with its library is the differential tests'.
#include "transitions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "date_gap.h"

namespace {

// A POSIX rule's change in a year, as both kinds of zone work it out: each kind
// of day, February 29th counted or not, a fifth week the month lacks, and a year
// before 1970 (which only PHP's zones ask for).
TEST(RuleChange, EachKindOfDay) {
    using Change = calspan::RuleChange;
    const struct {
        Change change;
        std::int64_t year;
        std::int32_t offsetBefore;
        std::int64_t want;
    } kCases[] = {
        {{Change::MonthWeekDay, 0, 3, 5, 0, 3 * 3600}, 2027, 7200, 1806195600},    // 2027-03-28 01:00 UTC
        {{Change::MonthWeekDay, 0, 10, 5, 0, 4 * 3600}, 2027, 10800, 1824944400},  // 2027-10-31 01:00 UTC
        {{Change::MonthWeekDay, 0, 2, 5, 1, 0}, 2027, 0, 1803254400},              // 2027-02-22, its last Monday
        {{Change::MonthWeekDay, 0, 2, 5, 4, 0}, 1969, 0, -26611200},               // 1969-02-27
        {{Change::Julian1, 60, 0, 0, 0, 2 * 3600}, 2024, 0, 1709258400},           // 2024-03-01 02:00
        {{Change::Julian0, 59, 0, 0, 0, 0}, 2024, 0, 1709164800},                  // 2024-02-29
    };
    for (const auto& c : kCases) EXPECT_EQ(calspan::ChangeIn(c.change, c.year, c.offsetBefore), c.want) << c.want;
}

std::int64_t YearStart(std::int64_t year) { return calspan::DaysFromCivil(year, 1, 1) * 86400; }

// Rules of every kind, tz database forms and odd ones: southern summer time,
// summer time behind standard time, changes at negative hours, past 24:00 and
// on days a month lacks, clocks apart from the offsets (as timelib keeps them),
// and no summer time at all.
calspan::ZoneRule RandomRule(std::mt19937_64& random, calspan::RuleYears years) {
    auto in = [&random](std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(random);
    };
    auto change = [&]() {
        calspan::RuleChange c{};
        switch (in(0, 2)) {
            case 0:
                c.kind = calspan::RuleChange::Julian1;
                c.day = static_cast<int>(in(1, 365));
                break;
            case 1:
                c.kind = calspan::RuleChange::Julian0;
                c.day = static_cast<int>(in(0, 365));
                break;
            default:
                c.kind = calspan::RuleChange::MonthWeekDay;
                c.month = static_cast<int>(in(1, 12));
                c.week = static_cast<int>(in(1, 5));
                c.weekday = static_cast<int>(in(0, 6));
                break;
        }
        c.seconds = in(0, 3) == 0 ? in(-167 * 3600, 167 * 3600) : in(0, 4) * 3600;
        return c;
    };
    calspan::ZoneRule rule{};
    rule.years = years;
    rule.hasSummer = in(0, 9) != 0;
    rule.standardOffset = static_cast<std::int32_t>(in(-14, 14) * 1800);
    rule.summerOffset = rule.standardOffset + static_cast<std::int32_t>(in(-2, 4) * 1800);
    rule.start = change();
    rule.end = change();
    rule.startClock = rule.standardOffset;
    rule.endClock = rule.summerOffset;
    if (years == calspan::RuleYears::AroundUtcYear && in(0, 3) == 0) {
        rule.startClock = in(-14, 14) * 3600;
        rule.endClock = in(-14, 14) * 3600;
    }
    return rule;
}

// Two transitions, the last in a year of 1900 to 2100, then the rule: every
// instant around each change, year start and the table's end, and random ones,
// from the table as the rule gives it at the lookup.
TEST(ZoneOffsets, TableGivesTheRulesOffsetsInEachReading) {
    std::mt19937_64 random(20270102);
    for (const auto years : {calspan::RuleYears::UtcYear, calspan::RuleYears::AroundUtcYear}) {
        for (int n = 0; n < 300; ++n) {
            const calspan::ZoneRule rule = RandomRule(random, years);
            const std::int64_t lastYear = std::uniform_int_distribution<std::int64_t>(1900, 2100)(random);
            const std::int64_t last = YearStart(lastYear) + std::uniform_int_distribution<std::int64_t>(0, 365 * 86400)(random);
            const std::int64_t times[] = {last - 86400 * 400, last};
            const std::int32_t offsets[] = {3600, -3600};
            calspan::ZoneOffsets* zone = calspan::ZoneOffsets::Make(times, offsets, 2, 7200, &rule);
            ASSERT_NE(zone, nullptr);
            std::vector<std::int64_t> instants;
            for (std::int64_t year = lastYear - 1; year <= lastYear + calspan::kRuleTableYears + 2; ++year) {
                for (std::int64_t at : {YearStart(year), calspan::ChangeIn(rule.start, year, rule.startClock),
                                        calspan::ChangeIn(rule.end, year, rule.endClock)}) {
                    for (std::int64_t d = -1; d <= 1; ++d) instants.push_back(at + d);
                }
                for (int k = 0; k < 3; ++k) {
                    instants.push_back(YearStart(year) + std::uniform_int_distribution<std::int64_t>(0, 365 * 86400)(random));
                }
            }
            for (std::int64_t t : instants) {
                std::int32_t got = 0;
                std::int32_t want = 0;
                const bool gotKnown = zone->At(t, &got);
                bool wantKnown = true;
                if (t < times[0]) {
                    want = 7200;
                } else if (t < last) {
                    want = 3600;
                } else {
                    wantKnown = calspan::RuleOffset(rule, t, &want);
                }
                SCOPED_TRACE("rule " + std::to_string(n) + " at " + std::to_string(t));
                ASSERT_EQ(gotKnown, wantKnown);
                if (wantKnown) {
                    ASSERT_EQ(got, want);
                }
            }
            calspan::ZoneOffsets::Free(zone);
        }
    }
}

// What a zone gives where it has no rule or no transitions.
TEST(ZoneOffsets, WithoutARuleOrTransitions) {
    const std::int64_t times[] = {0, 1000, 2000};
    const std::int32_t offsets[] = {3600, 7200, 10800};
    calspan::ZoneOffsets* plain = calspan::ZoneOffsets::Make(times, offsets, 3, -3600, nullptr);
    ASSERT_NE(plain, nullptr);
    const struct {
        std::int64_t t;
        std::int32_t want;
    } kPlain[] = {{-1, -3600}, {0, 3600}, {999, 3600}, {1000, 7200}, {1999, 7200}, {2000, 10800}, {INT64_MAX, 10800}};
    for (const auto& c : kPlain) {
        std::int32_t got = 0;
        EXPECT_TRUE(plain->At(c.t, &got));
        EXPECT_EQ(got, c.want) << c.t;
    }
    calspan::ZoneOffsets::Free(plain);

    // No transitions: the rule at every instant, or without one the offset before.
    calspan::ZoneRule fixed{};
    fixed.years = calspan::RuleYears::AroundUtcYear;
    fixed.standardOffset = 19800;
    calspan::ZoneOffsets* ruled = calspan::ZoneOffsets::Make(nullptr, nullptr, 0, -3600, &fixed);
    calspan::ZoneOffsets* none = calspan::ZoneOffsets::Make(nullptr, nullptr, 0, -3600, nullptr);
    ASSERT_NE(ruled, nullptr);
    ASSERT_NE(none, nullptr);
    for (std::int64_t t : {std::int64_t{-4000000000}, std::int64_t{0}, std::int64_t{4000000000}}) {
        std::int32_t got = 0;
        EXPECT_TRUE(ruled->At(t, &got));
        EXPECT_EQ(got, 19800);
        EXPECT_TRUE(none->At(t, &got));
        EXPECT_EQ(got, -3600);
    }
    calspan::ZoneOffsets::Free(ruled);
    calspan::ZoneOffsets::Free(none);

    // Out of order: none made.
    const std::int64_t unordered[] = {0, 2000, 1000};
    EXPECT_EQ(calspan::ZoneOffsets::Make(unordered, offsets, 3, 0, nullptr), nullptr);
}

}  // namespace
