// Fuzz target for the date rules: any two 64-bit timestamps in one of a few zones.
// In the fixed-offset zones every answer is checked against a slow reference
// written here from the calendar alone: civil dates from the timestamp and the
// zone's offset, and the three rules restated. The rest of the input is periods
// of service, summed in each basis: in actual days at full time the sum is the
// number of days some period covers, counted here day by day; in every basis
// the order of the periods does not matter and no part of a sum is negative.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>

#include <algorithm>
#include <vector>

#include "date_gap.h"
#include "process_zone.h"
#include "service_time.h"

namespace {

using calspan::GapStatus;

struct Zone {
    const char* tz;
    int offsetSeconds;  // east of UTC
    bool fixed;
};

const Zone kZones[] = {
    {"UTC0", 0, true},
    {"<+02>-2", 7200, true},
    {"<-05>5", -18000, true},
    {"<+0530>-5:30", 19800, true},
    {"<+14>-14", 50400, true},
    {"<-1130>11:30", -41400, true},
    {"Europe/Athens", 0, false},
    {"America/New_York", 0, false},
};

struct Civil {
    std::int64_t year;
    int month;  // 1..12
    int day;
};

std::int64_t FloorDiv(__int128 a, std::int64_t b) {
    __int128 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return static_cast<std::int64_t>(q);
}

// Days since 1970-01-01 to a proleptic Gregorian date, by eras of 400 years.
Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {era * 400 + yoe + (month <= 2 ? 1 : 0), month, day};
}

std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The length of a month as the distance to the first of the next one.
int MonthLength(std::int64_t y, int m) {
    const std::int64_t next = m == 12 ? DaysFromCivil(y + 1, 1, 1) : DaysFromCivil(y, m + 1, 1);
    return static_cast<int>(next - DaysFromCivil(y, m, 1));
}

calspan::GapYmd Expected(const Civil& s, const Civil& e) {
    const bool dayBefore = e.day < s.day;
    const bool before = e.month * 32 + e.day < s.month * 32 + s.day;
    const std::int64_t years = e.year - s.year - (before ? 1 : 0);
    return {years < 0 ? 0 : years, (e.month - s.month - (dayBefore ? 1 : 0) + 12) % 12,
            dayBefore ? MonthLength(s.year, s.month) - s.day + e.day : e.day - s.day};
}

bool TmYearFits(std::int64_t year) {
    return year - 1900 >= std::numeric_limits<int>::min() && year - 1900 <= std::numeric_limits<int>::max();
}

[[noreturn]] void Fail(const char* what, std::int64_t s, std::int64_t e, const Zone& zone, std::int64_t got,
                       std::int64_t want) {
    std::fprintf(stderr, "%s: %lld .. %lld in %s: got %lld, want %lld\n", what, static_cast<long long>(s),
                 static_cast<long long>(e), zone.tz, static_cast<long long>(got), static_cast<long long>(want));
    std::abort();
}

[[noreturn]] void FailService(const char* what, std::int64_t got, std::int64_t want) {
    std::fprintf(stderr, "service time, %s: got %lld, want %lld\n", what, static_cast<long long>(got),
                 static_cast<long long>(want));
    std::abort();
}

