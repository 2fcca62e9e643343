// The Windows runtime's own time zone: TZ in its short form (a name, the hours
// west of UTC, and an optional summer-time name, such as "EST5EDT"), or, with TZ
// unset, the system's zone. It knows no zone names such as "Europe/Athens".
#include "date_gap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>

#include "gap_cases.h"
#include "process_zone.h"

namespace {

// The local hour of noon UTC on a date.
int LocalHourAtNoonUtc(Ymd date) {
    std::tm t{};
    EXPECT_TRUE(calspan::BreakDownLocal(NoonUtc(date), &t));
    return t.tm_hour;
}

TEST(WindowsZone, ShortFormsEastWestAndUtcAwayFromTheTransitions) {
    struct Form {
        const char* tz;
        int winterHour, summerHour;  // local hour at noon UTC on January 15 and July 15
    };
    // East of UTC with summer time, west of it with summer time, and UTC.
    const Form kForms[] = {{"EET-2EEST", 14, 15}, {"EST5EDT", 7, 8}, {"UTC0", 12, 12}};
    for (const Form& form : kForms) {
        ScopedZone zone(form.tz);
        for (int year : {1905, 1969, 1970, 2010, 2037, 2038, 2100, 2999, 3001, 4321}) {
            SCOPED_TRACE(std::string(form.tz) + " " + std::to_string(year));
            EXPECT_EQ(LocalHourAtNoonUtc({year, 1, 15}), form.winterHour);
            EXPECT_EQ(LocalHourAtNoonUtc({year, 7, 15}), form.summerHour);
        }
    }
}

TEST(WindowsZone, AZoneNameIsNotUnderstood) {
    // The runtime reads "Europe/Athens" as a zone name with no hours after it,
    // then more letters, which it takes for a summer-time name: UTC in winter and
    // one hour east of it in summer, for Athens wrong all year round.
    ScopedZone zone("Europe/Athens");
    EXPECT_EQ(LocalHourAtNoonUtc({2010, 1, 15}), 12);
    EXPECT_EQ(LocalHourAtNoonUtc({2010, 7, 15}), 13);
}

TEST(WindowsZone, UnsetTzIsTheSystemZone) {
    ScopedZone zone(nullptr);
    _tzset();
    const long westOfUtc = _timezone;  // the runtime's view of the system zone
    const long summerBias = _dstbias;
    for (int year : {1950, 2010, 2500}) {
        std::tm t{};
        const std::int64_t noon = NoonUtc({year, 1, 15});
        ASSERT_TRUE(calspan::BreakDownLocal(noon, &t));
        std::tm civil{};
        ASSERT_TRUE(calspan::BreakDownCivil(noon - westOfUtc - (t.tm_isdst > 0 ? summerBias : 0), &civil));
        EXPECT_EQ(t.tm_hour, civil.tm_hour) << year;
        EXPECT_EQ(t.tm_mday, civil.tm_mday) << year;
    }
}

}  // namespace
