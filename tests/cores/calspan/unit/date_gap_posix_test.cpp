// The cores against the C library's own zone data (zone names such as
// Europe/Athens) and POSIX calls: tests that mean something only where the C
// library knows those names, left out of the Windows build.
#include "date_gap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

#include "gap_cases.h"

namespace {

using calspan::GapStatus;
using calspan::GapYmd;

// The whole difference in the process's zone.
GapStatus Local(std::int64_t start, std::int64_t end, GapYmd* gap) {
    return calspan::ComputeGap(calspan::ProcessZone(), start, end, gap);
}


TEST(Civil, MatchesTheCLibraryInUtc) {
    // Every day boundary and a spread of times from year -10000 to 12000, and the
    // seconds around the epoch.
    std::int64_t samples[] = {0, -1, 1, 86399, 86400, -86400, -86401, 951782400 /* 2000-02-29 */,
                              -62135596800 /* 0001-01-01 */, -377705116800 /* -10000 */, 316592000000 /* 12000 */};
    std::uint64_t state = 88172645463325252ULL;
    std::vector<std::int64_t> all(std::begin(samples), std::end(samples));
    for (int i = 0; i < 200000; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        all.push_back(static_cast<std::int64_t>(state % 694297116800ULL) - 377705116800LL);
    }
    for (std::int64_t seconds : all) {
        calspan::CivilDate got{};
        std::tm want{};
        const auto t = static_cast<std::time_t>(seconds);
        ASSERT_NE(gmtime_r(&t, &want), nullptr);
        ASSERT_TRUE(civil::DateOfLocalSeconds(seconds, &got)) << seconds;
        ASSERT_EQ(got.year, want.tm_year + 1900LL) << seconds;
        ASSERT_EQ(got.month, want.tm_mon + 1) << seconds;
        ASSERT_EQ(got.day, want.tm_mday) << seconds;
    }
}

// Runs each test of this group in a given process time zone.
class InZone : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        const char* old = std::getenv("TZ");
        hadZone_ = old != nullptr;
        if (hadZone_) oldZone_ = old;
        setenv("TZ", GetParam(), 1);
        tzset();
    }
    void TearDown() override {
        if (hadZone_) {
            setenv("TZ", oldZone_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    // The timestamp of a local date and time in the current zone.
    static std::int64_t At(Ymd d, int hour, int minute, int second) {
        std::tm t{};
        t.tm_year = d.year - 1900;
        t.tm_mon = d.month - 1;
        t.tm_mday = d.day;
        t.tm_hour = hour;
        t.tm_min = minute;
        t.tm_sec = second;
        t.tm_isdst = -1;
        return static_cast<std::int64_t>(std::mktime(&t));
    }

private:
    bool hadZone_ = false;
    std::string oldZone_;
};

TEST_P(InZone, TimeOfDayNeverEnters) {
    struct Clock {
        int hour, minute, second;
    };
    const Clock kTimes[] = {{0, 0, 0}, {0, 0, 1}, {2, 0, 2}, {12, 0, 0}, {15, 0, 0}, {19, 0, 1}, {23, 59, 59}};
    for (const Span& s : kSpans) {
        for (const Clock& startTime : kTimes) {
            for (const Clock& endTime : {Clock{0, 0, 0}, Clock{23, 59, 59}}) {
                const std::int64_t start = At(s.start, startTime.hour, startTime.minute, startTime.second);
                const std::int64_t end = At(s.end, endTime.hour, endTime.minute, endTime.second);
                if (end < start) continue;  // the same day, end earlier in it
                SCOPED_TRACE(std::to_string(start) + " .. " + std::to_string(end));
                GapYmd gap{-1, -1, -1};
                ASSERT_EQ(Local(start, end, &gap), GapStatus::Ok);
                EXPECT_EQ(gap.years, s.years);
                EXPECT_EQ(gap.months, s.months);
                EXPECT_EQ(gap.days, s.days);
            }
        }
    }
}

TEST_P(InZone, TheSameTimestampsFollowTheZone) {
    // 2010-01-30 23:30 UTC to 2010-03-15 00:30 UTC are those calendar dates only in
    // UTC; every other zone here moves the start or the end into another day.
    const std::int64_t start = 1264894200;
    const std::int64_t end = 1268613000;
    GapYmd gap{};
    ASSERT_EQ(Local(start, end, &gap), GapStatus::Ok);
    EXPECT_EQ(gap.days, std::string(GetParam()) == "UTC" ? 16 : 15);
}

TEST_P(InZone, OrderAndRepresentability) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    GapYmd gap{1, 2, 3};
    EXPECT_EQ(Local(5, 5, &gap), GapStatus::Ok);
    EXPECT_EQ(gap.years + gap.months + gap.days, 0);
    gap = {7, 7, 7};
    EXPECT_EQ(Local(6, 5, &gap), GapStatus::EndBeforeStart);
    // The order is judged before any breakdown is tried.
    EXPECT_EQ(Local(kMax, kMin, &gap), GapStatus::EndBeforeStart);
    EXPECT_EQ(Local(0, kMax, &gap), GapStatus::NotRepresentable);
    EXPECT_EQ(Local(kMin, 0, &gap), GapStatus::NotRepresentable);
    EXPECT_EQ(Local(kMin, kMax, &gap), GapStatus::NotRepresentable);
    EXPECT_EQ(gap.years, 7);  // untouched on failure
    calspan::CivilDate date{};
    EXPECT_FALSE(LocalDate(kMax, &date));
    EXPECT_TRUE(LocalDate(0, &date));
}

INSTANTIATE_TEST_SUITE_P(Zones, InZone,
                         ::testing::Values("UTC", "Europe/Athens", "America/New_York", "Asia/Tokyo",
                                           "Pacific/Kiritimati", "Pacific/Pago_Pago"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             for (char& c : name) {
                                 if (c == '/') c = '_';
                             }
                             return name;
                         });

// A server may set TZ after the process has already used the zone (php-fpm sets
// a pool's env[TZ] in each worker after the master has). The zone TZ names at the
// time of the call counts, with no tzset() of the caller's.
TEST(ProcessZone, TzSetAfterTheFirstBreakdownCounts) {
    const char* old = std::getenv("TZ");
    const std::string saved = old ? old : "";
    // 2010-01-30 23:30 UTC is the 31st in Athens, and 2010-03-15 00:30 UTC the 15th.
    const std::int64_t start = 1264894200;
    const std::int64_t end = 1268613000;
    setenv("TZ", "UTC", 1);
    tzset();
    GapYmd gap{};
    ASSERT_EQ(Local(start, end, &gap), GapStatus::Ok);
    EXPECT_EQ(gap.days, 16);
    setenv("TZ", "Europe/Athens", 1);  // no tzset() here
    ASSERT_EQ(Local(start, end, &gap), GapStatus::Ok);
    EXPECT_EQ(gap.days, 15);
    calspan::CivilDate date{};
    setenv("TZ", "Asia/Tokyo", 1);
    ASSERT_TRUE(LocalDate(start, &date));
    EXPECT_EQ(date.day, 31);  // 23:30 UTC is 08:30 the next day in Tokyo
    setenv("TZ", "UTC", 1);
    ASSERT_TRUE(LocalDate(start, &date));
    EXPECT_EQ(date.day, 30);
    if (old) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace
