// The Windows runtime's own time zone: TZ in its short form (a name, the hours
// west of UTC, and an optional summer-time name, such as "EST5EDT"), or, with TZ
// unset, the system's zone. It knows no zone names such as "Europe/Athens".
#include "date_gap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <string>

#include "gap_cases.h"
#include "scoped_zone.h"

namespace {

// The process zone's offset east of UTC in whole hours on a date, from the
// instant its local date changes: -12 to 14, or 99 when no whole hour fits.
int LocalOffsetHours(Ymd date) {
    const std::int64_t nextMidnightUtc = NoonUtc(date) + 12 * 3600;
    for (int hours = -12; hours <= 14; ++hours) {
        calspan::CivilDate before{};
        calspan::CivilDate after{};
        const std::int64_t localMidnight = nextMidnightUtc - hours * 3600;
        EXPECT_TRUE(LocalDate(localMidnight - 60, &before));
        EXPECT_TRUE(LocalDate(localMidnight + 60, &after));
        if (before.day != after.day) return hours;
    }
    return 99;
}

TEST(WindowsZone, ShortFormsEastWestAndUtcAwayFromTheTransitions) {
    struct Form {
        const char* tz;
        int winter, summer;  // hours east of UTC on January 15 and July 15
    };
    // East of UTC with summer time, west of it with summer time, and UTC.
    const Form kForms[] = {{"EET-2EEST", 2, 3}, {"EST5EDT", -5, -4}, {"UTC0", 0, 0}};
    for (const Form& form : kForms) {
        ScopedZone zone(form.tz);
        for (int year : {1905, 1969, 1970, 2010, 2037, 2038, 2100, 2999, 3001, 4321}) {
            SCOPED_TRACE(std::string(form.tz) + " " + std::to_string(year));
            EXPECT_EQ(LocalOffsetHours({year, 1, 15}), form.winter);
            EXPECT_EQ(LocalOffsetHours({year, 7, 15}), form.summer);
        }
    }
}

TEST(WindowsZone, AZoneNameIsNotUnderstood) {
    // The runtime reads "Europe/Athens" as a zone name with no hours after it,
    // then more letters, which it takes for a summer-time name: UTC in winter and
    // one hour east of it in summer, for Athens wrong all year round.
    ScopedZone zone("Europe/Athens");
    EXPECT_EQ(LocalOffsetHours({2010, 1, 15}), 0);
    EXPECT_EQ(LocalOffsetHours({2010, 7, 15}), 1);
}

TEST(WindowsZone, UnsetTzIsTheSystemZone) {
    ScopedZone zone(nullptr);
    _tzset();
    const long westOfUtc = _timezone;  // the runtime's view of the system zone
    const long summerBias = _dstbias;
    // The local date turns to January 16 where the runtime's offset puts local
    // midnight: its winter offset, or its summer one (the bias is negative).
    auto turnsAt = [](std::int64_t instant) {
        calspan::CivilDate before{};
        calspan::CivilDate after{};
        EXPECT_TRUE(LocalDate(instant - 60, &before));
        EXPECT_TRUE(LocalDate(instant + 60, &after));
        return before.day == 15 && after.day == 16;
    };
    for (int year : {1950, 2010, 2500}) {
        const std::int64_t midnight = NoonUtc({year, 1, 16}) - 12 * 3600 + westOfUtc;
        EXPECT_TRUE(turnsAt(midnight) || turnsAt(midnight + summerBias)) << year;
    }
}

}  // namespace