// Periods of 6 bytes each: the first day (two bytes, days from 2000-01-01), the
// length (two bytes, days), the share in 24ths (1 to 24, 0 for full time) and a
// byte that picks whether it is full time.
void CheckService(const std::uint8_t* data, std::size_t size) {
    std::vector<calspan::ServicePeriod> periods;
    bool fullTime = true;
    const std::int64_t base = calspan::DaysFromCivil(2000, 1, 1);
    for (; size >= 6; data += 6, size -= 6) {
        const std::int64_t first = base + (data[0] | data[1] << 8);
        const std::int64_t length = (data[2] | data[3] << 8) % 4000;
        const int twentyFourths = data[5] & 1 ? 24 : 1 + data[4] % 24;
        fullTime = fullTime && twentyFourths == 24;
        periods.push_back({first, first + length, calspan::ShareUnits(twentyFourths / 24.0)});
    }
    std::vector<calspan::ServiceEvent> scratch(2 * periods.size() + 1);
    std::vector<calspan::ServicePeriod> reversed(periods.rbegin(), periods.rend());
    for (auto basis : {calspan::ServiceBasis::Calendar, calspan::ServiceBasis::Thirty360, calspan::ServiceBasis::Actual}) {
        const calspan::ServiceTotal total = calspan::SumService(periods.data(), periods.size(), basis, scratch.data());
        const calspan::ServiceTotal again = calspan::SumService(reversed.data(), reversed.size(), basis, scratch.data());
        if (again.totalDays != total.totalDays) FailService("the order of the periods matters", again.totalDays, total.totalDays);
        if (total.totalDays < 0 || total.months < 0 || total.months > 11 || total.days < 0 || total.days > 29 ||
            360 * total.years + 30 * total.months + total.days != total.totalDays) {
            FailService("years, months and days of the sum", 360 * total.years + 30 * total.months + total.days, total.totalDays);
        }
        if (basis == calspan::ServiceBasis::Actual && fullTime) {
            std::vector<bool> covered(65536 + 4000, false);
            for (const calspan::ServicePeriod& p : periods) {
                for (std::int64_t day = p.first; day <= p.last; ++day) covered[static_cast<std::size_t>(day - base)] = true;
            }
            const auto want = static_cast<std::int64_t>(std::count(covered.begin(), covered.end(), true));
            if (total.totalDays != want) FailService("actual days at full time", total.totalDays, want);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 17) return 0;
    std::int64_t s, e;
    std::memcpy(&s, data, 8);
    std::memcpy(&e, data + 8, 8);
    const Zone& zone = kZones[data[16] % (sizeof kZones / sizeof kZones[0])];
    if (size > 17 && (data[17] & 1) != 0) {
        // Most 64-bit values lie beyond any calendar year an int holds; fold these
        // into some thousands of years around 1970, end after start.
        s %= std::int64_t{1} << 37;
        e = s + static_cast<std::int64_t>(static_cast<std::uint64_t>(e) % (std::uint64_t{1} << 36));
    }
    static const Zone* current = nullptr;
    if (current != &zone) {
        setenv("TZ", zone.tz, 1);
        tzset();
        current = &zone;
    }

    calspan::GapYmd got{-1, -1, -1};
    if (size > 18) CheckService(data + 18, std::min<std::size_t>(size - 18, 6 * 64));
    const GapStatus status = calspan::ComputeGap(calspan::ProcessZone(), s, e, &got);
    if (e < s) {
        if (status != GapStatus::EndBeforeStart) Fail("end before start accepted", s, e, zone, got.years, -1);
        return 0;
    }
    if (!zone.fixed) {
        if (status == GapStatus::Ok) {
            if (got.years < 0) Fail("years out of range", s, e, zone, got.years, -1);
            if (got.months < 0 || got.months > 11) Fail("months out of range", s, e, zone, got.months, -1);
            if (got.days < 0 || got.days > 30) Fail("days out of range", s, e, zone, got.days, -1);
        }
        return 0;
    }
    const Civil cs = CivilFromDays(FloorDiv(static_cast<__int128>(s) + zone.offsetSeconds, 86400));
    const Civil ce = CivilFromDays(FloorDiv(static_cast<__int128>(e) + zone.offsetSeconds, 86400));
    // These zones are rule strings, which the C library answers: it breaks an
    // instant down in UTC before it applies the rule, so the UTC year must fit
    // a tm as well as the local one.
    const bool utcFits = TmYearFits(CivilFromDays(FloorDiv(s, 86400)).year) &&
                         TmYearFits(CivilFromDays(FloorDiv(e, 86400)).year);
    if (!TmYearFits(cs.year) || !TmYearFits(ce.year) || !utcFits) {
        if (status != GapStatus::NotRepresentable) Fail("year beyond tm_year accepted", s, e, zone, got.years, -1);
        return 0;
    }
    if (status != GapStatus::Ok) Fail("representable dates refused", s, e, zone, static_cast<int>(status), 0);
    const calspan::GapYmd want = Expected(cs, ce);
    if (got.years != want.years) Fail("years", s, e, zone, got.years, want.years);
    if (got.months != want.months) Fail("months", s, e, zone, got.months, want.months);
    if (got.days != want.days) Fail("days", s, e, zone, got.days, want.days);
    return 0;
}
